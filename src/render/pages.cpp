#include "render/pages.h"

#include <new>

#include <malloc.h>
#include <sys/mman.h>

namespace vantorels::render {

// Populated at once: faulting a bitmap's pages in one at a time costs more than the copy that fills them.
void* mapPages(std::size_t bytes) {
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    return pages;
}

void unmapPages(void* pages, std::size_t bytes) {
    munmap(pages, bytes);
}

void returnLargeBlocks() {
#ifdef M_MMAP_THRESHOLD
    // A threshold set once stays where it is set.
    mallopt(M_MMAP_THRESHOLD, PageAllocator<char>::fromPages);
#endif
}

}  // namespace vantorels::render
