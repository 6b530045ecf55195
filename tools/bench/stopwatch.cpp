/*
 * Reads the clock behind Stopwatch in milliseconds; the first reading settles which clock the
 * process uses.
 */
#include "bench/stopwatch.h"

#include <cstdlib>
#include <ctime>

double Stopwatch::NowMs() {
  static const clockid_t clock =
      std::getenv("BENCH_CPU_TIME") ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC;
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}
