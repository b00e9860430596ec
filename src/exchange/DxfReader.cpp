#include "exchange/DxfReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "base/FileNumbers.h"
#include "base/ShortString.h"
#include "base/UnitTable.h"
#include "exchange/DxfDrawing.h"
#include "model/DesignTypes.h"
#include "model/ModelBlockSettings.h"
#include "model/PlotColours.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "platform/TextEncoding.h"

namespace veltrik::dxfread {

TLayerArray DxfLayerList;
bool DxfAxisMapping = true;
int32_t DxfArcSegments = DefaultArcSegments;
int32_t DxfStructureBars = 0;
std::vector<int32_t> DxfMergedBars;

namespace {

constexpr QuantityCode kLengthQuantity = kFirstQuantityCode + 1;
constexpr double kPi = 3.1415926535898;
constexpr double kDegree = kPi / 180;
constexpr double kAlongWorldZ = 0.999999; // |Nz| above this: the object axes are the world axes
constexpr double kNoPlaneComponent = 1e-99;
constexpr double kFullTurn = 360;
constexpr double kQuarterTurn = 90;
constexpr int32_t kQuartersPerTurn = 4;
constexpr int kClosedFlag = 1;
// Vertex flags of a polyface mesh: a face record (128 without 64) holds corner numbers, not a point.
constexpr int kFaceRecordFlag = 128;
constexpr int kMeshVertexFlag = 64;
constexpr int32_t kNoLayerColour = 0;
// A layer the drawing gave no colour shows in CAD in DXF colour 7, place 3 on the scale.
constexpr int32_t kUncolouredLayerPlace = 3;
constexpr int32_t kEntityLayerPlace = 1;

enum TGroupCode : int32_t {
    gcEntity = 0,
    gcName = 2,
    gcLayer = 8,
    gcX = 10,
    gcY = 20,
    gcZ = 30,
    gcElevation = 38,
    gcRadius = 40,
    gcBulge = 42,
    gcStartAngle = 50,
    gcEndAngle = 51,
    gcColour = 62,
    gcFlags = 70,
    gcVertexCount = 90,
    gcExtrusionX = 210,
    gcExtrusionY = 220,
    gcExtrusionZ = 230,
};

// The unit lengths are read in, taken once per read: the factor to metres and the shown resolution.
struct TLengthUnit {
    double Factor = 1;
    double Step = 0;
};

TLengthUnit CurrentLengthUnit()
{
    return {UnitTable[kLengthQuantity - kFirstQuantityCode].Factor, QuantityResolution(kLengthQuantity)};
}

// The coordinates of up to four points (x 10..13, y 20..23, z 30..33) and the radius.
bool IsLengthCode(int32_t Code)
{
    return (Code >= 10 && Code <= 33 && Code % 10 <= 3) || Code == gcRadius;
}

// Codes 0..9 hold names and texts, never numbers.
bool IsTextCode(int32_t Code)
{
    return Code >= 0 && Code <= 9;
}

void AddGroup(TDXFElement& List, int32_t Code, const std::string& Value, const TLengthUnit& Unit)
{
    TDXFLijn g{Code, 0.0, Value};
    double v = 0;
    switch (IsTextCode(Code) ? TFileNumber::None : ParseFileNumber(Value, v, true)) {
    case TFileNumber::None:
        break;
    case TFileNumber::OutOfRange:
        g = {-1, 0.0, std::string()};
        break;
    case TFileNumber::Number:
        g.Number = v;
        if (IsLengthCode(Code)) {
            g.Number = v * Unit.Factor;
            // Drawn to the shown resolution: the points a CAD program snapped together stay together.
            const double steps = g.Number / Unit.Step;
            if (Unit.Step > 0 && std::isfinite(steps))
                g.Number = std::nearbyint(steps) * Unit.Step;
            if (!std::isfinite(g.Number))
                g = {-1, 0.0, std::string()};
        }
        break;
    }
    List.push_back(std::move(g));
}

// The value of digits alone (a sign and anything else dropped); -1 without digits or beyond 32 bits.
int64_t DigitsValue(const std::string& Text)
{
    int64_t v = 0;
    bool any = false;
    for (const char c : Text) {
        if (c < '0' || c > '9')
            continue;
        any = true;
        v = v * 10 + (c - '0');
        if (v > INT32_MAX)
            return -1;
    }
    return any ? v : -1;
}

double NumberOr0(const TDXFElement& List, int32_t Code)
{
    double v = 0;
    FindGroupNumber(List, Code, 0, v);
    return v;
}

TVector3 PointOf(const TDXFElement& List, int32_t XCode)
{
    return {NumberOr0(List, XCode), NumberOr0(List, XCode + 10), NumberOr0(List, XCode + 20)};
}

bool HasGroup(const TDXFElement& List, int32_t Code)
{
    return std::any_of(List.begin(), List.end(), [Code](const TDXFLijn& g) { return g.Code == Code; });
}

// The extrusion direction of an entity that gives one.
bool ExtrusionOf(const TDXFElement& List, TVector3& Direction)
{
    if (!HasGroup(List, gcExtrusionX) && !HasGroup(List, gcExtrusionY) && !HasGroup(List, gcExtrusionZ))
        return false;
    Direction = {0, 0, 1};
    FindGroupNumber(List, gcExtrusionX, 0, Direction.x);
    FindGroupNumber(List, gcExtrusionY, 0, Direction.y);
    FindGroupNumber(List, gcExtrusionZ, 0, Direction.z);
    return true;
}

int FlagsOf(const TDXFElement& List)
{
    std::string text;
    if (!FindGroupText(List, gcFlags, 0, text))
        return 0;
    return static_cast<int>(std::max<int64_t>(DigitsValue(text), 0));
}

double PlaneAngle(double U, double V)
{
    if (std::fabs(U) > kNoPlaneComponent)
        return std::atan(V / U) - (U < -kNoPlaneComponent ? kPi : 0.0);
    return V > 0 ? kPi / 2 : -kPi / 2;
}

// The last design type of that name (cut as design-type names are), 0 for none.
int32_t DesignTypeNamed(const std::string& Name)
{
    const std::string cut = CutToBytes(Name, DesignTypeNameLength);
    const auto& types = MemberDesignSettings.DesignTypes;
    for (size_t i = types.size(); i-- > 0;)
        if (DesignTypeNameOf(types[i]) == cut)
            return static_cast<int32_t>(i + 1);
    return 0;
}

// The groups of the entity whose head was just read, up to the next group 0, which is returned.
TDxfGroup ReadEntityGroups(TDxfDrawing& Drawing, const TLengthUnit& Unit, TDXFElement& List)
{
    while (!Drawing.AtEnd() && Drawing.Peek().Code != gcEntity) {
        const TDxfGroup& g = Drawing.Read();
        AddGroup(List, g.Code, g.Value, Unit);
    }
    return Drawing.Read();
}

bool FindSection(TDxfDrawing& Drawing, const std::string& Name)
{
    while (!Drawing.AtEnd()) {
        const TDxfGroup& g = Drawing.Read();
        if (g.Code == gcEntity && g.Value == "SECTION" && Drawing.Peek().Code == gcName &&
            Drawing.Peek().Value == Name) {
            Drawing.Read();
            return true;
        }
    }
    return false;
}

// What an entity's bars take: its layer's design type, and for lines and faces a member of their own.
class TEntityBars {
public:
    TEntityBars(const TDXFElement& List, bool OwnMember) : FOwnMember(OwnMember)
    {
        std::string layer = "0";
        FindGroupText(List, gcLayer, 0, layer);
        layer = FileBytesToUtf8(layer);
        FImported = IsLayerImported(layer);
        FDesignType = DesignTypeNamed(layer);
    }

    // A bar from drawing point A to B. No bar when both are one node; a bar already joining the two
    // nodes takes this entity's design type and member.
    void Add(const TVector3& A, const TVector3& B)
    {
        if (!FImported)
            return;
        const int32_t a = AddNodeMapped(A);
        const int32_t b = AddNodeMapped(B);
        if (a == 0 || b == 0)
            throw EDxfTableFull{};
        if (a < 0 || b < 0 || a == b)
            return;
        if (FOwnMember && FMember == 0)
            FMember = NextMemberGroupNumber();
        // A new bar would take a member number of its own: the entity's replaces it, unspent.
        const int16_t counter = MemberGroupCounter();
        int32_t bar = 0;
        const bool added = AddBar(a, b, 0, bar, false);
        MemberGroupCounter() = counter;
        if (!added && bar == 0) {
            if (BarCount >= MaxBars)
                throw EDxfTableFull{};
            return;
        }
        if (!added && bar <= DxfStructureBars) {
            // The structure's bar stays the engineer's: the drawing's line is merged into it.
            if (std::find(DxfMergedBars.begin(), DxfMergedBars.end(), bar) == DxfMergedBars.end())
                DxfMergedBars.push_back(bar);
            return;
        }
        BarTable[bar]->DesignType = FDesignType;
        BarTable[bar]->MemberNumber = FMember;
    }

    void AddPolygon(const std::vector<TVector3>& Points, bool Closed)
    {
        for (size_t i = 1; i < Points.size(); ++i)
            Add(Points[i - 1], Points[i]);
        if (Closed && Points.size() > 1)
            Add(Points.back(), Points.front());
    }

private:
    bool FOwnMember;
    bool FImported = true;
    int32_t FDesignType = 0;
    int32_t FMember = 0;
};

TDxfGroup ReadLineEntity(TDxfDrawing& Drawing, const TLengthUnit& Unit)
{
    TDXFElement list;
    TDxfGroup next = ReadEntityGroups(Drawing, Unit, list);
    TEntityBars bars(list, true);
    bars.Add(PointOf(list, gcX), PointOf(list, gcX + 1));
    return next;
}

TDxfGroup ReadFaceEntity(TDxfDrawing& Drawing, const TLengthUnit& Unit)
{
    TDXFElement list;
    TDxfGroup next = ReadEntityGroups(Drawing, Unit, list);
    TEntityBars bars(list, true);
    std::vector<TVector3> corners;
    for (int32_t k = 0; k < 4; ++k)
        corners.push_back(PointOf(list, gcX + k));
    // A triangle repeats a corner: that edge falls on one node and gives no bar.
    bars.AddPolygon(corners, true);
    return next;
}

TDxfGroup ReadArcEntity(TDxfDrawing& Drawing, const TLengthUnit& Unit, bool Circle)
{
    TDXFElement list;
    TDxfGroup next = ReadEntityGroups(Drawing, Unit, list);
    TEntityBars bars(list, false);
    const TVector3 centre = PointOf(list, gcX);
    const double radius = NumberOr0(list, gcRadius);
    TVector3 direction;
    const bool extruded = ExtrusionOf(list, direction);
    const int32_t segments = std::clamp(DxfArcSegments, 0, MaxArcSegments);
    double start = 0, sweep = kFullTurn;
    int32_t pieces = kQuartersPerTurn * segments;
    if (!Circle) {
        if (!ArcSweep(NumberOr0(list, gcStartAngle), NumberOr0(list, gcEndAngle), start, sweep))
            return next;
        pieces = std::max(1, static_cast<int32_t>(sweep / kQuarterTurn * segments));
    }
    if (pieces < 1)
        return next;
    std::vector<TVector3> points;
    for (int32_t i = 0; i <= pieces; ++i) {
        const double angle = (start + sweep * i / pieces) * kDegree;
        TVector3 p{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle), centre.z};
        if (extruded)
            ApplyExtrusion(p, direction);
        points.push_back(p);
    }
    bars.AddPolygon(points, false);
    return next;
}

TDxfGroup ReadLwPolylineEntity(TDxfDrawing& Drawing, const TLengthUnit& Unit)
{
    TDXFElement list;
    TDxfGroup next = ReadEntityGroups(Drawing, Unit, list);
    TEntityBars bars(list, false);
    double count = 0;
    FindGroupNumber(list, gcVertexCount, 0, count);
    const double elevation = NumberOr0(list, gcElevation) * Unit.Factor;
    TVector3 direction;
    const bool extruded = ExtrusionOf(list, direction);
    // The vertices read, at most as many as the entity announces.
    std::vector<TVector3> points;
    bool current = false;
    for (const TDXFLijn& g : list) {
        if (g.Code == gcX) {
            current = static_cast<double>(points.size()) < count;
            if (current)
                points.push_back({g.Number, 0, elevation});
        } else if (g.Code == gcY && current) {
            points.back().y = g.Number;
        }
    }
    if (extruded)
        for (TVector3& p : points)
            ApplyExtrusion(p, direction);
    bars.AddPolygon(points, (FlagsOf(list) & kClosedFlag) != 0);
    return next;
}

TDxfGroup ReadPolylineEntity(TDxfDrawing& Drawing, const TLengthUnit& Unit)
{
    TDXFElement head;
    TDxfGroup next = ReadEntityGroups(Drawing, Unit, head);
    TEntityBars bars(head, false);
    TVector3 direction;
    const bool extruded = ExtrusionOf(head, direction);
    std::vector<TVector3> points;
    while (next.Code == gcEntity && next.Value == "VERTEX") {
        TDXFElement vertex;
        next = ReadEntityGroups(Drawing, Unit, vertex);
        const int flags = FlagsOf(vertex);
        if (!HasGroup(vertex, gcX) || ((flags & kFaceRecordFlag) != 0 && (flags & kMeshVertexFlag) == 0))
            continue;
        TVector3 p = PointOf(vertex, gcX);
        if (extruded)
            ApplyExtrusion(p, direction);
        points.push_back(p);
    }
    if (next.Code == gcEntity && next.Value == "SEQEND") {
        TDXFElement end;
        next = ReadEntityGroups(Drawing, Unit, end);
    }
    bars.AddPolygon(points, (FlagsOf(head) & kClosedFlag) != 0);
    return next;
}

void AddLayerOfTable(const TDXFElement& List)
{
    std::string name;
    if (!FindGroupText(List, gcName, 0, name))
        return;
    TLayerRecord layer;
    layer.Name = FileBytesToUtf8(name);
    std::string colour;
    if (FindGroupText(List, gcColour, 0, colour)) {
        // A negative colour: the layer is off.
        layer.On = NumberOr0(List, gcColour) > 0 ? 1 : 0;
        layer.Import = layer.On;
        layer.ColourNumber = ColourNumberOfDxfColour(colour);
    }
    DxfLayerList.push_back(std::move(layer));
}

void ReadLayersOfTable(TDxfDrawing& Drawing, const TLengthUnit& Unit)
{
    bool found = false;
    while (!found && !Drawing.AtEnd()) {
        const TDxfGroup& g = Drawing.Read();
        found = g.Code == gcEntity && g.Value == "TABLE" && Drawing.Peek().Code == gcName &&
                Drawing.Peek().Value == "LAYER";
    }
    if (!found)
        return;
    Drawing.Read();
    TDxfGroup g = Drawing.Read();
    while (g.Code != kNoCode) {
        while (g.Code != gcEntity && g.Code != kNoCode)
            g = Drawing.Read();
        if (g.Code == kNoCode || g.Value == "ENDTAB")
            return;
        TDXFElement entry;
        AddGroup(entry, g.Code, g.Value, Unit);
        g = ReadEntityGroups(Drawing, Unit, entry);
        AddLayerOfTable(entry);
    }
}

// Visits the entities of the next ENTITIES section: Entity gets an entity's head and returns the group that
// ended the entity.
void ForEachEntity(TDxfDrawing& Drawing, const std::function<TDxfGroup(const TDxfGroup& Head)>& Entity)
{
    if (!FindSection(Drawing, "ENTITIES"))
        return;
    TDxfGroup g = Drawing.Read();
    while (g.Code != kNoCode && !(g.Code == gcEntity && g.Value == "ENDSEC"))
        g = g.Code == gcEntity ? Entity(g) : Drawing.Read();
}

void ReadLayersOfEntities(TDxfDrawing& Drawing)
{
    ForEachEntity(Drawing, [&](const TDxfGroup&) {
        std::string name;
        bool named = false;
        TDxfGroup g;
        for (g = Drawing.Read(); g.Code != gcEntity && g.Code != kNoCode; g = Drawing.Read())
            if (g.Code == gcLayer && !named) {
                name = FileBytesToUtf8(g.Value);
                named = true;
            }
        const bool listed = std::any_of(DxfLayerList.begin(), DxfLayerList.end(),
                                        [&](const TLayerRecord& l) { return l.Name == name; });
        if (named && !listed)
            DxfLayerList.push_back({name, 1, 1, kEntityLayerPlace});
        return g;
    });
}

// The line work the import reads: the entities whose numbers must all be usable.
bool IsLineWorkEntity(const std::string& Name)
{
    static const char* const names[] = {"LINE",   "3DLINE",     "3DFACE",   "ARC",
                                        "CIRCLE", "LWPOLYLINE", "POLYLINE", "VERTEX"};
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return Name == n; });
}

// The groups that hold a real number (points, lengths, angles, extrusion) or the vertex count.
bool IsNumberCode(int32_t Code)
{
    return (Code >= gcX && Code <= 59) || (Code >= gcExtrusionX && Code <= 239) || Code == gcVertexCount;
}

// A value of a number group that the import can take: a finite number, and a length or elevation that
// puts no point beyond the model's bounds.
bool IsUsableValue(int32_t Code, const std::string& Value, const TLengthUnit& Unit)
{
    double v = 0;
    if (ParseFileNumber(Value, v, true) != TFileNumber::Number)
        return false;
    if (IsLengthCode(Code) || Code == gcElevation)
        return IsModelCoordinate(v * Unit.Factor);
    return true;
}

} // namespace

bool ArcSweep(double StartAngle, double EndAngle, double& Start, double& Sweep)
{
    if (!std::isfinite(StartAngle) || !std::isfinite(EndAngle))
        return false;
    // Angles of any size name a direction: brought into one turn before the sweep is measured, so that
    // 400 to 30 degrees is the arc of 350 degrees from 40 on.
    Start = std::fmod(StartAngle, kFullTurn);
    if (Start < 0)
        Start += kFullTurn;
    double end = std::fmod(EndAngle, kFullTurn);
    if (end < 0)
        end += kFullTurn;
    if (end < Start)
        end += kFullTurn;
    Sweep = end - Start;
    // Ends a whole number of turns apart (0 to 360): the full circle.
    if (Sweep == 0 && StartAngle != EndAngle)
        Sweep = kFullTurn;
    return true;
}

bool FindUnusableDxfValue(TDxfDrawing& Drawing, std::string& Group)
{
    const TLengthUnit unit = CurrentLengthUnit();
    bool found = false;
    Drawing.Rewind();
    while (!found && !Drawing.AtEnd())
        ForEachEntity(Drawing, [&](const TDxfGroup& Head) {
            const bool lineWork = IsLineWorkEntity(Head.Value);
            TDxfGroup g = Drawing.Read();
            for (; g.Code != gcEntity && g.Code != kNoCode; g = Drawing.Read())
                if (!found && lineWork && IsNumberCode(g.Code) && !IsUsableValue(g.Code, g.Value, unit)) {
                    found = true;
                    Group = Head.Value + " " + std::to_string(g.Code) + ": \"" + FileBytesToUtf8(g.Value) + "\"";
                }
            return g;
        });
    Drawing.Rewind();
    return found;
}

bool FindGroupNumber(const TDXFElement& List, int32_t Code, int Occurrence, double& Number)
{
    for (const TDXFLijn& g : List)
        if (g.Code == Code && Occurrence-- == 0) {
            Number = g.Number;
            return true;
        }
    Number = 0;
    return false;
}

bool FindGroupText(const TDXFElement& List, int32_t Code, int Occurrence, std::string& Text)
{
    for (const TDXFLijn& g : List)
        if (g.Code == Code && Occurrence-- == 0) {
            Text = g.Text;
            return true;
        }
    Text.clear();
    return false;
}

void ApplyExtrusion(TVector3& P, const TVector3& Direction)
{
    if (std::fabs(Direction.z) > kAlongWorldZ) {
        if (Direction.z < 0)
            P = {-P.x, P.y, -P.z};
        return;
    }
    // The object x axis is world z crossed with the direction, the object z axis the direction.
    const double a = PlaneAngle(Direction.y, Direction.x);
    const double b = PlaneAngle(std::sqrt(Direction.x * Direction.x + Direction.y * Direction.y), Direction.z);
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const TVector3 p = P;
    P.x = -ca * p.x - sa * sb * p.y + sa * cb * p.z;
    P.y = sa * p.x - ca * sb * p.y + ca * cb * p.z;
    P.z = cb * p.y + sb * p.z;
}

int32_t AddNodeMapped(const TVector3& P)
{
    if (!std::isfinite(P.x) || !std::isfinite(P.y) || !std::isfinite(P.z))
        return -1;
    return FindOrAddNode(DxfAxisMapping ? TVector3{P.y, P.z, P.x} : P, 0);
}

int32_t ColourNumberOfDxfColour(const std::string& Text)
{
    switch (DigitsValue(Text)) {
    case 2:
        return 12;
    case 3:
        return 9;
    case 4:
        return 5;
    case 5:
        return 1;
    case 6:
        return 14;
    case 7:
        return 3;
    default:
        return 16;
    }
}

bool IsLayerImported(const std::string& Name)
{
    for (auto it = DxfLayerList.rbegin(); it != DxfLayerList.rend(); ++it)
        if (it->Name == Name)
            return it->Import != 0;
    return true;
}

void ReadDxfLayerTable(TDxfDrawing& Drawing)
{
    DxfLayerList.clear();
    Drawing.Rewind();
    ReadLayersOfTable(Drawing, CurrentLengthUnit());
    // The layers the entities lie on and the table leaves out (a drawing without a table, one whose table
    // leaves out layer "0") are offered too, after those of the table.
    Drawing.Rewind();
    ReadLayersOfEntities(Drawing);
    Drawing.Rewind();
}

void RegisterLayerDesignTypes()
{
    auto& types = MemberDesignSettings.DesignTypes;
    for (const TLayerRecord& layer : DxfLayerList) {
        if (!layer.Import)
            continue;
        const std::string name = CutToBytes(layer.Name, DesignTypeNameLength);
        if (name == "0" || DesignTypeNamed(name) != 0 || types.size() >= static_cast<size_t>(MaxDesignTypes))
            continue;
        const int32_t place = layer.ColourNumber == kNoLayerColour ? kUncolouredLayerPlace : layer.ColourNumber;
        TDesignTypeRecord type{};
        SetDesignTypeNameOf(type, name);
        type.TypeNumber = static_cast<int16_t>(place);
        type.Colour = static_cast<int32_t>(PlotColours[static_cast<size_t>(std::clamp(place, 1, PlotColourCount))]);
        types.push_back(type);
    }
}

void ReadDxfEntities(TDxfDrawing& Drawing, const std::function<void()>& Tick)
{
    const TLengthUnit unit = CurrentLengthUnit();
    ForEachEntity(Drawing, [&](const TDxfGroup& Head) {
        TDxfGroup next;
        if (Head.Value == "LINE" || Head.Value == "3DLINE")
            next = ReadLineEntity(Drawing, unit);
        else if (Head.Value == "3DFACE")
            next = ReadFaceEntity(Drawing, unit);
        else if (Head.Value == "ARC" || Head.Value == "CIRCLE")
            next = ReadArcEntity(Drawing, unit, Head.Value == "CIRCLE");
        else if (Head.Value == "LWPOLYLINE")
            next = ReadLwPolylineEntity(Drawing, unit);
        else if (Head.Value == "POLYLINE")
            next = ReadPolylineEntity(Drawing, unit);
        else
            next = Drawing.Read();
        if (Tick)
            Tick();
        return next;
    });
}

} // namespace veltrik::dxfread
