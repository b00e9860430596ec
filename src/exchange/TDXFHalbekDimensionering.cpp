#include "exchange/TDXFHalbekDimensionering.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "concrete/BarReinforcementValidity.h"
#include "concrete/ConcreteDesignSettings.h"
#include "concrete/ReinforcementDrawing.h"
#include "concrete/StationDesign.h"
#include "model/BarGeometry.h"
#include "model/BarReinforcement.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/DesignDrawingHelpers.h"
#include "model/SectionDrawing.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "model/TSectie.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;

constexpr double kGap = 0.1;               // model metres between a bar, its section and the name
constexpr double kSlopedLabelFactor = 2.5; // text lines of the labels along a sloped bar
constexpr double kVertical = 0.001;        // |dx| below which a bar is vertical; angles this near ±90°
constexpr double kDownwards = 1e-5;        // a bar angle this near -90° puts the name above the drawing
constexpr int kOutlineSegments = 8;        // per quarter arc
// The outline is mapped in whole units of this many per model metre (0.01 mm).
constexpr double kOutlineUnits = 1e5;
constexpr int16_t kConcrete = 2, kTimber = 3;
constexpr int32_t kConcreteSlab = 3;
constexpr QuantityCode kSectionDimension = 10030;
constexpr QuantityCode kLength = 10001;
constexpr int kCentred = 1;
constexpr double kPi = 3.14159265358979323846;
// The numbered texts of the five layers' default names; the Dutch names stand in for a table without them.
constexpr int kFirstLayerNameText = 1281;
constexpr int kLanguageColumns = 6;
const char* const kLayerNameStandIns[kSizingLayerCount] = {"Structuur", "Structuurtekst", "Tekening Secties",
                                                           "Wapening", "Tekst Secties"};

TSizingDxfHost& Host()
{
    static TSizingDxfHost host;
    return host;
}

int16_t MaterialKind(const TBarRecord& b)
{
    return byteimage::Get<int16_t>(b.Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind);
}

std::string RecordText(const TBarRecord& b, size_t Offset, size_t Length)
{
    return byteimage::GetShortString(b.Section.Bytes, Offset, Length);
}

TVector3 Midpoint(const TBarRecord& b)
{
    const TVector3 p = NodePoint(b.StartNode), q = NodePoint(b.EndNode);
    return {(p.x + q.x) / 2, (p.y + q.y) / 2, (p.z + q.z) / 2};
}

// ±90° within the tolerance both made +90°, so that a vertical bar's texts read upwards.
double Upright(double A) { return std::abs(std::abs(A) - kPi / 2) < kVertical ? kPi / 2 : A; }

bool Designed(int32_t Bar)
{
    return MaterialKind(*BarTable[Bar]) == kConcrete && ReinforcementDesignDone &&
           BarReinforcementResults().IsBarReinforcementValid(Bar);
}

} // namespace

void SetSizingDxfHost(TSizingDxfHost NewHost) { Host() = std::move(NewHost); }

const TSizingDxfHost& SizingDxfHost() { return Host(); }

TSizingDxfSettings DefaultSizingDxfSettings()
{
    TSizingDxfSettings s;
    const double factor = UnitTable[kLength - kFirstQuantityCode].Factor;
    s.StructureScale = factor > 0 ? factor : 1;
    for (int i = 0; i < kSizingLayerCount; ++i)
        s.Layers[static_cast<size_t>(i)] = {DefaultSizingLayerName(i + 1, CurrentLanguage), i, true};
    return s;
}

std::string DefaultSizingLayerName(int N, int Language)
{
    if (N < 1 || N > kSizingLayerCount)
        return {};
    const std::string name = GetLanguageText(0, kFirstLayerNameText + N - 1, Language);
    return name.empty() ? kLayerNameStandIns[N - 1] : name;
}

bool IsDefaultSizingLayerName(int N, const std::string& Name)
{
    if (N < 1 || N > kSizingLayerCount)
        return false;
    if (Name == kLayerNameStandIns[N - 1])
        return true;
    for (int language = 1; language <= kLanguageColumns; ++language)
        if (Name == DefaultSizingLayerName(N, language))
            return true;
    return false;
}

int InvalidSizingValue(double StructureScale, double SectionScale, double StructureTextHeight,
                       double SectionTextHeight)
{
    const double values[] = {StructureScale, SectionScale, StructureTextHeight, SectionTextHeight};
    for (int i = 0; i < 4; ++i)
        if (!std::isfinite(values[i]) || values[i] <= 0)
            return i + 1;
    return 0;
}

TDXFHalbekDimensionering::TDXFHalbekDimensionering()
{
    const TSizingDxfSettings d = DefaultSizingDxfSettings();
    StructureScale = d.StructureScale;
    SizingLayers = d.Layers;
}

void TDXFHalbekDimensionering::TakeSettings(const TSizingDxfSettings& S)
{
    StructureScale = S.StructureScale;
    SectionScale = S.SectionScale;
    StructureTextHeight = S.StructureTextHeight;
    SectionTextHeight = S.SectionTextHeight;
    SizingLayers = S.Layers;
    Axes = S.Axes;
    OnlySelected = S.OnlySelected;
    FFileName = S.FileName;
}

bool TDXFHalbekDimensionering::Run(const std::string& FileName, bool AskFileName)
{
    TSizingDxfSettings settings = DefaultSizingDxfSettings();
    settings.FileName = FileName;
    if (!Host().EditSettings || !Host().EditSettings(settings, AskFileName))
        return false;
    if (!AskFileName)
        settings.FileName = FileName;
    return WriteDrawing(settings);
}

bool TDXFHalbekDimensionering::WriteDrawing(const TSizingDxfSettings& Settings)
{
    TakeSettings(Settings);
    // Refused before any file is touched: these would put infinite coordinates in every entity.
    if (InvalidSizingValue(StructureScale, SectionScale, StructureTextHeight, SectionTextHeight) != 0)
        return false;
    Writer.ClearLayers();
    for (const TLayerRecord& l : SizingLayers)
        if (l.Visible)
            Writer.AddLayer(TDXFOutPUT::ReplaceBlanks(l.Name), l.Colour, true);
    return Writer.WriteFile(FFileName, [this](TDXFOutPUT& o) { DrawBlocks(o); },
                            [this](TDXFOutPUT& o) { DrawEntities(o); });
}

TVector3 TDXFHalbekDimensionering::ToDrawing(const TVector3& P) const
{
    if (Axes)
        return {P.z / StructureScale, P.x / StructureScale, P.y / StructureScale};
    return {P.x / StructureScale, P.y / StructureScale, P.z / StructureScale};
}

double TDXFHalbekDimensionering::DXFAngle(double A)
{
    double r = 90 - A;
    while (r > 360)
        r -= 360;
    while (r < 0)
        r += 360;
    return r;
}

TVector3 TDXFHalbekDimensionering::RotateAbout(const TVector3& P, const TVector3& Centre, double Angle)
{
    const double c = std::cos(Angle), s = std::sin(Angle);
    const double dx = P.x - Centre.x, dy = P.y - Centre.y;
    return {Centre.x + c * dx - s * dy, Centre.y + s * dx + c * dy, 0};
}

double TDXFHalbekDimensionering::BarAngle(const TVector3& P1, const TVector3& P2)
{
    if (std::abs(P2.x - P1.x) < kVertical)
        return P1.y >= P2.y ? kPi / 2 : -kPi / 2;
    double a = std::atan2(P2.y - P1.y, P2.x - P1.x);
    if (a < -kPi / 2 && std::abs(a + kPi / 2) > kVertical)
        a += kPi;
    else if (a > kPi / 2 && std::abs(a - kPi / 2) > kVertical)
        a -= kPi;
    return a;
}

std::string TDXFHalbekDimensionering::LayerName(int N) const
{
    const int n = CurrentLayer != -1 ? CurrentLayer : N;
    if (n < 1 || n > 5)
        return "0";
    return TDXFOutPUT::ReplaceBlanks(SizingLayers[static_cast<size_t>(n - 1)].Name);
}

bool TDXFHalbekDimensionering::LayerVisible(int N) const
{
    return N >= 1 && N <= 5 && SizingLayers[static_cast<size_t>(N - 1)].Visible;
}

void TDXFHalbekDimensionering::WriteLabel(TDXFOutPUT& Out, int Layer, const TVector3& At, double Height,
                                          double AngleRadians, const std::string& Text)
{
    const TVector3 p = ToDrawing(At);
    txtOptionsRec t;
    TDXFOutPUT::SetTextOptions("STANDARD", 0, AngleRadians * 180 / kPi, 0, 1, kCentred, p.x, p.y, p.z, t);
    entityOptionsRec e;
    TDXFOutPUT::DefaultEntityOptions(e);
    Out.WriteText(LayerName(Layer), p, Height, Text, t, e, !Axes);
}

void TDXFHalbekDimensionering::DrawEntities(TDXFOutPUT& Out)
{
    struct TRestore {
        ~TRestore()
        {
            if (Host().RestoreDrawOptions)
                Host().RestoreDrawOptions();
        }
    } restore;
    if (Host().ApplySizingDrawOptions)
        Host().ApplySizingDrawOptions();
    DrawNodesAndBars(Out);
    DrawSections(Out);
}

void TDXFHalbekDimensionering::DrawNodesAndBars(TDXFOutPUT& Out)
{
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeTable[n] && (!OnlySelected || NodeTable[n]->Selected[2]))
            DrawNodeNumber(Out, n);
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b] && (!OnlySelected || BarTable[b]->Selected[2]))
            DrawBar(Out, b);
}

void TDXFHalbekDimensionering::DrawNodeNumber(TDXFOutPUT& Out, int32_t Node)
{
    if (!LayerVisible(2) || !Host().NodeNumbersShown || !Host().NodeNumbersShown())
        return;
    TVector3 p = ToDrawing(NodePoint(Node));
    p.y -= StructureTextHeight / 2;
    p.z -= StructureTextHeight / 2;
    txtOptionsRec t;
    TDXFOutPUT::SetTextOptions("STANDARD", 0, 0, 0, 1, kCentred, p.x, p.y, p.z, t);
    entityOptionsRec e;
    TDXFOutPUT::DefaultEntityOptions(e);
    Out.WriteText(LayerName(2), p, StructureTextHeight, std::to_string(Node), t, e, !Axes);
}

void TDXFHalbekDimensionering::DrawBar(TDXFOutPUT& Out, int32_t Bar)
{
    const TBarRecord& b = *BarTable[Bar];
    const TVector3 p1 = NodePoint(b.StartNode), p2 = NodePoint(b.EndNode);
    if (LayerVisible(1)) {
        entityOptionsRec e;
        TDXFOutPUT::DefaultEntityOptions(e);
        Out.WriteLine(LayerName(1), ToDrawing(p1), ToDrawing(p2), e);
    }
    if (!LayerVisible(2) || !Host().BarLabelTexts)
        return;
    std::string upper, lower;
    Host().BarLabelTexts(Bar, upper, lower);
    const TVector3 m = Midpoint(b);
    const bool slope = Instellingen && Instellingen->InfoAlongBarSlope != 0;
    const double a = slope ? Upright(BarAngle(p1, p2)) : 0;
    const double d = 0.75 * StructureTextHeight * StructureScale;
    if (!upper.empty()) {
        TVector3 at = m;
        if (!lower.empty())
            at.x += std::sin(a) * d, at.y += std::cos(a) * d;
        WriteLabel(Out, 2, at, StructureTextHeight, a, upper);
    }
    if (!lower.empty()) {
        TVector3 at = m;
        if (!upper.empty())
            at.x -= std::sin(a) * d, at.y -= std::cos(a) * d;
        WriteLabel(Out, 2, at, StructureTextHeight, a, lower);
    }
}

void TDXFHalbekDimensionering::DrawSections(TDXFOutPUT& Out)
{
    const bool slope = Instellingen && Instellingen->InfoAlongBarSlope != 0;
    const bool labels = Host().BarLabelsShown && Host().BarLabelsShown();
    const double k = slope && labels ? kSlopedLabelFactor : 1;
    double cx = 1e30, cy = 1e30; // the structure's centre, found at the first bar
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarTable[b] || RecordText(*BarTable[b], R::kName, R::kNameLength) == "?")
            continue;
        if (OnlySelected && !BarTable[b]->Selected[2])
            continue;
        DrawSection(Out, b, slope, k, cx, cy);
    }
}

void TDXFHalbekDimensionering::DrawSection(TDXFOutPUT& Out, int32_t Bar, bool Slope, double K, double& CentreX,
                                           double& CentreY)
{
    const TBarRecord& bar = *BarTable[Bar];
    const TVector3 p1 = NodePoint(bar.StartNode), p2 = NodePoint(bar.EndNode);
    const TVector3 m = Midpoint(bar);
    const double g = kGap;
    const double t = SectionTextHeight * StructureScale;

    TSectie section;
    section.FromFixedRecord(bar.Section);
    section.BuildOutline(true, kOutlineSegments, false, false);
    const double yMin = section.GetExtent(true, true, true), yMax = section.GetExtent(true, false, true);
    const double zMin = section.GetExtent(false, true, true), zMax = section.GetExtent(false, false, true);
    const double w = (yMax - yMin) * SectionScale, h = (zMax - zMin) * SectionScale;

    // The drawing's centre, moved away from the structure.
    const int32_t side = BarSideOfStructure(Bar, CentreX, CentreY);
    double cxBox = m.x, cyBox = m.y;
    bool halfTurn = false;
    if (!Slope) {
        if (side == 1)
            cyBox = m.y + h / 2 + t + 2 * g;
        else if (side == 2)
            cyBox = m.y - h / 2 - g;
        else if (side == 3)
            cxBox = m.x - w / 2 - g;
        else if (side == 4)
            cxBox = m.x + w / 2 + g;
    } else {
        const double up = m.y + h / 2 + 2 * g + (1 + K) * t;
        const double down = m.y - h / 2 - g - K * t;
        const bool vertical = std::abs(p1.x - p2.x) < kVertical;
        if (vertical && p1.y > p2.y && (side == 3 || side == 4)) {
            cyBox = side == 3 ? up : down;
        } else if (vertical && p1.y < p2.y && (side == 3 || side == 4)) {
            cyBox = side == 3 ? m.y - h / 2 - 2 * g - (1 + K) * t : m.y + h / 2 + g + K * t;
            halfTurn = true;
        } else if (side == 1 || side == 4) {
            cyBox = up;
        } else if (side == 2 || side == 3) {
            cyBox = down;
        }
    }
    const double a = Slope ? BarAngle(p1, p2) : 0;
    const double left = cxBox - w / 2, right = cxBox + w / 2, bottom = cyBox - h / 2, top = cyBox + h / 2;
    const int16_t kind = MaterialKind(bar);
    const bool reinforced = Designed(Bar);

    if (LayerVisible(3) && !reinforced) {
        CurrentLayer = 3;
        struct TBack {
            int32_t& Layer;
            ~TBack() { Layer = -1; }
        } back{CurrentLayer};
        TSectionDrawOptions o;
        o.Width = static_cast<int>(std::lround(w * kOutlineUnits));
        o.Height = static_cast<int>(std::lround(h * kOutlineUnits));
        o.YMin = halfTurn ? yMax : yMin;
        o.YMax = halfTurn ? yMin : yMax;
        o.ZMin = halfTurn ? zMax : zMin;
        o.ZMax = halfTurn ? zMin : zMax;
        // Outline units run right and down from the box's top-left corner.
        const auto model = [&](double px, double py) {
            TVector3 p{left + px / kOutlineUnits, top - py / kOutlineUnits, 0};
            return Slope ? RotateAbout(p, m, a) : p;
        };
        TOutlineExport out;
        out.BeginPolyline = [&] { OutlineStart(Out, 3); };
        out.AddVertex = [&](double x, double y) {
            const TVector3 p = model(x, y);
            OutlineVertex(Out, 3, p.x, p.y);
        };
        out.EndPolyline = [&] { OutlineEnd(Out); };
        out.AddCircle = [&](double x, double y, double radius) {
            const TVector3 c = model(x, y);
            OutlineArc(Out, 0, 3, c.x, c.y, radius / kOutlineUnits, 0);
        };
        section.ExportOutline(o, true, out);
    }
    if (LayerVisible(3) && kind == kTimber)
        HatchBox(Out, m, 3, left, bottom, right, top, g, a);

    // The section's name under its drawing (along a sloped bar: on the far side from the bar).
    std::string text;
    if (Host().StructureType && Host().StructureType() == kConcreteSlab) {
        const double d2 = Real48ToDouble(byteimage::GetReal48(bar.Section.Bytes, R::kDimensions + 6));
        text = "d = " + FormatQuantityShort(kSectionDimension, d2) + " " +
               UnitTable[kSectionDimension - kFirstQuantityCode].Label;
    } else {
        text = SectionDisplayName(bar.Section, "-").substr(0, 31);
    }
    TVector3 at{cxBox, 0, 0};
    double textAngle = 0;
    if (Slope) {
        at.y = std::abs(a + kPi / 2) < kDownwards ? cyBox + h / 2 + 2 * g : cyBox - h / 2 - g - t / 2;
        at = RotateAbout(at, m, a);
        textAngle = Upright(a);
    } else {
        at.y = cyBox - h / 2 - g - t;
    }
    if (LayerVisible(5))
        WriteLabel(Out, 5, at, SectionTextHeight, textAngle, text);

    if (!reinforced)
        return;
    int shape = 0;
    TConcreteBarDesignData data;
    if (!GetBarReinforcementDesignData(Bar, shape, data))
        return;
    TReinforcementSectionDxfInput in;
    double dx = 0, dy = 0;
    if (Slope) {
        const TVector3 corner = RotateAbout({left, bottom, 0}, m, a);
        dx = corner.x - left;
        dy = corner.y - bottom;
    }
    in.X1 = left + dx;
    in.Y1 = top + dy;
    in.X2 = right + dx;
    in.Y2 = bottom + dy;
    in.OriginX = left + dx;
    in.OriginY = bottom + dy;
    in.Angle = a;
    if (AnalyseModel)
        AnalyseModel->GetReinforcementRecord(Bar, in.Rec);
    in.Length = BarLength(Bar);
    in.Width = data.Width;
    in.Depth = data.Depth;
    in.Cover = ConcreteCover;
    in.AsTop = data.AsTop;
    in.AsBottom = data.AsBottom;
    in.AsSide = data.AsSide;
    in.AsStirrups = data.AsStirrups;
    in.VMax = data.VMax;
    in.NMin = data.NMin;
    in.TextHeight = t;
    in.TextGap = g;
    in.ShowOutline = LayerVisible(3);
    in.ShowReinforcement = LayerVisible(4);
    in.ShowTexts = LayerVisible(5);
    in.ShapeCode = shape;
    TDxfSectionCallbacks cb;
    cb.Line = [&](int32_t, int32_t n, double x1, double y1, double x2, double y2, const std::string& pen) {
        OutlineLine(Out, n, x1, y1, x2, y2, pen);
    };
    cb.BeginPolyline = [&](int32_t, int32_t n, double, double, double, double, const std::string&) {
        OutlineStart(Out, n);
    };
    cb.Vertex = [&](int32_t, int32_t n, double x, double y, double, double, const std::string&) {
        OutlineVertex(Out, n, x, y);
    };
    cb.EndPolyline = [&](int32_t, int32_t, double, double, double, double, const std::string&) { OutlineEnd(Out); };
    cb.Circle = [&](int32_t sweep, int32_t n, double x, double y, double r, double start, const std::string&) {
        OutlineArc(Out, sweep, n, x, y, r, start);
    };
    cb.Text = [&](int32_t just, int32_t n, double x, double y, double angle, double, const std::string& s) {
        OutlineText(Out, just, n, x, y, angle, s);
    };
    DrawReinforcementSectionDxf(StationDesignSettingsForSection(BarTable[Bar]->Section), in, cb);
}

void TDXFHalbekDimensionering::HatchBox(TDXFOutPUT& Out, const TVector3& Centre, int Layer, double X1, double Y1,
                                        double X2, double Y2, double Spacing, double Angle)
{
    if (X1 > X2)
        std::swap(X1, X2);
    if (Y1 > Y2)
        std::swap(Y1, Y2);
    if (Spacing <= 0)
        return;
    const double span = (X2 - X1) + (Y2 - Y1);
    entityOptionsRec e;
    TDXFOutPUT::DefaultEntityOptions(e);
    for (int n = 1; n * Spacing < span; ++n) {
        // The line x + y = c from its upper-left to its lower-right end inside the box.
        const double c = X1 + Y1 + n * Spacing;
        const double xa = std::max(X1, c - Y2), xb = std::min(X2, c - Y1);
        TVector3 a{xa, c - xa, 0}, b{xb, c - xb, 0};
        if (std::abs(Angle) > kVertical) {
            a = RotateAbout(a, Centre, Angle);
            b = RotateAbout(b, Centre, Angle);
        }
        Out.WriteLine(LayerName(Layer), ToDrawing(a), ToDrawing(b), e);
    }
}

void TDXFHalbekDimensionering::OutlineStart(TDXFOutPUT& Out, int N)
{
    entityOptionsRec e;
    TDXFOutPUT::DefaultEntityOptions(e);
    Out.BeginPolyline(LayerName(N), 9, 0, 0, e);
}

void TDXFHalbekDimensionering::OutlineVertex(TDXFOutPUT& Out, int N, double X, double Y)
{
    vertexOptionsRec v;
    TDXFOutPUT::DefaultVertexOptions(v);
    Out.WriteVertex(LayerName(N), ToDrawing({X, Y, 0}), v);
}

void TDXFHalbekDimensionering::OutlineEnd(TDXFOutPUT& Out) { Out.EndPolyline(); }

void TDXFHalbekDimensionering::OutlineArc(TDXFOutPUT& Out, int Sweep, int N, double X, double Y, double Radius,
                                          double Start)
{
    entityOptionsRec e;
    TDXFOutPUT::DefaultEntityOptions(e);
    const TVector3 c = ToDrawing({X, Y, 0});
    if (Sweep == 0)
        Out.WriteCircle(LayerName(N), c, ToDrawingLength(Radius), e, !Axes);
    else
        Out.WriteArc(LayerName(N), c, ToDrawingLength(Radius), DXFAngle(Start + Sweep), DXFAngle(Start), e, !Axes);
}

void TDXFHalbekDimensionering::OutlineLine(TDXFOutPUT& Out, int N, double X1, double Y1, double X2, double Y2,
                                           const std::string& PenStyle)
{
    entityOptionsRec e;
    TDXFOutPUT::DefaultEntityOptions(e);
    std::string pen = PenStyle;
    std::transform(pen.begin(), pen.end(), pen.begin(), [](unsigned char c) { return std::tolower(c); });
    if (pen == "psdot")
        Out.SetEntityOptions("DOT", 0, 0, 0, e);
    Out.WriteLine(LayerName(N), ToDrawing({X1, Y1, 0}), ToDrawing({X2, Y2, 0}), e);
}

void TDXFHalbekDimensionering::OutlineText(TDXFOutPUT& Out, int Justification, int N, double X, double Y,
                                           double Angle, const std::string& Text)
{
    const TVector3 p = ToDrawing({X, Y, 0});
    txtOptionsRec t;
    TDXFOutPUT::SetTextOptions("STANDARD", 0, Angle * 180 / kPi, 0, 1, Justification, p.x, p.y, p.z, t);
    entityOptionsRec e;
    TDXFOutPUT::DefaultEntityOptions(e);
    Out.WriteText(LayerName(N), p, TextHeight(N), Text, t, e, !Axes);
}

bool RunSizingDxfExport(const std::string& FileName, bool AskFileName)
{
    TDXFHalbekDimensionering drawing;
    return drawing.Run(FileName, AskFileName);
}

} // namespace veltrik
