#include "model/TableEditing.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <array>
#include <utility>
#include <vector>

#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/PackedFields.h"
#include "base/UnitTable.h"
#include "base/ViewLink.h"
#include "model/BarGeometry.h"
#include "model/BarOrientation.h"
#include "model/ByteImage.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureShape.h"
#include "model/StructureTables.h"
#include "model/TFixedMaterialRecord.h"
#include "model/TFixedSectionRecord.h"
#include "model/TopologySerial.h"

namespace veltrik {

namespace {

constexpr double kFallbackResolution = 0.001; // m
constexpr double kSupportedMagnitude = 0.001; // a support value above this restrains or springs
constexpr double kVerticalCosine = 1e-6;
constexpr double kQuarterTurn = 1.5707963267948966; // rad

// The last matching bar from Start to End, 0 for none. A bar stored the other way round does not count.
int32_t FindBarFromTo(int32_t start, int32_t end)
{
    int32_t found = 0;
    for (int32_t i = 1; i <= BarCount; ++i)
        if (BarTable[i]->StartNode == start && BarTable[i]->EndNode == end)
            found = i;
    return found;
}

} // namespace

int16_t& MemberGroupCounter()
{
    return MemberDesignSettings.MemberGroupCount;
}

int32_t NextMemberGroupNumber()
{
    int16_t& counter = MemberGroupCounter();
    if (counter < INT16_MAX)
        return ++counter;
    // The counter cannot grow: the numbers in use leave a gap somewhere below BarCount + 2.
    std::vector<bool> used(static_cast<size_t>(BarCount) + 2, false);
    for (int32_t b = 1; b <= BarCount; ++b) {
        const int32_t m = BarTable[b]->MemberNumber;
        if (m >= 1 && m < static_cast<int32_t>(used.size()))
            used[static_cast<size_t>(m)] = true;
    }
    int32_t free = 1;
    while (used[static_cast<size_t>(free)])
        ++free;
    return free;
}

void SetEmptyFixedSection(TFixedSectionRecord& record)
{
    record = TFixedSectionRecord();
    byteimage::PutShortString(record.Bytes, TFixedSectionRecord::kGroupName, TFixedSectionRecord::kGroupNameLength,
                              "@P@");
    byteimage::PutShortString(record.Bytes, TFixedSectionRecord::kName, TFixedSectionRecord::kNameLength, "?");
    byteimage::PutShortString(record.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kName,
                              TFixedMaterialRecord::kNameLength, "?");
}

void ProjectNodeToViews(int32_t N)
{
    TNodeRecord& node = *NodeTable[N];
    const TVector3 world{node.X, node.Y, node.Z};
    for (int v = 1; v <= 3; ++v) {
        const TPoint2D plane = ViewLink().ProjectToViewPlane(v, world);
        node.ViewPlane[v - 1][0] = plane.x;
        node.ViewPlane[v - 1][1] = plane.y;
        TPoint pixel{node.ScreenPoint[v - 1][0], node.ScreenPoint[v - 1][1]};
        ViewLink().ViewPlaneToScreen(v, plane, pixel);
        node.ScreenPoint[v - 1][0] = pixel.X;
        node.ScreenPoint[v - 1][1] = pixel.Y;
    }
}

int32_t AddModelNode(const TVector3& P)
{
    if (NodeCount >= MaxNodes) {
        ShowErrorNr(MsgTableFull);
        return 0;
    }
    auto* n = new TNodeRecord();
    n->X = P.x;
    n->Y = P.y;
    n->Z = P.z;
    NodeTable[++NodeCount] = n;
    RaiseTopologySerial();
    ProjectNodeToViews(NodeCount);
    return NodeCount;
}

double QuantityResolution(int Code)
{
    if (Code < kFirstQuantityCode || Code > kLastQuantityCode)
        return kFallbackResolution;
    const int32_t decimals = UnitTable[static_cast<size_t>(Code - kFirstQuantityCode)].Decimals;
    if (decimals < 0 || decimals > 20)
        return kFallbackResolution;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, std::pow(10.0, -decimals));
    try {
        const double r = TextToQuantity(Code, text);
        // A unit table not loaded yet has no factors: that is a failure too.
        return std::isfinite(r) && r > 0 ? r : kFallbackResolution;
    } catch (...) {
        return kFallbackResolution;
    }
}

int32_t FindOrAddNode(const TVector3& P, int32_t Template)
{
    const double tol = QuantityResolution(kFirstQuantityCode + 1);
    int32_t found = 0;
    for (int32_t i = 1; i <= NodeCount; ++i) {
        const TNodeRecord& n = *NodeTable[i];
        if (std::fabs(P.x - n.X) < tol && std::fabs(P.y - n.Y) < tol && std::fabs(P.z - n.Z) < tol &&
            Distance3D(P, {n.X, n.Y, n.Z}) < tol)
            found = i;
    }
    if (found)
        return found;
    if (NodeCount >= MaxNodes) {
        ShowErrorNr(MsgTableFull);
        return 0;
    }
    auto* n = (Template >= 1 && Template <= NodeCount) ? new TNodeRecord(*NodeTable[Template]) : new TNodeRecord();
    n->ClearChains();
    n->X = P.x;
    n->Y = P.y;
    n->Z = P.z;
    std::memset(n->Selected, 0, sizeof n->Selected);
    n->WorkFlag = 0;
    n->WorkCounter = 0;
    NodeTable[++NodeCount] = n;
    RaiseTopologySerial();
    ProjectNodeToViews(NodeCount);
    return NodeCount;
}

bool MirrorFromDirection(int32_t Bar)
{
    double plan = 0;
    const double s = BarSlopeAndPlanLength(Bar, plan);
    if (std::fabs(std::cos(s)) < kVerticalCosine)
        return std::sin(s) < 0;
    const double a = BarPlanAngleXZ(Bar);
    // The lower limit lies 1e-6 above -pi/2 (digits 0795): a bar along -Z in plan is mirrored, one along
    // +Z not. Stored models were made with this limit.
    return a > 1.5707963267949 || a < -1.5707953267949;
}

bool AddBar(int32_t A, int32_t B, int32_t Template, int32_t& NewBar, bool Discard)
{
    if (A < 1 || A > NodeCount || B < 1 || B > NodeCount)
        return false;
    if (Distance3D(NodePoint(A), NodePoint(B)) < CoincidentNodeDistance)
        return false;
    const int32_t start = std::min(A, B);
    const int32_t end = std::max(A, B);
    if (const int32_t existing = FindBarFromTo(start, end)) {
        NewBar = existing;
        return false;
    }
    if (BarCount >= MaxBars) {
        ShowErrorNr(MsgTableFull);
        return false;
    }

    TBarRecord* bar = nullptr;
    const bool withTemplate = Template >= 1 && Template <= BarCount;
    if (withTemplate) {
        bar = new TBarRecord(*BarTable[Template]);
        bar->ClearChains();
        if (A > B)
            SwapBarEndValues(*bar);
    } else {
        bar = new TBarRecord();
        SetEmptyFixedSection(bar->Section);
        bar->MemberNumber = NextMemberGroupNumber();
    }
    bar->StartNode = start;
    bar->EndNode = end;
    std::memset(bar->Selected, 0, sizeof bar->Selected);
    BarTable[++BarCount] = bar;
    RaiseTopologySerial();
    NewBar = BarCount;
    if (!withTemplate)
        bar->Mirrored = MirrorFromDirection(BarCount) ? 1 : 0;
    // A column's angle turns its section about global X and Z, not about its frame: at angle 0 a column of a
    // frame in the plane XY bends about its strong axis in the frame, one in the plane YZ about its weak
    // axis. A new column of a frame in the plane YZ starts turned a quarter, so that the frame is the frame
    // in the plane XY turned about the vertical (X to Z); a piece of a column keeps its column's angle.
    const bool columnTemplate = withTemplate && IsVerticalBar(Template);
    if (!columnTemplate && IsVerticalBar(BarCount) && ClassifyStructureShape() == ssPlaneYZ)
        bar->RotationAngle -= kQuarterTurn;
    // The new bar owns no result block yet: the refresh sees the count without it.
    if (Discard)
        MainWindowLink().DiscardResults(0, BarCount - 1);
    return true;
}

bool ScreenPointsNear(const TPoint& A, const TPoint& B)
{
    return std::abs(A.X - B.X) <= NearScreenPixels && std::abs(A.Y - B.Y) <= NearScreenPixels;
}

bool ResetBarProperties(int32_t Bar)
{
    TBarRecord& b = *BarTable[Bar];
    b.BucklingLengthY = b.BucklingLengthZ = -1.0;
    b.LateralLengthPositive = b.LateralLengthNegative = -1.0;
    b.LateralFactorK = b.LateralFactorKw = 1.0;
    b.Tapered = 0;
    b.TaperStart = b.TaperEnd = 0;
    b.RotationAngle = 0;
    b.EccentricityY = b.EccentricityZ = 0;
    b.OrientationPoint[0] = b.OrientationPoint[1] = b.OrientationPoint[2] = 0;
    SetEmptyFixedSection(b.Section);
    b.SectionObject = nullptr;
    b.StartConnection = b.EndConnection = b.ConnectionLink = 0;
    b.Mirrored = MirrorFromDirection(Bar) ? 1 : 0;
    return b.Mirrored != 0;
}

namespace {
// A negative length is a factor on the bar's length: -1 is the bar itself.
constexpr double kOwnLength = -1.0;
constexpr double kNeutralFactor = 1.0;
} // namespace

void ResetBarDesignSettings(int32_t Bar)
{
    TBarRecord& b = *BarTable[Bar];
    b.BucklingLengthY = b.BucklingLengthZ = kOwnLength;
    b.LateralLengthPositive = b.LateralLengthNegative = kOwnLength;
    b.LateralFactorK = b.LateralFactorKw = kNeutralFactor;
}

void ResetAllBarDesignSettings()
{
    for (int32_t i = 1; i <= BarCount; ++i)
        ResetBarDesignSettings(i);
}

bool BarHasOwnDesignSettings(int32_t Bar)
{
    const TBarRecord& b = *BarTable[Bar];
    return b.BucklingLengthY != kOwnLength || b.BucklingLengthZ != kOwnLength ||
           b.LateralLengthPositive != kOwnLength || b.LateralLengthNegative != kOwnLength ||
           b.LateralFactorK != kNeutralFactor || b.LateralFactorKw != kNeutralFactor;
}

int32_t CountFreeFreedoms()
{
    int32_t supported = 0;
    for (int32_t i = 1; i <= NodeCount; ++i)
        for (double s : NodeTable[i]->Support)
            if (std::fabs(s) > kSupportedMagnitude)
                ++supported;
    return 6 * NodeCount - supported;
}

void EmptyBarHook(int32_t) {}

void SwapBarEndValues(TBarRecord& bar)
{
    // Fields of the packed record are copied by value, never bound to a reference.
    const double taperStart = bar.TaperStart;
    bar.TaperStart = bar.TaperEnd;
    bar.TaperEnd = taperStart;
    for (auto release : {&TBarData::TorsionRelease, &TBarData::BendingReleaseY, &TBarData::BendingReleaseZ}) {
        std::array<double, 2> ends = LoadPacked(bar, release);
        StorePacked(bar, release, {ends[1], ends[0]});
    }
    const uint32_t startConnection = bar.StartConnection;
    bar.StartConnection = bar.EndConnection;
    bar.EndConnection = startConnection;
    bar.Mirrored = bar.Mirrored ? 0 : 1;
    bar.RotationAngle = -bar.RotationAngle;
}

} // namespace veltrik
