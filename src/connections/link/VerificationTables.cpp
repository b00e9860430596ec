#include "connections/link/VerificationTables.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "base/MathHelpers.h"
#include "connections/library/ConnectionAssignments.h"
#include "connections/library/JointDesignForces.h"
#include "connections/library/TJointLibrary.h"
#include "connections/link/CombinationChoice.h"
#include "connections/link/TubeLoadCases.h"
#include "connections/model/InteractionDiagram.h"
#include "connections/model/JointPicture.h"
#include "connections/model/TNoeud.h"
#include "model/StructureTables.h"
#include "platform/Canvas.h"

namespace veltrik {

namespace {

constexpr double kZeroResistance = 0.01; // kN, kNm: a resistance this small cannot carry anything
constexpr double kNoResistance = 1e99;
constexpr double kQuarterTurn = 1.5707963267949;

// A quantity against both of its resistances: the side is the sign of the acting value.
struct TSides {
    double Pos, Neg;
};

double Ratio(double S, double R)
{
    return std::abs(R) < kZeroResistance ? kFailedRatio : std::abs(S) / std::abs(R);
}

// Keeps the largest ratio of one cell.
void Keep(TRatioCell& cell, double S, double R)
{
    const double r = Ratio(S, R);
    if (r > cell.Ratio || (cell.Ratio == 0 && r == 0 && cell.S == 0)) {
        cell.Ratio = r;
        cell.S = std::abs(S);
        cell.R = std::abs(R);
    }
}

// The signed ratio of Value on its side, kept in Pos/Neg cells; returns it with the side's resistance.
double SideRatio(double Value, const TSides& R, TRatioCell& Pos, TRatioCell& Neg, double& Resistance)
{
    if (Value >= 0) {
        Keep(Pos, Value, R.Pos);
        Resistance = R.Pos;
    } else {
        Keep(Neg, Value, R.Neg);
        Resistance = R.Neg;
    }
    return Ratio(Value, Resistance);
}

const std::vector<std::unique_ptr<TChargeBarre>>* LastMemberLoads(const TConnexion& C)
{
    return C.BarCount() > 0 ? &C.GetBar(C.BarCount() - 1)->GetLoads() : nullptr;
}

bool AllBelow(const TConnectionCheck& c, bool withInteraction)
{
    for (const TRatioCell& cell : c.Cells)
        if (!(cell.Ratio < kVerdictLimit))
            return false;
    return !withInteraction || c.Interaction.Ratio < kVerdictLimit;
}

// The joint's first and second bars of every member and tube member, each with its end at Node.
void RecordJointBars(int32_t Node, const TNoeud& Joint, std::set<std::pair<int32_t, int>>& Shown)
{
    auto note = [&](int32_t b) {
        if (b >= 1 && b <= BarCount && BarTable[b])
            Shown.insert({b, BarTable[b]->StartNode == Node ? 0 : 1});
    };
    for (int c = 0; c < Joint.ConnectionCount(); ++c) {
        const TConnexion& con = *Joint.GetConnection(c);
        for (int m = 0; m < con.BarCount(); ++m) {
            note(con.GetBar(m)->GetFirstBar());
            note(con.GetBar(m)->GetSecondBar());
        }
        for (int t = 0; t < con.TubeCount(); ++t) {
            note(con.GetTube(t)->GetFirstBar());
            note(con.GetTube(t)->GetSecondBar());
        }
    }
}

struct TLayout {
    int32_t TableWidth;
    std::vector<int32_t> K; // boundaries 2 .. last - 1
    int32_t RowHeight;
};

TLayout LayoutOf(TVerificationTable T, int32_t B)
{
    switch (T) {
    case TVerificationTable::Moment:
        return {600, {60, 130, 190, 250, 310, 370, 460, 520, 580}, 70};
    case TVerificationTable::ColumnBase:
        return {370, {60, 130, 230, 290, 350}, 84};
    case TVerificationTable::Pinned:
        return {390, {45, 100, 145, 190, 235, 280, 370}, 70};
    default: {
        TLayout l{150 + 60 * B, {60, 130}, 70};
        for (int32_t c = 4; c <= B + 3; ++c)
            l.K.push_back(130 + 60 * (c - 3));
        return l;
    }
    }
}

std::string Fixed(double v, int decimals)
{
    if (std::abs(v) >= 1e20)
        return v < 0 ? "-inf" : "inf";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

// One table being drawn: units, boundaries and the current line.
class TTablePainter {
public:
    TTablePainter(TVerificationTable T, TTableDrawing& D, int32_t B) : T(T), D(D), L(LayoutOf(T, B)) {}
    // The canvas of the current page (a page break hands over a new one).
    ICanvas& C() const { return *D.Canvas; }

    int32_t U(double u) const { return static_cast<int32_t>(std::nearbyint(u * D.Scale)); }
    int32_t Last() const { return static_cast<int32_t>(L.K.size()) + 2; }
    int32_t X(int32_t c) const
    {
        if (c <= 1)
            return D.Left + U(1);
        if (c >= Last())
            return D.Width - D.Right - U(1);
        const double span = D.Width - D.Left - D.Right;
        return D.Left + static_cast<int32_t>(std::nearbyint(D.Scale * L.K[static_cast<size_t>(c - 2)] * span /
                                                              std::max<int32_t>(1, U(L.TableWidth))));
    }
    int32_t Font(int points) const { return D.Printing && D.ToPrinter ? points : std::max(1, U(points)); }
    void SetFont(int points, TColor color, unsigned style)
    {
        C().SetFontSize(Font(points));
        C().SetFontColor(color);
        C().SetFontStyle(style);
    }
    void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        C().MoveTo(x1, y1);
        C().LineTo(x2, y2);
    }
    void Text(int32_t x, int32_t y, const std::string& s) { C().TextOut(x, y, s, TTextAnchor::Top); }

    // The base line of the printed rows: below the title box at the top margin.
    int32_t PrintBase() const { return D.Top + 2 * U(D.TitleHeight); }
    int32_t LineY() const { return PrintBase() + U(static_cast<double>(*D.LineCounter) * D.LineHeight); }

    // Moves the current line down by Dy units; when printing, a row that does not fit the page begins the
    // next one, under its title box.
    void AdvanceRow(double Dy)
    {
        if (!D.Printing) {
            Y += U(Dy);
            return;
        }
        const int32_t lines = static_cast<int32_t>(std::trunc(Dy / std::max(1, D.LineHeight))) + 1;
        if (*D.LineCounter + lines > D.LinesPerPage) {
            if (D.NewPage)
                D.NewPage();
            *D.LineCounter = 0;
            DrawVerificationTitleBox(D);
        }
        *D.LineCounter += lines;
        Y = LineY();
    }

    void Header()
    {
        if (D.Printing) {
            // The header and one row start a page together.
            const int32_t left = D.LinesPerPage - *D.LineCounter;
            if (left * D.LineHeight < L.RowHeight + 60 && *D.LineCounter > 0) {
                if (D.NewPage)
                    D.NewPage();
                *D.LineCounter = 0;
                DrawVerificationTitleBox(D);
            }
            AdvanceRow(20);
        }
        AdvanceRow(40);
        C().SetBrushColor(D.Printing ? clWhite : clBtnFace);
        SetFont(8, clBlack, fsBold);
        C().SetPenColor(clBlack);
        C().SetPenWidth(std::max(1, U(1)));
        Line(X(1), Y - U(39), X(Last()), Y - U(39));
        Line(X(1), Y, X(Last()), Y);
        for (int32_t c = 1; c <= Last(); ++c)
            Line(X(c), Y - U(39), X(c), Y);
        Text(X(1) + U(3), Y - U(27), D.JointTitle);
        Text(X(2) + U(3), Y - U(27), D.SketchTitle);
        // An upper label over a lower one with the fraction bar between, Dx to BarEnd units right of X.
        auto label = [&](int32_t x, int dx, int barEnd, const std::string& a, const std::string& b) {
            Text(x + U(dx), Y - U(35), a);
            Text(x + U(dx), Y - U(17), b);
            Line(x + U(dx), Y - U(20), x + U(barEnd), Y - U(20));
        };
        auto fraction = [&](int32_t c, const std::string& a, const std::string& b) {
            label(X(c), 3, 35, a, b);
            Text(X(c) + U(38), Y - U(27), "<1");
        };
        switch (T) {
        case TVerificationTable::Moment: {
            fraction(3, "MSd+", "MRd+");
            fraction(4, "MSd-", "MRd-");
            fraction(5, "NSd+", "NRd+");
            fraction(6, "NSd-", "NRd-");
            const int32_t x = X(7);
            label(x, 3, 27, "MSd", "MRd");
            Text(x + U(33), Y - U(27), "+");
            label(x, 43, 68, "NSd", "NRd");
            Text(x + U(72), Y - U(27), "<1");
            fraction(8, "VSd+", "VRd+");
            fraction(9, "VSd-", "VRd-");
            break;
        }
        case TVerificationTable::ColumnBase:
            Text(X(3) + U(3), Y - U(27), D.DiagramTitle);
            fraction(4, "VSd+", "VRd+");
            fraction(5, "VSd-", "VRd-");
            break;
        case TVerificationTable::Pinned: {
            fraction(3, "NSd+", "NRd+");
            fraction(4, "NSd-", "NRd-");
            fraction(5, "VSd+", "VRd+");
            fraction(6, "VSd-", "VRd-");
            const int32_t x = X(7);
            label(x, 5, 40, "VSd", "VRd");
            Text(x + U(50), Y - U(27), "+");
            label(x, 60, 95, "NSd", "NRd");
            Parentheses(x, Y - U(36), Y - U(4));
            Text(x + U(44), Y - U(36), "2");
            Text(x + U(99), Y - U(36), "2");
            Text(x + U(110), Y - U(27), "<1");
            break;
        }
        case TVerificationTable::Tube:
            for (int32_t i = 1; i + 3 <= Last(); ++i)
                fraction(i + 2, "N" + std::to_string(i) + "Sd", "N" + std::to_string(i) + "Rd");
            break;
        }
    }

    // The two pairs of parentheses of the pinned interaction, each of three segments between YTop and
    // YBottom.
    void Parentheses(int32_t x, int32_t yTop, int32_t yBottom)
    {
        auto one = [&](int outer, int inner) {
            C().Polyline({{x + U(outer), yTop}, {x + U(inner), yTop + U(2)}, {x + U(inner), yBottom - U(2)},
                        {x + U(outer), yBottom}});
        };
        one(7, 3);
        one(38, 42);
        one(62, 58);
        one(93, 97);
    }

    // An acting value over its resistance, Dx to BarEnd units right of X, about the line Y0.
    void Stack(int32_t x, int dx, int barEnd, int32_t y0, double S, double R)
    {
        Text(x + U(dx), y0 - U(15), Fixed(S, 1));
        Text(x + U(dx), y0 + U(1), Fixed(R, 1));
        Line(x + U(dx), y0 - U(1), x + U(barEnd), y0 - U(1));
    }

    void Cell(int32_t c, int32_t y0, const TRatioCell& cell, bool tube)
    {
        const bool red = tube ? !(cell.Ratio < kVerdictLimit) : cell.Ratio > 1;
        SetFont(8, red ? clRed : clBlack, 0);
        C().SetPenColor(red ? clRed : clBlack);
        const int32_t x = X(c);
        Stack(x, 3, 33, y0, cell.S, cell.R);
        Text(x + U(34), y0 - U(8), "=");
        Text(x + U(41), y0 - U(8), Fixed(cell.Ratio, 2));
    }

    void Interaction(int32_t y0, const TInteractionCell& cell)
    {
        const bool red = cell.Ratio > 1;
        SetFont(8, red ? clRed : clBlack, 0);
        C().SetPenColor(red ? clRed : clBlack);
        const int32_t x = X(7);
        if (T == TVerificationTable::Moment) {
            Stack(x, 3, 33, y0, cell.S1, cell.R1);
            Text(x + U(33), y0 - U(8), "+");
            Stack(x, 40, 70, y0, cell.S2, cell.R2);
            Text(x + U(70), y0 - U(8), "=");
            Text(x + U(76), y0 - U(8), Fixed(cell.Ratio, 2));
            return;
        }
        Stack(x, 5, 40, y0, cell.S1, cell.R1);
        Text(x + U(50), y0 - U(8), "+");
        Stack(x, 60, 95, y0, cell.S2, cell.R2);
        Parentheses(x, y0 - U(16), y0 + U(15));
        Text(x + U(44), y0 - U(18), "2");
        Text(x + U(99), y0 - U(18), "2");
        Text(x + U(105), y0 - U(8), "=");
        Text(x + U(113), y0 - U(8), Fixed(cell.Ratio, 2));
    }

    void Verdict(int32_t y0, bool ok)
    {
        SetFont(12, ok ? clBlack : clRed, fsBold);
        const std::string v = ok ? "V" : "X";
        const TSize e = C().TextExtent(v);
        Text((X(Last() - 1) + X(Last())) / 2 - e.Cx / 2, y0 - U(9), v);
        SetFont(8, clBlack, 0);
    }

    TVerificationTable T;
    TTableDrawing& D;
    TLayout L;
    int32_t Y = 0;
};

} // namespace

bool TableShowsType(TVerificationTable Table, int32_t t)
{
    switch (Table) {
    case TVerificationTable::Moment:
        return (t >= 20 && t <= 24) || (t >= 30 && t <= 35) || (t >= 40 && t <= 42);
    case TVerificationTable::ColumnBase:
        return t == 10 || t == 11;
    case TVerificationTable::Pinned:
        return t == 25 || t == 26 || (t >= 36 && t <= 39) || (t >= 43 && t <= 45) || t == 301;
    case TVerificationTable::Tube:
        return t >= 101 && t <= 119;
    }
    return false;
}

void PrepareJointForces(TNoeud& Joint)
{
    for (int c = 0; c < Joint.ConnectionCount(); ++c) {
        TConnexion& con = *Joint.GetConnection(c);
        for (int m = 0; m < con.BarCount(); ++m)
            con.GetBar(m)->ClearLoads();
        for (int t = 0; t < con.TubeCount(); ++t)
            con.GetTube(t)->ClearLoads();
    }
    for (int32_t k : UltimateSeries())
        AddCombinationForces(k, Joint, true, "");
    // Every combination is compared alike, so every one is turned into the connection's axes.
    for (int c = 0; c < Joint.ConnectionCount(); ++c) {
        TConnexion& con = *Joint.GetConnection(c);
        if (con.BarCount() == 0)
            continue;
        TBarre& last = *con.GetBar(con.BarCount() - 1);
        const double a = Joint.GetColumnBase() ? last.GetAngle() : last.GetAngle() - kQuarterTurn;
        for (auto& set : last.GetLoads()) {
            const double N = set->GetN(0), V = set->GetV(0);
            set->SetN(0, N * std::cos(a) - V * std::sin(a));
            set->SetV(0, N * std::sin(a) + V * std::cos(a));
        }
    }
}

TConnectionCheck CheckMomentConnection(const TConnexion& con)
{
    const TSides MRd{con.GetMRdPositive(), std::abs(con.GetMRdNegative())};
    const TSides NRd{con.GetNRdPositive(), std::abs(con.GetNRdNegative())};
    const TSides VRd{con.GetVRdPositive(), std::abs(con.GetVRdNegative())};
    TConnectionCheck check;
    check.Cells.resize(6);
    const TSides* sides[] = {&MRd, &NRd, &VRd};
    for (int q = 0; q < 3; ++q) {
        check.Cells[static_cast<size_t>(2 * q)].R = sides[q]->Pos;
        check.Cells[static_cast<size_t>(2 * q + 1)].R = sides[q]->Neg;
    }
    check.Interaction.R1 = std::max(MRd.Pos, MRd.Neg);
    check.Interaction.R2 = std::max(NRd.Pos, NRd.Neg);
    if (const auto* loads = LastMemberLoads(con))
        for (const auto& set : *loads) {
            const double M = set->GetM(0), N = set->GetN(0), V = set->GetV(0);
            double rM = 0, rN = 0, r = 0;
            const double rm = SideRatio(M, MRd, check.Cells[0], check.Cells[1], rM);
            const double rn = SideRatio(N, NRd, check.Cells[2], check.Cells[3], rN);
            SideRatio(V, VRd, check.Cells[4], check.Cells[5], r);
            const double rMN = rm >= kFailedRatio || rn >= kFailedRatio ? kFailedRatio : rm + rn;
            if (rMN > check.Interaction.Ratio)
                check.Interaction = {std::abs(M), std::abs(rM), std::abs(N), std::abs(rN), rMN};
        }
    check.Ok = AllBelow(check, true);
    return check;
}

TConnectionCheck CheckColumnBaseConnection(const TConnexion& con)
{
    const TSides VRd{con.GetVRdPositive(), std::abs(con.GetVRdNegative())};
    TConnectionCheck check;
    check.Cells.resize(2);
    check.Cells[0].R = VRd.Pos;
    check.Cells[1].R = VRd.Neg;
    if (const auto* loads = LastMemberLoads(con))
        for (const auto& set : *loads) {
            double r = 0;
            SideRatio(set->GetV(0), VRd, check.Cells[0], check.Cells[1], r);
        }
    check.Ok = AllBelow(check, false);
    return check;
}

TConnectionCheck CheckPinnedConnection(const TConnexion& con)
{
    const TSides NRd{con.GetNRdPositive(), std::abs(con.GetNRdNegative())};
    const TSides VRd{con.GetVRdPositive(), std::abs(con.GetVRdNegative())};
    TConnectionCheck check;
    check.Cells.resize(4);
    check.Cells[0].R = NRd.Pos;
    check.Cells[1].R = NRd.Neg;
    check.Cells[2].R = VRd.Pos;
    check.Cells[3].R = VRd.Neg;
    check.Interaction.R1 = check.Interaction.R2 = kNoResistance;
    if (const auto* loads = LastMemberLoads(con))
        for (const auto& set : *loads) {
            const double N = set->GetN(0), V = set->GetV(0);
            double rN = 0, rV = 0;
            const double rn = SideRatio(N, NRd, check.Cells[0], check.Cells[1], rN);
            const double rv = SideRatio(V, VRd, check.Cells[2], check.Cells[3], rV);
            const double q = rn >= kFailedRatio || rv >= kFailedRatio ? kFailedRatio : rn * rn + rv * rv;
            if (q > check.Interaction.Ratio)
                check.Interaction = {V, std::abs(rV), N, std::abs(rN), q};
        }
    check.Ok = AllBelow(check, true);
    return check;
}

TConnectionCheck CheckTubeConnection(const TNoeud& Joint, const TConnexion& con)
{
    TConnectionCheck check;
    const int braces = std::max(0, con.TubeCount() - 1);
    check.Cells.assign(static_cast<size_t>(braces), TRatioCell{0, kNoResistance, 0});
    for (int i = 1; i <= braces; ++i) {
        TRatioCell& cell = check.Cells[static_cast<size_t>(i - 1)];
        const auto& loads = con.GetTube(i)->GetLoads();
        for (size_t k = 0; k < loads.size(); ++k) {
            const int32_t config = TubeLoadCase(Joint, static_cast<int32_t>(k));
            const int32_t row = TubeCaseRow(config);
            if (row < 0)
                continue;
            const double R = con.GetTubeResistance(row, i - 1);
            const double N = loads[k]->GetN(0);
            if (SameWithin(R, 0, kZeroResistance)) {
                cell = {std::abs(N), std::abs(R), kFailedRatio};
            } else if (std::abs(N) / std::abs(R) > cell.Ratio) {
                cell = {std::abs(N), std::abs(R), std::abs(N) / std::abs(R)};
            }
        }
    }
    check.Ok = AllBelow(check, false);
    return check;
}

std::vector<TVerificationRow> BuildVerificationRows(TVerificationTable Table)
{
    std::vector<TVerificationRow> rows;
    const TJointLibrary* L = LiveJointLibrary();
    if (!L)
        return rows;
    std::set<std::pair<int32_t, int>> shown;
    for (int32_t e = 0; e < L->ProjectEntryCount(); ++e) {
        const TNodeInList& entry = *L->ProjectEntry(e);
        if (!entry.GetNode() || !TableShowsType(Table, entry.GetNode()->GetNodeType()))
            continue;
        const uint32_t handle = ConnectionIdHandle(entry.GetId());
        bool first = true;
        for (int32_t b = 1; b <= BarCount; ++b) {
            for (int end = 0; end < 2; ++end) {
                const TBarRecord& bar = *BarTable[b];
                const uint32_t ref = end == 0 ? bar.StartConnection : bar.EndConnection;
                if (!TJointLibrary::IsAssigned(ref) || ref != handle || shown.count({b, end}))
                    continue;
                const int32_t node = end == 0 ? bar.StartNode : bar.EndNode;
                auto joint = std::make_unique<TNoeud>();
                int32_t index = -1;
                if (!GetAssignedJoint(*L, b, node, index, *joint))
                    continue;
                RecordJointBars(node, *joint, shown);
                shown.insert({b, end});
                PrepareJointForces(*joint);
                joint->BuildSketches();
                TVerificationRow row;
                row.EntryIndex = e;
                row.Name = entry.GetName();
                row.FirstOfEntry = first;
                first = false;
                row.Node = node;
                for (int c = 0; c < joint->ConnectionCount(); ++c) {
                    const TConnexion& con = *joint->GetConnection(c);
                    switch (Table) {
                    case TVerificationTable::Moment: row.Checks.push_back(CheckMomentConnection(con)); break;
                    case TVerificationTable::ColumnBase: row.Checks.push_back(CheckColumnBaseConnection(con)); break;
                    case TVerificationTable::Pinned: row.Checks.push_back(CheckPinnedConnection(con)); break;
                    case TVerificationTable::Tube: row.Checks.push_back(CheckTubeConnection(*joint, con)); break;
                    }
                }
                row.Joint = std::move(joint);
                rows.push_back(std::move(row));
            }
        }
    }
    return rows;
}

int32_t VerificationTableHeight(TVerificationTable Table, double S)
{
    const int32_t rowHeight = Table == TVerificationTable::ColumnBase ? 84 : 70;
    int32_t h = static_cast<int32_t>(std::nearbyint(40 * S));
    const TJointLibrary* L = LiveJointLibrary();
    if (!L)
        return h;
    for (int32_t e = 0; e < L->ProjectEntryCount(); ++e) {
        const TNodeInList& entry = *L->ProjectEntry(e);
        if (entry.GetNode() && TableShowsType(Table, entry.GetNode()->GetNodeType()))
            h += static_cast<int32_t>(std::nearbyint(rowHeight * L->AssignedNodeCount(e) * S)) + 1;
    }
    return h;
}

int32_t TubeBraceColumns()
{
    const TJointLibrary* L = LiveJointLibrary();
    int32_t B = 0;
    if (!L)
        return B;
    for (int32_t b = 1; b <= BarCount; ++b)
        for (uint32_t ref : {BarTable[b]->StartConnection, BarTable[b]->EndConnection})
            if (const TNodeInList* e = L->EntryOfHandle(ref); e && e->GetNode())
                B = std::max(B, TubeBraceCount(e->GetNode()->GetNodeType()));
    return B;
}

void DrawVerificationTitleBox(TTableDrawing& D)
{
    ICanvas& C = *D.Canvas;
    const int32_t lh = static_cast<int32_t>(std::nearbyint(D.TitleHeight * D.Scale));
    const TRect box{D.Left, D.Top, D.Width - D.Right, D.Top + 2 * lh - 2};
    C.SetBrushColor(clWhite);
    C.SetBrushStyle(TBrushStyle::Solid);
    C.FillRect(box);
    C.SetPenColor(clBlack);
    C.SetPenWidth(1);
    C.Polyline({{box.Left, box.Top}, {box.Right, box.Top}, {box.Right, box.Bottom}, {box.Left, box.Bottom}, {box.Left, box.Top}});
    C.SetFontSize(D.ToPrinter ? 14 : std::max(1, static_cast<int>(std::nearbyint(14 * D.Scale))));
    C.SetFontColor(clBlack);
    C.SetFontStyle(0);
    const TSize e = C.TextExtent(D.PrintTitle);
    C.TextOut((box.Left + box.Right) / 2 - e.Cx / 2, (box.Top + box.Bottom) / 2 - e.Cy / 2, D.PrintTitle,
              TTextAnchor::Top);
}

int DrawVerificationTable(TVerificationTable Table, const std::vector<TVerificationRow>& Rows, TTableDrawing& D)
{
    int32_t dummyCounter = 999999;
    if (!D.LineCounter)
        D.LineCounter = &dummyCounter;
    const int32_t B = Table == TVerificationTable::Tube ? TubeBraceColumns() : 0;
    TTablePainter P(Table, D, B);
    if (!D.Printing) {
        P.C().SetPenColor(clBtnFace);
        P.C().SetBrushColor(clBtnFace);
        P.C().SetBrushStyle(TBrushStyle::Solid);
        P.C().FillRect({0, 0, D.Width, D.Height});
        P.SetFont(14, clBlack, 0);
    } else if (!Rows.empty()) {
        // The rows continue from where the tables before them ended.
        P.Y = P.LineY();
    }
    int drawn = 0;
    for (const TVerificationRow& row : Rows) {
        if (drawn == 0)
            P.Header();
        P.AdvanceRow(P.L.RowHeight);
        const int32_t top = P.Y - P.U(P.L.RowHeight);
        if (row.FirstOfEntry) {
            P.SetFont(8, clRed, fsBold);
            const TSize e = P.C().TextExtent(row.Name);
            P.Text((P.X(1) + P.X(2)) / 2 - e.Cx / 2, P.Y - P.U(41), row.Name);
            P.C().SetPenColor(clBlack);
            P.Line(P.X(1), top, P.X(3), top);
        }
        DrawJointPicture(P.C(), P.X(2) + P.U(4), top + P.U(4), P.X(3) - P.U(4), P.Y - P.U(4), *row.Joint,
                         D.Printing && D.ToPrinter ? 1.0 : D.Scale, true);
        P.C().SetPenColor(clBlack);
        P.C().SetPenWidth(std::max(1, P.U(1)));
        P.C().SetBrushColor(D.Printing ? clWhite : clBtnFace);
        P.SetFont(8, clBlack, 0);
        for (int32_t c = 1; c <= P.Last(); ++c)
            P.Line(P.X(c), top, P.X(c), P.Y);
        P.Line(P.X(3), P.Y, P.X(P.Last()), P.Y);
        const size_t n = row.Checks.size();
        for (size_t k = 0; k < n; ++k) {
            const double d = n == 1 ? P.L.RowHeight / 2.0 : (k == 0 ? P.L.RowHeight / 4.0 : P.L.RowHeight * 3.0 / 4.0);
            if (k == 1) {
                P.C().SetPenColor(clSilver);
                const int32_t right = Table == TVerificationTable::Pinned ? P.X(8) : P.X(P.Last());
                P.Line(P.X(3), P.Y - P.U(P.L.RowHeight / 2.0), right, P.Y - P.U(P.L.RowHeight / 2.0));
                P.C().SetPenColor(clBlack);
            }
            if (k > 1)
                break; // a row holds two connections
            const int32_t y0 = top + P.U(d);
            const TConnectionCheck& check = row.Checks[k];
            bool ok = check.Ok;
            switch (Table) {
            case TVerificationTable::Moment:
                for (int c = 0; c < 4; ++c)
                    P.Cell(3 + c, y0, check.Cells[static_cast<size_t>(c)], false);
                P.Interaction(y0, check.Interaction);
                P.Cell(8, y0, check.Cells[4], false);
                P.Cell(9, y0, check.Cells[5], false);
                break;
            case TVerificationTable::ColumnBase: {
                const TConnexion& con = *row.Joint->GetConnection(static_cast<int>(k));
                const bool inside = DrawInteractionDiagram(con, P.C(), P.X(3) + P.U(2), top + P.U(2), P.X(4) - P.U(2),
                                                           P.Y - P.U(2), D.Printing && D.ToPrinter ? 1.0 : D.Scale, true);
                ok = ok && inside;
                P.Cell(4, y0, check.Cells[0], false);
                P.Cell(5, y0, check.Cells[1], false);
                break;
            }
            case TVerificationTable::Pinned:
                for (int c = 0; c < 4; ++c)
                    P.Cell(3 + c, y0, check.Cells[static_cast<size_t>(c)], false);
                P.Interaction(y0, check.Interaction);
                break;
            case TVerificationTable::Tube:
                for (size_t i = 0; i < check.Cells.size() && static_cast<int32_t>(i) < B; ++i)
                    P.Cell(static_cast<int32_t>(i) + 3, y0, check.Cells[i], true);
                break;
            }
            P.Verdict(y0, ok);
        }
        ++drawn;
    }
    if (drawn > 0) {
        P.C().SetPenColor(clBlack);
        P.Line(P.X(1), P.Y, P.X(P.Last()), P.Y);
    } else if (!D.Printing) {
        P.AdvanceRow(20);
        P.SetFont(8, clBlack, 0);
        P.Text(P.U(20), P.Y - P.U(20), D.NoJointsText);
    }
    return drawn;
}

} // namespace veltrik
