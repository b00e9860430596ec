#include "climate/OutlineTable.h"

#include <cmath>

namespace veltrik {

TOutlineTable OutlineTable;

namespace {
constexpr double kPi = 3.1415926535897932385;
constexpr double kNoDirection = 200;
constexpr double kShortRow = 0.01;
constexpr double kLevelAngle = 0.0001;
constexpr double kMergeAngle = 1.0; // degrees
} // namespace

double OutlineRowLengthOf(const TOutlineRow& Row)
{
    const double d = (Row.X2 - Row.X1) * (Row.X2 - Row.X1) + (Row.Y2 - Row.Y1) * (Row.Y2 - Row.Y1);
    return d < 0.0001 ? 0 : std::sqrt(d);
}

double OutlineRowAngle(const TOutlineRow& Row)
{
    if (OutlineRowLengthOf(Row) < kShortRow)
        return kNoDirection;
    const double dx = Row.X2 - Row.X1;
    if (std::fabs(dx) < 1e-30)
        return Row.Y2 > Row.Y1 ? 90 : -90;
    double a = std::atan((Row.Y2 - Row.Y1) / dx) * 180 / kPi;
    if (std::fabs(a) < kLevelAngle && Row.X1 > Row.X2)
        return 180;
    if (a > kLevelAngle && Row.Y2 < Row.Y1)
        a -= 180;
    if (a < -kLevelAngle && Row.Y2 > Row.Y1)
        a += 180;
    return a;
}

void ClearOutlineRows(TOutlineTable& Table)
{
    for (int32_t i = 1; i <= OutlineCapacity; ++i)
        Table.Row(i) = TOutlineRow{};
}

void MergeCollinearRows(TOutlineTable& Table)
{
    const TOutlineTable source = Table;
    ClearOutlineRows(Table);
    Table.OutlineCount = 0;
    const int32_t n = source.OutlineCount;
    int32_t s = 1;
    int32_t d = 1;
    while (s <= n) {
        const int32_t first = s;
        Table.Row(d).X1 = source.Row(s).X1;
        Table.Row(d).Y1 = source.Row(s).Y1;
        // Every row is compared with the first row of its run, so a slow curve does not creep on.
        while (s < n && std::fabs(OutlineRowAngle(source.Row(first)) - OutlineRowAngle(source.Row(s + 1))) < kMergeAngle)
            ++s;
        Table.Row(d).X2 = source.Row(s).X2;
        Table.Row(d).Y2 = source.Row(s).Y2;
        ++Table.OutlineCount;
        ++s;
        ++d;
    }
}

void ResetOutlineTable(TOutlineTable& Table)
{
    Table.Header = {1.0, 1.0, 1.0, 1.0};
    Table.HeaderCount = 1;
    ClearOutlineRows(Table);
    Table.OutlineCount = 0;
}

double OutlineRowSlope(const TOutlineRow& Row)
{
    const double dx = Row.X2 - Row.X1;
    if (std::fabs(dx) < 1e-12)
        return Row.Y2 > Row.Y1 ? 90 : -90;
    return std::atan((Row.Y2 - Row.Y1) / dx) * 180 / 3.14159265358979323846;
}

double OutlineNeighbourSlope(int32_t K)
{
    if (K < 1 || K > OutlineTable.OutlineCount)
        return NoNeighbourRow;
    const TOutlineRow& r = OutlineTable.Row(K);
    if (r.X2 < r.X1)
        return BackwardsRow;
    return OutlineRowSlope(r);
}

} // namespace veltrik
