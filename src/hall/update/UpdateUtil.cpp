#include "hall/update/UpdateUtil.h"

#include "Rivulon/ProjectConfig.h"
#include "VeskEngine/common/Log.h"
#include "hall/common/language/Language.h"
#include "hall/common/util/UIUtil.h"
#include "hall/update/UpdateDialog.h"

#include <algorithm>

namespace gamehall::UpdateUtil {
namespace {

constexpr double kComplete = 100;

} // namespace

std::string kUpadteGidStr()
{
    return fmt::format("tuvo{}", g_ProjectConfig->appid);
}

std::string formatSize(int64_t bytes)
{
    constexpr double kKilobyte = 1024;
    constexpr double kMegabyte = kKilobyte * kKilobyte;
    const auto size = static_cast<double>(bytes);
    if (size > kMegabyte)
        return fmt::format("{:.2f}MB", size / kMegabyte);
    if (size > kKilobyte)
        return fmt::format("{:.2f}KB", size / kKilobyte);
    return fmt::format("{}Byte", bytes);
}

double clampPercent(double reported)
{
    return reported > 1 ? std::min(reported, kComplete) : 1;
}

UpdateDialogData progressData(double percent, std::string_view doneKey)
{
    const std::string done = percent < kComplete ? "" : g_Language->get(doneKey);
    return {.roll = false,
        .showProgressFlag = true,
        .progressValue = percent / kComplete,
        .progressText = fmt::format("{}%{}", static_cast<int>(percent), done)};
}

void trace(const std::string& line)
{
    Log::d("update", line);
    if (g_ProjectConfig->DEBUG > 0)
        UIUtil::showToast2({.msg = line});
}

} // namespace gamehall::UpdateUtil
