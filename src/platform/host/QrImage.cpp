#include "platform/host/QrImage.h"

#include "platform/Loadable.h"
#include "platform/loadable/QrLibrary.h"
#include "platform/render/Bitmap.h"

#include <algorithm>

namespace gamehall::platform {
namespace {

/// The white modules that scanners need on each side of the code.
constexpr int kQuietZone = 4;
constexpr int kMaxPixels = 2048;
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

} // namespace

bool writeQrImage(const std::string& text, int width, int height, const Path& file)
{
    const QrLibrary* library = loadable<QrLibrary>();
    const auto code = library ? library->encode(text) : std::nullopt;
    if (!code)
        return false;

    const int modules = code->width + 2 * kQuietZone;
    Bitmap bitmap(std::clamp(width, modules, kMaxPixels), std::clamp(height, modules, kMaxPixels), kWhite);
    // Whole pixels to a module keep the edges sharp; what is left over widens the margin.
    const int scale = std::min(bitmap.width, bitmap.height) / modules;
    const int side = code->width * scale;
    const int left = (bitmap.width - side) / 2;
    const int top = (bitmap.height - side) / 2;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (code->dark[y / scale * code->width + x / scale])
                bitmap.at(left + x, top + y) = kBlack;
        }
    }

    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    return bitmap.savePng(file);
}

} // namespace gamehall::platform
