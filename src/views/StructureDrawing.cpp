#include "views/StructureDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenGrenstoestanden.h"
#include "base/DrawingDevice.h"
#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "files/Preferences.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/MemberLength.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/ShownResults.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/TInstellingen.h"
#include "model/TRaster.h"
#include "project/TGeometryCollection.h"
#include "project/TStructureW.h"
#include "report/TScreensettings.h"
#include "views/BarSolid.h"
#include "views/DiaphragmDrawing.h"
#include "views/LoadPictures.h"
#include "views/ProgramWindows.h"
#include "views/ResultDiagrams.h"
#include "views/SectionSketches.h"
#include "views/StructureLegends.h"
#include "views/SupportSymbols.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"

namespace veltrik {

std::function<bool(uint32_t Reference, std::string& Name)> JointNameLookup;

namespace {

constexpr int kLengthQuantity = 10001;

// Set during a redraw whose picture is copied inverted onto a black background.
bool PassInverted = false;

TPoint ScreenOf(int View, int32_t Node)
{
    const TNodeRecord* n = NodeTable[Node];
    return {n->ScreenPoint[View - 1][0], n->ScreenPoint[View - 1][1]};
}

TVector3 PointOf(int32_t Node)
{
    const TNodeRecord* n = NodeTable[Node];
    return {n->X, n->Y, n->Z};
}

double BarLength(int32_t Bar)
{
    const TBarRecord* b = BarTable[Bar];
    return Distance3D(PointOf(b->StartNode), PointOf(b->EndNode));
}

bool BlackBackground(int View) { return Instellingen && Instellingen->GetBlackBackground(View) != 0; }

// Asks for the cache lines of bytes From..To of a record ahead of their use.
void PrefetchRecord(const void* Record, size_t From, size_t To)
{
    const char* p = static_cast<const char*>(Record);
    for (size_t at = From; at < To + 64; at += 64)
        __builtin_prefetch(p + (at < To ? at : To));
}

// Node View is seen from behind the eye of a perspective view.
bool NodeHidden(int View, int32_t Node) { return BehindEye(View, NodeTable[Node]->ViewDepth[View - 1]); }

std::string SectionName(const TBarRecord& b)
{
    const auto& bytes = b.Section.Bytes;
    return byteimage::GetShortString(bytes, TFixedSectionRecord::kName, TFixedSectionRecord::kNameLength);
}

std::string SectionLabel(const TBarRecord& b)
{
    return SectionDisplayName(b.Section, "-").substr(0, 31);
}

std::string MaterialName(const TBarRecord& b)
{
    return byteimage::ShortStringText(b.Section.Bytes.data() + TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kName,
                                      TFixedMaterialRecord::kNameLength);
}

std::string SteelGradeName(const TBarRecord& b)
{
    const int16_t g = byteimage::Get<int16_t>(b.Section.Bytes, TFixedSectionRecord::kSteelGrade);
    if (g < 1 || g > SteelGradeCount)
        return {};
    return byteimage::ShortStringText(SteelGradeTable[g - 1].Name, 10);
}

void Append(std::string& line, const std::string& item)
{
    if (!line.empty())
        line += " - ";
    line += item;
}

// The length of length field Direction of a bar, a negative value -f being f times the member length.
double ShownLength(int32_t Bar, int Direction)
{
    const TBarRecord* b = BarTable[Bar];
    double l = 0;
    switch (Direction) {
    case 1:
        l = b->BucklingLengthY;
        break;
    case 2:
        l = b->BucklingLengthZ;
        break;
    case 3:
        l = b->LateralLengthPositive;
        break;
    default:
        l = b->LateralLengthNegative;
        break;
    }
    return l < 0 ? -l * MemberLength(Bar, Direction, -1) : l;
}

// Whether any option of a bar label is on in View.
bool AnyBarLabel(int View)
{
    for (int o : {doBarNumbers, doSectionNames, doMaterial, doSteelGrade, doLengths, doBucklingInPlane,
                  doBucklingOutOfPlane, doLateralRestraints})
        if (ModelViewState.DisplayOptions[3 * o + View - 1])
            return true;
    return false;
}

} // namespace

bool DisplayOptionOn(int Option, int View)
{
    if (Option < 0 || Option > 12 || View < 1 || View > 3)
        return false;
    return ModelViewState.DisplayOptions[3 * Option + View - 1] != 0;
}

TBarsAtNodes::TBarsAtNodes() : FBars(static_cast<size_t>(NodeCount) + 1)
{
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord* bar = BarTable[b];
        for (int32_t n : {bar->StartNode, bar->EndNode})
            if (n >= 1 && n <= NodeCount)
                FBars[static_cast<size_t>(n)].push_back(b);
    }
}

const std::vector<int32_t>& TBarsAtNodes::At(int32_t Node) const
{
    static const std::vector<int32_t> none;
    if (Node < 1 || static_cast<size_t>(Node) >= FBars.size())
        return none;
    return FBars[static_cast<size_t>(Node)];
}

void BuildBarLabels(int View, int32_t Bar, std::string& Line1, std::string& Line2)
{
    Line1.clear();
    Line2.clear();
    const TBarRecord& b = *BarTable[Bar];
    if (DisplayOptionOn(doBarNumbers, View))
        Append(Line1, std::to_string(Bar));
    if (DisplayOptionOn(doSectionNames, View))
        Append(Line1, SectionLabel(b));
    if (DisplayOptionOn(doMaterial, View))
        Append(Line1, MaterialName(b));
    if (DisplayOptionOn(doSteelGrade, View))
        Append(Line1, SteelGradeName(b));

    const bool inPlane = DisplayOptionOn(doBucklingInPlane, View);
    const bool outOfPlane = DisplayOptionOn(doBucklingOutOfPlane, View);
    const bool lateral = DisplayOptionOn(doLateralRestraints, View);
    if (DisplayOptionOn(doLengths, View))
        Line2 += FormatQuantityShort(kLengthQuantity, BarLength(Bar));
    if (inPlane || outOfPlane || lateral)
        Line2 += " (";
    if (inPlane)
        Line2 += FormatQuantityShort(kLengthQuantity, ShownLength(Bar, 1));
    if (outOfPlane) {
        if (inPlane)
            Line2 += " - ";
        Line2 += FormatQuantityShort(kLengthQuantity, ShownLength(Bar, 2));
    }
    if (lateral) {
        if (inPlane || outOfPlane)
            Line2 += " - ";
        Line2 += FormatQuantityShort(kLengthQuantity, ShownLength(Bar, 3)) + " & " +
                 FormatQuantityShort(kLengthQuantity, ShownLength(Bar, 4));
    }
    if (inPlane || outOfPlane || lateral)
        Line2 += ")";
}

namespace {

// Set during a structure pass when some bar end refers to a joint: the bars at each node.
const TBarsAtNodes* PassBarsAtNodes = nullptr;
bool PassHasNoJoints = false;

// Whether any bar end refers to a joint: when none does, the label scan is skipped.
bool AnyJointReference()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->StartConnection != 0 || BarTable[b]->EndConnection != 0)
            return true;
    return false;
}

// The names of the joints at the bar ends of a node, each once, in the order met (start ends first, then
// end ends). A reference whose name cannot be read is cleared, never left dangling.
std::vector<std::string> JointNames(int32_t Node, const TBarsAtNodes& index)
{
    std::vector<std::string> names;
    auto add = [&](uint32_t& ref) {
        std::string name;
        if (JointNameLookup && JointNameLookup(ref, name)) {
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
        } else {
            ref = 0;
        }
    };
    for (const bool atStart : {true, false})
        for (int32_t b : index.At(Node)) {
            TBarRecord* bar = BarTable[b];
            if (atStart && bar->StartNode == Node && bar->StartConnection != 0) {
                uint32_t ref = bar->StartConnection;
                add(ref);
                bar->StartConnection = ref;
            } else if (!atStart && bar->EndNode == Node && bar->EndConnection != 0) {
                uint32_t ref = bar->EndConnection;
                add(ref);
                bar->EndConnection = ref;
            }
        }
    return names;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string s;
    for (const std::string& n : names) {
        if (!s.empty())
            s += "/";
        s += n;
    }
    return s;
}

} // namespace

std::string NodeLabel(int View, int32_t Node, bool& Centred)
{
    Centred = false;
    const bool numbers = DisplayOptionOn(doNodeNumbers, View);
    const bool names = Instellingen && Instellingen->GetNodeNamesShown(View) != 0;
    if (!numbers && !names)
        return {};
    std::vector<std::string> joints;
    if (names && !PassHasNoJoints) {
        if (PassBarsAtNodes)
            joints = JointNames(Node, *PassBarsAtNodes);
        else if (AnyJointReference())
            joints = JointNames(Node, TBarsAtNodes());
    }
    if (numbers) {
        std::string label = std::to_string(Node);
        if (!joints.empty())
            label += "-" + Joined(joints);
        return label;
    }
    Centred = true;
    return Joined(joints);
}

void DrawNodeSelected(int View, int32_t Node)
{
    if (DisplayOptionOn(doSupports, View))
        DrawNodeSupport(View, Node);
    const TPoint P = ScreenOf(View, Node);
    DevFillRect({P.X - 2, P.Y - 2, P.X + 3, P.Y + 3}, clBlack);
}

void DrawHiddenNode(int View, int32_t Node)
{
    const TPoint P = ScreenOf(View, Node);
    DevFrameRect({P.X - 1, P.Y - 1, P.X + 2, P.Y + 2});
}

void DrawNode(int View, int32_t Node)
{
    if (NodeHidden(View, Node))
        return;
    const TNodeRecord* n = NodeTable[Node];
    const TPoint P = ScreenOf(View, Node);
    if (DisplayOptionOn(doSupports, View))
        DrawNodeSupport(View, Node);
    bool centred = false;
    const std::string label = NodeLabel(View, Node, centred);
    if (!label.empty()) {
        if (centred)
            DrawTextCentred(false, P.X, P.Y - 2, label, false);
        else
            DrawTextRight(false, P.X - 3, P.Y - 2, label, false);
    }
    if (n->Selected[View - 1]) {
        DrawNodeSelected(View, Node);
        return;
    }
    if (n->NodeType != 0 && DisplayOptionOn(doHinges, View))
        return;
    if (Instellingen && !Instellingen->ShowNodes)
        return;
    DevFillRect({P.X - 1, P.Y - 1, P.X + 2, P.Y + 2}, clBlack);
}

void DrawBarLine(int View, int32_t Bar)
{
    const TBarRecord* b = BarTable[Bar];
    if (NodeHidden(View, b->StartNode) || NodeHidden(View, b->EndNode))
        return;
    const TPoint s = ScreenOf(View, b->StartNode), e = ScreenOf(View, b->EndNode);
    DevMoveTo(s.X, s.Y);
    DevLineTo(e.X, e.Y);
}

namespace {
void DrawBarLabelLines(int View, int32_t Bar, TPoint S, TPoint E);
}

void DrawBar(int View, int32_t Bar)
{
    const TBarRecord* b = BarTable[Bar];
    if (NodeHidden(View, b->StartNode) || NodeHidden(View, b->EndNode))
        return;
    const TPoint S = ScreenOf(View, b->StartNode), E = ScreenOf(View, b->EndNode);
    DevSetColor(clBlack);
    const int32_t type = b->DesignType;
    const auto& types = MemberDesignSettings.DesignTypes;
    if (View == 1 && type >= 1 && type <= static_cast<int32_t>(types.size())) {
        TColor c = static_cast<TColor>(types[static_cast<size_t>(type - 1)].Colour);
        // A picture copied inverted onto black shows the inverse of what is drawn.
        if (PassInverted)
            c ^= 0xFFFFFFu;
        DevSetPaletteColor(c);
    }
    if (b->Selected[View - 1]) {
        DevSetPenSize(3, 3);
        DevMoveTo(S.X - 1, S.Y - 1);
        DevLineTo(E.X - 1, E.Y - 1);
        DevSetPenSize(1, 1);
    } else if (!Instellingen || Instellingen->GetBarAxesShown(View) || SectionName(*b) == "?") {
        DevMoveTo(S.X, S.Y);
        DevLineTo(E.X, E.Y);
    }
    DevSetColor(clBlack);
    if (DisplayOptionOn(doHinges, View))
        DrawBarEndReleases(View, Bar);
    DrawBarLabelLines(View, Bar, S, E);
    const bool solid = DisplayOptionOn(doOrientations, View) || DisplayOptionOn(doFullDrawing, View) ||
                       (Instellingen && Instellingen->GetLocalAxesShown(View));
    if (solid && !SolidDrawingSuspended)
        DrawBarSolid(View, Bar);
}

namespace {

void DrawBarLabelLines(int View, int32_t Bar, TPoint S, TPoint E)
{
    if (!AnyBarLabel(View))
        return;
    std::string line1, line2;
    BuildBarLabels(View, Bar, line1, line2);
    if (line1.empty() && line2.empty())
        return;
    const bool along = Instellingen && Instellingen->InfoAlongBarSlope;
    const bool twoLines = !line2.empty() || DisplayOptionOn(doOrientations, View);
    const TPoint M{(S.X + E.X) / 2, (S.Y + E.Y) / 2};
    const int32_t H = TextLineHeight;
    const int32_t Yc = (S.Y + E.Y + CurrentFontSize) / 2 - 1;
    if (!line1.empty()) {
        DevSetTextMode(0);
        DevSetColor(clBlack);
        if (along)
            DrawBarText(false, 0, 0, true, line1, View, Bar, false);
        else if (twoLines)
            DrawTextCentred(false, M.X + 1, Yc - H / 2, line1, true);
        else if (S.X == E.X && line1.size() < 3)
            DrawTextCentred(false, M.X - DevTextWidth(line1) / 2, Yc, line1, true);
        else
            DrawTextCentred(false, M.X + 1, Yc, line1, true);
        DevSetColor(clBlack);
        DevSetTextMode(1);
    }
    if (!line2.empty()) {
        DevSetTextMode(0);
        const bool below = !line1.empty() || DisplayOptionOn(doOrientations, View);
        if (along)
            DrawBarText(false, 1, 0, false, line2, View, Bar, false);
        else
            DrawTextCentred(false, M.X + 1, below ? Yc + H / 2 : Yc, line2, false);
        DevSetTextMode(1);
    }
}

} // namespace

void MoveToWorld(int View, double X, double Z, double Y)
{
    TPoint2D p;
    double depth = 0;
    ProjectPointToView(View, {X, Y, Z}, p, depth);
    TPoint s;
    ViewPlaneToScreen(View, p, s);
    DevMoveTo(s.X, s.Y);
}

void LineToWorld(int View, double X, double Z, double Y)
{
    TPoint2D p;
    double depth = 0;
    ProjectPointToView(View, {X, Y, Z}, p, depth);
    TPoint s;
    ViewPlaneToScreen(View, p, s);
    DevLineTo(s.X, s.Y);
}

namespace {

const TGlobaleAs* GlobalAxes() { return Instellingen ? &Instellingen->GlobaleAs() : nullptr; }

std::string AxisName(int Axis)
{
    static const char* defaults[] = {"x", "y", "z"};
    const TGlobaleAs* a = GlobalAxes();
    std::string name;
    if (a)
        name = Axis == 0 ? a->XName() : Axis == 1 ? a->YName() : a->ZName();
    return name.empty() ? defaults[Axis] : name;
}

// Room for an axis letter beyond the end of its arm, in pixels.
constexpr int32_t kAxisLetterRoom = 10;

int AxisSign(int Axis)
{
    const TGlobaleAs* a = GlobalAxes();
    if (!a)
        return 1;
    return Axis == 0 ? a->XSign() : Axis == 1 ? a->YSign() : a->ZSign();
}

// The horizontal and vertical axis of a plane view with their drawn signs.
void PlaneAxes(int Type, int& H, int& HSign, int& V, int& VSign)
{
    switch (Type) {
    case 2:
        H = 2, HSign = AxisSign(2), V = 1, VSign = AxisSign(1);
        break;
    case 3:
        H = 0, HSign = AxisSign(0), V = 1, VSign = AxisSign(1);
        break;
    case 4:
        H = 2, HSign = -AxisSign(2), V = 1, VSign = AxisSign(1);
        break;
    case 5:
        H = 0, HSign = AxisSign(0), V = 2, VSign = AxisSign(2);
        break;
    default:
        H = 0, HSign = AxisSign(0), V = 2, VSign = -AxisSign(2);
        break;
    }
}

void PlaneAxisSymbol(int Type, TPoint C, int32_t L)
{
    int h = 0, hs = 1, v = 1, vs = 1;
    PlaneAxes(Type, h, hs, v, vs);
    const int32_t A = L * hs, B = L * vs;
    const int32_t LX = A > 0 ? A + 2 : A - 6;
    const int32_t LY = B > 0 ? -B - 3 : -B + 8;
    DrawTextLeftStandardFont(false, C.X + LX, C.Y + 3, AxisName(h), false);
    DrawTextLeftStandardFont(false, C.X - 4, C.Y + LY, AxisName(v), false);
    DevMoveTo(C.X, C.Y);
    DevLineTo(C.X + A, C.Y);
    DevMoveTo(C.X, C.Y);
    DevLineTo(C.X, C.Y - B);
}

TPoint PixelOfWorld(int View, const TVector3& W)
{
    TPoint2D p;
    double depth = 0;
    ProjectPointToView(View, W, p, depth);
    TPoint s;
    ViewPlaneToScreen(View, p, s);
    return s;
}

// The three world arms of the free view; Shift moves the symbol from the world origin to a fixed pixel.
void FreeAxisSymbol(int View, int32_t APixels, int32_t BPixels, const TPoint* At)
{
    const double d1 = std::fabs(ScreenXToPlane(View, APixels) - ScreenXToPlane(View, 0));
    const double d2 = std::fabs(ScreenXToPlane(View, BPixels) - ScreenXToPlane(View, 0));
    const TPoint o = PixelOfWorld(View, {0, 0, 0});
    const TPoint shift = At ? TPoint{At->X - o.X, At->Y - o.Y} : TPoint{0, 0};
    for (int axis = 0; axis < 3; ++axis) {
        TVector3 arm{}, label{};
        const int s = AxisSign(axis);
        (axis == 0 ? arm.x : axis == 1 ? arm.y : arm.z) = s * d1;
        (axis == 0 ? label.x : axis == 1 ? label.y : label.z) = s * d2;
        const TPoint a = PixelOfWorld(View, arm), l = PixelOfWorld(View, label);
        DevMoveTo(o.X + shift.X, o.Y + shift.Y);
        DevLineTo(a.X + shift.X, a.Y + shift.Y);
        DrawTextLeftStandardFont(false, l.X + shift.X - 2, l.Y + shift.Y + 2, AxisName(axis), false);
    }
}

} // namespace

void DrawGlobalAxesSymbol(int View)
{
    const int type = ViewProjectionType(View);
    const TPoint O = ViewOrigin(View, type);
    const TRect& R = WindowRects[static_cast<size_t>(View)];
    if (!(O.X > -20 && O.X < R.Right + 20 && O.Y < R.Bottom + 20))
        return;
    if (type == 1)
        FreeAxisSymbol(View, 25, 32, nullptr);
    else
        PlaneAxisSymbol(type, O, 20);
}

void DrawCornerAxesSymbol(int View)
{
    const TRect& R = WindowRects[static_cast<size_t>(View)];
    const TPoint C{R.Right - 45, R.Bottom - 45};
    const int type = ViewProjectionType(View);
    if (type == 1)
        FreeAxisSymbol(View, 15, 22, &C);
    else
        PlaneAxisSymbol(type, C, 10);
}

std::vector<TRect> AxesSymbolBoxes(int View)
{
    std::vector<TRect> boxes;
    if (View < 1 || View > 3 || !ModelViewState.GlobalAxesShown)
        return boxes;
    // The arms with their letters: 20 pixels and a letter beyond in a plane view, up to 32 in the free view.
    const int type = ViewProjectionType(View);
    const int32_t reach = (type == 1 ? 32 : 20) + kAxisLetterRoom;
    const TPoint O = type == 1 ? PixelOfWorld(View, {0, 0, 0}) : ViewOrigin(View, type);
    boxes.push_back({O.X - reach, O.Y - reach, O.X + reach, O.Y + reach});
    if (Prefs.AxisCrossShown) {
        const TRect& R = WindowRects[static_cast<size_t>(View)];
        const TPoint C{R.Right - 45, R.Bottom - 45};
        const int32_t corner = (type == 1 ? 22 : 10) + kAxisLetterRoom;
        boxes.push_back({C.X - corner, C.Y - corner, C.X + corner, C.Y + corner});
    }
    return boxes;
}

void DrawSimpleGridPoints()
{
    const int type = ViewProjectionType(1);
    const double s = ViewScale(1, type);
    if (type < 2 || type > 6 || s <= 0)
        return;
    const TModelViewState& st = ModelViewState;
    double h = 0, v = 0, hBase = 0, vBase = 0;
    switch (type) {
    case 2:
    case 4:
        h = hBase = st.GridStep[2];
        v = vBase = st.GridStep[1];
        break;
    case 3:
        h = hBase = st.GridStep[0];
        v = vBase = st.GridStep[1];
        break;
    default:
        h = hBase = st.GridStep[0];
        v = vBase = st.GridStep[2];
        break;
    }
    // A spacing of 0 or less would never coarsen to 10 pixels.
    if (h <= 0 || v <= 0)
        return;
    if (h / s < 10)
        while (h / s <= 10)
            h += hBase;
    if (v / s < 10)
        while (v / s <= 10)
            v += vBase;
    const TRect& R = WindowRects[1];
    const TWorldWindow W = ViewWorldWindow(1, type);
    const double uStart = RoundHalfEven(W.Left / h) * h;
    const double vStart = RoundHalfEven(W.Bottom / v) * v;
    for (double u = uStart;; u += h) {
        const int32_t x = PlaneXToScreenFor(1, type, u);
        if (x > R.Right - 3)
            break;
        for (double w = vStart;; w += v) {
            const int32_t y = PlaneYToScreenFor(1, type, w);
            if (y < R.Top + 3)
                break;
            const TPoint p = DevMapPoint(x, y);
            if (DeviceCanvas) {
                DeviceCanvas->MoveTo(p.X, p.Y);
                DeviceCanvas->LineTo(p.X + 1, p.Y + 1);
            }
        }
    }
}

void DrawSeismicDirectionSymbol(int View, bool WithVerticalArm)
{
    const TCombinatie* c = CurrentCombinaties ? CurrentCombinaties->FirstMultimodal() : nullptr;
    if (!c || NodeCount < 1)
        return;
    constexpr TColor kRed = 0x0000FF, kGreen = 0x008000;
    const double beta = c->MultimodalDirection;
    TVector3 lo = PointOf(1), hi = lo;
    for (int32_t n = 2; n <= NodeCount; ++n) {
        const TVector3 p = PointOf(n);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    const double plan = NodeCount < 2 ? 2 : std::max(hi.x - lo.x, hi.z - lo.z) / 5;
    const double height = NodeCount < 2 ? 2 : (hi.y - lo.y) / 5;
    const double d = std::max(plan, height);
    const double x0 = RoundHalfEven(lo.x), y0 = RoundHalfEven(lo.y), z0 = RoundHalfEven(lo.z);
    DevSetColor(kRed);
    // Each arm end, with the direction (cos g, 0, -sin g) from it back to the centre.
    const double ends[4] = {beta, beta - GeoHalfPi, beta + GeoPi, beta + GeoHalfPi};
    for (int i = 0; i < 4; ++i) {
        const double g = ends[i];
        const double ex = x0 - d * std::cos(g), ez = z0 + d * std::sin(g);
        if (i < 2) { // the two arms, each from one of its ends
            MoveToWorld(View, ex, ez, y0);
            LineToWorld(View, 2 * x0 - ex, 2 * z0 - ez, y0);
        }
        for (const double side : {GeoPi / 4, -GeoPi / 4}) {
            MoveToWorld(View, ex, ez, y0);
            LineToWorld(View, ex + d / 3 * std::cos(g + side), ez - d / 3 * std::sin(g + side), y0);
        }
    }
    if (WithVerticalArm) {
        DevSetColor(kGreen);
        const double e = d / 3 * std::cos(GeoPi / 4);
        MoveToWorld(View, x0, z0, y0 + d);
        LineToWorld(View, x0, z0, y0 - d);
        for (const double s : {1.0, -1.0}) {
            MoveToWorld(View, x0, z0, y0 + d);
            LineToWorld(View, x0 + s * e, z0, y0 + d - e);
            MoveToWorld(View, x0, z0, y0 - d);
            LineToWorld(View, x0 + s * e, z0, y0 - d + e);
        }
    }
    DevSetColor(clBlack);
}

void DrawStructureModel(int View)
{
    ClearSolidOutlineCache();
    if (AnalyseModel && View != 3 && DeviceCanvas)
        DrawDiaphragms(*DeviceCanvas, AnalyseModel->Diaphragms(), View, PassInverted && BlackBackground(View));
    const int v = View - 1;
    if (Instellingen && Instellingen->DrawHiddenPartsDimmed) {
        DevSetColor(HiddenElementColour);
        for (int32_t n = 1; n <= NodeCount; ++n)
            if (!NodeTable[n]->Visible && !NodeHidden(View, n))
                DrawHiddenNode(View, n);
        for (int32_t b = 1; b <= BarCount; ++b)
            if (!BarTable[b]->Visible)
                DrawBarLine(View, b);
    }
    DevSetColor(clBlack);
    // The joint names of the node labels come from one index of the bars by node; without names shown
    // the bars are not looked at.
    std::optional<TBarsAtNodes> index;
    const bool names = Instellingen && Instellingen->GetNodeNamesShown(View) != 0;
    PassHasNoJoints = !names || !AnyJointReference();
    if (!PassHasNoJoints) {
        index.emplace();
        PassBarsAtNodes = &*index;
    }
    // The records of a large frame lie apart in memory: while one node or bar is drawn, the parts of the
    // record a few steps ahead that its drawing reads are asked for.
    constexpr int32_t ahead = 8;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        if (n + ahead <= NodeCount)
            PrefetchRecord(NodeTable[n + ahead], offsetof(TNodeData, ViewDepth), offsetof(TNodeData, WorkCounter) - 1);
        if (NodeTable[n]->Visible)
            DrawNode(View, n);
    }
    PassBarsAtNodes = nullptr;
    PassHasNoJoints = false;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (b + ahead <= BarCount) {
            PrefetchRecord(BarTable[b + ahead], 0, offsetof(TBarData, ConnectionKind));
            PrefetchRecord(BarTable[b + ahead], offsetof(TBarData, AxialRelease), offsetof(TBarData, OrientationPoint));
        }
        if (BarTable[b]->Visible)
            DrawBar(View, b);
    }
    if (DisplayOptionOn(doHinges, View))
        for (int32_t n = 1; n <= NodeCount; ++n) {
            const TNodeRecord* node = NodeTable[n];
            if (node->Visible && !node->Selected[v] && node->NodeType != 0 && !NodeHidden(View, n))
                DrawNodeHingeRing(View, n);
        }
}

namespace {

bool ActiveStructureBeingDesigned()
{
    const TGeometryCollection* project = FindGeometryCollection();
    const TStructureW* window = project ? project->ActiveWindow() : nullptr;
    return window && window->GetRecalculating();
}

// Whether the text of the result-series list names a series of the results.
bool ShownSeriesExists()
{
    if (!ModelResults)
        return false;
    const std::string shown = MainWindowLink().ResultSeriesText();
    for (const TResultatenLastenReeksen* list :
         {static_cast<const TResultatenLastenReeksen*>(&ModelResults->LoadCaseResults()),
          static_cast<const TResultatenLastenReeksen*>(&ModelResults->CombinationResults()),
          static_cast<const TResultatenLastenReeksen*>(&ModelResults->LimitStateResults())})
        for (int32_t i = 1; i <= list->Count(); ++i)
            if (const TResultatenReeks* s = list->GetSeries(i, false); s && s->GetName() == shown)
                return true;
    // A mode or a spectrum series, as the list names it.
    const std::vector<std::string> dynamic = ModelResults->DynamicSeriesLabels();
    return std::find(dynamic.begin(), dynamic.end(), shown) != dynamic.end();
}

// What the view shows beside the structure: the loads picture in view 2; in view 3 the result diagrams
// or the reactions when results are present, and in the design step the structure with the section
// sketches of its bars once there are results. Without results view 3 shows the structure alone: results
// discarded by an edit or an undo in the results step leave the model drawn, not an empty window. So do
// check ratios or reinforcement shown after their design was cleared (new buckling lengths, another
// code) while the analysis results stay.
void DrawViewContent(const TStructureViewPass& Pass)
{
    const int View = Pass.View;
    if (View == 1) {
        DrawStructureModel(1);
        return;
    }
    if (View == 2) {
        DrawStructureModel(2);
        DrawLoadsPicture();
        return;
    }
    const bool sizing = Pass.OnScreen ? MainWindowLink().GetCurrentStep() == 3 : Pass.SizingWhenPrinting;
    // While a design run of the active structure changes its sections and results, the design step's view
    // shows nothing: a repaint in the middle of the run would show a state that is neither before nor after.
    if (sizing && ActiveStructureBeingDesigned())
        return;
    if (!ResultsAvailable || sizing) {
        DrawStructureModel(3);
        if (sizing && ResultsAvailable)
            DrawSectionSketches(-1);
        return;
    }
    const bool checks = ShownResultKind >= 14 && ShownResultKind <= 19;
    if ((!ShownSeriesExists() && !checks) || !ResultsOfKindAvailable(ShownResultKind)) {
        DrawStructureModel(3);
        return;
    }
    if (ShownResultKind == 21 || ShownResultKind == 22) {
        DrawStructureModel(3);
        DrawReactionArrows();
        return;
    }
    DrawResultPlot();
}

} // namespace

void DrawStructureView(const TStructureViewPass& Pass)
{
    const int View = Pass.View;
    if (View < 1 || View > 3)
        return;
    if (Pass.OnScreen) {
        if (View >= 2) {
            CopyViewState(1, 2);
            CopyViewState(1, 3);
        }
    } else {
        for (int other = 1; other <= 3; ++other)
            if (other != View)
                CopyViewState(View, other);
    }
    // The views' font is the one the preferences keep.
    if (Prefs.ScreenFontSize > 0) {
        CurrentFontIndex = Prefs.ScreenFont;
        CurrentFontSize = Prefs.ScreenFontSize;
    }
    if (TextLineHeight == 0 && DeviceCanvas) {
        DevSetFont(CurrentFontIndex);
        DevSetFontSize(CurrentFontSize);
        TextLineHeight = std::abs(DeviceCanvas->TextExtent("Xg").Cy) + 5;
    }
    // The analysis step draws with the sizing set of display options; the options the user set come back
    // at the end, also when the window is hidden.
    SaveNormalDrawOptions();
    if (MainWindowLink().GetCurrentStep() == 3)
        ApplySizingDrawOptions();
    if (Pass.OnScreen && Instellingen && !Instellingen->WindowShown(View)) {
        RestoreDrawOptions();
        return;
    }
    uint8_t savedBlack = 0;
    if (!Pass.OnScreen && Instellingen) {
        savedBlack = Instellingen->GetBlackBackground(View);
        Instellingen->SetBlackBackground(View, 0);
    }
    PassInverted = Pass.OnScreen && Pass.Inverted;
    // The markers of this drawing replace those of the last one; a printed view records none.
    IResultMarkerSink* const markers = Pass.OnScreen ? Pass.Markers : nullptr;
    if (markers)
        markers->ClearMarkers();
    struct TMarkersOfPass {
        explicit TMarkersOfPass(IResultMarkerSink* Sink) { ResultMarkers = Sink; }
        ~TMarkersOfPass() { ResultMarkers = nullptr; }
    } markersOfPass(markers);
    const TRect R = Pass.Rect;
    DevClipRect({R.Left, R.Top, R.Right - 15, R.Bottom - 15});
    DevSetColor(clBlack);
    if (ModelViewState.GlobalAxesShown) {
        DrawGlobalAxesSymbol(View);
        if (Prefs.AxisCrossShown)
            DrawCornerAxesSymbol(View);
    }
    if (ModelViewState.GridVisible && View == 1 && ViewProjectionType(View) != 1)
        DrawSimpleGridPoints();
    if (AnalyseModel && DeviceCanvas)
        for (int32_t i = 1; i <= AnalyseModel->GridCount(); ++i)
            if (const TRaster* g = AnalyseModel->Grid(i); g && g->IsVisible())
                g->Draw(*DeviceCanvas, View, !Pass.OnScreen);
    ComputeSupportAngles(View);
    DevSetColor(clBlack);
    DrawViewContent(Pass);
    // The legend of a repeated frame or slab and the deflection warning; view 1 keeps the legend's place,
    // where a double click opens its values.
    TRect legend;
    DrawStructureLegends(View, Pass.OnScreen, Pass.SizingWhenPrinting, legend, -1);
    if (View == 1)
        RepeatingStructureLabelRect = legend;
    PassInverted = false;
    if (!Pass.OnScreen && Instellingen)
        Instellingen->SetBlackBackground(View, savedBlack);
    RestoreDrawOptions();
}

} // namespace veltrik
