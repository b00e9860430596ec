#include "assistants/TSystem.h"

#include <algorithm>
#include <cmath>

#include "assistants/AssistantText.h"
#include "assistants/TAusgabeDC.h"

namespace veltrik {

float FaktKnoten = 1.0f;
float SysBreite = 0.0f;
bool StNrGrau = true;

namespace {

constexpr float kExtentStart = 100000.0f;
constexpr float kNumberOffset = 0.1f;
constexpr TColor kRed = RGBColor(255, 0, 0);
constexpr TColor kWhite = RGBColor(255, 255, 255);

} // namespace

const TKnoten* TKnotenListe::FindNode(int32_t Nr) const
{
    const auto at = std::find_if(begin(), end(), [Nr](const TKnoten& n) { return n.Nr == Nr; });
    return at == end() ? nullptr : &*at;
}

void TKnotenListe::SetSymbolSize(float Height, float Width)
{
    SymbolSize = std::sqrt(Width * Width + Height * Height) / 80 * FaktKnoten;
}

int32_t TStab::GetHingeCode() const
{
    return (StartHinge == 1 ? 1 : 0) + (EndHinge == 1 ? 2 : 0);
}

void TStab::SetHingeCode(int32_t Code)
{
    if (Code < 0 || Code > 3)
        return;
    StartHinge = (Code & 1) ? 1 : 0;
    EndHinge = (Code & 2) ? 1 : 0;
}

void TLager::SetSupportKind(int32_t Kind)
{
    FixY = Kind == 0 || Kind == 1 || Kind == 3;
    FixX = Kind == 1 || Kind == 2 || Kind == 3;
    FixRot = Kind == 3;
}

void TKvrQuer::Assign(const TKvrQuer& Source)
{
    *this = Source;
    if (Id.size() > 40)
        Id.resize(40);
    if (Suffix.size() > 10)
        Suffix.resize(10);
}

TKvrLastfall::TKvrLastfall(int32_t Number, const std::string& Name, uint8_t Option, bool Flags)
    : Number(Number), Option(Option), Name(Name)
{
    this->Flags.fill(Flags);
}

TSystem& SystemModel()
{
    static TSystem model;
    return model;
}

TKvrLastfall& CombinationCase()
{
    static TKvrLastfall combination(-1,
                                    "\xC3\x9C"
                                    "berlagerung",
                                    0, true);
    return combination;
}

void TSystem::AddNode(int32_t Nr, float X, float Y)
{
    Nodes.push_back({Nr, X, Y, 0});
}

TStab& TSystem::AddBar(int32_t Nr, int32_t StartNode, int32_t EndNode, int32_t Section, int32_t Group)
{
    TStab bar;
    bar.Nr = Nr;
    bar.StartNode = StartNode;
    bar.EndNode = EndNode;
    bar.Section = Section;
    Bars.push_back(bar);
    if (Nr >= 0) {
        if (MemberGroups.size() < static_cast<size_t>(Nr) + 1)
            MemberGroups.resize(static_cast<size_t>(Nr) + 1);
        MemberGroups[static_cast<size_t>(Nr)] = Group;
    }
    return Bars.back();
}

TLager& TSystem::AddSupport(int32_t Node, int32_t Kind)
{
    TLager support;
    support.Node = Node;
    support.SetSupportKind(Kind);
    Supports.push_back(support);
    return Supports.back();
}

void TSystem::AddSectionsWhenAllChosen(TKvrQuer* Slots, size_t Count)
{
    for (size_t k = 0; k < Count; ++k)
        if (Slots[k].Id.empty())
            return;
    for (size_t k = 0; k < Count; ++k)
        SectionList.push_back(&Slots[k]);
}

int32_t TSystem::FirstZeroLengthBar() const
{
    for (const TStab& bar : Bars) {
        const TKnoten* a = Nodes.FindNode(bar.StartNode);
        const TKnoten* b = Nodes.FindNode(bar.EndNode);
        if (a && b && a->X == b->X && a->Y == b->Y)
            return bar.Nr;
    }
    return 0;
}

void TSystem::GetExtents(float& MaxX, float& MinX, float& MaxY, float& MinY) const
{
    MaxX = MaxY = -kExtentStart;
    MinX = MinY = kExtentStart;
    for (const TKnoten& n : Nodes) {
        MaxX = std::max(MaxX, n.X);
        MinX = std::min(MinX, n.X);
        MaxY = std::max(MaxY, n.Y);
        MinY = std::min(MinY, n.Y);
    }
}

void TSystem::Draw(TAusgabeDC& Device, bool ShowBarNumbers, uint8_t SelectionMask, bool ShowNodeNumbers)
{
    ICanvas* canvas = Device.Canvas();
    if (!canvas)
        return;
    canvas->SetPenColor(clBlack);
    for (TStab& bar : Bars)
        DrawBar(bar, Device, Nodes, SelectionMask, false, ShowBarNumbers);
    for (TKnoten& node : Nodes)
        DrawNode(node, Device, (SelectionMask & node.Selected) != 0, ShowNodeNumbers, Nodes.SymbolSize);
    for (TLager& support : Supports)
        DrawSupport(support, Device, Nodes, false, Nodes.SymbolSize, Bars);
    canvas->SetPenColor(clBlack);
}

void TSystem::DrawPreview(TAusgabeDC& Device, ICanvas& Canvas, int32_t Width, int32_t Height)
{
    float maxX, minX, maxY, minY;
    GetExtents(maxX, minX, maxY, minY);
    const float mx = (maxX - minX) * 0.1f, my = (maxY - minY) * 0.1f;
    Device.Prepare(Canvas, Width, Height, maxX + mx, maxY + my, minX - mx, minY - my, 0);
    Nodes.SetSymbolSize(std::fabs(maxY - minY), std::fabs(maxX - minX));
    Draw(Device, false, 0, false);
}

void DrawBar(TStab& Bar, TAusgabeDC& Device, const TKnotenListe& Nodes, uint8_t SelectionMask, bool Dashed,
             bool ShowNumber)
{
    ICanvas& canvas = *Device.Canvas();
    const TColor colour = canvas.PenColor();
    canvas.SetPenColor((SelectionMask & Bar.Selected) ? kRed : Bar.Colour);
    canvas.SetPenWidth(static_cast<int>(std::nearbyint(SysBreite * 0.01 * Device.ScaleY())));
    const TKnoten* a = Nodes.FindNode(Bar.StartNode);
    const TKnoten* b = Nodes.FindNode(Bar.EndNode);
    if (a && b) {
        if (Dashed) {
            Device.DashedLine(false, true, a->X, a->Y, b->X, b->Y, 0.5f);
        } else {
            Device.Line(1, a->X, a->Y);
            Device.Line(2, b->X, b->Y);
        }
        Bar.X1 = a->X;
        Bar.Y1 = a->Y;
        Bar.X2 = b->X;
        Bar.Y2 = b->Y;
        const float r = Nodes.SymbolSize;
        const float dx = Bar.X2 - Bar.X1, dy = Bar.Y2 - Bar.Y1;
        // The hinge circle lies inside the bar, r from the node along its longer extent.
        auto hingeAt = [&](float x, float y, float toward) {
            float cx = x, cy = y;
            if (dy == 0) {
                cx += toward * std::copysign(r, dx);
            } else if (dx == 0) {
                cy += toward * std::copysign(r, dy);
            } else if (std::fabs(dx) >= std::fabs(dy)) {
                const float step = toward * std::copysign(r, dx);
                cx += step;
                cy += step * dy / dx;
            } else {
                const float step = toward * std::copysign(r, dy);
                cy += step;
                cx += step * dx / dy;
            }
            const TColor brush = canvas.BrushColor();
            canvas.SetBrushColor(kWhite);
            Device.Circle(cx, cy, r);
            canvas.SetBrushColor(brush);
        };
        if (Bar.StartHinge == 1)
            hingeAt(Bar.X1, Bar.Y1, 1);
        if (Bar.EndHinge == 1)
            hingeAt(Bar.X2, Bar.Y2, -1);
        if (ShowNumber) {
            float mx = (Bar.X1 + Bar.X2) / 2, my = (Bar.Y1 + Bar.Y2) / 2;
            if (std::fabs(dx) > std::fabs(dy))
                my -= kNumberOffset;
            else
                mx += 2 * kNumberOffset;
            canvas.SetBrushColor(StNrGrau ? clSilver : kWhite);
            Device.TextAt(std::to_string(Bar.Nr), mx, my);
        }
    }
    canvas.SetPenColor(colour);
    canvas.SetPenWidth(1);
}

void DrawNode(TKnoten& Node, TAusgabeDC& Device, bool Selected, bool ShowNumber, float Size)
{
    ICanvas& canvas = *Device.Canvas();
    Node.Selected = Selected ? 1 : 0;
    canvas.SetBrushColor(Selected ? kRed : clBlack);
    canvas.SetBrushStyle(TBrushStyle::Solid);
    Device.Rectangle(Node.X - Size / 2, Node.Y + Size / 2, Node.X + Size / 2, Node.Y - Size / 2);
    if (ShowNumber) {
        canvas.SetBrushColor(kWhite);
        Device.TextAt(std::to_string(Node.Nr), Node.X + kNumberOffset, Node.Y - kNumberOffset);
    }
}

namespace {

// The direction of the first bar at the node: 0 none; 1 up, 2 down for a steep bar; 3 right, 4 left.
int32_t AttachedDirection(const TKnoten& N, const std::vector<TStab>& Bars, const TKnotenListe& Nodes,
                          bool HorizontalOnly)
{
    for (const TStab& bar : Bars) {
        if (bar.StartNode != N.Nr && bar.EndNode != N.Nr)
            continue;
        const TKnoten* other = Nodes.FindNode(bar.StartNode == N.Nr ? bar.EndNode : bar.StartNode);
        if (!other)
            return 0;
        const float dx = other->X - N.X, dy = other->Y - N.Y;
        if (!HorizontalOnly && std::fabs(dy) > std::fabs(dx))
            return dy > 0 ? 1 : 2;
        if (dx > 0)
            return 3;
        return dx < 0 ? 4 : 0;
    }
    return 0;
}

// A spring of four zig-zag strokes, from (X, Y) stepping (StepX, StepY) each, the sideways part alternating.
void ZigZag(TAusgabeDC& Device, float X, float Y, float SideX, float SideY, float AlongX, float AlongY)
{
    Device.Line(1, X, Y);
    for (int k = 0; k < 4; ++k) {
        const float side = (k % 2 == 0) ? 1.0f : -1.0f;
        X += side * SideX + AlongX;
        Y += side * SideY + AlongY;
        Device.Line(2, X, Y);
    }
}

} // namespace

void DrawSupport(TLager& Support, TAusgabeDC& Device, const TKnotenListe& Nodes, bool Selected, float Size,
                 const std::vector<TStab>& Bars)
{
    ICanvas& canvas = *Device.Canvas();
    canvas.SetPenColor(Selected ? kRed : clBlack);
    const TKnoten* node = Nodes.FindNode(Support.Node);
    if (!node)
        return;
    const float nx = node->X, ny = node->Y;
    const float W = 2 * Size, H = 1.5f * Size;
    auto& e = Support.Extents;
    if (Support.FixRot) {
        const int32_t dir = AttachedDirection(*node, Bars, Nodes, false);
        if (Support.SpringRot != 0) {
            const int32_t d = (dir == 2 || dir == 4) ? 1 : -1;
            Device.Support(2, d, nx, ny, W, H, 1, e[0], e[1], e[2], e[3]);
        } else if (dir == 2) {
            Device.Support(0, 0, nx, ny, -W, H, 0, e[0], e[1], e[2], e[3]);
        } else if (dir == 3) {
            Device.Support(1, -1, nx, ny, W, H, 0, e[0], e[1], e[2], e[3]);
        } else if (dir == 4) {
            Device.Support(1, 1, nx, ny, W, H, 0, e[0], e[1], e[2], e[3]);
        } else {
            Device.Support(0, 0, nx, ny, W, H, 0, e[0], e[1], e[2], e[3]);
        }
        return;
    }
    if (Support.FixY) {
        float yb = ny;
        if (Support.SpringY != 0 || Support.SpringX != 0) {
            yb = ny - 1.3f * H;
            Device.Line(1, nx, ny);
            Device.Line(2, nx, yb + H);
            ZigZag(Device, nx - W / 2, yb + 0.9f * H, W, 0, 0, -H / 4);
            Device.Line(2, nx, yb);
        }
        try {
            Device.SupportShape(0, 1, nx, yb, W, H, 0);
        } catch (...) {
        }
        if (Support.FixX) {
            Device.SupportShape(0, 0, nx, yb - H, 0.6f * W, 0.7f * H, 0);
        } else {
            Device.Line(1, nx - W / 2, yb - 1.2f * H);
            Device.Line(2, nx + W / 2, yb - 1.2f * H);
        }
        e = {nx - W / 2, ny, nx + W / 2, yb - 1.2f * H, nx, ny};
        return;
    }
    if (Support.FixX) {
        const float d = AttachedDirection(*node, Bars, Nodes, true) == 3 ? 1.0f : -1.0f;
        float xb = nx;
        if (Support.SpringX != 0) {
            xb = nx - 1.3f * d * H;
            Device.Line(1, nx, ny);
            Device.Line(2, xb + d * H, ny);
            ZigZag(Device, xb + 0.9f * d * H, ny - W / 2, 0, W, -d * H / 4, 0);
            Device.Line(2, xb, ny);
        }
        float x1, y1, x2, y2;
        Device.Triangle(xb, ny, H, W, d > 0 ? -90.0f : 90.0f, x1, y1, x2, y2);
        const float rx = xb - d * 1.2f * H;
        Device.Line(1, rx, ny + W / 2);
        Device.Line(2, rx, ny - W / 2);
        e = {nx, ny + W / 2, rx, ny - W / 2, x1, y1};
    }
}

} // namespace veltrik
