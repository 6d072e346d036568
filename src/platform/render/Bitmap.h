#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace gamehall::platform {

/// Premultiplied. The order of the bytes is that of Cairo and of most frame buffers.
struct Pixel {
    uint8_t b = 0;
    uint8_t g = 0;
    uint8_t r = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pages of their own, which go straight back to the system when they are freed: whichever thread had them
/// and whatever the allocator keeps for later meanwhile. Throw std::bad_alloc when there are none.
void* mapPages(size_t bytes);
void unmapPages(void* pages, size_t bytes) noexcept;

/// Leaves the elements that a vector is made or grown with unset, unless it is given their value. A resampled
/// picture is written whole by several threads; set to zero first, its pages would all be cleared and mapped
/// by one. A large picture's pixels have pages of their own.
template <class T>
struct UnsetAllocator : std::allocator<T> {
    static constexpr size_t kLeastMappedBytes = 256 << 10;
    template <class U>
    struct rebind {
        using other = UnsetAllocator<U>;
    };

    UnsetAllocator() = default;
    template <class U>
    explicit UnsetAllocator(const UnsetAllocator<U>& /*other*/)
    {
    }

    T* allocate(size_t count)
    {
        if (count * sizeof(T) < kLeastMappedBytes)
            return std::allocator<T>::allocate(count);
        return static_cast<T*>(mapPages(count * sizeof(T)));
    }
    void deallocate(T* elements, size_t count) noexcept
    {
        if (count * sizeof(T) < kLeastMappedBytes)
            std::allocator<T>::deallocate(elements, count);
        else
            unmapPages(elements, count * sizeof(T));
    }

    template <class U>
    void construct(U* /*place*/) noexcept
    {
    }
    template <class U, class... Args>
    void construct(U* place, Args&&... args)
    {
        std::construct_at(place, std::forward<Args>(args)...);
    }
};

/// Pixels in memory, the top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Reads a PNG or JPEG file; nothing when it is damaged, unreasonably large or of another size than
    /// `readPictureHeader` finds. A JPEG's decoder makes up for data that are missing or spoilt, as far as it
    /// can.
    static std::optional<Bitmap> load(const std::filesystem::path& file);
    /// The same pixels as `load(file)->resampled(width, height)`, without ever holding the picture at its own
    /// size: the file is decoded a row at a time, and each row blended into the new size as it comes. Safe to
    /// call from several threads at once.
    static std::optional<Bitmap> load(const std::filesystem::path& file, int width, int height);
    bool savePng(const std::filesystem::path& file) const;

    /// At another size, each pixel blended from the four nearest to its centre, as a texture's linear
    /// sampling would give it.
    Bitmap resampled(int toWidth, int toHeight) const;

    bool isOpaque() const;
    void swapRedAndBlue();

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    /// Set in full by every constructor.
    std::vector<Pixel, UnsetAllocator<Pixel>> pixels;

private:
    static std::optional<Bitmap> load(
        const std::filesystem::path& file, std::optional<std::pair<int, int>> size);
};

} // namespace gamehall::platform
