#include "model/TRasterList.h"

#include "model/CountedLists.h"

namespace veltrik {

namespace {
// The shortest grid record: sub-version, name length, four flags, three position counts, five doubles,
// colour, style and three label counts.
constexpr int64_t kShortestGridRecord = 4 + 4 + 4 + 3 * 4 + 5 * 8 + 4 + 1 + 3 * 4;
} // namespace

void TRasterList::Assign(const TRasterList& source)
{
    if (&source == this)
        return;
    ClearGrids();
    for (const TRaster* grid : source)
        Add(new TRaster(*grid));
}

const TRaster* TRasterList::FirstActive() const
{
    for (const TRaster* grid : *this)
        if (grid->IsActive())
            return grid;
    return nullptr;
}

int32_t TRasterList::ActiveGridCount() const
{
    int32_t n = 0;
    for (const TRaster* grid : *this)
        if (grid->IsActive())
            ++n;
    return n;
}

int32_t TRasterList::ActiveGridOrientation() const
{
    const TRaster* grid = FirstActive();
    return grid ? grid->Orientation : -1;
}

double TRasterList::ActiveGridLevel() const
{
    const TRaster* grid = FirstActive();
    if (!grid)
        return 0;
    switch (grid->Orientation) {
    case 0:
        return grid->Level + grid->Origin.y;
    case 1:
        return grid->Level + grid->Origin.z;
    case 2:
        return grid->Level + grid->Origin.x;
    default:
        return grid->Level;
    }
}

void TRasterList::WriteToFile(BlockFile& F) const
{
    WriteOwnedList(F, *this, [](BlockFile& f, const TRaster& g) { g.WriteToFile(f); });
}

void TRasterList::ReadFromFile(BlockFile& F)
{
    ReadOwnedList<TRaster>(F, *this, kShortestGridRecord, [](BlockFile& f, TRaster& g) { g.ReadFromFile(f); });
}

} // namespace veltrik
