#include "VeskEngine/core/SpriteSheet.h"

#include "VeskEngine/core/Runtime.h"
#include "platform/Log.h"
#include "platform/Platform.h"

namespace gamehall {
namespace {

using LoadedSheets = std::map<std::string, std::optional<SpriteSheet>, std::less<>>;

constinit Global<LoadedSheets> g_LoadedSheets;

std::optional<SpriteSheet> readSheet(std::string_view sheet)
{
    const std::string file = fmt::format("sheets/{}.json", sheet);
    const std::optional<Json> table = platform::current().files().readJsonAsset(file);
    return table ? parseSpriteSheet(*table, file) : std::nullopt;
}

} // namespace

std::optional<SpriteSheet> parseSpriteSheet(const Json& table, std::string_view source)
{
    if (!table.is_object())
        return std::nullopt;
    SpriteSheet frames;
    for (const auto& item : table.items()) {
        const auto pixels = [&](const char* key) { return optint(field(item.value(), key)).value_or(-1); };
        SheetEntry entry{checkstring(field(item.value(), "file")), pixels("x"), pixels("y"), pixels("width"),
            pixels("height")};
        if (entry.file.empty() || entry.x < 0 || entry.y < 0 || entry.width <= 0 || entry.height <= 0) {
            logError("{}: the frame \"{}\" needs a file and a rectangle", source, item.key());
            return std::nullopt;
        }
        frames.emplace(item.key(), std::move(entry));
    }
    return frames;
}

const SpriteSheet* findSpriteSheet(std::string_view sheet)
{
    LoadedSheets& loaded = makeGlobal(g_LoadedSheets);
    auto found = loaded.find(sheet);
    if (found == loaded.end())
        found = loaded.emplace(sheet, readSheet(sheet)).first;
    return found->second ? &*found->second : nullptr;
}

ImageSource spriteFrame(std::string_view sheet, std::string_view frame)
{
    if (const SpriteSheet* frames = findSpriteSheet(sheet)) {
        if (const auto found = frames->find(frame); found != frames->end())
            return found->second;
    }
    return fmt::format("{}#{}", sheet, frame);
}

} // namespace gamehall
