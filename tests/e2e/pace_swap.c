// Preloaded into the game (LD_PRELOAD) to stand in for a display's refresh:
// every SDL_GL_SwapWindow is passed on to the real one and then waits for the
// next tick of a fixed period, as a swap with vsync on a 30 or 60 Hz display
// does. Xvfb offers no vsync, so without this the game runs at whatever rate
// the machine allows.
//
//   VORTLE_PACE_HZ          refresh rate in ticks a second (1 to 1000); unset or
//                           out of range passes every swap straight through
//   VORTLE_PACE_COUNT_FILE  where the number of swaps so far is kept, rewritten
//                           at every swap: a test can tell frames have been
//                           shown without taking a screenshot
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Window SDL_Window;
typedef void (*SwapFunction)(SDL_Window*);

enum { kNanosecondsPerSecond = 1000000000 };

static int64_t period_ns;
static struct timespec next_tick;
static int count_fd = -1;
static unsigned long long swaps;

__attribute__((constructor)) static void pace_load(void) {
  const char* count_file = getenv("VORTLE_PACE_COUNT_FILE");
  if (count_file) count_fd = open(count_file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  const char* hz = getenv("VORTLE_PACE_HZ");
  const long rate = hz ? strtol(hz, NULL, 10) : 0;
  if (rate < 1 || rate > 1000) return;
  period_ns = kNanosecondsPerSecond / rate;
  clock_gettime(CLOCK_MONOTONIC, &next_tick);
}

static void advance(struct timespec* t, int64_t ns) {
  t->tv_nsec += ns;
  while (t->tv_nsec >= kNanosecondsPerSecond) {
    t->tv_nsec -= kNanosecondsPerSecond;
    t->tv_sec += 1;
  }
}

static int before(const struct timespec* a, const struct timespec* b) {
  return a->tv_sec < b->tv_sec || (a->tv_sec == b->tv_sec && a->tv_nsec < b->tv_nsec);
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  static SwapFunction real;
  if (!real) real = (SwapFunction)dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  if (real) real(window);
  if (count_fd >= 0) {
    // One write of a fixed width at the start: a reader never sees half a number.
    char text[32];
    const int length = snprintf(text, sizeof text, "%020llu\n", ++swaps);
    if (pwrite(count_fd, text, (size_t)length, 0) != length) {
      close(count_fd);
      count_fd = -1;
    }
  }
  if (period_ns == 0) return;
  // The next tick after now: a frame that missed ticks (a slow frame, a
  // stopped process) waits for the next one, as a display would.
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  do advance(&next_tick, period_ns);
  while (before(&next_tick, &now));
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next_tick, NULL) == EINTR) {
  }
}
