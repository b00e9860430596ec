#pragma once
// Load descent: a load derived from the building parts it carries. The engineer lists materials with
// their dimensions; the weights add up to a point load or, spread over a length, to a uniform line load.
// The composition keeps the texts of its grid cells (what the user typed and sees) and works out its
// totals from them; the material library is a small text file in the preference folder.

#include <cstdint>
#include <string>
#include <vector>

#include "base/UnitTable.h"

namespace veltrik {

class TLastendaling;

// One library material: weights per volume (kN/m³) and per area (kN/m²).
struct TLastendalingLijstItem {
    std::string Name;
    double VolumeWeight = 0;
    double SurfaceWeight = 0;
};

constexpr QuantityCode kVolumeWeightCode = 10023;
constexpr QuantityCode kSurfaceWeightCode = 10015;
constexpr QuantityCode kPartWeightCode = 10026;

// The library file stores kilograms (per m³ and per m²); the program kilonewtons: 1 kg weighs
// 9.80665 N (standard gravity).
double LibraryMassToWeight(double kilograms);
int64_t LibraryWeightToMass(double kilonewtons);

// The file name of the library (the file-name part of numbered text 602); where it is read from (the
// preference folder, else the copy shipped beside the program) and written to (the preference folder).
std::string LoadDescentLibraryName();
std::string LoadDescentLibraryReadPath();
std::string LoadDescentLibraryWritePath();
// Three lines per material: name, kg/m³, kg/m². A missing or unreadable file gives an empty library
// (false); a group cut short at the end of the file is dropped.
bool ReadLoadDescentLibrary(const std::string& path, std::vector<TLastendalingLijstItem>& items);
// Writes the library atomically; false when the file cannot be written, which is shown with its reason.
bool WriteLoadDescentLibrary(const std::string& path, const std::vector<TLastendalingLijstItem>& items);
// A library weight as the library grid shows it: empty at 0.001 or less.
std::string LibraryWeightText(QuantityCode code, double value);
// A weight of a material as the tables show it: with the decimals it takes to show the value the rows
// compute with (within half a percent).
std::string ShownWeightText(QuantityCode code, double value);

class TLoadDescentComposition {
public:
    enum TColumn { ColMaterial, ColVolumeWeight, ColSurfaceWeight, ColLength, ColWidth, ColHeight, ColWeight };
    static constexpr int ColumnCount = 7;
    static constexpr double FreeWidth = -1.0;

    // -1: every row has its own width; any other value is the width of every row (read-only).
    double FixedWidth = FreeWidth;
    // The result is a point load: no distribution length (stored as 0).
    bool PointMode = false;

    // Composition rows, 0-based; the grid shows one more row, the total row, at RowCount().
    int RowCount() const { return static_cast<int>(FRows.size()); }
    std::string Cell(int row, int col) const;
    // The text typed into a cell; then the composition is worked out again.
    void SetCell(int row, int col, const std::string& text);
    bool CellReadOnly(int row, int col) const;
    const TLastendalingLijstItem& Material(int row) const { return FRows[static_cast<size_t>(row)].Material; }

    // Appends a library material: length and width from the row above (0 for the first row), height 0
    // (surface weight / volume weight when both weights are given); a fixed width wins.
    void AddRow(const TLastendalingLijstItem& material);
    // Removes a composition row; the total row (or any row outside) stays.
    void RemoveRow(int row);

    // The length the total is spread over, as typed (a text that is no number reads "0").
    const std::string& DistributionLengthText() const { return FDistributionLength; }
    void SetDistributionLengthText(const std::string& text);
    double DistributionLength() const;

    // The rows of a stored composition (the sentinel and records of height -1 give none).
    void LoadFromEntry(const TLastendaling& entry);
    // The composition as stored: one record per row, or the sentinel record alone.
    void WriteEntry(TLastendaling& entry) const;

    // Weights of the rows, their total and the line load over the distribution length.
    void Recalculate();
    double TotalWeight() const { return FTotalWeight; }
    double DistributedLoad() const { return FDistributedLoad; }
    std::string TotalWeightText() const;     // as a force
    std::string DistributedLoadText() const; // as a line load
    // The text a load field gets for Value of quantity Code: with the decimals it takes to show the value.
    static std::string ResultText(QuantityCode code, double value);

private:
    struct TRow {
        TLastendalingLijstItem Material;
        std::string Cells[ColumnCount];
        bool HeightLocked = false; // a material with a surface weight only: the height plays no part
    };
    static bool SurfaceOnly(const TLastendalingLijstItem& m);
    std::vector<TRow> FRows;
    std::string FDistributionLength = "0";
    double FTotalWeight = 0;
    double FDistributedLoad = 0;
};

// The distribution length a new composition starts with: the length of the highest-numbered bar that
// carries the load flag, bar 1 when none does, 0 without bars.
double DefaultDistributionLength();

} // namespace veltrik
