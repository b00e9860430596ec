#include "codes/TCheckNorm.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

#include "analysis/ResultWorkArrays.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "codes/MomentDiagram.h"
#include "model/BarGeometry.h"
#include "model/FileState.h"
#include "model/MemberLength.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"
#include "model/ComputedLengths.h"

namespace veltrik {

std::vector<std::unique_ptr<TCheckNorm>> BarCheckList;

namespace {

// Elements of the station section and stability ratios in a bar's BarResultBlocks block (base + s).
constexpr int32_t kStationSectionRatioBase = 659;
constexpr int32_t kStationStabilityRatioBase = 670;
// A stored lateral-torsional length above this is not set.
constexpr double kLengthNotSet = 1e10;
constexpr double kShortestLateralLength = 0.001;
// Main-window texts.
constexpr int kTextPositionFailed = 30;
constexpr int kTextBarFailed = 31;
constexpr int kTextAtNode = 44;
constexpr int kTextAtDistance = 45;
constexpr int kTextFromNode = 46;
constexpr int kTextCheckName = 264;
// A place not known (GoverningCasePlace, StabilityDetailPlace).
constexpr double kPlaceNotKnown = -1.0;
// Places closer than this part of the bar's length are one place.
constexpr double kSamePlace = 1e-9;
constexpr QuantityCode kSectionSize = 10030;
// The stability checks run in this order: 18 comes last.
constexpr int kStabilityOrder[StabilityCheckCount] = {14, 15, 16, 17, 19, 20, 21, 22, 23, 18};
// Check 21 (k = 7) lets an equal ratio replace the stored stability detail.
constexpr int kStabilityTieReplaces = 7;

// Tie-breaks among equal governing ratios: the larger increment is reported as governing.
constexpr long double kStabilityIncrement[StabilityCheckCount] = {9e-8L, 8e-8L, 5e-8L, 4e-8L, 3e-8L,
                                                                  7e-8L, 6e-8L, 2e-8L, 1e-8L, 0.0L};
constexpr long double kSectionIncrement[SectionCheckCount] = {1.3e-6L, 1.2e-6L, 1.1e-6L, 1.0e-6L, 9e-7L, 8e-7L, 7e-7L,
                                                              6e-7L,   5e-7L,   4e-7L,   3e-7L,   2e-7L, 1e-7L, 0.0L};

// A stored length in m (>= 0) or a factor on the member length of Kind (< 0), in mm.
double LengthFromBar(double stored, int32_t bar, int32_t kind)
{
    if (stored >= 0)
        return stored * 1000.0;
    return -stored * MemberLength(bar, kind) * 1000.0;
}

std::string FormatWithName(const std::string& format, const std::string& name)
{
    const size_t at = format.find("%s");
    if (at == std::string::npos)
        return format + name;
    return format.substr(0, at) + name + format.substr(at + 2);
}

} // namespace

bool IsPassingRatio(double Ratio)
{
    return Ratio >= 0.0 && Ratio <= 1.0;
}

long double ClampRatio(long double R)
{
    // Only the two marks may be negative: any other negative ratio comes from a capacity that turned
    // negative and must never read as a pass.
    if (std::isnan(R) || R > LargestRatio || (R < 0 && R != NoSuchCheck && R != NotComputable))
        return NotComputable;
    return R;
}

TCheckNorm::TCheckNorm(int32_t Bar) : BarNo(Bar)
{
    if (Bar < 1 || Bar > BarCount)
        throw std::invalid_argument("A check object needs a bar of the table");
    TBarRecord& bar = *BarTable[Bar];
    const TFixedSectionRecord section = bar.Section;
    SetSection(section, BarLength(Bar));
    // A buckling length of 0 means once the member length.
    if (bar.BucklingLengthY == 0.0)
        bar.BucklingLengthY = -1.0;
    if (bar.BucklingLengthZ == 0.0)
        bar.BucklingLengthZ = -1.0;
    Ly = LengthFromBar(bar.BucklingLengthY, Bar, 1);
    Lz = LengthFromBar(bar.BucklingLengthZ, Bar, 2);
    L1Pos = LengthFromBar(bar.LateralLengthPositive, Bar, 3);
    L1Neg = LengthFromBar(bar.LateralLengthNegative, Bar, 4);
    Lg = bar.LateralLength;
    if (Lg <= kLengthNotSet)
        Lg *= 1000.0;
    if (Lg > kLengthNotSet || Lg < kShortestLateralLength)
        Lg = std::max(MemberLength(Bar, 3), MemberLength(Bar, 4)) * 1000.0;
    ClearStationSectionRatios();
    ClearStationStabilityRatios();
    std::fill(std::begin(GoverningRatio), std::end(GoverningRatio), NotChecked);
    ForgetPlaces();
}

void TCheckNorm::ForgetPlaces()
{
    std::fill(std::begin(GoverningCasePlace), std::end(GoverningCasePlace), kPlaceNotKnown);
    for (auto& station : StabilityDetailPlace)
        std::fill(std::begin(station), std::end(station), kPlaceNotKnown);
}

double TCheckNorm::CheckedPlace(int32_t P) const
{
    return Between ? BetweenAt : (P - 1) * L / (StationCount - 1);
}

std::unique_ptr<TCheckDetail> TCheckNorm::NewDetail() const
{
    return std::make_unique<TCheckDetail>();
}

long double TCheckNorm::RunCheck(int K, TCheckDetail& d)
{
    switch (K) {
    case 0:
        return CheckTension(d);
    case 1:
        return CheckCompression(d);
    case 2:
        return CheckBendingY(d);
    case 3:
        return CheckBendingZ(d);
    case 4:
        return CheckShearY(d);
    case 5:
        return CheckShearZ(d);
    case 6:
        return CheckTorsion(d);
    case 7:
        return CheckBendingShearY(d);
    case 8:
        return CheckBendingShearZ(d);
    case 9:
        return CheckBendingShearAxialY(d);
    case 10:
        return CheckBendingShearAxialZ(d);
    case 11:
        return CheckBendingAxialY(d);
    case 12:
        return CheckBendingAxialZ(d);
    case 13:
        return CheckBiaxialBending(d);
    case 14:
        return CheckFlexuralBucklingY(d);
    case 15:
        return CheckFlexuralBucklingZ(d);
    case 16:
        return CheckBucklingBendingY(d);
    case 17:
        return CheckBucklingBendingZ(d);
    case 18:
        return CheckBucklingBiaxial(d);
    case 19:
        return CheckTorsionalStability(d);
    case 20:
        return CheckTorsionalFlexuralBuckling(d);
    case 21:
        return CheckLateralTorsionalBuckling(d);
    case 22:
        return CheckLateralTorsionalBucklingAxial(d);
    case 23:
        return CheckLateralTorsionalBucklingBiaxial(d);
    default:
        return NoSuchCheck;
    }
}

void TCheckNorm::RunCheckInto(int K, TCheckDetail& Detail, double& Max)
{
    try {
        const long double r = ClampRatio(RunCheck(K, Detail));
        Ratio[K] = static_cast<double>(r);
    } catch (...) {
        // A check that fails is not computable; the other checks of the position still run.
        Ratio[K] = NotComputable;
        return;
    }
    if (Ratio[K] > Max)
        Max = Ratio[K];
}

namespace {

// A position whose checks of one group all failed (none gave a ratio, one at least not computable) has not
// been shown to pass: its largest ratio is NotComputable, never the 0 the loop started from.
void MarkGroupNotComputable(const double* Ratio, int First, int Last, double& Max)
{
    bool computed = false, failed = false;
    for (int k = First; k < Last; ++k) {
        computed = computed || Ratio[k] >= 0;
        failed = failed || Ratio[k] == NotComputable;
    }
    if (failed && !computed)
        Max = NotComputable;
}

} // namespace

void TCheckNorm::CheckPosition(int32_t P, double& SectionMax, TCheckDetail& Detail, int Mode, double& StabilityMax)
{
    Position = P;
    SectionMax = 0;
    StabilityMax = 0;
    if (Mode == 2) {
        PrepareFromGoverning(false);
        for (int k : kStabilityOrder) {
            PrepareStabilityRecheck(k - FirstStabilityCheck);
            PreparePosition();
            RunCheckInto(k, Detail, StabilityMax);
        }
        MarkGroupNotComputable(Ratio, FirstStabilityCheck, CheckCount, StabilityMax);
        return;
    }
    if (Mode == 0)
        PrepareFromWorkBlock();
    else
        PrepareFromGoverning(true);
    PreparePosition();
    for (int k = 0; k < SectionCheckCount; ++k)
        RunCheckInto(k, Detail, SectionMax);
    if (Mode == 1) {
        PrepareFromGoverning(false);
        PreparePosition();
    }
    for (int k : kStabilityOrder)
        RunCheckInto(k, Detail, StabilityMax);
    MarkGroupNotComputable(Ratio, 0, SectionCheckCount, SectionMax);
    MarkGroupNotComputable(Ratio, FirstStabilityCheck, CheckCount, StabilityMax);
}

void TCheckNorm::KeepGoverningForces(double (&Force)[6][StationCount + 1], double (&EndMoment)[4][StationCount + 1],
                                     TKeptDiagram (&Diagram)[StationCount + 1])
{
    Diagram[Position] = {MyMid, MyQuarter, MyThreeQuarter, MyMaxAbs, MzMaxAbs, MemberMy, true};
    const double forces[6] = {N, Vy, Vz, Mt, My, Mz};
    for (int f = 0; f < 6; ++f)
        Force[f][Position] = forces[f];
    const double ends[4] = {MyStart, MyEnd, MzStart, MzEnd};
    for (int e = 0; e < 4; ++e)
        EndMoment[e][Position] = ends[e];
}

void TCheckNorm::CheckOnePosition(int32_t P, const std::string& Caption)
{
    const std::unique_ptr<TCheckDetail> detail = NewDetail();
    double sectionMax = 0;
    double stabilityMax = 0;
    try {
        CheckPosition(P, sectionMax, *detail, 0, stabilityMax);
    } catch (...) {
        ShowCheckMessage(MainWindowLink().GetMessageText(kTextPositionFailed));
        // The position could not be set up: nothing of it is computable, and the ratios of the
        // previous position must not be taken for this one.
        std::fill(std::begin(Ratio), std::end(Ratio), NotComputable);
        sectionMax = NotComputable;
        stabilityMax = NotComputable;
    }
    for (int k = 0; k < StabilityCheckCount; ++k) {
        const double r = Ratio[FirstStabilityCheck + k];
        double& station = StationStabilityRatio[k][P];
        const bool rises = k == kStabilityTieReplaces ? r >= station : r > station;
        if (!rises)
            continue;
        station = r;
        StabilityDetailPlace[k][P] = CheckedPlace(P);
        try {
            StoreStabilityDetail(k);
        } catch (...) {
        }
    }
    if (UpdateStationSectionRatio(P, sectionMax))
        KeepGoverningForces(SectionGoverningForce, SectionGoverningEndMoment, SectionGoverningDiagram);
    if (UpdateStationStabilityRatio(P, stabilityMax))
        KeepGoverningForces(StabilityGoverningForce, StabilityGoverningEndMoment, StabilityGoverningDiagram);
    double before[CheckCount];
    std::copy(std::begin(GoverningRatio), std::end(GoverningRatio), before);
    try {
        KeepGoverning(*detail);
    } catch (...) {
    }
    // A -2 governs over a ratio and over an earlier -2: the caption follows the record it replaced.
    for (int k = 0; k < CheckCount; ++k) {
        if (!(GoverningRatio[k] == Ratio[k] && (GoverningRatio[k] > before[k] || Ratio[k] == NotComputable)))
            continue;
        GoverningCaption[k] = Caption;
        GoverningCasePlace[k] = CheckedPlace(P);
    }
}

std::vector<TBetweenStationPlace> TCheckNorm::PlacesBetweenStations() const
{
    return BetweenStationPlaces(BarNo);
}

TCheckNorm::TMemberMoments TCheckNorm::MemberMomentsOfWorkBlock(const std::vector<TBetweenStationPlace>& Places) const
{
    TMemberMoments m;
    if (!BarWorkBlocks || BarNo < 1 || BarNo > BarCount || !BarTable[BarNo] || !BarWorkBlock(BarNo))
        return m;
    const TMemberDiagram member = MemberMomentDiagram(BarNo);
    const auto at = [&member](double station) { return DiagramMomentAt(member.M, station) * 1e6; };
    m.Start = member.M[0] * 1e6;
    m.Quarter = at(kQuarterStation);
    m.Mid = member.M[5] * 1e6;
    m.ThreeQuarter = at(kThreeQuarterStation);
    m.End = member.M[10] * 1e6;
    for (const double v : member.M)
        m.MaxAbs = std::max(m.MaxAbs, std::fabs(v) * 1e6);
    // The peaks between the bar's own stations belong to the diagram as much as its stations.
    const double* w = BarWorkBlock(BarNo);
    for (int s = 1; s <= StationCount; ++s)
        m.MaxAbs = std::max(m.MaxAbs, std::fabs(w[BarWorkForceBase[4] + s]) * 1e6);
    for (const TBetweenStationPlace& place : Places)
        m.MaxAbs = std::max(m.MaxAbs, std::fabs(place.Force[4]) * 1e6);
    for (const int32_t b : MemberChainBars(BarNo))
        if (const double* block = BarWorkBlock(b))
            for (int s = 1; s <= StationCount; ++s)
                m.MzMaxAbs = std::max(m.MzMaxAbs, std::fabs(block[BarWorkForceBase[5] + s]) * 1e6);
    m.Length = member.Length * 1000;
    m.Offset = member.Offset * 1000;
    for (int k = 0; k < StationCount; ++k)
        m.Diagram[k] = member.M[static_cast<size_t>(k)] * 1e6;
    for (int k = 0; k + 1 < StationCount; ++k)
        m.Area += (member.M[static_cast<size_t>(k)] + member.M[static_cast<size_t>(k + 1)]) * (m.Length / 10) / 2;
    m.Known = true;
    return m;
}

TCheckNorm::TMemberDiagramView::TMemberDiagramView(TCheckNorm& C) : Check(C)
{
    const TMemberMoments& m = C.MemberMy;
    const double spacing = C.My > 0 ? C.L1Pos : C.L1Neg;
    if (!m.Known || !(m.Length > C.L * (1 + 1e-9)) || spacing < m.Length * (1 - 1e-9))
        return;
    Active = true;
    C.MemberViewBarLength = C.L;
    double* const values[8] = {&C.MyStart, &C.MyQuarter, &C.MyMid, &C.MyThreeQuarter,
                               &C.MyEnd,   &C.MyMaxAbs,  &C.L,     &C.MyArea};
    const double member[8] = {m.Start, m.Quarter, m.Mid, m.ThreeQuarter, m.End, m.MaxAbs, m.Length, m.Area};
    for (int k = 0; k < 8; ++k) {
        Kept[k] = *values[k];
        *values[k] = member[k];
    }
}

TCheckNorm::TMemberDiagramView::~TMemberDiagramView()
{
    if (!Active)
        return;
    double* const values[8] = {&Check.MyStart, &Check.MyQuarter, &Check.MyMid, &Check.MyThreeQuarter,
                               &Check.MyEnd,   &Check.MyMaxAbs,  &Check.L,     &Check.MyArea};
    for (int k = 0; k < 8; ++k)
        *values[k] = Kept[k];
    Check.MemberViewBarLength = 0;
}

int32_t TCheckNorm::MemberViewPosition() const
{
    if (!(MemberViewBarLength > 0) || !(MemberMy.Length > 0))
        return Position;
    const double at = MemberMy.Offset + MemberViewBarLength * (Position - 1) / (StationCount - 1);
    return std::clamp(static_cast<int32_t>(std::lround(1 + 10 * at / MemberMy.Length)), 1, StationCount);
}

void TCheckNorm::CheckAllPositions(const std::string& Caption)
{
    try {
        const std::vector<TBetweenStationPlace> places = PlacesBetweenStations();
        MemberMy = MemberMomentsOfWorkBlock(places);
        MemberMyTaken = true;
        for (int32_t P = 1; P <= StationCount; ++P)
            CheckOnePosition(P, Caption);
        for (const TBetweenStationPlace& place : places) {
            Between = true;
            BetweenAt = place.At;
            std::copy(std::begin(place.Force), std::end(place.Force), BetweenForce);
            try {
                CheckOnePosition(place.NearStation, Caption);
            } catch (...) {
                Between = false;
                throw;
            }
            Between = false;
        }
        MemberMyTaken = false;
    } catch (...) {
        Between = false;
        MemberMyTaken = false;
        ShowCheckMessage(MainWindowLink().GetMessageText(kTextBarFailed));
    }
}

void TCheckNorm::SetSection(const TFixedSectionRecord& Source, double BarLengthM)
{
    Section = Source;
    // The slot of the shared section object is never a reference in this image.
    std::fill(Section.Bytes.begin() + TFixedSectionRecord::kObjectSlot, Section.Bytes.end(), uint8_t{0});
    L = BarLengthM * 1000.0;
    HasSection = true;
}

void TCheckNorm::SetBucklingLengths(double NewLy, double NewLz)
{
    if (NewLy == Ly && NewLz == Lz)
        return;
    MarkModelChanged();
    const bool changedY = NewLy != Ly, changedZ = NewLz != Lz;
    Ly = NewLy;
    Lz = NewLz;
    BarTable[BarNo]->BucklingLengthY = Ly / 1000.0;
    BarTable[BarNo]->BucklingLengthZ = Lz / 1000.0;
    // Lengths the engineer set are his own: the design runs no longer compute them again.
    BarTable[BarNo]->LengthBasis = WithEnteredLengths(BarTable[BarNo]->LengthBasis, changedY, changedZ);
}

void TCheckNorm::SetLateralBucklingLength(double NewLg)
{
    MarkModelChanged();
    Lg = NewLg;
    BarTable[BarNo]->LateralLength = NewLg / 1000.0;
}

void TCheckNorm::SetRestraintSpacingPositive(double L1)
{
    L1Pos = L1;
    BarTable[BarNo]->LateralLengthPositive = L1 / 1000.0;
}

void TCheckNorm::SetRestraintSpacingNegative(double L1)
{
    L1Neg = L1;
    BarTable[BarNo]->LateralLengthNegative = L1 / 1000.0;
}

bool TCheckNorm::UpdateStationRatio(int Row, int32_t Station, double R)
{
    double* block = BarResultBlocks ? BarResultBlock(BarNo) : nullptr;
    if (!block || Station < 1 || Station > StationCount)
        return false;
    double& v = block[Row + Station];
    // A -1 or -2 shows where nothing else was found; any ratio then replaces it.
    if (v == 0 && R < 0)
        v = R;
    else
        v = std::max(R, v);
    return v == R;
}

bool TCheckNorm::UpdateStationSectionRatio(int32_t Station, double R)
{
    return UpdateStationRatio(kStationSectionRatioBase, Station, R);
}

bool TCheckNorm::UpdateStationStabilityRatio(int32_t Station, double R)
{
    return UpdateStationRatio(kStationStabilityRatioBase, Station, R);
}

void TCheckNorm::ClearStationRatios(int Row)
{
    double* block = BarResultBlocks ? BarResultBlock(BarNo) : nullptr;
    if (!block)
        return;
    std::fill(block + Row + 1, block + Row + 1 + StationCount, 0.0);
}

void TCheckNorm::ClearStationSectionRatios()
{
    ClearStationRatios(kStationSectionRatioBase);
}

void TCheckNorm::ClearStationStabilityRatios()
{
    ClearStationRatios(kStationStabilityRatioBase);
}

void TCheckNorm::PutStationValue(int32_t Base, double V) const
{
    if (Position < 1 || Position > StationCount || !BarResultBlocks)
        return;
    if (double* block = BarResultBlock(BarNo))
        block[Base + Position] = V;
}

double TCheckNorm::GetStationValue(int32_t Base) const
{
    if (Position < 1 || Position > StationCount || !BarResultBlocks)
        return 0;
    const double* block = BarResultBlock(BarNo);
    return block ? block[Base + Position] : 0;
}

void TCheckNorm::PrepareStabilityRecheck(int /*K*/) {}

void TCheckNorm::KeepStabilityForces(int K, const TStabilityForceStations& At)
{
    switch (K) {
    case 0:
        PutStationValue(At.BucklingYN, N);
        break;
    case 1:
        PutStationValue(At.BucklingZN, N);
        break;
    case 4:
        PutStationValue(At.BiaxialN, N), PutStationValue(At.BiaxialMy, My), PutStationValue(At.BiaxialMz, Mz);
        break;
    case 7:
        PutStationValue(At.LateralMy, My);
        break;
    default:
        break;
    }
}

void TCheckNorm::TakeBackStabilityForces(int K, const TStabilityForceStations& At)
{
    switch (K) {
    case 0:
        N = GetStationValue(At.BucklingYN);
        break;
    case 1:
        N = GetStationValue(At.BucklingZN);
        break;
    case 4:
        N = GetStationValue(At.BiaxialN), My = GetStationValue(At.BiaxialMy), Mz = GetStationValue(At.BiaxialMz);
        break;
    case 7:
        My = GetStationValue(At.LateralMy);
        break;
    default:
        break;
    }
}

void TCheckNorm::CheckBar()
{
    std::fill(GoverningRatio + FirstStabilityCheck, GoverningRatio + CheckCount, NotChecked);
}

void TCheckNorm::ResetForRecheck()
{
    ClearStationSectionRatios();
    ClearStationStabilityRatios();
    std::fill(std::begin(GoverningRatio), std::end(GoverningRatio), NotChecked);
}

bool TCheckNorm::TakeGoverning(int K)
{
    const double r = Ratio[K];
    double& gov = GoverningRatio[K];
    if (!(r == NotComputable || (r > gov && gov != NotComputable)))
        return false;
    gov = r;
    return true;
}

long double TCheckNorm::GoverningStabilityRatio(int K) const
{
    if (K < 0 || K >= StabilityCheckCount)
        return NoSuchCheck;
    const long double r = GoverningRatio[FirstStabilityCheck + K];
    return r >= 0 ? r + kStabilityIncrement[K] : r;
}

long double TCheckNorm::GoverningSectionRatio(int K) const
{
    if (K < 0 || K >= SectionCheckCount)
        return NoSuchCheck;
    const long double r = GoverningRatio[K];
    return r >= 0 ? r + kSectionIncrement[K] : r;
}

std::string TCheckNorm::PositionCaption(int32_t P, const std::string& CheckName) const
{
    return PlaceCaption(P, (P - 1) * L / (StationCount - 1), CheckName);
}

std::string TCheckNorm::PlaceCaption(int32_t P, double Place, const std::string& CheckName) const
{
    IMainWindowLink& link = MainWindowLink();
    const std::string named = FormatWithName(link.GetMessageText(kTextCheckName), CheckName);
    if (P == 0) {
        std::string caption = named;
        if (!caption.empty())
            caption[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(caption[0])));
        return caption;
    }
    const TBarRecord& bar = *BarTable[BarNo];
    const double station = (P - 1) * L / (StationCount - 1);
    const bool atStation = std::fabs(Place - station) <= kSamePlace * std::max(L, 1.0);
    std::string caption;
    if (atStation && (P == 1 || P == StationCount)) {
        caption = link.GetMessageText(kTextAtNode) + std::to_string(P == 1 ? bar.StartNode : bar.EndNode);
    } else {
        // Positions past mid-span are measured from the end node; a place between two stations from the
        // node its station is measured from.
        const bool fromStart = P <= 5;
        const double distance = fromStart ? Place : L - Place;
        caption = link.GetMessageText(kTextAtDistance) + FormatQuantity(kSectionSize, distance) +
                  UnitTable[kSectionSize - kFirstQuantityCode].Label + link.GetMessageText(kTextFromNode) +
                  std::to_string(fromStart ? bar.StartNode : bar.EndNode);
    }
    return caption + "  " + named;
}

double TCheckNorm::GoverningPlace(int Check, int32_t P) const
{
    const double station = (P - 1) * L / (StationCount - 1);
    if (P < 1 || P > StationCount || Check < 0 || Check >= CheckCount)
        return station;
    // A place counts for its nearer station: one that does not lies with another record.
    const auto atP = [&](double place) {
        return place >= 0 && std::fabs(place - station) <= (L / (StationCount - 1)) / 2 * (1 + kSamePlace);
    };
    if (atP(GoverningCasePlace[Check]))
        return GoverningCasePlace[Check];
    // A stability re-check of the stations takes the forces kept at each station, and a record it moved to
    // another station read those.
    if (Check >= FirstStabilityCheck && atP(StabilityDetailPlace[Check - FirstStabilityCheck][P]))
        return StabilityDetailPlace[Check - FirstStabilityCheck][P];
    return station;
}

std::string TCheckNorm::GoverningPositionCaption(int Check, int32_t P) const
{
    const std::string& name = Check >= 0 && Check < CheckCount ? GoverningCaption[Check] : std::string();
    if (P < 1 || P > StationCount)
        return PositionCaption(P, name);
    return PlaceCaption(P, GoverningPlace(Check, P), name);
}

TCheckNorm* FindBarCheck(int32_t Bar)
{
    for (const auto& check : BarCheckList)
        if (check->BarNo == Bar)
            return check.get();
    return nullptr;
}

void RemoveBarCheck(int32_t Bar)
{
    auto it = std::find_if(BarCheckList.begin(), BarCheckList.end(),
                           [Bar](const std::unique_ptr<TCheckNorm>& c) { return c->BarNo == Bar; });
    if (it != BarCheckList.end())
        BarCheckList.erase(it);
}

void ComputeGoverningRatios(double& SectionMax, double& StabilityMax, bool Mode, TCheckNorm& Check)
{
    SectionMax = 0;
    StabilityMax = 0;
    bool sectionFailed = false, stabilityFailed = false;
    for (int32_t P = 1; P <= StationCount; ++P) {
        const std::unique_ptr<TCheckDetail> detail = Check.NewDetail();
        double s = 0;
        double t = 0;
        Check.CheckPosition(P, s, *detail, Mode ? 1 : 0, t);
        SectionMax = std::max(s, SectionMax);
        StabilityMax = std::max(t, StabilityMax);
        sectionFailed = sectionFailed || s == NotComputable;
        stabilityFailed = stabilityFailed || t == NotComputable;
    }
    // A position that could not be checked leaves the bar unproven, whatever the others gave.
    if (sectionFailed)
        SectionMax = NotComputable;
    if (stabilityFailed)
        StabilityMax = NotComputable;
}

void ShowCheckMessage(const std::string& Text)
{
    ShowMessage(Text);
}

namespace {
constexpr int kTextUnknownSteelGrade = 28950;
std::set<std::string>& ToldSteelGrades()
{
    static std::set<std::string> told;
    return told;
}
} // namespace

void NoticeUnknownSteelGrade(const std::string& GradeName)
{
    if (!ToldSteelGrades().insert(GradeName).second)
        return;
    ShowCheckMessage(MainWindowLink().GetMessageText(kTextUnknownSteelGrade) + " " + GradeName);
}

void ResetSteelGradeNotices()
{
    ToldSteelGrades().clear();
}

std::string BucklingLengthSourceText(int32_t Bar)
{
    int number = 32503; // as entered
    if (Bar >= 1 && Bar <= BarCount && BarTable[Bar]) {
        const int32_t basis = BarTable[Bar]->LengthBasis;
        if (basis & ComputedInPlaneLength)
            number = (basis & ComputedBracedLength) ? 32502 : 32501;
    }
    return GetLanguageText(0, number, CurrentLanguage);
}

} // namespace veltrik
