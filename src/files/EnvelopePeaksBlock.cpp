#include "files/EnvelopePeaksBlock.h"

#include <cstdint>

#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "base/BlockFile.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

namespace {

// "ENPK" as the four bytes of a little-endian int32.
constexpr int32_t kPeaksBlockTag = 0x4B504E45;
constexpr int64_t kTagAndCountBytes = 8;

// The results of structure Index: the live ones for the live structure, the structure's own otherwise.
TResultaten* ResultsOf(const TGeometryCollection& Project, int32_t Index)
{
    if (Index == Project.ActiveIndex())
        return ModelResults.get();
    const TGeometry* geometry = Project.GetGeometry(Index);
    return geometry ? geometry->Results() : nullptr;
}

// Reads the structures' lists in turn; with Take each goes into its structure's results.
void ReadStructures(BlockFile& F, int32_t Count, bool Take)
{
    const TGeometryCollection& project = GetGeometryCollection();
    for (int32_t i = 1; i <= Count; ++i) {
        TResultaten* results = Take ? ResultsOf(project, i) : nullptr;
        if (results)
            results->LoadPeaksFromFile(F, true);
        else
            TResultaten().LoadPeaksFromFile(F, false);
    }
}

} // namespace

void WriteEnvelopePeaksBlock(BlockFile& F, bool WithResults)
{
    const TGeometryCollection& project = GetGeometryCollection();
    const int32_t count = project.Count();
    WriteIntegerToFile(F, kPeaksBlockTag);
    WriteIntegerToFile(F, count);
    for (int32_t i = 1; i <= count; ++i) {
        if (const TResultaten* results = WithResults ? ResultsOf(project, i) : nullptr)
            results->SavePeaksToFile(F);
        else
            TResultaten().SavePeaksToFile(F);
    }
}

bool ReadEnvelopePeaksBlock(BlockFile& F)
{
    if (F.Remaining() < kTagAndCountBytes)
        return false;
    const int64_t start = F.Position();
    int32_t tag = 0;
    ReadIntegerFromFile(F, tag);
    if (tag != kPeaksBlockTag) {
        F.Seek(start);
        return false;
    }
    int32_t count = 0;
    ReadIntegerFromFile(F, count);
    // No project holds more structures: a larger count is damage, and reading through it could take long.
    if (count < 0 || count > MaxStructures)
        return true;
    // Read through once without taking anything, so that a damaged element gives no envelope part of its
    // peaks; then again, taking them where it fits the structures read.
    const int64_t lists = F.Position();
    try {
        ReadStructures(F, count, false);
    } catch (const EInOutError&) {
        return true;
    }
    if (count != GetGeometryCollection().Count())
        return true;
    F.Seek(lists);
    ReadStructures(F, count, true);
    // The series shown was shown before it knew its peaks.
    RefreshShownStretchPeaks();
    return true;
}

} // namespace veltrik
