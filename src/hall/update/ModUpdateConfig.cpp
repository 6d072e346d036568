#include "hall/update/ModUpdateConfig.h"

#include "wire/ParseNumber.h"

#include <algorithm>

namespace gamehall {
namespace {

/// Keeps the sum of the sizes within range, whatever the server claims.
constexpr int64_t kMaxPatchSize = int64_t{1} << 40;

kModUpdateType readType(const Json& type)
{
    using enum kModUpdateType;
    if (type == "0")
        return NoUpdate;
    if (type == "1")
        return Full;
    return type == "2" ? Force : NoForce;
}

std::vector<ModPatch> readPatches(const Json& list)
{
    std::vector<ModPatch> patches;
    for (const Json& patch : checktable(list)) {
        if (field(patch, "name").is_null() || field(patch, "fileSize").is_null())
            continue;
        patches.push_back({.index = checkint(field(patch, "index")),
            .name = checkstring(field(patch, "name")),
            .url = checkstring(field(patch, "url")),
            .md5 = checkstring(field(patch, "md5")),
            .fileSize = std::clamp<int64_t>(checkint64(field(patch, "fileSize")), 0, kMaxPatchSize)});
    }
    std::ranges::stable_sort(patches, {}, &ModPatch::index);
    return patches;
}

} // namespace

bool ModPatch::canBeFetched() const
{
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !url.empty() && !name.empty() && name != "." && name != ".."
        && name.find_first_of(kForbidden) == std::string::npos;
}

int64_t ModUpdate::totalSize() const
{
    int64_t total = 0;
    for (const ModPatch& patch : info)
        total += patch.fileSize;
    return total;
}

const ModPatch* ModUpdate::currentPatch() const
{
    return downloadIndex_ <= patchCount() ? &info[downloadIndex_ - 1] : nullptr;
}

std::optional<int> ModUpdate::positionOf(std::string_view name) const
{
    const auto patch = std::ranges::find(info, name, &ModPatch::name);
    if (name.empty() || patch == info.end())
        return std::nullopt;
    return static_cast<int>(patch - info.begin()) + 1;
}

ModUpdateConfig readModUpdateConfig(const Json& result)
{
    ModUpdateConfig config;
    for (const auto& member : checktable(result).items()) {
        const Json& record = member.value();
        const std::optional<int> id = parseNumber<int>(member.key());
        const Json& type = field(record, "type");
        const Json& stype = field(record, "stype");
        const Json& restart = field(record, "restart");
        std::vector<ModPatch> patches = readPatches(field(record, "info"));
        if (!id || optint(field(record, "moduleId")) != id || patches.empty() || !type.is_string()
            || !stype.is_string() || !restart.is_string())
            continue;
        config[*id] = {.moduleId = *id,
            .type = readType(type),
            .stype = stype == "1" ? kModUpdateSType::Background : kModUpdateSType::Foreground,
            .restart = restart == "1",
            .info = std::move(patches)};
    }
    return config;
}

} // namespace gamehall
