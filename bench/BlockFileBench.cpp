#include <benchmark/benchmark.h>

#include "base/Real48.h"

static void BM_DoubleToReal48(benchmark::State& state)
{
    double x = 0.1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(veltrik::DoubleToReal48(x));
        x += 1e-3;
    }
}
BENCHMARK(BM_DoubleToReal48);
