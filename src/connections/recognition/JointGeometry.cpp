#include "connections/recognition/JointGeometry.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/LanguageTable.h"
#include "base/MathHelpers.h"
#include "connections/model/TBarre.h"
#include "connections/model/TTubeFC.h"
#include "model/BarOrientation.h"
#include "model/BarSectionRecord.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "model/TSectie.h"
#include "platform/Messages.h"

namespace veltrik::recognition {

namespace {

// AreCollinear: tolerance on the cross products of two coordinate differences (m²).
constexpr double kCollinearTolerance = 0.001;
// AngleBetween: unit directions alike (or opposite) component by component.
constexpr double kSameDirectionTolerance = 0.001;
// BarOrientationVector: components are kept to this step.
constexpr double kOrientationStep = 0.000001;
// MemberLengthFromNode: a continuation runs in the same direction (unit components) with the same
// height and dimensions (mm).
constexpr double kContinuationTolerance = 0.01;
// SameSectionShape: dimensions alike (mm).
constexpr double kSameShapeTolerance = 0.001;

TVector3 Scaled(const TVector3& v, double f) { return {v.x * f, v.y * f, v.z * f}; }

// The unit vector of v; no check of its length (the continuation scan compares NaN as unequal).
TVector3 Normalised(const TVector3& v) { return Scaled(v, 1.0 / VectorLength(v)); }

// The height of bar K at its end node F: its taper height there, or dimension 2.
double HeightAtEnd(const TBarRecord& K, int32_t F)
{
    if (K.Tapered)
        return F == K.EndNode ? K.TaperEnd : K.TaperStart;
    return RecordDimension(K.Section, 2);
}

bool AlikeWithin(const TVector3& a, const TVector3& b, double t)
{
    return SameWithin(a.x, b.x, t) && SameWithin(a.y, b.y, t) && SameWithin(a.z, b.z, t);
}

// Whether K continues the member at F in direction u with height h and Bar's other dimensions; G gets
// K's other end.
bool ContinuesMember(const TBarRecord& K, const TBarRecord& Bar, int32_t F, const TVector3& u, double h,
                     int32_t& G)
{
    if (K.StartNode != F && K.EndNode != F)
        return false;
    G = K.StartNode == F ? K.EndNode : K.StartNode;
    if (!AlikeWithin(Normalised(Minus(NodeCoordinates(G), NodeCoordinates(F))), u, kContinuationTolerance))
        return false;
    if (!SameWithin(HeightAtEnd(K, F), h, kContinuationTolerance))
        return false;
    if (RecordShape(K.Section) != RecordShape(Bar.Section))
        return false;
    for (int d = 1; d <= 10; ++d)
        if (d != 2 && !SameWithin(RecordDimension(K.Section, d), RecordDimension(Bar.Section, d), kContinuationTolerance))
            return false;
    return true;
}

// The section a member copies: the shared object of a user polygon, else the fixed record; with the
// shared object's material whenever the bar has one.
std::unique_ptr<TSectie> SectionOfBar(const TBarRecord& B, bool anyShapeFromObject)
{
    auto S = std::make_unique<TSectie>();
    if (B.SectionObject && (anyShapeFromObject || RecordShape(B.Section) == shape::kUserPolygon))
        S->Assign(B.SectionObject);
    else
        S->FromFixedRecord(B.Section);
    if (B.SectionObject)
        S->GetMaterial().Assign(B.SectionObject->GetMaterial());
    return S;
}

} // namespace

const TBarRecord& RecordOfBar(int32_t Bar)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        throw EJointGeometry("bar " + std::to_string(Bar) + " is not in the bar table");
    return *BarTable[Bar];
}

TVector3 Minus(const TVector3& a, const TVector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

TVector3 CrossProduct(const TVector3& a, const TVector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double DotProduct(const TVector3& a, const TVector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double VectorLength(const TVector3& v) { return std::sqrt(DotProduct(v, v)); }

TVector3 NodeCoordinates(int32_t Node)
{
    if (Node < 1 || Node > NodeCount || !NodeTable[Node])
        throw EJointGeometry("node " + std::to_string(Node) + " is not in the node table");
    const TNodeRecord& n = *NodeTable[Node];
    return {n.X, n.Y, n.Z};
}

int32_t FarEndNode(int32_t Bar, int32_t Node)
{
    const TBarRecord& b = RecordOfBar(Bar);
    return b.StartNode == Node ? b.EndNode : b.StartNode;
}

TVector3 FarEnd(int32_t Bar, int32_t Node) { return NodeCoordinates(FarEndNode(Bar, Node)); }

TVector3 BarDirection(int32_t Bar, int32_t Node) { return Minus(FarEnd(Bar, Node), NodeCoordinates(Node)); }

TVector3 UnitBarDirection(int32_t Bar, int32_t Node)
{
    const TVector3 d = BarDirection(Bar, Node);
    const double l = VectorLength(d);
    if (l == 0)
        throw EJointGeometry("bar " + std::to_string(Bar) + " has no length");
    return Scaled(d, 1.0 / l);
}

bool HingedAtNode(int32_t Bar, int32_t Node)
{
    const TBarRecord& b = RecordOfBar(Bar);
    return SameWithin(b.BendingReleaseY[b.StartNode == Node ? 0 : 1], 0, kHingeTolerance);
}

bool HingedAtFarEnd(int32_t Bar, int32_t Node)
{
    const TBarRecord& b = RecordOfBar(Bar);
    return SameWithin(b.BendingReleaseY[b.StartNode == Node ? 1 : 0], 0, kHingeTolerance);
}

int ShapeOf(int32_t Bar) { return RecordShape(RecordOfBar(Bar).Section); }

double DimensionOf(int32_t Bar, int K) { return RecordDimension(RecordOfBar(Bar).Section, K); }

bool IsTapered(int32_t Bar) { return RecordOfBar(Bar).Tapered != 0; }

double BarLengthBetweenEnds(int32_t Bar)
{
    const TBarRecord& b = RecordOfBar(Bar);
    return VectorLength(Minus(NodeCoordinates(b.EndNode), NodeCoordinates(b.StartNode)));
}

bool AreCollinear(const TVector3& A, const TVector3& B, const TVector3& C)
{
    const TVector3 u = Minus(B, A), v = Minus(C, A);
    return SameWithin(v.y * u.x, v.x * u.y, kCollinearTolerance) &&
           SameWithin(u.x * v.z, v.x * u.z, kCollinearTolerance) &&
           SameWithin(u.y * v.z, v.y * u.z, kCollinearTolerance);
}

TVector3 BarOrientationVector(int32_t Bar)
{
    const TBarRecord& b = RecordOfBar(Bar);
    const TVector3 S = NodeCoordinates(b.StartNode);
    const TVector3 P = ComputeOrientationPoint(S, NodeCoordinates(b.EndNode), b.RotationAngle);
    const TVector3 v = Normalised(Minus(P, S));
    auto keep = [](double c) { return std::nearbyint(c / kOrientationStep) * kOrientationStep; };
    return {keep(v.x), keep(v.y), keep(v.z)};
}

double AngleBetween(const TVector3& A, const TVector3& B, bool PiForOpposite)
{
    const double la = VectorLength(A), lb = VectorLength(B);
    if (la == 0 || lb == 0)
        throw EJointGeometry("a direction of zero length has no angle");
    const TVector3 a = Scaled(A, 1.0 / la), b = Scaled(B, 1.0 / lb);
    if (AlikeWithin(a, b, kSameDirectionTolerance))
        return 0;
    if (AlikeWithin(a, Scaled(b, -1), kSameDirectionTolerance))
        return PiForOpposite ? kPi : 0;
    const double d = DotProduct(a, b);
    if (SameWithin(d, 0, kAngleTolerance))
        return kHalfPi;
    if (!std::isfinite(d)) {
        std::string text = GetLanguageText(0, MsgAngleFailed, CurrentLanguage);
        if (text.empty())
            text = "The angle between two directions cannot be computed.";
        ShowMessageBox(text, "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, MsgAngleFailed);
        return kAngleFailed;
    }
    // Two unit vectors give a cosine past ±1 only by rounding.
    return std::acos(std::clamp(d, -1.0, 1.0));
}

double AxisAngle(int32_t Bar, const TVector3& Normal)
{
    return std::fabs(AngleBetween(BarOrientationVector(Bar), Normal, false));
}

double BarHeightAt(int32_t Bar, int32_t Node)
{
    const TBarRecord& b = RecordOfBar(Bar);
    if (b.Tapered)
        return b.StartNode == Node ? b.TaperStart : b.TaperEnd;
    return RecordDimension(b.Section, 2);
}

bool SameISectionAtNode(int32_t BarA, int32_t BarB, int32_t Node)
{
    for (int d : {1, 3, 4, 5})
        if (!SameWithin(DimensionOf(BarA, d), DimensionOf(BarB, d), kSectionTolerance))
            return false;
    return SameWithin(BarHeightAt(BarA, Node), BarHeightAt(BarB, Node), kSectionTolerance);
}

bool SameSectionShape(int32_t BarA, int32_t BarB)
{
    const TBarRecord &a = RecordOfBar(BarA), &b = RecordOfBar(BarB);
    if (RecordShape(a.Section) != RecordShape(b.Section))
        return false;
    for (int d = 1; d <= 10; ++d)
        if (!SameWithin(RecordDimension(a.Section, d), RecordDimension(b.Section, d), kSameShapeTolerance))
            return false;
    return true;
}

double MemberLengthFromNode(int32_t Node, int32_t Bar)
{
    const TBarRecord& bar = RecordOfBar(Bar);
    int32_t F = bar.StartNode == Node ? bar.EndNode : bar.StartNode;
    const TVector3 u = Normalised(Minus(NodeCoordinates(F), NodeCoordinates(Node)));
    double L = BarLengthBetweenEnds(Bar);
    double h = HeightAtEnd(bar, F);
    // Each step moves F along u, so the member ends after at most BarCount steps.
    for (int32_t step = 0; step < BarCount; ++step) {
        bool found = false;
        for (int32_t k = 1; k <= BarCount && !found; ++k) {
            int32_t G = 0;
            if (!BarTable[k] || !ContinuesMember(*BarTable[k], bar, F, u, h, G))
                continue;
            L += VectorLength(Minus(NodeCoordinates(G), NodeCoordinates(F)));
            F = G;
            h = HeightAtEnd(*BarTable[k], G);
            found = true;
        }
        if (!found)
            break;
    }
    return L;
}

void CopyBarSectionToMember(TBarre& Member, int32_t Node, bool UseSmallerHeight)
{
    const TBarRecord& B = RecordOfBar(Member.GetFirstBar());
    const std::unique_ptr<TSectie> S = SectionOfBar(B, false);
    TSectie& own = *Member.GetSection();
    own.Assign(S.get());
    own.GetMaterial().Assign(S->GetMaterial());
    if ((B.StartNode != Node && B.EndNode != Node) || !B.Tapered)
        return;
    // The record is packed: its heights are read by value.
    const double start = B.TaperStart, end = B.TaperEnd;
    const double atNode = B.StartNode == Node ? start : end;
    const bool smaller = UseSmallerHeight && start != end;
    own.SetDimension(2, smaller ? std::min(start, end) : atNode);
}

void CopyBarSectionToTube(TTubeFC& Tube)
{
    const TBarRecord& B = RecordOfBar(Tube.GetFirstBar());
    const std::unique_ptr<TSectie> S = SectionOfBar(B, true);
    TSectie& own = *Tube.GetSection();
    own.Assign(S.get());
    if (own.GetShape() == shape::kRectangularHollowRounded && Tube.GetRotated()) {
        own.SetDimension(1, S->GetDimension(2));
        own.SetDimension(2, S->GetDimension(1));
        own.SetDimension(3, S->GetDimension(4));
        own.SetDimension(4, S->GetDimension(3));
    }
    own.GetMaterial().Assign(S->GetMaterial());
}

double DegreesToRadians(double Degrees) { return Degrees * kPi / 180; }

namespace {
// The preferences of the live settings, read afresh; a private copy where no settings object exists.
template <class Getter> double ToleranceInRadians(Getter get)
{
    if (Instellingen)
        return DegreesToRadians(get(Instellingen->ConnectionPreference()));
    TConnectionPreference own;
    own.Refresh();
    return DegreesToRadians(get(own));
}
} // namespace

double PinnedTolerance()
{
    return ToleranceInRadians(
        [](const TConnectionPreference& p) { return p.GetToleranceSurAnglePourConnexionArticulee(); });
}

double VerticalTubeTolerance()
{
    return ToleranceInRadians([](const TConnectionPreference& p) { return p.GetToleranceSurAnglePourTubeVertical(); });
}

} // namespace veltrik::recognition
