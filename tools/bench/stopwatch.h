#pragma once

/// Times by the wall clock, or by this thread's share of the processor when the environment has
/// BENCH_CPU_TIME, which is steadier on a busy machine but blind to waiting.
class Stopwatch {
 public:
  void Restart() { startMs_ = NowMs(); }
  double Ms() const { return NowMs() - startMs_; }

 private:
  static double NowMs();

  double startMs_ = NowMs();
};
