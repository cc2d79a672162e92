// Preloaded into a program (LD_PRELOAD) to timestamp every frame it presents,
// without changing the program: each call of SDL_GL_SwapWindow (SDL2) or
// SDL_Flip / SDL_UpdateRect / SDL_UpdateRects (SDL 1.2) is passed on to the
// real function, and the moment it returns is recorded.
//
//   VORTLE_SWAPSHIM_OUT         file that receives one line per presented frame:
//                               nanoseconds since VORTLE_SWAPSHIM_T0_NS
//   VORTLE_SWAPSHIM_T0_NS       CLOCK_MONOTONIC of the launcher just before exec
//                               (bench/launch); without it, the shim's load time
//   VORTLE_SWAPSHIM_EXIT_AFTER  end the process (status 0) right after that many
//                               frames; 0 or unset lets it run
//
// The clock is read with the raw system call so that a preloaded libfaketime,
// which speeds up the program's own clock, does not touch these timestamps.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

enum { kBufferedFrames = 4096 };

static uint64_t t0_ns;
static uint64_t stamps[kBufferedFrames];
static unsigned buffered;
static unsigned long presented;
static unsigned long exit_after;
static int out_fd = -1;

static uint64_t monotonic_ns(void) {
  struct timespec ts;
  syscall(SYS_clock_gettime, CLOCK_MONOTONIC, &ts);
  return (uint64_t)ts.tv_sec * 1000000000u + (uint64_t)ts.tv_nsec;
}

__attribute__((constructor)) static void shim_load(void) {
  const char* t0 = getenv("VORTLE_SWAPSHIM_T0_NS");
  t0_ns = t0 ? strtoull(t0, NULL, 10) : monotonic_ns();
  const char* after = getenv("VORTLE_SWAPSHIM_EXIT_AFTER");
  exit_after = after ? strtoul(after, NULL, 10) : 0;
  const char* out = getenv("VORTLE_SWAPSHIM_OUT");
  if (out) out_fd = open(out, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

static void flush_stamps(void) {
  if (out_fd < 0) {
    buffered = 0;
    return;
  }
  char line[32];
  for (unsigned i = 0; i < buffered; ++i) {
    const int n = snprintf(line, sizeof line, "%llu\n", (unsigned long long)stamps[i]);
    if (write(out_fd, line, (size_t)n) != n) break;
  }
  buffered = 0;
}

__attribute__((destructor)) static void shim_unload(void) {
  flush_stamps();
}

static void frame_presented(void) {
  stamps[buffered++] = monotonic_ns() - t0_ns;
  ++presented;
  // The first frame is written at once: start-up runs often end by a signal.
  if (buffered == kBufferedFrames || presented == 1) flush_stamps();
  if (exit_after && presented >= exit_after) {
    flush_stamps();
    _exit(0);
  }
}

static void* real(const char* name) {
  void* f = dlsym(RTLD_NEXT, name);
  if (!f) {
    fprintf(stderr, "swapshim: %s not found\n", name);
    abort();
  }
  return f;
}

// SDL2
void SDL_GL_SwapWindow(void* window) {
  static void (*next)(void*);
  if (!next) next = (void (*)(void*))real("SDL_GL_SwapWindow");
  next(window);
  frame_presented();
}

// SDL 1.2, software drawn: a frame is shown by a flip or by updating rectangles.
int SDL_Flip(void* screen) {
  static int (*next)(void*);
  if (!next) next = (int (*)(void*))real("SDL_Flip");
  const int result = next(screen);
  frame_presented();
  return result;
}

void SDL_UpdateRect(void* screen, int32_t x, int32_t y, uint32_t w, uint32_t h) {
  static void (*next)(void*, int32_t, int32_t, uint32_t, uint32_t);
  if (!next) next = (void (*)(void*, int32_t, int32_t, uint32_t, uint32_t))real("SDL_UpdateRect");
  next(screen, x, y, w, h);
  frame_presented();
}

void SDL_UpdateRects(void* screen, int count, void* rects) {
  static void (*next)(void*, int, void*);
  if (!next) next = (void (*)(void*, int, void*))real("SDL_UpdateRects");
  next(screen, count, rects);
  frame_presented();
}
