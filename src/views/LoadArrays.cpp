#include "views/LoadArrays.h"

#include <cmath>
#include <cstring>

#include "base/UnitTable.h"
#include "model/BarGeometry.h"
#include "views/BarAxes.h"

namespace veltrik {

namespace {

constexpr char kClassKinds[BarLoadClassCount + 1] = {0,   'p', 'P', 'm', 'M', 'X', 'Y', 'Z', 'x', 'y',
                                                     'z', 'U', 'V', 'W', 't', 'e', 'E', 'S', 'A', 'F'};
// A point load or moment within this distance of a bar end still lies on the bar (m).
constexpr double kPointOnBarTolerance = 1e-5;
constexpr QuantityCode kLengthQuantity = 10001;

bool IsPointKind(char Kind)
{
    return Kind == 'M' || Kind == 'P' || Kind == 'm' || Kind == 'p';
}

// One tenth of the last digit shown for lengths, in metres.
double LengthTolerance()
{
    const TUnitEntry& u = UnitTable[kLengthQuantity - kFirstQuantityCode];
    return std::pow(0.1, u.Decimals + 1) * u.Factor;
}

} // namespace

TNodeLoadEntry NodeLoadEntryOf(const TNodeLoadItemData& Item)
{
    return {Item.Kind, Real48ToDouble(Item.ValueX), Real48ToDouble(Item.ValueY), Real48ToDouble(Item.ValueZ)};
}

TBarLoadEntry BarLoadEntryOf(const TBarLoadItemData& Item)
{
    return {Item.Kind,
            Real48ToDouble(Item.Value1),
            Real48ToDouble(Item.Value2),
            Real48ToDouble(Item.Value3),
            Real48ToDouble(Item.Value4),
            Real48ToDouble(Item.Value5)};
}

int BarLoadClassOf(char Kind)
{
    for (int c = 1; c <= BarLoadClassCount; ++c)
        if (kClassKinds[c] == Kind)
            return c;
    return 0;
}

void AccumulateNodeLoad(TNodeLoadEntry& Sum, const TNodeLoadEntry& Item)
{
    Sum.C1 += Item.C1;
    Sum.C2 += Item.C2;
    Sum.C3 += Item.C3;
}

bool SameNodeLoadDirection(const TNodeLoadEntry& A, const TNodeLoadEntry& B)
{
    return SameDirection({A.C1, A.C2, A.C3}, {B.C1, B.C2, B.C3}, 0.0);
}

bool SameBarPointLoad(const TBarLoadEntry& A, const TBarLoadEntry& B)
{
    return SameDirection({A.V3, A.V4, A.V5}, {B.V3, B.V4, B.V5}, 0.0) && A.V1 == B.V1;
}

bool SameLoadRange(const TBarLoadEntry& A, const TBarLoadEntry& B)
{
    return A.V1 == B.V1 && A.V2 == B.V2;
}

void AddNodePointLoad(TArrayPuntLast& Arr, const TNodeLoadEntry& Item)
{
    for (TNodeLoadEntry& e : Arr)
        if (SameNodeLoadDirection(e, Item)) {
            AccumulateNodeLoad(e, Item);
            return;
        }
    Arr.push_back({'p', Item.C1, Item.C2, Item.C3});
}

void AddBarLoadToClass(TBarLoadClasses& Classes, const TBarLoadEntry& Item)
{
    const int c = BarLoadClassOf(Item.Kind);
    if (c == 0)
        return;
    TArrayStaafLast& entries = Classes[c];
    const auto addValues = [&Item](TBarLoadEntry& e) {
        e.V3 += Item.V3;
        e.V4 += Item.V4;
        e.V5 += Item.V5;
    };
    if (c <= 4) {
        for (TBarLoadEntry& e : entries)
            if (SameBarPointLoad(e, Item)) {
                addValues(e);
                return;
            }
    } else if (c <= 13) {
        for (TBarLoadEntry& e : entries)
            if (SameLoadRange(e, Item)) {
                addValues(e);
                return;
            }
    } else if (c <= 17) {
        // Temperatures, strains and end forces add into the first entry; its range stays.
        if (!entries.empty()) {
            entries.front().V3 += Item.V3;
            return;
        }
    } else if (c == 18) {
        if (!entries.empty())
            return; // the first one stays; a second is not drawn
    }
    entries.push_back(Item);
}

void DeleteBarLoadItem(int32_t Position, TBarLoadItem*& Head)
{
    TBarLoadItem** link = &Head;
    for (int32_t i = 1; *link && i < Position; ++i)
        link = &(*link)->Next;
    if (!*link || Position < 1)
        return;
    TBarLoadItem* gone = *link;
    *link = gone->Next;
    delete gone;
}

int32_t RemoveLoadsOutsideBars()
{
    const double tolerance = LengthTolerance();
    int32_t removed = 0;
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord& bar = *BarTable[b];
        const double L = BarLength(b);
        for (int32_t g = 1; g <= LoadGroupChainCount; ++g) {
            TBarLoadItem** link = &bar.LoadChain[g - 1];
            while (*link) {
                TBarLoadItem* item = *link;
                const double v1 = Real48ToDouble(item->Value1);
                bool outside = false;
                if (IsPointKind(item->Kind)) {
                    const bool nearEnd =
                        std::fabs(v1 - L) <= kPointOnBarTolerance || std::fabs(v1) <= kPointOnBarTolerance;
                    outside = (v1 > L || v1 < 0) && !nearEnd;
                } else {
                    // A line load with no loaded length left, or one reaching beyond the bar end.
                    outside = L - (v1 + Real48ToDouble(item->Value2)) < tolerance;
                }
                if (!outside) {
                    link = &item->Next;
                    continue;
                }
                *link = item->Next;
                delete item;
                ++removed;
            }
        }
    }
    return removed;
}

} // namespace veltrik
