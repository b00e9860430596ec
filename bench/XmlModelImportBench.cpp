// The XML model import of a structure at the tables' capacity: 16000 points on a grid, 16000 bars (rows
// of members of 99 bars, then columns), each row bar with a line load given on its member.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "exchange/xml/TImportFunctionsIlvaro.h"
#include "library/LibraryFiles.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"

namespace {

using namespace veltrik;

constexpr int kColumns = 100; // points per row; 160 rows
constexpr double kSpacing = 0.5;

std::string ModelText()
{
    std::string s = "<?xml version=\"1.0\"?><PROJECT><Models><Model><structure>";
    s += "<AllLoadCases><List_With_LoadCases><L><LoadCaseNumber>1</LoadCaseNumber><Name>G</Name></L>"
         "<L><LoadCaseNumber>2</LoadCaseNumber><Name>Q</Name></L></List_With_LoadCases></AllLoadCases>";
    s += "<points>";
    for (int i = 0; i < MaxNodes; ++i) {
        char p[160];
        std::snprintf(p, sizeof p, "<P><Coord3D><X>%g</X><Y>%g</Y><Z>0</Z></Coord3D></P>", (i % kColumns) * kSpacing,
                      (i / kColumns) * kSpacing);
        s += p;
    }
    s += "</points><bars>";
    int bars = 0;
    const std::string load =
        "<All_loads><I><Index>1</Index><List_With_Load_Group><G><LinearLoads><L><Axis>y</Axis>"
        "<DistFromBegin>1</DistFromBegin><DistFormEnd>1</DistFormEnd><ValueBegin>10</ValueBegin>"
        "<ValueEnd>20</ValueEnd><OnPhysicalMember>True</OnPhysicalMember></L></LinearLoads></G>"
        "</List_With_Load_Group></I></All_loads>";
    for (int i = 1; i <= MaxNodes && bars < MaxBars; ++i) {
        if (i % kColumns == 0)
            continue;
        s += "<B><PB>" + std::to_string(i) + "</PB><PE>" + std::to_string(i + 1) + "</PE><groupPhysisch>" +
             std::to_string(1 + (i - 1) / kColumns) + "</groupPhysisch>" + load + "</B>";
        ++bars;
    }
    for (int i = 1; i + kColumns <= MaxNodes && bars < MaxBars; ++i, ++bars)
        s += "<B><PB>" + std::to_string(i) + "</PB><PE>" + std::to_string(i + kColumns) + "</PE></B>";
    s += "</bars></structure></Model></Models></PROJECT>";
    return s;
}

void BM_ImportXmlModelAtCapacity(benchmark::State& state)
{
    const std::string folder = std::filesystem::temp_directory_path().string() + "/veltrik-xml-bench-" +
                               std::to_string(::getpid()) + "/";
    std::filesystem::create_directories(folder);
    const std::string file = folder + "model.mvf";
    std::ofstream(file, std::ios::binary) << ModelText();
    MaterialLibraryFileName = folder + "MatBib.tvm";
    for (auto _ : state) {
        state.PauseTiming();
        ResetStructureModel();
        state.ResumeTiming();
        ImportXmlModel(file);
        benchmark::DoNotOptimize(BarCount);
    }
    state.counters["bars"] = BarCount;
    state.counters["nodes"] = NodeCount;
    ResetStructureModel();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ImportXmlModelAtCapacity)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
