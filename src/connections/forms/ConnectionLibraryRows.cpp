#include "connections/forms/ConnectionLibraryRows.h"

#include <array>
#include <cstdio>

#include "connections/forms/ConnectionCanvas.h"
#include "connections/library/ConnectionLibraryEditor.h"
#include "connections/model/JointPicture.h"
#include "model/TSectie.h"

namespace veltrik {

namespace {

constexpr TColor kRowGrey = RGBColor(230, 230, 230);
constexpr int kTextHeight = 10;
// A section kept with the joint only, without a group of the section library.
constexpr char kNoLibraryGroup[] = "@P@";

// Filled with the brush and outlined with the pen, right and bottom excluded.
void DrawRectangle(ICanvas& Canvas, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
    Canvas.SetBrushStyle(TBrushStyle::Solid);
    Canvas.Polygon({{Left, Top}, {Right - 1, Top}, {Right - 1, Bottom - 1}, {Left, Bottom - 1}});
}

std::string NoDecimals(double Value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", Value);
    return text;
}

std::string Labelled(int Number)
{
    return LibraryText(Number) + " : ";
}

// A member formed by two bars that run on through the node.
bool Continuous(const TBarre& Member)
{
    return Member.GetSecondBar() > 0;
}

std::string ClassText(int32_t SjClass)
{
    switch (SjClass) {
    case 1: return LibraryText(librarytext::ClassRigid);
    case 2: return LibraryText(librarytext::ClassSemiRigid);
    case 3: return LibraryText(librarytext::ClassPinned);
    default: return LibraryText(librarytext::ClassUnknown);
    }
}

// The seven member lines of the card.
std::array<std::string, 7> MemberLines(const TNoeud& Joint)
{
    std::array<std::string, 7> s;
    const int connections = Joint.ConnectionCount();
    for (int i = 0; i < connections; ++i) {
        const TConnexion& c = *Joint.GetConnection(i);
        if (c.TubeCount() > 0) {
            s[0] = Labelled(librarytext::Chord);
            s[2] = Labelled(librarytext::Braces);
            for (int j = 0; j < c.TubeCount(); ++j) {
                const TTubeFC& tube = *c.GetTube(j);
                if (tube.GetTubeRole() == 1)
                    s[1] = MemberSectionText(*tube.GetSection(), c);
                else if (j >= 1 && j <= 4)
                    s[static_cast<size_t>(2 + j)] = MemberSectionText(*tube.GetSection(), c);
            }
        }
        const int members = c.BarCount();
        for (int j = 0; j < members; ++j) {
            const TBarre& member = *c.GetBar(j);
            if (i == 0 && j == 0 && !(connections >= 2 && members == 1)) {
                s[0] = Labelled(Continuous(member) ? librarytext::ContinuousMember : librarytext::FirstMember);
                s[1] = MemberSectionText(*member.GetSection(), c);
            }
            if (j == members - 1 && !(connections == 1 && members < 2)) {
                if (i > 0 || connections < 2) {
                    s[4] = Labelled(librarytext::Beam);
                    s[5] = MemberSectionText(*member.GetSection(), c);
                } else {
                    s[2] = Labelled(librarytext::FirstBeam);
                    s[3] = MemberSectionText(*member.GetSection(), c);
                }
            }
        }
    }
    return s;
}

} // namespace

std::string MemberSectionText(const TSectie& Section, const TConnexion& Connection)
{
    if (Section.GetGroupName() != kNoLibraryGroup)
        return Section.GetGroupName() + "-" + Section.GetName();
    const double height = Section.GetDimension(2);
    double total = height;
    // The haunch adds its heights; -99 stands for none.
    for (double added : {Connection.GetAddedHeightVariableSection(), Connection.GetAddedLowerHeightVariableSection()})
        if (added > 0)
            total += added;
    return Section.GetName() + " [" + NoDecimals(total) + "-" + NoDecimals(height) + "]";
}

void ListDrawCell(ICanvas& Canvas, TConnectionLibraryEditor& Editor, int32_t Row, bool Current, const TRect& Rect,
                  int32_t Width, int32_t Height)
{
    TNodeInList* entry = Editor.Entry(Row);
    if (!entry) {
        Canvas.SetPenColor(clWhite);
        Canvas.SetBrushColor(clWhite);
        DrawRectangle(Canvas, Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
        return;
    }
    Canvas.SetBrushStyle(TBrushStyle::Solid);
    Canvas.FillRect(Rect);
    DrawRowBackground(Canvas, Current, Rect.Left, Rect.Top, Width, Height);
    DrawRowPicture(Canvas, *entry, Rect.Left, Rect.Top, Height);
    DrawRowTexts(Canvas, *entry, Current, Rect.Left, Rect.Top, Height);
    if (Editor.IsMarked(Row))
        DrawDeleteCross(Canvas, Rect.Left, Rect.Top, Width, Height);
}

void DrawRowBackground(ICanvas& Canvas, bool Current, int32_t L, int32_t T, int32_t W, int32_t H)
{
    SetCanvasPen(Canvas, 1, Current ? clBlue : clSilver);
    Canvas.SetBrushColor(Current ? clSilver : kRowGrey);
    DrawRectangle(Canvas, L, T, L + W, T + H);
}

void DrawRowPicture(ICanvas& Canvas, TNodeInList& Entry, int32_t L, int32_t T, int32_t H)
{
    TNoeud* joint = Entry.GetNode();
    if (!joint)
        return;
    joint->BuildSketches();
    DrawJointPicture(Canvas, L + 5, T + 20, L + 150, T + H - 25, *joint, 1.0, false);
}

void DrawRowTexts(ICanvas& Canvas, TNodeInList& Entry, bool Current, int32_t L, int32_t T, int32_t H)
{
    Canvas.SetBrushStyle(TBrushStyle::Solid);
    Canvas.SetBrushColor(Current ? clSilver : kRowGrey);
    SetCanvasFont(Canvas, kTextHeight, clRed, fsBold);
    Canvas.TextOut(L + 5, T + 3, Entry.GetName(), TTextAnchor::Top);

    if (Entry.CommentCount() > 0) {
        SetCanvasFont(Canvas, kTextHeight, clBlack, fsBold);
        Canvas.TextOut(L + 470, T + 3, LibraryText(librarytext::Comments), TTextAnchor::Top);
        SetCanvasFont(Canvas, kTextHeight, clBlack, 0);
        for (int32_t k = 0; 12 * (k + 1) < H - 20 && k < Entry.CommentCount(); ++k)
            Canvas.TextOut(L + 470, T + 3 + 12 * (k + 1), Entry.GetComment(k), TTextAnchor::Top);
    }

    TNoeud* joint = Entry.GetNode();
    SetCanvasFont(Canvas, kTextHeight, clBlack, fsBold);
    Canvas.SetPenWidth(1);
    Canvas.TextOut(L + 160, T + 3, LibraryText(librarytext::Members), TTextAnchor::Top);
    if (!joint)
        return;
    SetCanvasFont(Canvas, kTextHeight, clBlack, 0);
    int32_t y = T + 18;
    for (const std::string& line : MemberLines(*joint)) {
        if (line.empty())
            continue;
        Canvas.TextOut(L + 160, y, line, TTextAnchor::Top);
        y += 15;
    }

    if (joint->GetTubular())
        return; // a tube joint is not a spring of the frame
    for (int i = 0; i < joint->ConnectionCount(); ++i) {
        TConnexion& c = *joint->GetConnection(i);
        const int32_t top = T + 2 + 57 * i;
        SetCanvasFont(Canvas, kTextHeight, clBlack, fsBold);
        const bool first = i == 0 && joint->ConnectionCount() >= 2;
        Canvas.TextOut(L + 270, top, LibraryText(first ? librarytext::FirstConnection : librarytext::Connection),
                       TTextAnchor::Top);
        if (c.GetDesignStiffness() < 0) {
            c.SetDesignStiffness(c.GetStiffnessPositive());
            c.SetDesignStiffnessClass(c.GetStiffnessClassPositive());
        }
        SetCanvasFont(Canvas, kTextHeight, clBlack, 0);
        Canvas.TextOut(L + 270, top + 15, "Sj = " + NoDecimals(c.GetDesignStiffness()) + " Rad/KNm", TTextAnchor::Top);
        Canvas.TextOut(L + 270, top + 30, Labelled(librarytext::StiffnessClass) + ClassText(c.GetDesignStiffnessClass()),
                       TTextAnchor::Top);
    }
}

void DrawDeleteCross(ICanvas& Canvas, int32_t L, int32_t T, int32_t W, int32_t H)
{
    SetCanvasPen(Canvas, 3, clRed);
    Canvas.MoveTo(L, T);
    Canvas.LineTo(L + W, T + H);
    Canvas.MoveTo(L, T + H);
    Canvas.LineTo(L + W, T);
}

} // namespace veltrik
