#pragma once
// The material sections of the calculation report: the concrete classes with the reinforcing steel, the
// steel grades and the timber classes that the reported bars of the chosen structures use, with the design
// code and the partial factors. Each section is written as RTF or drawn on the report's pages from the same
// collected data; steel and timber write nothing when no reported bar of their kind exists.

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
    int Kind = 0; // 1 steel, 2 concrete, 3 timber
};

// What the walk over the structures found. Scope 1: every structure; 2: the chosen ones. A bar is
// reported when every bar is (the report's bar scope 1) or when it is visible.
struct TSteelReportSection {
    std::vector<int> Grades;                  // grade numbers, in the order met
    std::vector<TReportMaterial> Materials;   // distinct by their values (1e-5)
};
TSteelReportSection CollectSteelSection(int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                                      int32_t ActiveIndex);
struct TTimberSectionData {
    bool Any = false;
    // One per structure (its first class; an empty name: none listed), then the further classes of the
    // structures in the order met.
    std::vector<THoutKarakteristieken> Classes;
    std::vector<TReportMaterial> Materials;
};
TTimberSectionData CollectTimberSection(int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                                        int32_t ActiveIndex);

// The concrete constants of a structure with a reported concrete bar (stresses and moduli in N/mm², the
// size in mm); an entry whose Fck is -1 is empty.
struct TConcreteClassEntry {
    int32_t CodeNumber = 0;
    bool Limit1On = false, Limit2On = false;     // the rare and the quasi-permanent stress limit apply
    bool Limit1Flag = false, Limit2Flag = false; // ... after creep
    double Fck = -1;
    double Value7 = 0; // the concrete's share of the shear resistance, %
    double GammaC = 0, Ecm = 0, Phi = 0, Limit1 = 0, Limit2 = 0;
    double SizeValue = 0; // the accidental eccentricity
};
// The reinforcing steel of such a structure; an entry whose Fyk is -1 is empty.
struct TReinforcementSteelEntry {
    double Fyk = -1, Fywk = 0, GammaS = 0;
    double BarSize = 0;             // the cover, mm
    double RatioMin = 0, RatioMax = 0; // fractions (shown in per cent)
    int32_t CodeNumber = 0;
};
struct TConcreteSectionData {
    // One per structure (its first class), then the further classes of the structures in the order met; a
    // class is new only for an fck not met before.
    std::vector<TConcreteClassEntry> Classes;
    std::vector<TReinforcementSteelEntry> Steels; // one per structure; new only for an fyk and cover not met
    int32_t EntryCount = 0;                       // the steel entries filled
    std::vector<TReportMaterial> Materials;       // of the reported concrete bars
};
TConcreteSectionData CollectConcreteSection(int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                                            int32_t ActiveIndex);

// One line of the concrete section as both back-ends write it: the label with its separator (Head), the
// creep coefficient's "φ(t, t0) = " after it, then the value and its unit.
struct TConcreteLine {
    enum TKind { Code, Properties, ClassCaption, Class, Property, Extra, Size, SteelCaption, Structure, Steel, Limit };
    TKind Kind = Code;
    std::string Head;
    bool Phi = false;
    bool HasValue = false;
    std::string Value, Unit;
    bool UnitQuantity = false; // a steel line of one structure (fyk, fywk, cover)
    bool Indented = false;     // ... among several
    bool BlankAfter = false; // a steel line that closes one structure's block among several
};
// The lines of the section from the collected data, with the live structure's settings (code, crack
// class, eccentricity switch, steel stress factor); Printed: the code line as the printed report names it.
std::vector<TConcreteLine> ConcreteSectionLines(const TConcreteSectionData& Data, bool Printed);

// Every occurrence of Old in S replaced by New, left to right.
std::string ReplaceAllText(const std::string& S, const std::string& Old, const std::string& New);
// The caption of the concrete-code menu item of Code (1..11); empty for another number.
std::string ConcreteCodeCaption(int Code);

// The design code's name as the sections write it (Printed: the national choice of EN 1993-1-1 named).
std::string SteelCodeTitle(int Code, int Country, bool Printed);

void WriteConcreteMaterialPageRtf(TRtfFile& Writer, int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                                  int32_t ActiveIndex);
void WriteSteelMaterialPageRtf(TRtfFile& Writer, int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                               int32_t ActiveIndex);
void WriteTimberMaterialPageRtf(TRtfFile& Writer, int32_t Scope, const TPrintAlgemeneGegevens_Halbek& Options,
                                int32_t ActiveIndex);

void PrintConcreteMaterialPage(int32_t& LineNo, int32_t Capacity, int32_t Left, int32_t ActiveIndex,
                               const TPrintAlgemeneGegevens_Halbek& Options, int32_t Scope, int32_t HalfTitle,
                               int32_t LineHeight, int32_t Top);
void PrintSteelMaterialPage(int32_t& LineNo, int32_t Capacity, int32_t Left, int32_t ActiveIndex,
                            const TPrintAlgemeneGegevens_Halbek& Options, int32_t Scope, int32_t HalfTitle,
                            int32_t LineHeight, int32_t Top);
void PrintTimberMaterialPage(int32_t& LineNo, int32_t Capacity, int32_t Left, int32_t ActiveIndex,
                             const TPrintAlgemeneGegevens_Halbek& Options, int32_t Scope, int32_t HalfTitle,
                             int32_t LineHeight, int32_t Top);

} // namespace veltrik
