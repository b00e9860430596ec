#include "climate/OutlineShape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace veltrik {

namespace {

constexpr double kPi = 3.14159265358979323846;

bool Near(double a, double b) { return std::fabs(a - b) < 0.001; }
bool Vertical(const TOutlineRow& e) { return std::fabs(e.X2 - e.X1) < 0.001; }
bool Flat(const TOutlineRow& e) { return std::fabs(e.Y2 - e.Y1) < 0.001; }
bool Rising(const TOutlineRow& e) { return e.Y2 > e.Y1; }
bool Falling(const TOutlineRow& e) { return e.Y2 < e.Y1; }
bool Rightward(const TOutlineRow& e) { return e.X1 < e.X2; }

// Repeated spans between two vertical outer walls: saw-tooth rows rising (91) or falling (92) between
// vertical drops, spans of a rising (93) or falling (94) row followed by a sloped row of another width,
// the same with equal widths (95, 96).
int32_t MultiSpan(const TOutlineTable& t, int32_t n)
{
    std::array<bool, 6> a;
    a.fill(true);
    const auto none = [&] { a.fill(false); };
    if (!(t.Row(1).X1 == t.Row(1).X2 && t.Row(n).X1 == t.Row(n).X2))
        none();
    for (int32_t i = 2; i <= n - 1 && std::any_of(a.begin(), a.end(), [](bool b) { return b; }); ++i) {
        const TOutlineRow& e = t.Row(i);
        if (i % 2 == 1) {
            if (e.X1 > e.X2)
                none();
            if (Vertical(e))
                a[2] = a[3] = a[4] = a[5] = false;
            else
                a[0] = a[1] = false;
            if (Rising(e))
                a[0] = false;
            if (Falling(e))
                a[1] = false;
            const double w = e.X2 - e.X1, wPrev = t.Row(i - 1).X2 - t.Row(i - 1).X1;
            if (w != wPrev)
                a[4] = a[5] = false;
            if (Near(w, wPrev))
                a[2] = a[3] = false;
        } else {
            if (e.X1 >= e.X2)
                none();
            if (e.Y2 - e.Y1 > 0)
                a[1] = a[3] = a[5] = false;
            if (e.Y1 - e.Y2 > 0)
                a[0] = a[2] = a[4] = false;
        }
    }
    for (int32_t k = 0; k < 6; ++k)
        if (a[static_cast<size_t>(k)])
            return 91 + k;
    return 100;
}

int32_t Classify(const TOutlineTable& t)
{
    const int32_t n = t.OutlineCount;
    if (n <= 0)
        return 100;
    const auto E = [&](int32_t i) -> const TOutlineRow& { return t.Row(i); };
    switch (n) {
    case 1: {
        const TOutlineRow& e = E(1);
        if (e.Y1 == e.Y2)
            return 12;
        if ((e.Y1 > e.Y2 && e.X1 < e.X2) || (e.Y1 < e.Y2 && e.X1 > e.X2))
            return 13;
        return 14;
    }
    case 2:
        if (Vertical(E(1)) && Near(E(2).X1, E(1).X2) && Vertical(E(2)))
            return 11;
        if (Rising(E(1)) && Falling(E(2)) && Rightward(E(1)) && Rightward(E(2)))
            return 21;
        if (Falling(E(1)) && Rising(E(2)) && Rightward(E(1)) && Rightward(E(2)))
            return 22;
        return 23;
    case 3: {
        const bool walls = Vertical(E(1)) && Vertical(E(3)) && E(2).X2 > E(2).X1;
        if (walls && Near(E(1).Y2, E(3).Y1))
            return 31;
        if (walls && E(1).Y2 < E(3).Y1 && Rising(E(1)) && Falling(E(3)))
            return 32;
        if (walls && E(1).Y2 > E(3).Y1)
            return 33;
        return 35;
    }
    case 4: {
        const bool walls = Vertical(E(1)) && Vertical(E(4));
        if (walls && Rising(E(2)) && Falling(E(3)) && Rightward(E(2)) && Rightward(E(3)))
            return 41;
        if (walls && Falling(E(2)) && Rising(E(3)) && Rightward(E(2)) && Rightward(E(3)))
            return 42;
        if (walls && Near(E(2).X1, E(1).X2) && E(2).Y2 > E(1).Y1 && Falling(E(2)) && Flat(E(3)) &&
            Rightward(E(3)) && Rising(E(1)) && Falling(E(4)))
            return 34;
        if (walls && Near(E(3).X1, E(4).X2) && E(3).Y1 > E(4).Y2 && Rising(E(3)) && Flat(E(2)) &&
            Rightward(E(2)) && Falling(E(4)) && Rising(E(1)))
            return 35;
        return 100;
    }
    case 5: {
        const bool walls = Vertical(E(1)) && Vertical(E(5)) && Near(E(1).Y2, E(5).Y1) && Flat(E(3));
        if (walls && E(3).Y1 < E(1).Y2)
            return 51;
        if (walls && E(3).Y1 > E(1).Y2)
            return 52;
        break;
    }
    case 6: {
        const bool pieces = Rising(E(1)) && Falling(E(6)) && Rightward(E(2)) && Rightward(E(3)) &&
                            Rightward(E(4)) && Rightward(E(5)) && Rising(E(2)) && Rising(E(3)) &&
                            Falling(E(4)) && Falling(E(5));
        const double rise2 = E(2).Y2 - E(2).Y1, rise3 = E(3).Y2 - E(3).Y1;
        const double fall4 = E(4).Y1 - E(4).Y2, fall5 = E(5).Y1 - E(5).Y2;
        if (pieces && rise3 > rise2 && fall5 < fall4)
            return 61;
        if (pieces && rise3 < rise2 && fall5 > fall4)
            return 62;
        break;
    }
    default: break;
    }
    return MultiSpan(t, n);
}

} // namespace

int32_t ClassifyFrameOutline()
{
    // The merge works on the table itself; a copy puts it back, so callers may classify at any time.
    const TOutlineTable saved = OutlineTable;
    MergeCollinearRows(OutlineTable);
    const int32_t code = Classify(OutlineTable);
    OutlineTable = saved;
    return code;
}

double GetOutlineWidth()
{
    double lo = 99999, hi = -99999;
    for (int32_t i = 1; i <= OutlineTable.OutlineCount; ++i) {
        const TOutlineRow& e = OutlineTable.Row(i);
        lo = std::min({lo, e.X1, e.X2});
        hi = std::max({hi, e.X1, e.X2});
    }
    return std::max(std::fabs(hi - lo), 0.1);
}

double GetOutlineEntryAngle(int32_t Index, const TOutlineTable& Table)
{
    const TOutlineRow& e = Table.Row(Index);
    if (Vertical(e))
        return e.Y2 > e.Y1 ? 90 : -90;
    return std::atan((e.Y2 - e.Y1) / (e.X2 - e.X1)) * 180 / kPi;
}

double GetSlopeRunHeight(const TOutlineTable& Table, int32_t Index)
{
    const int32_t n = std::min(Table.OutlineCount, OutlineCapacity);
    if (Index < 1 || Index > n)
        return 0;
    const TOutlineRow& e = Table.Row(Index);
    double hmax = std::max(e.Y1, e.Y2), hmin = std::min(e.Y1, e.Y2);
    const auto widen = [&](const TOutlineRow& r) {
        hmax = std::max({hmax, r.Y1, r.Y2});
        hmin = std::min({hmin, r.Y1, r.Y2});
    };
    const auto sloped = [&](int32_t j) {
        const double angle = GetOutlineEntryAngle(j, Table);
        return angle > 0.0001 && angle < 89.9999;
    };
    const auto onward = [&](int32_t j) { return !Flat(Table.Row(j)) && Rightward(Table.Row(j)); };
    if (e.Y1 - 0.001 <= e.Y2 && e.X2 > e.X1) {
        for (int32_t j = Index - 1; j >= 1 && sloped(j); --j)
            widen(Table.Row(j));
        for (int32_t j = Index + 1; j <= n && sloped(j); ++j)
            widen(Table.Row(j));
    }
    if (e.Y1 > e.Y2 && e.X1 < e.X2) {
        for (int32_t j = Index + 1; j <= n && onward(j); ++j)
            widen(Table.Row(j));
        for (int32_t j = Index - 1; j >= 1 && onward(j); --j)
            widen(Table.Row(j));
    }
    return hmax - hmin;
}

} // namespace veltrik
