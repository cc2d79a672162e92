// Kept apart from the code it measures so that no call of new or delete there
// is inlined into these definitions.
#include "counting_allocator.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Sends C++ new expressions and SDL's memory requests through one shared counter and on to the C
// library's heap. Each request adds one before the memory is asked for, so a failed one counts
// too, while freeing never lowers the number. A caller therefore reads the count before and after
// some work and subtracts.
std::atomic<long> gAllocations{0};

void* countedMalloc(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which the throwing operator new would report as bad_alloc.
  return std::malloc(size == 0 ? 1 : size);
}

void* countedAligned(std::size_t size, std::size_t alignment) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  void* p = nullptr;
  // posix_memalign rejects alignments below a pointer's size: with 8-byte pointers, a request for
  // 4 is raised to 8.
  if (posix_memalign(&p, alignment < sizeof(void*) ? sizeof(void*) : alignment,
                     size == 0 ? 1 : size) != 0) {
    return nullptr;
  }
  return p;
}

void* sdlMalloc(std::size_t size) {
  return countedMalloc(size);
}
void* sdlCalloc(std::size_t n, std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::calloc(n, size);
}
void* sdlRealloc(void* p, std::size_t size) {
  // Counts every call, even one that resizes the block in place.
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::realloc(p, size);
}
void sdlFree(void* p) {
  std::free(p);
}

}  // namespace

long allocationCount() {
  // Relaxed order keeps the total exact across threads but synchronizes no other data.
  return gAllocations.load(std::memory_order_relaxed);
}

void countSdlAllocations() {
  SDL_SetMemoryFunctions(sdlMalloc, sdlCalloc, sdlRealloc, sdlFree);
}

void* operator new(std::size_t size) {
  if (void* p = countedMalloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* p = countedMalloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return countedMalloc(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return countedMalloc(size);
}
void* operator new(std::size_t size, std::align_val_t a) {
  if (void* p = countedAligned(size, static_cast<std::size_t>(a))) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t a) {
  if (void* p = countedAligned(size, static_cast<std::size_t>(a))) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
// Memory from posix_memalign is released with plain free, so the alignment can be ignored here.
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
