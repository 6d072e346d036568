#include "fuzz/Fuzz.h"
#include "fuzz/Input.h"

#include "platform/render/Bitmap.h"
#include "platform/render/PictureHeader.h"
#include "platform/render/PictureRows.h"
#include "platform/render/Resampler.h"
#include "platform/storage/FileIo.h"

#include <fmt/format.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace gamehall::fuzz {
namespace {

/// The room's background as the bake makes it for the smaller screens: a restart marker after every row of
/// blocks, and large enough to be decoded in several groups.
const std::string& background()
{
    static const std::string bytes =
        platform::readFile(platform::executableFolder() / "assets/images/1x/games/texas/room/background.jpg")
            .value();
    return bytes;
}

/// Bytes that say most about the file's structure, and what the edits write most often.
constexpr uint8_t kValues[] = {0xFF, 0x00, 0xD0, 0xD1, 0xD7, 0xD9, 0xDA, 0xDD, 0xC0, 0xC2, 0x01, 0x11, 0x22};
/// Smaller, as on a screen of less than 1280x720, and larger, as where the 2x file is missing.
constexpr std::pair<int, int> kSizes[] = {{960, 540}, {1301, 733}};
/// The header's segments, which come before the coded data.
constexpr size_t kHeaderBytes = 700;

size_t offsetIn(Input& input, size_t size)
{
    const size_t span = input.oneIn(4) ? std::min(size, kHeaderBytes) : size;
    const size_t at = static_cast<size_t>(input.below(256)) << 16 | static_cast<size_t>(input.below(256)) << 8
        | static_cast<size_t>(input.below(256));
    return at % span;
}

/// The file spoilt as the input says: bytes changed, taken out or put in, and now and then cut short.
std::string spoilt(Input& input)
{
    std::string bytes = background();
    for (int edit = input.below(4) + 1; edit > 0 && !bytes.empty(); --edit) {
        const size_t at = offsetIn(input, bytes.size());
        switch (input.below(4)) {
        case 0:
            bytes.erase(at, static_cast<size_t>(input.below(4)) + 1);
            break;
        case 1:
            bytes.insert(at, 1, static_cast<char>(input.pick(kValues)));
            break;
        default:
            bytes[at] = static_cast<char>(input.oneIn(3) ? input.below(256) : input.pick(kValues));
            break;
        }
    }
    if (input.oneIn(8) && !bytes.empty())
        bytes.resize(offsetIn(input, bytes.size()));
    return bytes;
}

/// The file decoded whole a row at a time, as a file without restart markers is.
std::optional<platform::Bitmap> decodedWhole(const platform::Path& file, int width, int height)
{
    const auto header = platform::readPictureHeader(file);
    const auto rows = header ? platform::openRows(file, *header) : nullptr;
    if (!rows)
        return std::nullopt;
    platform::Bitmap bitmap = platform::resampleDecoded(*rows, width, height);
    return rows->finish() ? std::optional(std::move(bitmap)) : std::nullopt;
}

} // namespace

void attackPictures(std::string_view bytes)
{
    Input input(bytes);
    const platform::Path file =
        std::filesystem::temp_directory_path() / fmt::format("gamehall-fuzz-pictures-{}.jpg", getpid());
    platform::writeFile(file, spoilt(input));
    const auto [width, height] = input.pick(kSizes);
    const auto decoded = platform::Bitmap::load(file, width, height);
    const auto expected = decodedWhole(file, width, height);
    std::filesystem::remove(file);
    if (decoded.has_value() != expected.has_value() || (decoded && decoded->pixels != expected->pixels))
        throw std::runtime_error("the picture decoded otherwise than it does whole");
}

} // namespace gamehall::fuzz
