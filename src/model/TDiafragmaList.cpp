#include "model/TDiafragmaList.h"

#include <memory>

#include "model/CountedLists.h"

namespace veltrik {

namespace {
// The shortest diaphragm record: sub-version, two list counts and the three flags of the oldest form.
constexpr int64_t kShortestDiaphragmRecord = 4 + 4 + 4 + 3;
} // namespace

int32_t TDiafragmaList::RemoveDiaphragm(TDiafragma* d)
{
    if (IndexOf(d) < 0)
        return -1; // never free what the list does not own
    return FreeItem(d);
}

void TDiafragmaList::Assign(const TDiafragmaList& source)
{
    if (&source == this)
        return;
    ClearDiaphragms();
    for (const TDiafragma* d : source) {
        auto copy = std::make_unique<TDiafragma>();
        copy->Assign(*d);
        Add(copy.release());
    }
}

int32_t TDiafragmaList::RemoveNonPlanar()
{
    int32_t removed = 0;
    int32_t i = 0;
    while (i < Count()) {
        if (Items(i)->IsPlanarPolygon()) {
            ++i;
            continue;
        }
        FreeAt(i);
        ++removed;
    }
    return removed;
}

void TDiafragmaList::WriteToFile(BlockFile& F) const
{
    WriteOwnedList(F, *this, [](BlockFile& f, const TDiafragma& d) { d.Write(f); });
}

void TDiafragmaList::ReadFromFile(BlockFile& F)
{
    ReadOwnedList<TDiafragma>(F, *this, kShortestDiaphragmRecord, [](BlockFile& f, TDiafragma& d) { d.Read(f); });
}

} // namespace veltrik
