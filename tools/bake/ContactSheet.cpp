#include "bake/ContactSheet.h"

#include "bake/Atlas.h"

#include <algorithm>

#include <fmt/format.h>

namespace gamehall::art {
namespace {

constexpr int kLabelHeight = 16;
constexpr int kLetterWidth = 6;

Picture labelled(const std::string& label, const Picture& picture)
{
    const int width = std::max(picture.width, static_cast<int>(label.size()) * kLetterWidth);
    const int height = picture.height + kLabelHeight;
    return {fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
<rect width="{0}" height="{1}" fill="#222"/><rect width="{2}" height="{3}" fill="#3c5560"/>{4}
<text y="{1}" dy="-4" font-family="Inter" font-size="10" fill="#fff">{5}</text></svg>)",
                width, height, picture.width, picture.height, picture.svg, label),
        width, height};
}

} // namespace

void saveContactSheet(
    const Sources& sources, const std::vector<std::string>& patterns, const Path& file, int scale)
{
    Pictures chosen;
    const auto offer = [&](const std::string& folder, const Pictures& pictures) {
        for (const auto& [name, picture] : pictures) {
            const std::string path = folder + name;
            if (std::ranges::any_of(
                    patterns, [&](const std::string& part) { return path.find(part) != std::string::npos; }))
                chosen[path] = labelled(Path(path).stem(), picture);
        }
    };
    offer("", sources.pictures);
    for (const auto& [module, sheet] : sources.sheets)
        offer(module + "/", sheet.frames);
    if (chosen.empty())
        throw std::runtime_error("no picture has such a name");
    Atlas(chosen).save(file, scale);
}

} // namespace gamehall::art
