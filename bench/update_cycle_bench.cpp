#include "chart/chart_layout.h"
#include "design/design_file.h"
#include "design/design_transfer.h"
#include "halfstep/half_step.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace dentelo {
namespace {

DesignRecord TripleDesign() {
    DesignRecord record;
    ResetDesignRecord(record);
    const std::uint16_t rings[] = {53, 42, 30};
    const std::uint16_t cogs[] = {11, 12, 13, 14, 15, 17, 19, 21, 24};
    for (int i = 0; i < 3; ++i) {
        record.SetRing(i + 1, rings[i]);
    }
    for (int j = 0; j < 9; ++j) {
        record.SetCog(j + 1, cogs[j]);
    }
    return record;
}

// One update cycle's computation: the layout of a 3 x 9 design and the half-step list.
void BM_UpdateComputation(benchmark::State& state) {
    const DesignRecord record = TripleDesign();
    ChartTables tables;
    const std::string separator = ".";
    const RingIncludes includes{{true, true, true}};
    for (auto _ : state) {
        LayOutChart(record, DisplayOption::Gears, ChartArea{339, 328}, separator, tables);
        auto lines = ComputeHalfStepLines(tables.gearSizes, includes, separator);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_UpdateComputation);

// Opening a 1 GB design file reads only its last record.
void BM_OpenOneGigabyteFile(benchmark::State& state) {
    char path[] = "/tmp/dentelo-bench-XXXXXX";
    const int fd = ::mkstemp(path);
    if (fd < 0 || ::ftruncate(fd, 61LL * 17602326) != 0) {
        state.SkipWithError("cannot make the large file");
        return;
    }
    ::close(fd);
    DesignRecord record;
    for (auto _ : state) {
        int handle = -1;
        OpenDesignFile(HostFileSystem(), path, handle);
        ReadDesignFile(HostFileSystem(), handle, record);
        benchmark::DoNotOptimize(record);
    }
    ::unlink(path);
}
BENCHMARK(BM_OpenOneGigabyteFile);

} // namespace
} // namespace dentelo

BENCHMARK_MAIN();
