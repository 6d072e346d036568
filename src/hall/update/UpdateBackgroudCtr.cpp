#include "hall/update/UpdateBackgroudCtr.h"

#include "Rivulon/scrj.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/update/ModCache.h"
#include "hall/update/UpdateUtil.h"

#include <fmt/format.h>

namespace gamehall::UpdateBackgroudCtr {
namespace {

bool copyIntoPlace(const ModCacheEntry& entry)
{
    const std::string answer = scrj::syncCallNative(NativeCMD::L2J::CopyFolder,
        {{"srcDir", entry.zipDir.value_or("")}, {"destDir", entry.copyDir.value_or("")}});
    return checkint(field(parseJson(answer).value_or(Json()), "result")) > 0;
}

void markCopied(ModCacheEntry& entry)
{
    entry.updateBackgroundCopy = false;
    // In these steps the entry already names a later patch, which was not among the files.
    if (entry.step == ModStep::kDownload || entry.step == ModStep::kZip)
        return;
    entry.step = ModStep::kFinish;
    entry.msgStr = "拷贝完成 更新状态为 finish";
}

} // namespace

void doBackgroundUpdate()
{
    ModCache cache = loadModCache();
    for (auto& [id, entry] : cache) {
        if (!entry.updateBackgroundCopy.value_or(false) || !copyIntoPlace(entry))
            continue;
        markCopied(entry);
        storeModCache(cache);
        scrj::syncCallNative(NativeCMD::L2J::DeleteFolder, {{"dir", entry.zipDir.value_or("")}});
        UpdateUtil::trace(fmt::format("{} 拷贝成功！！！", id));
    }
}

} // namespace gamehall::UpdateBackgroudCtr
