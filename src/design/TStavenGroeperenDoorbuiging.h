#pragma once
// The bar groups of one structure for the deflection check: per direction (1 horizontal drift along
// global X, 2 vertical deflection along global Y) runs of collinear bars from a start node to an end node,
// with a flag per end telling whether that end is held. Each structure of a project owns one; copying a
// structure copies its groups, and reading a project empties them until they are worked out again.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace veltrik {

class TResultaten;

class TStaafgroep {
public:
    void Clear();
    void Assign(const TStaafgroep& Other);
    // Bar alone: its two end nodes, both ends not held.
    void InitFromBar(int32_t Bar);
    // Insert at the front or append; nothing when already present.
    void AddBar(int32_t Bar, bool AtFront);
    void AddNode(int32_t Node, bool AtFront);
    bool ContainsBar(int32_t Bar) const;
    // 1-based; 0 out of range.
    int32_t Bar(int32_t I) const;
    int32_t Node(int32_t I) const;
    int32_t BarCount() const { return static_cast<int32_t>(FBars.size()); }
    int32_t NodeCount() const { return static_cast<int32_t>(FNodes.size()); }
    // The first bar (0 for an empty group).
    int32_t FirstBar() const { return FBars.empty() ? 0 : FBars.front(); }
    // The first bar (-1 when empty) and its station at the group's start node (1 or 11); the last bar and
    // its station at the group's end node.
    int32_t FirstBarAndStation(int32_t& Station) const;
    int32_t LastBarAndStation(int32_t& Station) const;
    // Cuts the group at node position K (1 < K < NodeCount): Tail gets nodes K..n and bars K..n-1 from node
    // K (held) to the old end; this group keeps nodes 1..K and ends at node K, held.
    void SplitAt(int32_t K, TStaafgroep& Tail);
    // Minimum and maximum x, y, z of the nodes (all 0 for a group without nodes).
    const std::array<double, 6>& GetBox() const { return FBox; }
    void ComputeBox();

    int32_t StartNode = 0;
    int32_t EndNode = 0;
    int32_t StartHeld = 0;
    int32_t EndHeld = 0;

private:
    std::vector<int32_t> FBars;
    std::vector<int32_t> FNodes;
    std::array<double, 6> FBox{};
};

class TStavenGroeperenDoorbuiging {
public:
    TStavenGroeperenDoorbuiging();
    ~TStavenGroeperenDoorbuiging();
    TStavenGroeperenDoorbuiging(const TStavenGroeperenDoorbuiging&) = delete;
    TStavenGroeperenDoorbuiging& operator=(const TStavenGroeperenDoorbuiging&) = delete;

    void Clear();
    void Assign(const TStavenGroeperenDoorbuiging& Other);
    // Direction 1 or 2; 0 groups / nullptr otherwise. I is 1-based.
    int32_t GroupCount(int32_t Dir) const;
    TStaafgroep* Group(int32_t Dir, int32_t I) const;
    // The last group of the direction whose bars contain Bar; nullptr when none.
    TStaafgroep* FindGroupOfBar(int32_t Dir, int32_t Bar) const;
    // Appends Group, made of the live tables, to direction Dir (1 or 2; otherwise it is dropped) and returns it.
    TStaafgroep* AddGroup(int32_t Dir, std::unique_ptr<TStaafgroep> Group);
    void DeleteGroup(int32_t Dir, int32_t I);
    // The displacement component Dir (1 X, 2 Y, 3 Z; 0 otherwise) at a station of Bar under the auxiliary
    // loads: in global X (Kind 1: combination series 2), in global Y (Kind 2: series 1); another Kind names
    // the series itself.
    double GroupDisplacement(int32_t Dir, int32_t Bar, int32_t Kind, int32_t Station) const;
    // The largest magnitude of GroupDisplacement over every bar and station (0 when none).
    double MaxDisplacement(int32_t Dir, int32_t Kind) const;
    // Rebuilds the groups of the live structure from an auxiliary first-order analysis, which is taken
    // back. False when a recalculation is under way or the analysis gave no results (no groups then).
    bool Recalculate();
    bool Busy = false;
    // The groups name nodes and bars by number and tell held ends from the structure they were made from:
    // they hold only while the live tables are still those (no node, bar, support, release or section
    // changed, none added or removed). Groups that were never made, or that an edit left behind, give no
    // relative deflection.
    bool MatchesLiveModel() const;
    // Made again from the live structure when they were made once and an edit left them behind; true when
    // they now match it.
    bool RefreshWhenStale();
    // Whether the groups were ever made for this structure (the reader and the design run make them).
    bool EverMade() const { return FMadeFrom != 0; }

private:
    void BuildDirection(int32_t Dir);
    void Merge(int32_t Dir, TStaafgroep& Into, const TStaafgroep& Other, bool AtStart);
    std::shared_ptr<TResultaten> FResults;
    std::vector<std::unique_ptr<TStaafgroep>>* List(int32_t Dir);
    const std::vector<std::unique_ptr<TStaafgroep>>* List(int32_t Dir) const;
    std::vector<std::unique_ptr<TStaafgroep>> FGroups[2];
    // The digest of the live tables the groups were made from; 0 while none were made.
    uint64_t FMadeFrom = 0;
};

} // namespace veltrik
