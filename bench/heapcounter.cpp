/*
 * Replaces the C allocation functions with wrappers that call glibc's own __libc_ functions. While
 * a count runs, each wrapper adds or subtracts the block's usable size to a running total and
 * keeps the highest value that total reaches. StartHeapCount zeroes both figures before switching
 * counting on, and StopHeapCount switches it off before reading them. Without glibc both functions
 * do nothing and report zeros.
 */
#include "heapcounter.h"

#ifdef __GLIBC__

#include <atomic>
#include <cstddef>
#include <malloc.h>

extern "C" {
// The wrappers call these directly, so an allocation inside a wrapper never comes back into the
// wrappers.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* pointer, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* pointer);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<qint64> inUse{0};
std::atomic<qint64> peak{0};

void Count(void* pointer) {
    if (!pointer || !counting.load(std::memory_order_relaxed))
        return;
    // The usable size is used rather than the requested size, so a block counts the same amount
    // when allocated and when freed.
    const qint64 now = inUse += qint64(malloc_usable_size(pointer));
    qint64 seen = peak.load();
    // A failed exchange reloads `seen`; the loop ends once the stored peak is at least `now`,
    // whichever thread raised it.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

void Uncount(void* pointer) {
    if (pointer && counting.load(std::memory_order_relaxed))
        inUse -= qint64(malloc_usable_size(pointer));
}

} // namespace

extern "C" {

void* malloc(size_t size) {
    void* pointer = __libc_malloc(size);
    Count(pointer);
    return pointer;
}

void* calloc(size_t count, size_t size) {
    void* pointer = __libc_calloc(count, size);
    Count(pointer);
    return pointer;
}

void* realloc(void* pointer, size_t size) {
    // The old block is uncounted first because a successful realloc may free it. If realloc fails
    // with a nonzero size, the old block still exists and is counted back. With size 0 and a null
    // result, nothing is counted.
    Uncount(pointer);
    void* moved = __libc_realloc(pointer, size);
    Count(moved ? moved : (size != 0 ? pointer : nullptr));
    return moved;
}

void* memalign(size_t alignment, size_t size) {
    void* pointer = __libc_memalign(alignment, size);
    Count(pointer);
    return pointer;
}

void* aligned_alloc(size_t alignment, size_t size) {
    return memalign(alignment, size);
}

int posix_memalign(void** result, size_t alignment, size_t size) {
    void* pointer = memalign(alignment, size);
    if (!pointer)
        return 12; // ENOMEM
    *result = pointer;
    return 0;
}

void free(void* pointer) {
    Uncount(pointer);
    __libc_free(pointer);
}

} // extern "C"

void StartHeapCount() {
    inUse = 0;
    peak = 0;
    counting = true;
}

HeapCount StopHeapCount() {
    counting = false;
    return {peak.load(), inUse.load()};
}

#else

void StartHeapCount() {}

HeapCount StopHeapCount() {
    return {0, 0};
}

#endif
