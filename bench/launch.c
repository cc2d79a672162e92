// Runs a program with the moment of its exec in the environment, so that the
// preloaded swap shim can measure from exec to the first presented frame:
//   launch PROGRAM [ARGS...]
#define _GNU_SOURCE
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: launch PROGRAM [ARGS...]\n");
    return 2;
  }
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  char t0[32];
  snprintf(t0, sizeof t0, "%llu",
           (unsigned long long)ts.tv_sec * 1000000000ull + (unsigned long long)ts.tv_nsec);
  setenv("VORTLE_SWAPSHIM_T0_NS", t0, 1);
  execvp(argv[1], argv + 1);
  perror("launch: exec");
  return 127;
}
