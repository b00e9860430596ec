#pragma once
// The verification of the assigned joints: for every model node whose bar ends refer to a joint of the
// project library, the design forces of every ultimate combination against the resistances the
// connection program gave, as ratios with a verdict per connection, in four tables (moment connections,
// column bases, pinned connections, tube joints), drawn on screen and on paper.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace veltrik {

class ICanvas;
class TConnexion;
class TNoeud;

enum class TVerificationTable { Moment, ColumnBase, Pinned, Tube };
inline constexpr std::array<TVerificationTable, 4> kVerificationTables{
    TVerificationTable::Moment, TVerificationTable::ColumnBase, TVerificationTable::Pinned, TVerificationTable::Tube};

// Whether a joint type belongs to the table.
bool TableShowsType(TVerificationTable Table, int32_t Type);

// An acting value S against its resistance R; Ratio 1e99 for a resistance within 0.01 of zero.
struct TRatioCell {
    double S = 0, R = 0, Ratio = 0;
};
// The interaction cell: two acting values over their resistances (moment: M and N; pinned: V and N with
// their signs) and the combined ratio.
struct TInteractionCell {
    double S1 = 0, R1 = 0, S2 = 0, R2 = 0, Ratio = 0;
};
inline constexpr double kFailedRatio = 1e99;
// Below this a ratio passes; a cell turns red above 1 (tube cells from 1.01).
inline constexpr double kVerdictLimit = 1.01;

struct TConnectionCheck {
    // Moment: M+, M-, N+, N-, V+, V-; column base: V+, V-; pinned: N+, N-, V+, V-; tube: one per brace.
    std::vector<TRatioCell> Cells;
    TInteractionCell Interaction; // moment and pinned tables
    bool Ok = true;               // the column base's diagram is added when it is drawn
};

struct TVerificationRow {
    int32_t EntryIndex = -1;
    std::string Name;
    bool FirstOfEntry = false;
    int32_t Node = 0;
    std::unique_ptr<TNoeud> Joint;
    std::vector<TConnectionCheck> Checks;
};

// Drops the design forces of the joint's members and loads those of every ultimate combination; then
// turns N and V of the last member of each connection into the connection's axes: by the member's angle
// for a column base, by that angle less a quarter turn otherwise (every combination alike).
void PrepareJointForces(TNoeud& Joint);

TConnectionCheck CheckMomentConnection(const TConnexion& Connection);
TConnectionCheck CheckColumnBaseConnection(const TConnexion& Connection);
TConnectionCheck CheckPinnedConnection(const TConnexion& Connection);
// Braces 1 .. tube count - 1; the joint's type picks the load configuration of each combination.
TConnectionCheck CheckTubeConnection(const TNoeud& Joint, const TConnexion& Connection);

// The rows of a table from the live model: one per node and library entry (every bar end at the node
// that carries the entry makes no second row); a joint the model no longer forms makes none.
std::vector<TVerificationRow> BuildVerificationRows(TVerificationTable Table);
// The height the table needs on screen at scale S (it counts every assigned node of its entries).
int32_t VerificationTableHeight(TVerificationTable Table, double S);
// The brace columns of the tube table: the largest brace count of an assigned tube joint.
int32_t TubeBraceColumns();

// Where and how a table is drawn. On screen: scale 1, LineCounter and LinesPerPage large, margins 0.
// Printing: lengths in units of Scale device pixels; rows sit on lines of LineHeight units below the
// title box of two lines at the top margin, and a row that does not fit begins a new page (NewPage,
// which must leave the canvas on the new page; the title box is drawn here).
struct TTableDrawing {
    ICanvas* Canvas = nullptr;
    int32_t Height = 0, Width = 0;
    double Scale = 1.0;
    int32_t* LineCounter = nullptr;
    int32_t LinesPerPage = 999999;
    int32_t Left = 0, Right = 0, Top = 0, Bottom = 0;
    int32_t LineHeight = 1, TitleHeight = 1;
    bool Printing = false;
    bool ToPrinter = false; // font sizes as they are, diagrams and sketches at scale 1
    std::function<void()> NewPage;
    // Language texts: 432, 759, 760, 761, 762.
    std::string JointTitle, SketchTitle, NoJointsText, DiagramTitle, PrintTitle;
};

// Draws the table; returns the number of rows drawn.
int DrawVerificationTable(TVerificationTable Table, const std::vector<TVerificationRow>& Rows, TTableDrawing& D);
// The printed title box (text 762) at the top of the page.
void DrawVerificationTitleBox(TTableDrawing& D);

} // namespace veltrik
