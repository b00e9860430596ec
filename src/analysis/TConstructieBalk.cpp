#include "analysis/TConstructieBalk.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "analysis/TExtraDoorbuigingVoorLast.h"
#include "analysis/TKnoop.h"
#include "analysis/TVeerElement.h"
#include "platform/SlotPool.h"

namespace veltrik {

namespace {
// pi/2 to 13 decimals, the literal the axis rule is defined with.
constexpr double kHalfPi13 = 1.5707963267949;
// Below this horizontal projection of the unit axis a bar is vertical.
constexpr double kVerticalProjection = 1e-10;
constexpr double kZeroProjection = 1e-12;
// A polynomial switch point this close to an end station moves that station to the other piece, so
// that a load standing on a node is seen by the end station as lying inside the span.
constexpr double kSwitchTolerance = 0.02;
// End inertias closer than this fraction of the start inertia count as prismatic in the load terms.
constexpr double kPrismaticTolerance = 0.02;

// Span lines in storage order and the flag that marks each (F2 has none).
enum TLine { lnX0, lnY0, lnZ0, lnX1, lnF2, lnY2, lnZ2, lnY3, lnZ3 };
} // namespace

TConstructieBalk::TConstructieBalk(TKnoop* nodeA, TKnoop* nodeB, int loadCaseCount, const TVec3& referencePoint,
                                   double axisAngle, double eccentricityY, double eccentricityZ)
{
    ReferencePoint = referencePoint;
    NodeA = nodeA;
    NodeB = nodeB;
    GetNodeACoordinates(StartPoint);
    GetNodeBCoordinates(EndPoint);
    AxisAngle = axisAngle;
    Length = Norm(EndPoint - StartPoint);
    LoadCaseCount = loadCaseCount;
    FLoadCases.resize(static_cast<size_t>(loadCaseCount) + 1);
    ComputeLocalAxes();

    // The offset lies in the section plane: EccentricityY along local y plus EccentricityZ along local z.
    const TVec3 o = LocalAxes.ToGlobal({0.0, eccentricityY, eccentricityZ}, AxesDeterminant);
    OffsetX = {o.X, o.X};
    OffsetY = {o.Y, o.Y};
    OffsetZ = {o.Z, o.Z};
    EccentricityY = eccentricityY;
    EccentricityZ = eccentricityZ;
    StartPoint += o;
    EndPoint += o;
    StartSpring = nullptr;
    EndSpring = nullptr;
    Pieces.clear();
    // Both ends moved by one vector: axes and length stay as they were.
    ComputeLocalAxes();
}

void TConstructieBalk::SetSectionValues(double areaStart, double areaEnd, double inertiaYStart, double inertiaYEnd,
                                        double inertiaZStart, double inertiaZEnd, double torsionStart,
                                        double torsionEnd, double elasticModulus, double shearModulus,
                                        double thermalExpansion, double density, double modulusYStart,
                                        double modulusY2Start, double modulusYEnd, double modulusY2End,
                                        double modulusZStart, double modulusZ2Start, double modulusZEnd,
                                        double modulusZ2End)
{
    AreaStart = areaStart, AreaEnd = areaEnd;
    InertiaYStart = inertiaYStart, InertiaYEnd = inertiaYEnd;
    InertiaZStart = inertiaZStart, InertiaZEnd = inertiaZEnd;
    TorsionStart = torsionStart, TorsionEnd = torsionEnd;
    ElasticModulus = elasticModulus, ShearModulus = shearModulus;
    ThermalExpansion = thermalExpansion, Density = density;
    ModulusYStart = modulusYStart, ModulusY2Start = modulusY2Start;
    ModulusYEnd = modulusYEnd, ModulusY2End = modulusY2End;
    ModulusZStart = modulusZStart, ModulusZ2Start = modulusZ2Start;
    ModulusZEnd = modulusZEnd, ModulusZ2End = modulusZ2End;
}

void TConstructieBalk::GetNodeACoordinates(TVec3& P) const
{
    P = {NodeA->X, NodeA->Y, NodeA->Z};
}

void TConstructieBalk::GetNodeBCoordinates(TVec3& P) const
{
    P = {NodeB->X, NodeB->Y, NodeB->Z};
}

static TKnoop* FarNodeOfSpring(const TVeerElement* spring, TKnoop* own)
{
    return spring->GetNodeA() == own ? spring->GetNodeB() : spring->GetNodeA();
}

TKnoop* TConstructieBalk::ConnectedStartNode() const
{
    return StartSpring ? FarNodeOfSpring(StartSpring, NodeA) : NodeA;
}

TKnoop* TConstructieBalk::ConnectedEndNode() const
{
    return EndSpring ? FarNodeOfSpring(EndSpring, NodeB) : NodeB;
}

void TConstructieBalk::ComputeLocalAxes()
{
    const TVec3 d = EndPoint - StartPoint;
    const double cx = d.X / Length, cy = d.Y / Length, cz = d.Z / Length;
    double h = std::sqrt(cx * cx + cz * cz);
    if (std::fabs(h) < kZeroProjection)
        h = 0.0;
    HorizontalProjection = h;
    auto& R = LocalAxes.R;
    if (std::fabs(h) > kVerticalProjection) {
        // a: perpendicular to the bar in its vertical plane, pointing up; b: horizontal, perpendicular to
        // the bar. AxisAngle 0 gives local z = a and local y = -b.
        const double q = AxisAngle - kHalfPi13;
        const TVec3 a{-cx * cy / h, (cz * cz + cx * cx) / h, -cy * cz / h};
        const TVec3 b{-cz / h, 0.0, cx / h};
        const double cq = std::cos(q), sq = std::sin(q);
        R[0] = {cx, cy, cz};
        R[1] = {cq * a.X + sq * b.X, cq * a.Y + sq * b.Y, cq * a.Z + sq * b.Z};
        R[2] = {cq * b.X - sq * a.X, cq * b.Y - sq * a.Y, cq * b.Z - sq * a.Z};
    } else {
        // Vertical bar: AxisAngle 0 gives local y = -Z for an upward and a downward bar alike.
        const double q = cy > 0.0 ? AxisAngle - kHalfPi13 : kHalfPi13 - AxisAngle;
        R[0] = {0.0, cy, 0.0};
        R[1] = {-cy * std::cos(q), 0.0, cy * std::sin(q)};
        R[2] = {std::sin(q), 0.0, std::cos(q)};
    }
    AxesDeterminant = LocalAxes.Determinant();
}

// --- Per-load-case stores ---------------------------------------------------------------------------------

void* TConstructieBalk::TLoadCaseStore::operator new(std::size_t Size)
{
    return TPooledAllocation<TLoadCaseStore>::New(Size);
}

void TConstructieBalk::TLoadCaseStore::operator delete(void* Store, std::size_t Size) noexcept
{
    TPooledAllocation<TLoadCaseStore>::Delete(Store, Size);
}

TConstructieBalk::TLoadCaseStore& TConstructieBalk::Store(int LoadCase)
{
    assert(LoadCase >= 1 && LoadCase <= LoadCaseCount + 1 && "load case outside 1..N + 1");
    std::unique_ptr<TLoadCaseStore>& store = FLoadCases[static_cast<size_t>(LoadCase) - 1];
    if (!store)
        store = std::make_unique<TLoadCaseStore>();
    return *store;
}

const TConstructieBalk::TLoadCaseStore& TConstructieBalk::Store(int LoadCase) const
{
    assert(LoadCase >= 1 && LoadCase <= LoadCaseCount + 1 && "load case outside 1..N + 1");
    static const TLoadCaseStore empty{};
    const TLoadCaseStore* store = FLoadCases[static_cast<size_t>(LoadCase) - 1].get();
    return store ? *store : empty;
}

int TConstructieBalk::LineIndex(char Letter, int Order)
{
    switch (Letter) {
    case 'X':
        return Order == 0 ? lnX0 : (Order == 1 ? lnX1 : -1);
    case 'Y':
        return Order == 0 ? lnY0 : (Order == 2 ? lnY2 : (Order == 3 ? lnY3 : -1));
    case 'Z':
        return Order == 0 ? lnZ0 : (Order == 2 ? lnZ2 : (Order == 3 ? lnZ3 : -1));
    case 'F':
        return Order == 2 ? lnF2 : -1;
    default:
        return -1;
    }
}

int TConstructieBalk::FlagIndex(int Line)
{
    if (Line == lnF2)
        return -1;
    return Line < lnF2 ? Line : Line - 1;
}

void TConstructieBalk::SetLoadCaseCount(int N)
{
    FLoadCases.resize(static_cast<size_t>(N) + 1);
    LoadCaseCount = N;
}

void TConstructieBalk::GetSpanLine(int LoadCase, char Direction, int Order, TStationRow& Row) const
{
    Row.fill(0.0);
    const int line = LineIndex(Direction, Order);
    if (line < 0)
        return;
    const TLoadCaseStore& s = Store(LoadCase);
    const int flag = FlagIndex(line);
    if (flag >= 0 && !s.Flags[flag])
        return;
    Row = s.Lines[line];
}

void TConstructieBalk::AddSpanLine(int LoadCase, char Letter, const TStationRow& Values, int Order)
{
    const int line = LineIndex(Letter, Order);
    if (line < 0)
        return;
    TLoadCaseStore& s = Store(LoadCase);
    for (int i = 0; i < StationCount; ++i)
        s.Lines[line][i] += Values[i];
    const int flag = FlagIndex(line);
    if (flag >= 0)
        s.Flags[flag] = true;
}

bool TConstructieBalk::UsesSecondPiece(int index, double x, double a)
{
    const bool first = index == 0, last = index == StationCount - 1;
    return (x > a || (first && a <= kSwitchTolerance)) && (!last || x - kSwitchTolerance >= a);
}

void TConstructieBalk::AddPolynomialSpanLines(int LoadCase, char Direction, const TExtraDoorbuigingVoorLast& P)
{
    const double a = P.SwitchPosition;
    TStationRow w{}, w1{}, w2{}, w3{};
    for (int i = 0; i < StationCount; ++i) {
        const double x = StationX(i);
        const auto& c = UsesSecondPiece(i, x, a) ? P.SecondPolynomial : P.FirstPolynomial;
        w[i] = c[0] + x * (c[1] + x * (c[2] + x * (c[3] + x * (c[4] + x * c[5]))));
        w1[i] = c[1] + x * (2 * c[2] + x * (3 * c[3] + x * (4 * c[4] + x * 5 * c[5])));
        w2[i] = 2 * c[2] + x * (6 * c[3] + x * (12 * c[4] + x * 20 * c[5]));
        w3[i] = 6 * c[3] + x * (24 * c[4] + x * 60 * c[5]);
    }
    switch (Direction) {
    case 'X':
        AddSpanLine(LoadCase, 'X', w, 0);
        AddSpanLine(LoadCase, 'X', w1, 1);
        break;
    case 'Y':
    case 'Z':
        AddSpanLine(LoadCase, Direction, w, 0);
        AddSpanLine(LoadCase, Direction, w2, 2);
        AddSpanLine(LoadCase, Direction, w3, 3);
        break;
    case 'F':
        AddSpanLine(LoadCase, 'F', w2, 2);
        break;
    default:
        break;
    }
}

void TConstructieBalk::GetLoadCaseTemperatures(int LoadCase, TVec3& T) const
{
    T = Store(LoadCase).Temperature;
}

void TConstructieBalk::AddLoadCaseTemperature(int LoadCase, const TVec3& Temperatures)
{
    Store(LoadCase).Temperature += Temperatures;
}

void TConstructieBalk::ClearLoadCase(int LoadCase)
{
    assert(LoadCase >= 1 && LoadCase <= LoadCaseCount + 1 && "load case outside 1..N + 1");
    FLoadCases[static_cast<size_t>(LoadCase) - 1].reset();
}

void TConstructieBalk::ClearSpareLoadCase()
{
    ClearLoadCase(LoadCaseCount + 1);
}

// --- Rigid end offsets ----------------------------------------------------------------------------------

void TConstructieBalk::ApplyEndOffsets()
{
    // Symmetric copy built from the upper triangle only.
    double K[12][12];
    for (int i = 0; i < 12; ++i)
        for (int j = i; j < 12; ++j)
            K[i][j] = K[j][i] = Stiffness.At(i + 1, j + 1);

    // Rigid link per end: translation of the element end = translation of the node + rotation x e,
    // so T_e = [[I, S], [0, I]] with S = -[e]x; T = diag(T_A, T_B).
    double T[12][12] = {};
    for (int i = 0; i < 12; ++i)
        T[i][i] = 1.0;
    for (int end = 0; end < 2; ++end) {
        const double ex = OffsetX[end], ey = OffsetY[end], ez = OffsetZ[end];
        const int o = 6 * end;
        const double S[3][3] = {{0.0, ez, -ey}, {-ez, 0.0, ex}, {ey, -ex, 0.0}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                T[o + r][o + 3 + c] = S[r][c];
    }

    double KT[12][12];
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            double s = 0.0;
            for (int k = 0; k < 12; ++k)
                s += K[i][k] * T[k][j];
            KT[i][j] = s;
        }
    for (int i = 0; i < 12; ++i)
        for (int j = i; j < 12; ++j) {
            double s = 0.0;
            for (int k = 0; k < 12; ++k)
                s += T[k][i] * KT[k][j];
            Stiffness.SetSymmetric(i + 1, j + 1, s);
        }
}

// --- Shared helpers -------------------------------------------------------------------------------------

void TConstructieBalk::EndLoadsToGlobal(const TEndVector& Local, TEndVector& Global) const
{
    for (int t = 0; t < 4; ++t) {
        const TVec3 g = LocalAxes.ToGlobal({Local[3 * t], Local[3 * t + 1], Local[3 * t + 2]}, AxesDeterminant);
        Global[3 * t] = g.X;
        Global[3 * t + 1] = g.Y;
        Global[3 * t + 2] = g.Z;
    }
}

void TConstructieBalk::StraightDisplacementLine(int LoadCase, bool AddTransverseSpanLines, const TVec3& TranslationA,
                                                const TVec3& TranslationB, std::array<TVec3, StationCount>& Line) const
{
    const TVec3 uA = LocalAxes.ToLocal(TranslationA);
    const TVec3 uB = LocalAxes.ToLocal(TranslationB);
    TStationRow y0{}, z0{};
    if (AddTransverseSpanLines) {
        GetSpanLine(LoadCase, 'Y', 0, y0);
        GetSpanLine(LoadCase, 'Z', 0, z0);
    }
    for (int i = 0; i < StationCount; ++i) {
        const double xi = static_cast<double>(i) / 10.0;
        TVec3 u = uA + (uB - uA) * xi;
        u.Y += y0[i];
        u.Z += z0[i];
        Line[i] = LocalAxes.ToGlobal(u, AxesDeterminant);
    }
}

double TConstructieBalk::TaperOf(double InertiaStart, double InertiaEnd)
{
    const double difference = InertiaEnd - InertiaStart;
    return std::fabs(difference) / InertiaStart > kPrismaticTolerance ? difference : 0.0;
}

double TConstructieBalk::SecondOrderLoadFactor(double MeanInertia) const
{
    // Amplification of the clamping moments of a transverse load by the axial compression, 1 + N L^2 / (60 E I),
    // the first term of the stability function of the clamped bar (the load itself is not amplified). A bar in
    // tension keeps its first-order terms: with the tension in the formula a slender bar would get a
    // negative factor and its loads would act reversed.
    const double N = std::max(AxialCompression, 0.0);
    if (N == 0.0)
        return 1.0;
    return 1.0 + N * Length * Length / (60.0 * ElasticModulus * MeanInertia);
}

double TConstructieBalk::TotalMass() const
{
    return (AreaStart + AreaEnd) / 2.0 * Density * Length;
}

double TConstructieBalk::MaxStiffnessDiagonal() const
{
    double largest = 0.0;
    for (int i = 1; i <= 12; ++i)
        largest = std::max(largest, Stiffness.At(i, i));
    return largest;
}

} // namespace veltrik
