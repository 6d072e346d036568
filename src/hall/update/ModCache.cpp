#include "hall/update/ModCache.h"

#include "Rivulon/scrj.h"
#include "hall/common/native/NativeCMD.h"
#include "hall/gameData/DictName.h"
#include "hall/gameData/FieldSync.h"
#include "wire/ParseNumber.h"

namespace gamehall {
namespace {

constexpr std::string_view kKey = "modCache";

template <class Entry, class Visit>
void forEachField(Entry& entry, Visit visit)
{
    visit("step", entry.step);
    visit("name", entry.name);
    visit("zipFilePath", entry.zipFilePath);
    visit("zipDir", entry.zipDir);
    visit("md5", entry.md5);
    visit("copyDir", entry.copyDir);
    visit("updateBackgroundCopy", entry.updateBackgroundCopy);
    visit("updateVersionCode", entry.updateVersionCode);
    visit("msgStr", entry.msgStr);
}

} // namespace

ModCache loadModCache()
{
    const std::string text =
        scrj::syncCallNative(NativeCMD::L2J::LoadDict, {{"dictName", DictName::Update}, {"key", kKey}});
    const Json saved = parseJson(text).value_or(Json());
    ModCache cache;
    if (!saved.is_object())
        return cache;
    for (const auto& member : saved.items()) {
        if (const auto id = parseNumber<int>(member.key()))
            forEachField(
                cache[*id], [&](const char* key, auto& value) { syncField(member.value(), key, value); });
    }
    return cache;
}

void storeModCache(const ModCache& cache)
{
    Json saved = Json::object();
    for (const auto& [id, entry] : cache) {
        Json& member = saved[std::to_string(id)] = Json::object();
        forEachField(entry, [&member](const char* key, const auto& value) {
            if (value)
                member[key] = *value;
        });
    }
    scrj::syncCallNative(NativeCMD::L2J::SaveDict,
        {{"dictName", DictName::Update}, {"key", kKey}, {"value", toJsonText(saved)}});
}

} // namespace gamehall
