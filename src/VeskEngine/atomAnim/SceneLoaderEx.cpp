#include "VeskEngine/atomAnim/SceneLoaderEx.h"

#include "VeskEngine/core/WidgetLoaders.h"
#include "VeskEngine/ui/Images.h"
#include "wire/ParseNumber.h"

#include <fmt/format.h>

namespace gamehall {
namespace {

constexpr int kMostFrames = 10'000;

/// Fills in a "%d" that may have a width, as in "%02d". The pattern never gets to a printf.
std::string numberedName(const LayoutNode& node, const std::string& pattern, int number)
{
    const size_t start = pattern.find('%');
    const size_t end =
        start == std::string::npos ? start : pattern.find_first_not_of("0123456789", start + 1);
    if (end == std::string::npos || (pattern[end] != 'd' && pattern[end] != 'i'))
        node.fail("its \"file\" has no place for a number");
    const std::string_view width = std::string_view(pattern).substr(start + 1, end - start - 1);
    std::string digits = std::to_string(number);
    if (const size_t wanted = parseNumber<uint8_t>(width).value_or(0); wanted > digits.size())
        digits.insert(0, wanted - digits.size(), width.starts_with('0') ? '0' : ' ');
    return pattern.substr(0, start) + digits + pattern.substr(end + 1);
}

std::vector<ImageSource> framesOf(const LayoutNode& node)
{
    std::vector<ImageSource> frames;
    std::optional<std::string> packFile = node.text("packFile");
    const Json& files = field(node.record(), "file");
    if (!files.is_array()) {
        const int count = node.integer("imageNum").value_or(0);
        if (count < 1 || count > kMostFrames)
            node.fail("it needs a list of frames, or a pattern and their number");
        for (int number = 1; number <= count; ++number)
            frames.push_back(
                requiredPicture(node, numberedName(node, node.text("file").value_or(""), number), packFile));
        return frames;
    }
    for (const Json& file : files) {
        // A frame that names its sheet, or none, does so for the plain names after it too.
        if (file.is_object())
            packFile = optstring(field(file, "packFile"));
        frames.push_back(
            requiredPicture(node, checkstring(file.is_object() ? field(file, "path") : file), packFile));
    }
    return frames;
}

} // namespace

DrawingBase* loadAnimFrame(const LayoutNode& node)
{
    auto* images = create<Images>(framesOf(node), imageOptionsOf(node));
    return finishOrDestroy(images, [&] { SceneLoader::setBaseInfo(*images, node); });
}

} // namespace gamehall
