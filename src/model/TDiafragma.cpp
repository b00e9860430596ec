#include "model/TDiafragma.h"

#include <algorithm>
#include <cmath>

#include "base/BlockFile.h"
#include "base/DrawingDevice.h"
#include "base/GeometryMath.h"
#include "base/LanguageTable.h"
#include "model/CountedLists.h"
#include "model/StructureTables.h"
#include "model/TDiafragmaList.h"
#include "model/TGeometrie.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

// Three nodes span no plane when every component of their cross product is below this.
constexpr double kCollinearCross = 1e-6;
// A normal component below this puts the plane parallel to that axis.
constexpr double kNormalZero = 1e-6;

bool ValidNode(int32_t n)
{
    return n >= 1 && n <= NodeCount && NodeTable[n] != nullptr;
}
bool ValidBar(int32_t b)
{
    return b >= 1 && b <= BarCount && BarTable[b] != nullptr;
}
bool BarTouches(int32_t bar, int32_t node)
{
    return BarTable[bar]->StartNode == node || BarTable[bar]->EndNode == node;
}

TVector3 NodePoint(int32_t n)
{
    return {NodeTable[n]->X, NodeTable[n]->Y, NodeTable[n]->Z};
}
TVector3 Minus(const TVector3& a, const TVector3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
TVector3 Cross(const TVector3& a, const TVector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

std::string NumbersWithSlashes(std::vector<int32_t> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    std::string s;
    for (const int32_t n : numbers)
        s += std::to_string(n) + "/";
    return s;
}

// The coordinate plane the diaphragm lies closest to: 1 X-Z, 2 X-Y, 3 Y-Z. Decided by the first three
// consecutive nodes that span a plane; a set that spans none stays 1.
int PlaneType(const std::vector<int32_t>& nodes)
{
    for (size_t i = 0; i + 2 < nodes.size(); ++i) {
        const TVector3 a = NodePoint(nodes[i]), b = NodePoint(nodes[i + 1]), c = NodePoint(nodes[i + 2]);
        const TVector3 span = Cross(Minus(b, a), Minus(c, a));
        if (std::fabs(span.x) < kCollinearCross && std::fabs(span.y) < kCollinearCross &&
            std::fabs(span.z) < kCollinearCross)
            continue;
        const TVector3 n = Cross(Minus(a, b), Minus(c, b));
        const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        const double quarter = GeoPi / 4, threeQuarters = 3 * GeoPi / 4;
        const auto byAngle = [&](double component, int steep, int middle) {
            const double a = std::acos(component / length);
            return a < quarter ? steep : a <= threeQuarters ? middle : steep;
        };
        int type = 1;
        if (std::fabs(n.x) < kNormalZero)
            type = byAngle(n.z, 2, 1);
        if (std::fabs(n.y) < kNormalZero)
            type = byAngle(n.x, 3, 2);
        if (std::fabs(n.z) < kNormalZero)
            type = byAngle(n.y, 1, 3);
        return type;
    }
    return 1;
}

// Direction from P to Q in the plane of the given type, in single precision, in [0, 2pi).
float WrapAngle(int type, const TVector3& P, const TVector3& Q)
{
    float first, along, alongP, alongQ;
    if (type == 1) {
        first = static_cast<float>(P.z) - static_cast<float>(Q.z);
        alongP = static_cast<float>(P.x), alongQ = static_cast<float>(Q.x);
    } else if (type == 2) {
        first = static_cast<float>(P.y) - static_cast<float>(Q.y);
        alongP = static_cast<float>(P.x), alongQ = static_cast<float>(Q.x);
    } else {
        first = static_cast<float>(P.y) - static_cast<float>(Q.y);
        alongP = static_cast<float>(P.z), alongQ = static_cast<float>(Q.z);
    }
    along = alongQ - alongP;
    const float halfPi = static_cast<float>(GeoHalfPi);
    float angle;
    if (alongP == alongQ)
        angle = first > 0 ? halfPi : first < 0 ? -halfPi : 0.0f;
    else
        angle = std::atan2(first, along);
    if (angle < 0)
        angle += static_cast<float>(2 * GeoPi);
    return angle;
}

float SingleDistance(const TVector3& a, const TVector3& b)
{
    const float dx = static_cast<float>(a.x - b.x), dy = static_cast<float>(a.y - b.y),
                dz = static_cast<float>(a.z - b.z);
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void WriteNumbers(BlockFile& F, const std::vector<int32_t>& list)
{
    WriteCountedList(F, list, [](BlockFile& f, int32_t n) { WriteIntegerToFile(f, n); });
}

void ReadNumbers(BlockFile& F, std::vector<int32_t>& list)
{
    ReadCountedList(F, list, sizeof(int32_t), [](BlockFile& f, int32_t& n) { ReadIntegerFromFile(f, n); });
}

} // namespace

int32_t TDiafragma::Node(int32_t I) const
{
    return I >= 1 && I <= NodeCount() ? FNodes[static_cast<size_t>(I - 1)] : -1;
}
int32_t TDiafragma::Bar(int32_t I) const
{
    return I >= 1 && I <= BarCount() ? FBars[static_cast<size_t>(I - 1)] : -1;
}

void TDiafragma::Assign(const TDiafragma& source)
{
    if (&source == this)
        return;
    Clear();
    FBars = source.FBars;
    FNodes = source.FNodes;
    FTranslationX = source.FTranslationX;
    FTranslationY = source.FTranslationY;
    FTranslationZ = source.FTranslationZ;
    FRotationX = source.FRotationX;
    FRotationY = source.FRotationY;
    FRotationZ = source.FRotationZ;
    FSelected = source.FSelected;
    FVisible = source.FVisible;
    FColor = source.FColor;
}

void TDiafragma::Clear()
{
    FNodes.clear();
    FBars.clear();
    FSelected = false;
    FVisible = true;
}

bool TDiafragma::ContainsNode(int32_t N) const
{
    return std::find(FNodes.begin(), FNodes.end(), N) != FNodes.end();
}
bool TDiafragma::ContainsBar(int32_t N) const
{
    return std::find(FBars.begin(), FBars.end(), N) != FBars.end();
}

void TDiafragma::RemoveNode(int32_t N)
{
    const auto it = std::find(FNodes.begin(), FNodes.end(), N);
    if (it != FNodes.end())
        FNodes.erase(it);
}

void TDiafragma::RemoveBar(int32_t N)
{
    const auto it = std::find(FBars.begin(), FBars.end(), N);
    if (it != FBars.end())
        FBars.erase(it);
}

void TDiafragma::RenumberNodesAfter(int32_t N)
{
    for (int32_t& n : FNodes)
        if (n > N)
            --n;
}

void TDiafragma::RenumberBarsAfter(int32_t N)
{
    for (int32_t& b : FBars)
        if (b > N)
            --b;
}

std::string TDiafragma::Description() const
{
    return NumbersWithSlashes(FNodes.empty() ? FBars : FNodes);
}

bool TDiafragma::IsPlanarPolygon() const
{
    if (FNodes.size() < 3)
        return false;
    TGeometrie plane;
    bool allValid = true;
    for (const int32_t n : FNodes) {
        if (!ValidNode(n)) {
            allValid = false;
            continue;
        }
        plane.AddPoint(NodeTable[n]->X, NodeTable[n]->Y, NodeTable[n]->Z);
    }
    plane.Analyse();
    return plane.IsPlanar() && allValid && !plane.AllCollinear();
}

int32_t TDiafragma::FindNextBar(int32_t Current, int32_t N) const
{
    int32_t found = 0;
    for (const int32_t b : FBars) {
        if (b == Current || !BarTouches(b, N))
            continue;
        if (found != 0)
            return 0; // a branch
        found = b;
    }
    return found;
}

bool TDiafragma::CheckBarLoop(const TDiafragmaList* Owner)
{
    if (FBars.size() < 3)
        return false;
    if (!std::all_of(FBars.begin(), FBars.end(), ValidBar))
        return false;

    const int32_t first = FBars.front();
    const int32_t start = BarTable[first]->StartNode;
    int32_t free = BarTable[first]->EndNode;
    std::vector<int32_t> ordered{first};
    int32_t current = first;
    for (size_t step = 0; step < FBars.size(); ++step) {
        const int32_t next = FindNextBar(current, free);
        if (next == 0)
            break;
        ordered.push_back(next);
        current = next;
        free = BarTable[next]->StartNode == free ? BarTable[next]->EndNode : BarTable[next]->StartNode;
        if (BarTouches(next, start))
            break;
    }
    if (ordered.size() != FBars.size() || !BarTouches(ordered.back(), start))
        return false;

    FBars = ordered;
    DeriveNodesFromBars();
    if (Owner)
        for (const TDiafragma* other : *Owner)
            if (other != this && other->Description() == Description())
                return false;
    return true;
}

void TDiafragma::DeriveNodesFromBars()
{
    const size_t n = FBars.size();
    FNodes.resize(n); // entries already there stay until overwritten
    for (size_t i = 0; i < n; ++i) {
        const int32_t bar = FBars[i];
        const int32_t next = FBars[(i + 1) % n];
        if (!ValidBar(bar) || !ValidBar(next))
            continue;
        const int32_t s = BarTable[bar]->StartNode;
        const int32_t e = BarTable[bar]->EndNode;
        if (BarTouches(next, s)) {
            FNodes[i] = s;
        } else if (BarTouches(next, e)) {
            FNodes[i] = e;
        } else {
            ShowMessageBox(GetLanguageText(0, MsgDiaphragmBarsApart, CurrentLanguage),
                           GetLanguageText(0, MsgDiaphragmCaption, CurrentLanguage), TMsgDlgType::mtError,
                           {TMsgDlgBtn::mbOK}, MsgDiaphragmBarsApart);
        }
    }
}

std::optional<TRegion> TDiafragma::Region(int View)
{
    if (FNodes.size() < 2 || View < 1 || View > 3 || !std::all_of(FNodes.begin(), FNodes.end(), ValidNode))
        return std::nullopt;
    const int type = PlaneType(FNodes);

    // Start with the node highest across the plane's horizontal direction (first of equals).
    size_t top = 0;
    for (size_t i = 1; i < FNodes.size(); ++i) {
        const TVector3 p = NodePoint(FNodes[i]), best = NodePoint(FNodes[top]);
        if (type == 1 ? p.z > best.z : p.y > best.y)
            top = i;
    }
    std::swap(FNodes[0], FNodes[top]);

    // Gift wrapping in the plane: from the last hull point take the node with the smallest angle above the
    // last edge's, the farthest of equal ones, and a node straight on along the last edge before any.
    const size_t n = FNodes.size();
    std::vector<bool> taken(n, false);
    std::vector<size_t> hull{0};
    float lower = 0;
    for (;;) {
        const TVector3 last = NodePoint(FNodes[hull.back()]);
        size_t best = 0;
        float bestAngle = 10;
        for (size_t j = 0; j < n; ++j) {
            if (taken[j])
                continue;
            const TVector3 q = NodePoint(FNodes[j]);
            const float t = WrapAngle(type, last, q);
            if (t > lower && t < bestAngle) {
                best = j;
                bestAngle = t;
            } else if (t > lower && t == bestAngle) {
                if (SingleDistance(last, q) > SingleDistance(last, NodePoint(FNodes[best])))
                    best = j;
            } else if (t == lower && !(q.x == last.x && q.y == last.y && q.z == last.z)) {
                best = j;
                bestAngle = t;
            }
        }
        lower = bestAngle;
        hull.push_back(best);
        if (best == 0)
            break;
        taken[best] = true;
    }

    std::vector<TPoint> corners;
    for (size_t h = 1; h < hull.size(); ++h) {
        const int32_t* screen = NodeTable[FNodes[hull[h]]]->ScreenPoint[View - 1];
        corners.push_back(DevMapPoint(screen[0], screen[1]));
    }
    return TRegion::Polygon(corners, TFillMode::Winding);
}

void TDiafragma::Write(BlockFile& F) const
{
    WriteIntegerToFile(F, SubVersion);
    WriteNumbers(F, FBars);
    WriteNumbers(F, FNodes);
    WriteBooleanToFile(F, FRotationX);
    WriteBooleanToFile(F, FRotationY);
    WriteBooleanToFile(F, FRotationZ);
    WriteBooleanToFile(F, FTranslationX);
    WriteBooleanToFile(F, FTranslationY);
    WriteBooleanToFile(F, FTranslationZ);
    WriteBooleanToFile(F, FSelected);
    WriteBooleanToFile(F, FVisible);
    WriteIntegerToFile(F, static_cast<int32_t>(FColor));
}

void TDiafragma::Read(BlockFile& F)
{
    TDiafragma d;
    int32_t subVersion = 0;
    ReadIntegerFromFile(F, subVersion);
    ReadNumbers(F, d.FBars);
    ReadNumbers(F, d.FNodes);
    if (subVersion > 100) {
        ReadBooleanFromFile(F, d.FRotationX);
        ReadBooleanFromFile(F, d.FRotationY);
        ReadBooleanFromFile(F, d.FRotationZ);
        ReadBooleanFromFile(F, d.FTranslationX);
        ReadBooleanFromFile(F, d.FTranslationY);
        ReadBooleanFromFile(F, d.FTranslationZ);
    } else {
        bool rotations = true, translations = true;
        ReadBooleanFromFile(F, rotations);
        ReadBooleanFromFile(F, translations);
        d.FRotationX = d.FRotationY = d.FRotationZ = rotations;
        d.FTranslationX = d.FTranslationY = d.FTranslationZ = translations;
    }
    ReadBooleanFromFile(F, d.FSelected);
    if (subVersion > 101)
        ReadBooleanFromFile(F, d.FVisible);
    if (subVersion >= 103) {
        int32_t color = 0;
        ReadIntegerFromFile(F, color);
        d.FColor = static_cast<TColor>(color);
    }
    *this = std::move(d);
}

} // namespace veltrik
