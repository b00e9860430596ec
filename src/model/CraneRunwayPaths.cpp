#include "model/CraneRunwayPaths.h"

#include <algorithm>
#include <cmath>

#include "model/BarGeometry.h"

namespace veltrik {

TCraneRunwayPathTable CraneRunwayPaths;
TCraneRunwayPathTable UndoCraneRunwayPaths;
TCraneRunwayPathTable SwapCraneRunwayPaths;

void ClearCraneRunwayPaths()
{
    CraneRunwayPaths.clear();
    UndoCraneRunwayPaths.clear();
    SwapCraneRunwayPaths.clear();
}

const std::vector<TKraanbaanPad>& CraneRunwayPathsOf(int32_t Group)
{
    static const std::vector<TKraanbaanPad> none;
    if (Group < 0 || Group >= static_cast<int32_t>(CraneRunwayPaths.size()))
        return none;
    return CraneRunwayPaths[Group];
}

void CraneRunwayPathToLists(const TKraanbaanPad& Path, std::vector<int32_t>* EntryNodes, std::vector<int32_t>* Bars)
{
    if (!EntryNodes)
        return;
    *EntryNodes = Path.EntryNodes;
    if (Bars)
        *Bars = Path.Bars;
}

double CraneRunwayPathOffset(const TKraanbaanPad& Path, int32_t Wheel)
{
    double sum = 0.0;
    const int32_t last = std::min<int32_t>(Wheel, static_cast<int32_t>(Path.Spacings.size()));
    for (int32_t w = 2; w <= last; ++w)
        sum += Path.Spacings[w - 1];
    return -sum;
}

double CraneRunwayPathLength(const TKraanbaanPad& Path)
{
    double length = 0.0;
    for (int32_t b : Path.Bars)
        if (b >= 1 && b <= BarCount && BarTable[b])
            length += BarLength(b);
    return length;
}

void LocateOnCraneRunwayPath(const std::vector<int32_t>& EntryNodes, const std::vector<int32_t>& Bars, double& Distance,
                             int32_t& Bar, double X)
{
    Bar = 0;
    Distance = 0.0;
    const size_t m = Bars.size();
    if (m == 0)
        return;
    double r = X;
    double L = 0.0;
    size_t i = 0;
    for (; i < m; ++i) {
        L = (Bars[i] >= 1 && Bars[i] <= BarCount && BarTable[Bars[i]]) ? BarLength(Bars[i]) : 0.0;
        if (r <= L || i + 1 == m)
            break;
        r -= L;
    }
    Bar = Bars[i];
    const bool fromStart = i < EntryNodes.size() && BarTable[Bar] && EntryNodes[i] == BarTable[Bar]->StartNode;
    Distance = fromStart ? r : L - r;
    if (!(Distance >= 0.0)) // below 0, or not a number
        Distance = 0.0;
    if (Distance > L)
        Distance = L;
}

bool PathContainsBar(int32_t Bar, int32_t PathIndex, int32_t Group)
{
    const std::vector<TKraanbaanPad>& paths = CraneRunwayPathsOf(Group);
    if (PathIndex < 0 || PathIndex >= static_cast<int32_t>(paths.size()))
        return false;
    const std::vector<int32_t>& bars = paths[PathIndex].Bars;
    return std::find(bars.begin(), bars.end(), Bar) != bars.end();
}

void RemoveCraneRunwayPathFrom(TCraneRunwayPathTable& Table, int32_t Bar, int32_t Group)
{
    if (Group < 0 || Group >= static_cast<int32_t>(Table.size()))
        return;
    std::vector<TKraanbaanPad>& paths = Table[Group];
    const auto holds = [Bar](const TKraanbaanPad& p) {
        return std::find(p.Bars.begin(), p.Bars.end(), Bar) != p.Bars.end();
    };
    const auto first = std::find_if(paths.begin(), paths.end(), holds);
    if (first != paths.end())
        paths.erase(first);
}

void RemoveCraneRunwayPath(int32_t Bar, int32_t Group)
{
    RemoveCraneRunwayPathFrom(CraneRunwayPaths, Bar, Group);
}

void RemoveUndoCraneRunwayPath(int32_t Bar, int32_t Group)
{
    RemoveCraneRunwayPathFrom(UndoCraneRunwayPaths, Bar, Group);
}

namespace {

void LowerNumbersAbove(std::vector<int32_t> TKraanbaanPad::*List, int32_t N)
{
    for (size_t g = 1; g < CraneRunwayPaths.size(); ++g)
        for (TKraanbaanPad& p : CraneRunwayPaths[g])
            for (int32_t& v : p.*List)
                if (v > N)
                    --v;
}

} // namespace

void LowerCraneRunwayPathBars(int32_t Bar)
{
    LowerNumbersAbove(&TKraanbaanPad::Bars, Bar);
}

void LowerCraneRunwayPathNodes(int32_t Node)
{
    LowerNumbersAbove(&TKraanbaanPad::EntryNodes, Node);
}

void CopyCraneRunwayPaths(const TCraneRunwayPathTable& Source, TCraneRunwayPathTable& Target)
{
    if (&Source == &Target)
        return;
    // Vectors copy element by element: the target shares no array with the source.
    Target = Source;
}

void CopyCraneRunwayPathsToUndo()
{
    CopyCraneRunwayPaths(CraneRunwayPaths, UndoCraneRunwayPaths);
}

void SwapCraneRunwayPathTables()
{
    CopyCraneRunwayPaths(CraneRunwayPaths, SwapCraneRunwayPaths);
    CopyCraneRunwayPaths(UndoCraneRunwayPaths, CraneRunwayPaths);
    CopyCraneRunwayPaths(SwapCraneRunwayPaths, UndoCraneRunwayPaths);
}

double FirstWheelDistance(const TKraanbaanPad& Path, double PathLength, int32_t S)
{
    const double a = Path.StartDistance;
    if (Path.Positions <= 1)
        return a;
    return a + (PathLength - a - Path.EndDistance) * (S - 1) / (Path.Positions - 1);
}

} // namespace veltrik
