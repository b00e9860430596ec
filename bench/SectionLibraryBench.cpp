// Reading a section library of 5,000 sections in 50 groups with its material block (target: under 0.2 s),
// and the two shipped libraries from their files, as the section choice reads them when it opens.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "base/Streams.h"
#include "model/TMateriaal.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"

namespace {

using namespace veltrik;

std::vector<uint8_t> LibraryBytes()
{
    TSektieBibliotheek library(1);
    for (int g = 1; g <= 50; ++g) {
        const std::string group = "Group " + std::to_string(g);
        library.AddGroup(group);
        for (int s = 1; s <= 100; ++s) {
            auto section = std::make_unique<TSectie>();
            section->SetGroupName(group);
            section->SetName("Section " + std::to_string(s));
            section->SetShape(shape::kIorH);
            const double h = 100 + 5 * s;
            const double dims[5] = {0.5 * h, h, 5 + 0.05 * s, 8 + 0.1 * s, 12};
            for (int k = 1; k <= 5; ++k)
                section->SetDimension(k, dims[k - 1]);
            section->SetArea(40 * h);
            section->SetIy(h * h * h * 3);
            // Five materials in all, as a steel library holds its grades.
            TMateriaal& m = section->GetMaterial();
            m.SetName("S" + std::to_string(235 + 40 * (s % 5)));
            m.SetKind(1);
            m.SetValue(1, 210000 + 1000 * (s % 5));
            m.SetValue(2, 0.3);
            m.SetValue(3, 7.85e-6);
            m.SetValue(4, 1.2e-5);
            library.AddSection(g, std::move(section));
        }
    }
    TMemoryStream stream;
    library.WriteStream(stream);
    return stream.Data();
}

void BM_ReadSectionLibrary(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = LibraryBytes();
    for (auto _ : state) {
        TMemoryStream stream(bytes);
        TSektieBibliotheek library(1);
        library.ReadStream(stream);
        benchmark::DoNotOptimize(library.GetGroupCount());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadSectionLibrary)->Unit(benchmark::kMillisecond);

// The shipped libraries read from their files (target: well under the 2 s the section choice once stood
// empty on the screen for).
void BM_LoadShippedSectionLibraries(benchmark::State& state)
{
    for (auto _ : state) {
        for (const char* file : {"/Section_Library.mvl", "/STEEL.TVS"}) {
            TSektieBibliotheek library(1);
            library.SetFileName(std::string(VELTRIK_DATA) + file);
            library.LoadFromFile(true);
            benchmark::DoNotOptimize(library.GetGroupCount());
        }
    }
}
BENCHMARK(BM_LoadShippedSectionLibraries)->Unit(benchmark::kMillisecond);

} // namespace
