// Memory for large pixel buffers: pages mapped for each, and elements left unset until they are written.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>

namespace gamehall::platform {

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

} // namespace gamehall::platform
