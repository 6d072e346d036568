// Maps anonymous pages straight from the system (mmap), past the allocator and its arenas.
#include "platform/render/PixelPages.h"

#include <sys/mman.h>

#include <new>

namespace gamehall::platform {

void* mapPages(size_t bytes)
{
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    return pages;
}

void unmapPages(void* pages, size_t bytes) noexcept
{
    munmap(pages, bytes);
}

} // namespace gamehall::platform
