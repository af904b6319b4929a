/*
 * Maps a buffer between two PROT_NONE pages, pushed against the one that the guard names, and
 * unmaps it through the deleter of mapping_.
 */
#include "tests/support/guarded_memory.h"

#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <unistd.h>

#include <new>

namespace ozve::test {

GuardedMemory::GuardedMemory(size_t size, Guard guard) {
    const auto page = size_t(sysconf(_SC_PAGESIZE));
    const size_t usable = (size + page - 1) / page * page;
    void* mapping = mmap(nullptr, usable + 2 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    // Owned from here on, so a throw below still unmaps it.
    mapping_ = {static_cast<uint8_t*>(mapping), Unmap{usable + 2 * page}};

    uint8_t* first = mapping_.get() + page;
    if (usable != 0 && mprotect(first, usable, PROT_READ | PROT_WRITE) != 0) throw std::bad_alloc();
    // With 4096-byte pages, 5000 bytes get 8192 usable ones, and After starts the buffer 3192
    // bytes in, so that it ends at the guard page.
    bytes_ = {guard == Guard::After ? first + usable - size : first, size};
    ASAN_POISON_MEMORY_REGION(guard == Guard::After ? first : first + size, usable - size);
}

void GuardedMemory::Unmap::operator()(uint8_t* mapping) const {
    // The address range may be mapped again later, so its poison must go first.
    ASAN_UNPOISON_MEMORY_REGION(mapping, length);
    munmap(mapping, length);
}

}  // namespace ozve::test
