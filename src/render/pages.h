// An allocator that takes large blocks straight from the system, and gives them straight back.
#pragma once

#include <cstddef>
#include <new>

namespace vantorels::render {

void* mapPages(std::size_t bytes);
void unmapPages(void* pages, std::size_t bytes);

// Has the heap, too, give every large block that others take of it, as the drawing library's surfaces, straight back
// to the system when it is freed. Left to itself, it keeps large blocks among its own once one has been freed, and
// with one heap for each thread that draws, what a screen let go stays held by the process after the screen is gone.
void returnLargeBlocks();

// Bitmaps come and go in megabytes. The heap would keep each freed one, and the holes between them, for as long as
// the process runs; pages are back with the system at once. Small blocks come from the heap as usual.
template <typename T>
struct PageAllocator {
    using value_type = T;
    static constexpr std::size_t fromPages = 256 << 10;

    PageAllocator() = default;
    template <typename U>
    PageAllocator(const PageAllocator<U>&) {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        return static_cast<T*>(bytes >= fromPages ? mapPages(bytes) : ::operator new(bytes));
    }
    void deallocate(T* block, std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (bytes >= fromPages)
            unmapPages(block, bytes);
        else
            ::operator delete(block);
    }

    template <typename U>
    bool operator==(const PageAllocator<U>&) const {
        return true;
    }
};

}  // namespace vantorels::render
