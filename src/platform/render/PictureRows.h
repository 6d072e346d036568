// Reads PNG and JPEG files a row at a time through libpng and libjpeg, and writes PNG.
#pragma once

#include "platform/render/Bitmap.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

struct jpeg_source_mgr;

namespace gamehall::platform {

struct PictureHeader;

/// The pixels of a row of an RGB or RGBA PNG, premultiplied; of four channels, they may lie where they are
/// written.
void fromPngRow(const uint8_t* raw, int channels, std::span<Pixel> pixels);

/// A picture file read a row at a time, from the top. The decoders hold a few rows of their own, not the
/// picture: but for an interlaced PNG, whose rows come in seven passes over the whole, and a progressive
/// JPEG, whose decoder keeps the whole picture's coefficients.
///
/// A row comes as the decoder gives it, and is made into premultiplied pixels in a Bitmap's order apart, by
/// `toPixels`: for a large picture that takes a quarter of the time of decoding it, which threads that blend
/// parts of the rows take off the decoding thread.
class PictureRows {
public:
    PictureRows() = default;
    PictureRows(const PictureRows&) = delete;
    PictureRows& operator=(const PictureRows&) = delete;
    virtual ~PictureRows() = default;

    /// The file's width and height, which are the header's: a file that says otherwise is not opened.
    int width = 0;
    int height = 0;
    /// The bytes of a pixel as the decoder gives it: three or four.
    int channels = kPixelBytes;
    /// Whether the decoder gives pixels as they are in a Bitmap, which need not be made into pixels.
    bool givesPixels = false;
    /// Whether every pixel that it gives is opaque, whatever the file holds.
    bool opaque = false;

    size_t rowBytes() const { return static_cast<size_t>(width) * channels; }

    /// The next row as the decoder gives it, into `row`, which holds `rowBytes()`; false when the file is
    /// damaged, and from then on.
    bool readRaw(uint8_t* row)
    {
        m_damaged = m_damaged || m_next >= height || !decodeRow(row);
        ++m_next;
        return !m_damaged;
    }

    /// Columns `first` up to `end` of a row that `readRaw` gave, as pixels, at the same places of `pixels`;
    /// of four channels, they may lie where they are written. Safe from several threads at once.
    virtual void toPixels(const uint8_t* raw, int first, int end, Pixel* pixels) const = 0;

    /// The next row as pixels, decoded where they go if they are of four channels.
    bool read(Pixel* row)
    {
        uint8_t* raw = channels == kPixelBytes ? reinterpret_cast<uint8_t*>(row) : rawRow();
        if (!readRaw(raw))
            return false;
        toPixels(raw, 0, width, row);
        return true;
    }

    /// Reads what the file holds after the rows read so far, as a decoder of the whole file does: false when
    /// the file is damaged, even where no row has been read.
    bool finish()
    {
        while (!m_damaged && m_next < height)
            readRaw(rawRow());
        return !m_damaged && readEnd();
    }

private:
    virtual bool decodeRow(uint8_t* row) = 0;
    virtual bool readEnd() = 0;

    uint8_t* rawRow()
    {
        m_raw.resize(rowBytes());
        return m_raw.data();
    }

    int m_next = 0;
    bool m_damaged = false;
    std::vector<uint8_t, UnsetAllocator<uint8_t>> m_raw;
};

/// A downloaded file must not choose its decoder: only these two keep to the size that has been checked.
std::unique_ptr<PictureRows> openRows(const std::filesystem::path& file, const PictureHeader& header);

/// The rows of a JPEG that `source` gives, which outlives them, as a file's would be but that data which the
/// decoder would make up for, missing or spoilt, make them damaged.
std::unique_ptr<PictureRows> openJpegRows(jpeg_source_mgr& source, const PictureHeader& header);

/// The bytes as they are, as red, green, blue and alpha; a file left half written goes.
bool writePng(const Bitmap& bitmap, const std::filesystem::path& file);

} // namespace gamehall::platform
