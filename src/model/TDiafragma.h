#pragma once
// A diaphragm makes a group of nodes act together, a rigid floor or wall: its nodes, optionally the
// closed loop of bars that bounds it, and which of the six relative freedoms it restrains. The analysis
// joins every pair of its nodes by a stiff spring in the restrained freedoms; the views fill it and hit-test
// it by its screen region. Node and bar numbers are plain 1-based numbers into the global tables.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/GraphicsTypes.h"
#include "platform/Region.h"

namespace veltrik {

class BlockFile;
class TDiafragmaList;

// Numbered texts of the message for two neighbouring loop bars without a common node.
constexpr int MsgDiaphragmBarsApart = 393;
constexpr int MsgDiaphragmCaption = 394;

class TDiafragma {
public:
    static constexpr int32_t SubVersion = 103;
    static constexpr TColor DefaultColor = 0x00FFFF00; // cyan

    int32_t NodeCount() const { return static_cast<int32_t>(FNodes.size()); }
    int32_t BarCount() const { return static_cast<int32_t>(FBars.size()); }
    // 1-based; -1 outside 1..count.
    int32_t Node(int32_t I) const;
    int32_t Bar(int32_t I) const;
    void AddNode(int32_t N) { FNodes.push_back(N); }
    void AddBar(int32_t B) { FBars.push_back(B); }
    const std::vector<int32_t>& Nodes() const { return FNodes; }
    const std::vector<int32_t>& Bars() const { return FBars; }

    bool TranslationX() const { return FTranslationX; }
    bool TranslationY() const { return FTranslationY; }
    bool TranslationZ() const { return FTranslationZ; }
    bool RotationX() const { return FRotationX; }
    bool RotationY() const { return FRotationY; }
    bool RotationZ() const { return FRotationZ; }
    void SetTranslationX(bool v) { FTranslationX = v; }
    void SetTranslationY(bool v) { FTranslationY = v; }
    void SetTranslationZ(bool v) { FTranslationZ = v; }
    void SetRotationX(bool v) { FRotationX = v; }
    void SetRotationY(bool v) { FRotationY = v; }
    void SetRotationZ(bool v) { FRotationZ = v; }
    bool Selected() const { return FSelected; }
    void SetSelected(bool v) { FSelected = v; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool v) { FVisible = v; }
    TColor Color() const { return FColor; }
    void SetColor(TColor c) { FColor = c; }

    // Clears this diaphragm, then copies the lists, the restraints, Selected, Visible and Color.
    void Assign(const TDiafragma& source);
    // Empties both lists, deselects and shows; restraints and colour stay.
    void Clear();
    bool ContainsNode(int32_t N) const;
    bool ContainsBar(int32_t N) const;
    // Remove the first occurrence; later entries move up.
    void RemoveNode(int32_t N);
    void RemoveBar(int32_t N);
    // After node or bar N was deleted from its table: every number above N is lowered by one.
    void RenumberNodesAfter(int32_t N);
    void RenumberBarsAfter(int32_t N);
    // The node numbers in ascending order, each followed by "/" (nodes 3, 1, 2 give "1/2/3/"); without
    // nodes, the bar numbers the same way. Two diaphragms over the same nodes have the same description.
    std::string Description() const;

    // At least three valid nodes within 1e-5 of one plane, not all on one line. Node order and
    // self-intersection play no part.
    bool IsPlanarPolygon() const;
    // Orders the bars into a closed loop and derives the nodes from it. False, with the bars unchanged,
    // for fewer than three bars, a loop that does not close or branches, or a bar number outside the
    // table; false too when another diaphragm of Owner has the same description. No message is shown.
    bool CheckBarLoop(const TDiafragmaList* Owner);
    // One node per bar: the end node it shares with the next bar (the last with the first), the bar's
    // first end tried first. Two neighbours without a common node leave that entry as it was and show
    // message 393; the walk goes on.
    void DeriveNodesFromBars();
    // The screen region of the diaphragm in View: its nodes wrapped in its plane, through their screen
    // points in that view and the drawing device's scale and origin. Puts the start node of the wrap first
    // in the node list. None for fewer than two nodes or a node outside the table.
    std::optional<TRegion> Region(int View);

    void Write(BlockFile& F) const;
    // Reads a record of any sub-version; raises EInOutError on a short or inconsistent record, leaving
    // the diaphragm unchanged.
    void Read(BlockFile& F);

private:
    // The only bar of the list other than Current that has N as an end; 0 for none or more than one.
    int32_t FindNextBar(int32_t Current, int32_t N) const;

    std::vector<int32_t> FNodes;
    std::vector<int32_t> FBars;
    bool FTranslationX = true, FTranslationY = true, FTranslationZ = true;
    bool FRotationX = true, FRotationY = true, FRotationZ = true;
    bool FSelected = false;
    bool FVisible = true;
    TColor FColor = DefaultColor;
};

} // namespace veltrik
