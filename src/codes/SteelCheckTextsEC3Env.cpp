#include "codes/SteelCheckTextsEC3Env.h"

#include <cmath>

#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "codes/LocalAxisNames.h"
#include "codes/SteelResultBlock.h"
#include "model/BarGeometry.h"
#include "model/StructureTables.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"

namespace veltrik {

TSteelCheckTextState SteelCheckTexts;

namespace {

// "Combination : %s", the line that names the combination a check read.
constexpr int kCombinationText = 255;
constexpr QuantityCode kForce = 10011, kMoment = 10013, kArea = 10021, kModulus = 10033, kSize = 10030, kNumber = 10000,
                       kDistance = 10001;

std::string Label(QuantityCode code)
{
    return UnitTable[code - kFirstQuantityCode].Label;
}
std::string Force(double n)
{
    return FormatQuantityShort(kForce, std::fabs(n) / 1000) + " " + Label(kForce);
}
std::string Moment(double m)
{
    return FormatQuantityShort(kMoment, std::fabs(m) / 1e6) + " " + Label(kMoment);
}
std::string Area(double a)
{
    return FormatQuantityShort(kArea, std::fabs(a)) + " " + Label(kArea);
}
std::string Modulus(double w)
{
    return FormatQuantityShort(kModulus, std::fabs(w)) + " " + Label(kModulus);
}
std::string Size(double s)
{
    return FormatQuantityShort(kSize, s) + " " + Label(kSize);
}
std::string Number(double x)
{
    return FormatQuantityShort(kNumber, x);
}

std::string& Line(int i)
{
    return SteelCheckTexts.CheckDetailLines[i];
}

std::string ModulusLabel(int cls, const std::string& axis)
{
    if (cls == 4)
        return "Weff" + axis + " =";
    return (cls == 3 ? "Wel" : "Wpl") + axis + " = ";
}
std::string ResistanceLabel(int cls, const std::string& axis)
{
    return (cls == 4 ? "Mc" : cls == 3 ? "Mel" : "Mpl") + axis + ".rd = ";
}

// The section group k (1..11) of a block: ratio, station, combination, class.
struct TGroupHead {
    double Ratio;
    int32_t Station, Combination, Class;
};
TGroupHead HeadOf(const TSteelResultBlock& b, int k)
{
    const auto h = [](const auto& g, int32_t cls) { return TGroupHead{g.Ratio, g.Station, g.Combination, cls}; };
    switch (k) {
    case 1:
        return h(b.TensionGroup, b.TensionGroup.Class);
    case 2:
        return h(b.CompressionGroup, b.CompressionGroup.Class);
    case 3:
        return h(b.BendingYGroup, b.BendingYGroup.Class);
    case 4:
        return h(b.BendingZGroup, b.BendingZGroup.Class);
    case 5:
        return h(b.ShearZGroup, b.ShearZGroup.Class);
    case 6:
        return h(b.ShearYGroup, b.ShearYGroup.Class);
    case 7:
        return h(b.BendingShearYGroup, b.BendingShearYGroup.Class);
    case 8:
        return h(b.BendingShearZGroup, b.BendingShearZGroup.Class);
    case 9:
        return h(b.AxialBendingGroup, b.AxialBendingGroup.ClassY);
    case 10:
        return h(b.AxialBendingShearGroup, b.AxialBendingShearGroup.Class);
    default:
        return h(b.TorsionGroup, 0);
    }
}

const TSteelResultBlock& BlockOf(int32_t Bar)
{
    // Callers only ask for bars the engine checked.
    return *(*SteelDesign.SteelResultTable)[Bar];
}

} // namespace

void BuildSteelPositionLine(int32_t Bar, int32_t Station, double Place)
{
    const TBarRecord& bar = *BarTable[Bar];
    if (Place >= 0) {
        // A place between two stations, whose forces the note shows, by its own distance.
        Line(1) = GetIndexedText(459, 2) + " " + std::to_string(bar.StartNode) + " : " +
                  FormatQuantityShort(kDistance, Place / 1000) + " " + Label(kDistance);
        return;
    }
    if (Station == 1)
        Line(1) = GetIndexedText(459, 1) + " " + std::to_string(bar.StartNode);
    else if (Station == 11)
        Line(1) = GetIndexedText(459, 1) + " " + std::to_string(bar.EndNode);
    else
        Line(1) = GetIndexedText(459, 2) + " " + std::to_string(bar.StartNode) + " : " +
                  FormatQuantityShort(kDistance, (Station - 1) * BarLength(Bar) / 10) + " " + Label(kDistance);
}

void BuildSteelCombinationLine(int32_t Combination)
{
    // The combination whose forces the check read, by its name in the combination list, so that the
    // engineer can find the same forces in that combination's diagrams.
    const bool listed = CurrentCombinaties && Combination >= 1 && Combination <= CurrentCombinaties->Count();
    const TCombinatie* c = listed ? CurrentCombinaties->GetCombination(Combination) : nullptr;
    Line(2) = FormatOneString(GetLanguageText(0, kCombinationText, CurrentLanguage), c ? c->Name : std::string());
}

void BuildSectionClassLine(int32_t SectionClass)
{
    Line(4) = GetIndexedText(459, 4) + " " + std::to_string(SectionClass);
}

void BuildSteelSectionDetailText(int32_t Bar)
{
    for (auto& l : SteelCheckTexts.CheckDetailLines)
        l.clear();
    const int k = SteelCheckTexts.CheckDetailKind;
    if (k < 1 || k > 11)
        return;
    const TSteelResultBlock& b = BlockOf(Bar);
    const TGroupHead head = HeadOf(b, k);
    const std::string x = LocalAxisName(0), y = LocalAxisName(1), z = LocalAxisName(2);
    if (head.Ratio <= 0.0001) {
        static const struct {
            int index;
            int axis; // 0 none, 1 y, 2 z
        } empty[12] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 2},  {5, 2},
                       {6, 1}, {7, 2}, {8, 1}, {0, 0}, {11, 0}, {26, 0}};
        if (k == 9)
            return;
        const std::string text = GetIndexedText(460, empty[k].index);
        Line(1) = empty[k].axis == 0 ? text : FormatOneString(text, empty[k].axis == 1 ? y : z);
        return;
    }
    BuildSteelPositionLine(Bar, head.Station, SteelCheckPlace(Bar, k - 1));
    BuildSteelCombinationLine(head.Combination);
    switch (k) {
    case 1: {
        const auto& g = b.TensionGroup;
        Line(3) = "N = " + Force(g.Value[1]);
        Line(4) = "A = " + Area(g.Value[0]);
        Line(5) = "Npl.Rd = " + Force(g.Value[2]);
        break;
    }
    case 2: {
        const auto& g = b.CompressionGroup;
        Line(3) = "N = " + Force(g.Value[1]);
        BuildSectionClassLine(g.Class);
        Line(5) = (g.Class == 4 ? "Aeffc = " : "A = ") + Area(g.Value[0]);
        Line(6) = (g.Class == 4 ? "No.Rd = " : "Npl.Rd = ") + Force(g.Value[2]);
        break;
    }
    case 3:
    case 4: {
        const auto& g = k == 3 ? b.BendingYGroup : b.BendingZGroup;
        const std::string& a = k == 3 ? y : z;
        Line(3) = "M" + a + " = " + Moment(g.Value[1]);
        BuildSectionClassLine(g.Class);
        Line(5) = (g.Class == 4 ? "Weff" : g.Class == 3 ? "Wel" : "Wpl") + a + " = " + Modulus(g.Value[0]);
        Line(6) = (g.Class == 4 ? "Mc" : g.Class == 3 ? "Mel" : "Mpl") + a + ".Rd = " + Moment(g.Value[2]);
        break;
    }
    case 5:
    case 6: {
        const auto& g = k == 5 ? b.ShearZGroup : b.ShearYGroup;
        const std::string& a = k == 5 ? z : y;
        Line(3) = "V" + a + " = " + Force(g.Value[1]);
        Line(4) = "Av" + a + " = " + Area(g.Value[0]);
        Line(5) = "V" + a + ".Rd = " + Force(g.Value[2]);
        break;
    }
    case 7:
    case 8: {
        const auto& g = k == 7 ? b.BendingShearYGroup : b.BendingShearZGroup;
        const std::string& v = k == 7 ? z : y; // axis of the shear force
        const std::string& m = k == 7 ? y : z; // axis of the moment
        Line(3) = "V" + v + " = " + Force(g.V) + ", M" + m + " = " + Moment(g.M);
        Line(4) = "Av" + v + " = " + Area(g.Av) + ", Wpl" + m + " = " + Modulus(g.Wpl) + ", ro = " + Number(g.Rho);
        Line(5) = "V" + v + ".Rd = " + Force(g.VplRd) + ", Mv" + m + ".Rd = " + Moment(g.MVRd);
        break;
    }
    case 9: {
        const auto& g = b.AxialBendingGroup;
        const bool compressed = g.N > 0;
        const bool shifted = std::max(g.ClassY, g.ClassZ) == 4 && compressed;
        Line(3) = "N = " + Force(g.N) + " (" + GetIndexedText(460, compressed ? 9 : 10) + "), M" + y + " = " +
                  Moment(g.My) + (shifted ? ", eN" + y + " = " + Size(g.ENy) : "");
        Line(4) = FormatOneString(GetIndexedText(459, 6), UpperCase(y)) + " " + std::to_string(g.ClassY);
        Line(5) = (shifted ? "Aeff = " : "A = ") + Area(g.Area) + ", " + ModulusLabel(g.ClassY, y) + Modulus(g.Wy);
        Line(6) =
            (shifted ? "Nc.Rd = " : "Npl.Rd = ") + Force(g.NRd) + ", " + ResistanceLabel(g.ClassY, y) + Moment(g.MyRd);
        break;
    }
    case 10: {
        const auto& g = b.AxialBendingShearGroup;
        const bool shifted = g.Class == 4 && g.N > 0;
        Line(3) = "N = " + Force(g.N) + " (" + GetIndexedText(460, g.N > 0 ? 9 : 10) + "), V" + z + " = " +
                  Force(g.Vz) + ", M" + y + " = " + Moment(g.My) + (shifted ? ", eN" + y + " = " + Size(g.ENy) : "");
        BuildSectionClassLine(g.Class);
        Line(4) += " " + GetIndexedText(459, 5);
        Line(5) = (shifted ? "Aeff = " : "A = ") + Area(g.Area) + ", Av" + z + " = " + Area(g.Avz);
        Line(6) = "Wpl" + y + " = " + Modulus(g.WplY) + ", ro" + z + " = " + Number(g.RhoZ);
        Line(7) = (shifted ? "Nc.Rd = " : "Npl.Rd = ") + Force(g.NRd) + ", V" + z + ".Rd = " + Force(g.VplzRd);
        Line(8) = "Mv" + z + ".rd = " + Moment(g.MVzRd);
        break;
    }
    default: {
        const auto& g = b.TorsionGroup;
        Line(3) = "Wwr = " + Modulus(g.Wt);
        Line(4) = "M" + x + " = " + Moment(g.Mt);
        Line(5) = "M" + x + ".rd = " + Moment(g.MtRd);
        break;
    }
    }
}

void BuildSteelSectionRatioTexts(int32_t Bar)
{
    const TSteelResultBlock& b = BlockOf(Bar);
    int32_t governing = 1;
    double largest = HeadOf(b, 1).Ratio;
    for (int k = 1; k <= 11; ++k) {
        const double r = HeadOf(b, k).Ratio;
        SteelCheckTexts.CheckRatioLines[k] = Number(r * 100) + " %";
        if (r > largest) {
            largest = r;
            governing = k;
        }
    }
    SteelCheckTexts.GoverningCheckKind = governing;
    SteelCheckTexts.CheckDetailKind = governing;
}

namespace {

// The stability group k (1..5): ratio, station, combination, class.
TGroupHead StabilityHeadOf(const TSteelResultBlock& b, int k)
{
    switch (k) {
    case 1: return {b.BucklingYGroup.Ratio, b.BucklingYGroup.Station, b.BucklingYGroup.Combination, b.BucklingYGroup.Class};
    case 2: return {b.BucklingZGroup.Ratio, b.BucklingZGroup.Station, b.BucklingZGroup.Combination, b.BucklingZGroup.Class};
    case 3: {
        const auto& g = b.LateralTorsionalGroup;
        return {g.Ratio, g.Station, g.Combination, g.ClassY};
    }
    case 4: {
        const auto& g = b.BucklingInteractionGroup;
        return {g.Ratio, g.Station, g.Combination, g.ClassY};
    }
    default: {
        const auto& g = b.LtbInteractionGroup;
        return {g.Ratio, g.Station, g.Combination, g.ClassY};
    }
    }
}

// A check the engine could not compute stores a ratio below this.
constexpr double kNoResult = -0.9;
// The largest ratio of a stability group that counts as no case: a group the engine filled holds a ratio
// above 0 however small the force (a compression of a few kN against a buckling resistance of a thousand
// is a compression all the same, and its note gives its figures), and that of a section group.
constexpr double kNoStabilityCase = 0.0;
constexpr double kNoSectionCase = 0.0001;
// "No lateral-torsional buckling with axial force": the heading of the interaction of lateral-torsional
// buckling (kind 5) without a case; lateral-torsional buckling itself (kind 3) may govern the member then.
constexpr int kNoLtbWithAxialForce = 32600;

// Why lateral-torsional buckling (Kind 3) or lateral-torsional buckling with axial force (Kind 5) found no
// case, from what the other groups of the block show. The check alone is made wherever λ̄LT > 0.4 and
// reads M_y; the one with axial force only where, besides, the member is compressed and bent or bent about
// both axes, as the interaction of flexural buckling (Kind 4) is. Only where those cases were met is the
// slenderness the reason.
std::string NoLateralBucklingReason(const TSteelResultBlock& b, int Kind)
{
    if (Kind == 3) {
        if (b.BendingYGroup.Ratio <= kNoSectionCase)
            return FormatOneString(GetIndexedText(460, 3), LocalAxisName(1));
        return "lambdaLTS <= 0.40";
    }
    if (b.BucklingInteractionGroup.Ratio > kNoStabilityCase)
        return "lambdaLTS <= 0.40";
    const bool compressed = b.BucklingYGroup.Ratio > kNoStabilityCase || b.BucklingZGroup.Ratio > kNoStabilityCase;
    return compressed ? GetIndexedText(461, 7) : GetIndexedText(460, 2);
}

// Lines 3 to 5 of the two interaction checks: forces with their sense, the classes, areas and moduli.
void InteractionForceLines(const TSteelInteractionValues& v, int32_t ClassY, int32_t ClassZ, bool& Shifted)
{
    const std::string y = LocalAxisName(1), z = LocalAxisName(2);
    const bool compressed = v.N > 0;
    Shifted = std::max(ClassY, ClassZ) == 4 && compressed;
    Line(3) = "N = " + Force(v.N) + " (" + GetIndexedText(460, compressed ? 9 : 10) + "), M" + y + " = " + Moment(v.My) +
              ", M" + z + " = " + Moment(v.Mz) +
              (Shifted ? ", eN" + y + " = " + Size(v.ENy) + ", eN" + z + " = " + Size(v.ENz) : "");
    Line(4) = FormatOneString(GetIndexedText(459, 6), UpperCase(y)) + " " + std::to_string(ClassY) + ", " +
              FormatOneString(GetIndexedText(459, 7), UpperCase(z)) + " " + std::to_string(ClassZ);
    Line(5) = (Shifted ? "Aeff = " : "A = ") + Area(v.Aeff) + ", " + ModulusLabel(ClassY, y) + Modulus(v.Wy) + ", " +
              ModulusLabel(ClassZ, z) + Modulus(v.Wz);
}

// The axial resistance the interaction divides by, chi A f_y / gamma_M1 (with A_eff in class 4): the
// smaller of both axes in the flexural interaction ("Nb.Rd"), the one about z with lateral-torsional
// buckling ("Nb.z.Rd").
std::string InteractionResistanceLine(const TSteelInteractionValues& v, int32_t ClassY, int32_t ClassZ,
                                      const std::string& NbLabel = "Nb.Rd")
{
    return NbLabel + " = " + Force(v.NbMinRd) + ", " + ResistanceLabel(ClassY, LocalAxisName(1)) + Moment(v.MyRd) +
           ", " + ResistanceLabel(ClassZ, LocalAxisName(2)) + Moment(v.MzRd);
}

} // namespace

void BuildSteelStabilityDetailText(int32_t Bar)
{
    for (auto& l : SteelCheckTexts.CheckDetailLines)
        l.clear();
    if (SteelCheckTexts.CheckRatiosStale)
        return;
    const int k = SteelCheckTexts.CheckDetailKind;
    if (k < 1 || k > 5)
        return;
    const TSteelResultBlock& b = BlockOf(Bar);
    const TGroupHead head = StabilityHeadOf(b, k);
    static const double threshold[6] = {0, kNoStabilityCase, kNoStabilityCase, 0.00001, kNoStabilityCase,
                                        kNoStabilityCase};
    static const int emptyText[6] = {0, 2, 2, 23, 27, 0};
    if (head.Ratio <= threshold[k]) {
        if (head.Ratio < kNoResult) {
            Line(1) = GetIndexedText(460, 30);
            return;
        }
        Line(1) = k == 5 ? GetLanguageText(0, kNoLtbWithAxialForce, CurrentLanguage) : GetIndexedText(460, emptyText[k]);
        if (k == 3 || k == 5)
            Line(2) = NoLateralBucklingReason(b, k);
        return;
    }
    BuildSteelPositionLine(Bar, head.Station, SteelCheckPlace(Bar, 10 + k));
    BuildSteelCombinationLine(head.Combination);
    const std::string y = LocalAxisName(1), z = LocalAxisName(2), Y = UpperCase(y), Z = UpperCase(z);
    switch (k) {
    case 1:
    case 2: {
        const auto& g = k == 1 ? b.BucklingYGroup : b.BucklingZGroup;
        Line(3) = "N = " + Force(g.N);
        BuildSectionClassLine(g.Class);
        Line(5) = (g.Class == 4 ? "Aeffc = " : "A = ") + Area(g.Aeff);
        Line(6) = "alfa = " + Number(g.Alpha) + ", lambdaS = " + Number(g.LambdaRel) + ", chi = " + Number(g.Chi);
        Line(7) = "Nb.Rd = " + Force(g.NbRd);
        break;
    }
    case 3: {
        const auto& g = b.LateralTorsionalGroup;
        Line(3) = "M" + y + " = " + Moment(g.My);
        BuildSectionClassLine(g.ClassY);
        Line(5) = (g.ClassY == 4 ? "Weff" : g.ClassY == 3 ? "Wel" : "Wpl") + y + " = " + Modulus(g.BetaWWplY);
        Line(6) = "C1 = " + Number(g.C1) + ", Mcr = " + Moment(g.Mcr);
        Line(7) =
            "lambdaLTS = " + Number(g.LambdaLT) + ", alphaLT = " + Number(g.AlphaLT) + ", chiLt = " + Number(g.ChiLT);
        Line(8) = "Mb.Rd = " + Moment(g.MbRd);
        break;
    }
    case 4: {
        const auto& g = b.BucklingInteractionGroup;
        const TSteelInteractionValues& v = g.Values;
        bool shifted = false;
        InteractionForceLines(v, g.ClassY, g.ClassZ, shifted);
        Line(6) = "alfa" + Y + " = " + Number(v.AlphaY) + ", alfa" + Z + " = " + Number(v.AlphaZ) + ", lambdaS" + Y +
                  " = " + Number(v.LambdaRelY) + ", lambdaS" + Z + " = " + Number(v.LambdaRelZ) + ", chi" + Y + " = " +
                  Number(v.ChiY) + ", chi" + Z + " = " + Number(v.ChiZ);
        Line(7) = "mu" + y + " = " + Number(v.MuY) + ", k" + y + " = " + Number(v.KY) + ", mu" + z + " = " +
                  Number(v.MuZ) + ", k" + z + " = " + Number(v.KZ);
        Line(8) = InteractionResistanceLine(v, g.ClassY, g.ClassZ);
        break;
    }
    default: {
        const auto& g = b.LtbInteractionGroup;
        const TSteelInteractionValues& v = g.Values;
        bool shifted = false;
        InteractionForceLines(v, g.ClassY, g.ClassZ, shifted);
        Line(6) = "C1 = " + Number(g.C1) + ", Mcr = " + Moment(g.Mcr) + ", lambdaLTS = " + Number(g.LambdaLT) +
                  ", alphaLT = " + Number(g.AlphaLT);
        Line(7) = "alfa" + Y + " = " + Number(v.AlphaY) + ", alfa" + Z + " = " + Number(v.AlphaZ) + ", lambdaS" + Y +
                  " = " + Number(v.LambdaRelY) + ", lambdaS" + Z + " = " + Number(v.LambdaRelZ) + ", chiLT = " +
                  Number(g.ChiLT) + ", chi" + Z + " = " + Number(v.ChiZ);
        Line(8) = "kLT = " + Number(g.KLT) + ", mu" + z + " = " + Number(v.MuZ) + ", k" + z + " = " + Number(v.KZ);
        Line(9) = InteractionResistanceLine(v, g.ClassY, g.ClassZ, "Nb." + z + ".Rd");
        break;
    }
    }
}

void BuildSteelStabilityRatioTexts(int32_t Bar)
{
    if (SteelCheckTexts.CheckRatiosStale) {
        for (int k = 1; k <= 5; ++k)
            SteelCheckTexts.CheckRatioLines[k] = "? %";
        SteelCheckTexts.CheckDetailKind = 0;
        SteelCheckTexts.GoverningCheckKind = 0;
        return;
    }
    const TSteelResultBlock& b = BlockOf(Bar);
    int32_t governing = 1;
    double largest = StabilityHeadOf(b, 1).Ratio;
    for (int k = 1; k <= 5; ++k) {
        const double r = StabilityHeadOf(b, k).Ratio;
        SteelCheckTexts.CheckRatioLines[k] = r < kNoResult ? "?? %" : Number(r * 100) + " %";
        if (r > largest) {
            largest = r;
            governing = k;
        }
    }
    SteelCheckTexts.GoverningCheckKind = governing;
    SteelCheckTexts.CheckDetailKind = governing;
}

} // namespace veltrik
