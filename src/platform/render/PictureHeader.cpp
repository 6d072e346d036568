#include "platform/render/PictureHeader.h"

#include <cstdint>
#include <fstream>

namespace gamehall::platform {
namespace {

constexpr int64_t kLongestSide = 8192;
constexpr int64_t kMostPixels = 4096 * 4096;

constexpr uint32_t kPngStart = 0x8950;
constexpr int kPngSizeOffset = 16;
constexpr uint32_t kJpegStart = 0xFFD8;

uint32_t readBigEndian(std::istream& stream, int bytes)
{
    uint32_t value = 0;
    while (bytes-- > 0)
        value = value << 8 | static_cast<uint8_t>(stream.get());
    return value;
}

std::optional<PictureHeader> checked(const std::istream& stream, int64_t width, int64_t height)
{
    const auto fits = [](int64_t side) { return side > 0 && side <= kLongestSide; };
    if (!stream || !fits(width) || !fits(height) || width * height > kMostPixels)
        return std::nullopt;
    return PictureHeader{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PictureHeader> readPng(std::istream& stream)
{
    stream.seekg(kPngSizeOffset);
    const uint32_t width = readBigEndian(stream, 4);
    return checked(stream, width, readBigEndian(stream, 4));
}

std::optional<PictureHeader> readJpeg(std::istream& stream)
{
    constexpr uint32_t kBaselineFrame = 0xFFC0;
    constexpr uint32_t kProgressiveFrame = 0xFFC2;
    constexpr uint32_t kLengthBytes = 2;
    while (stream) {
        const uint32_t marker = readBigEndian(stream, 2);
        const uint32_t length = readBigEndian(stream, kLengthBytes);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            stream.ignore(); // bits per sample
            const uint32_t height = readBigEndian(stream, 2);
            return checked(stream, readBigEndian(stream, 2), height);
        }
        if (length < kLengthBytes)
            break;
        stream.ignore(length - kLengthBytes);
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureHeader> readPictureHeader(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    const uint32_t start = readBigEndian(stream, 2);
    if (start == kPngStart)
        return readPng(stream);
    return start == kJpegStart ? readJpeg(stream) : std::nullopt;
}

} // namespace gamehall::platform
