#pragma once
// The material sections of the calculation report: the steel grades and the timber classes that the
// reported bars of the chosen structures use, with the design code and the partial factors. Each section
// is written as RTF or drawn on the report's pages from the same collected data; neither writes anything
// when no reported bar of its kind exists.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "files/ReportSettings.h"
#include "model/TimberClasses.h"

namespace veltrik {

class TRtfFile;

// A material of the reported bars (name and the four values: modulus, Poisson's ratio, unit weight,
// thermal expansion).
struct TReportMaterial {
    std::string Name;
    std::array<double, 4> Values{};
};

// What the walk over the structures found. Scope 1: every structure; 2: the chosen ones. A bar is
// reported when every bar is (the report's bar scope 1) or when it is visible.
struct TSteelSectionData {
    std::vector<int> Grades;                  // grade numbers, in the order met
    std::vector<TReportMaterial> Materials;   // distinct by their values (1e-5)
};
TSteelSectionData CollectSteelSection(int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                                      int32_t ActiveIndex);
struct TTimberSectionData {
    bool Any = false;
    std::vector<THoutKarakteristieken> Classes; // per structure; an empty name: none listed
    std::vector<TReportMaterial> Materials;
};
TTimberSectionData CollectTimberSection(int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                                        int32_t ActiveIndex);

// The design code's name as the sections write it (Printed: the national choice of EN 1993-1-1 named).
std::string SteelCodeTitle(int Code, int Country, bool Printed);

void WriteSteelMaterialPageRtf(TRtfFile& Writer, int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                               int32_t ActiveIndex);
void WriteTimberMaterialPageRtf(TRtfFile& Writer, int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                                int32_t ActiveIndex);

void PrintSteelMaterialPage(int32_t& LineNo, int32_t Capacity, int32_t Left, int32_t ActiveIndex,
                            const TPrintAlgemeneGegevens_Halbek& Options, int32_t Scope, int32_t HalfTitle,
                            int32_t LineHeight, int32_t Top);
void PrintTimberMaterialPage(int32_t& LineNo, int32_t Capacity, int32_t Left, int32_t ActiveIndex,
                             const TPrintAlgemeneGegevens_Halbek& Options, int32_t Scope, int32_t HalfTitle,
                             int32_t LineHeight, int32_t Top);

} // namespace veltrik
