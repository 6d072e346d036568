#include "hall/update/UpdateManifest.h"

#include "platform/storage/FileIo.h"
#include "wire/Json.h"

#include <algorithm>

namespace gamehall {

std::optional<UpdateManifest> UpdateManifest::read(const std::string& file)
{
    const Json record = parseJson(platform::readFile(file).value_or("")).value_or(Json());
    const Json& info = field(record, "info");
    const bool valid = field(record, "ver").is_number() && field(record, "size").is_number()
        && field(record, "type").is_number() && field(record, "patchMd5").is_string()
        && field(record, "newApkMd5").is_string() && info.is_array()
        && std::all_of(info.begin(), info.end(), [](const Json& line) { return line.is_string(); });
    if (!valid)
        return std::nullopt;
    return UpdateManifest{.ver = checkint(field(record, "ver")),
        .patchMd5 = checkstring(field(record, "patchMd5")),
        .newApkMd5 = checkstring(field(record, "newApkMd5")),
        .size = checkint64(field(record, "size")),
        .type = field(record, "type") == 0 ? kUpdateType::Scr : kUpdateType::Apk,
        .info = info.get<std::vector<std::string>>()};
}

} // namespace gamehall
