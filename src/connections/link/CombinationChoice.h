#pragma once
// The choice of (place, ultimate combination) pairs whose member forces go with a joint to the connection
// program: the list of pairs, and the six percentage criteria on the extreme member forces that propose
// which pairs to send. The dialog shows and edits this; everything it decides is here.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace veltrik {

class TNoeud;

// The 0-based combination result series that belong to ultimate combinations, in series order.
std::vector<int32_t> UltimateSeries();

// The criteria in their stored order: MaxM, MaxN, MaxV, MinM, MinN, MinV.
enum TChoiceCriterion { ccMaxM, ccMaxN, ccMaxV, ccMinM, ccMinN, ccMinV, ccCount };

class TCombinationChoice {
public:
    TCombinationChoice();
    ~TCombinationChoice();

    // One assignment (place of the joint): a copy of the joint, its bars at the node, the node.
    void AddJoint(const TNoeud& Joint);
    void AddBars(const std::vector<int32_t>& Bars);
    void AddNode(int32_t NodeNumber);

    // Every joint a tube joint (or none): only the normal-force criteria apply. Every joint of a
    // moment-free type: the moment criteria do not apply.
    bool OnlyAxial() const;
    bool NoMoment() const;

    // The items: per assignment, per ultimate combination, unchecked. Text738/Text739 head each item;
    // BarText, when given, stands for Text739 before a single bar.
    void BuildItems(const std::string& NodeText, const std::string& BarsText, const std::string& BarText = {});
    bool ListBuilt() const { return FListBuilt; }
    int ItemCount() const { return static_cast<int>(FItems.size()); }
    const std::string& ItemText(int i) const { return FItems[static_cast<size_t>(i)]; }
    bool Checked(int i) const { return FChecked[static_cast<size_t>(i)] != 0; }
    void SetChecked(int i, bool On) { FChecked[static_cast<size_t>(i)] = On ? 1 : 0; }
    int CheckedCount() const;
    void Invert();

    // Restores the checks of an earlier choice; with another count every item stays unchecked.
    void SetSelection(const std::vector<uint8_t>& Flags);
    std::vector<uint8_t> Selection() const { return FChecked; }

    // Percentages 0..100 (out of range: unchanged) and switches, in criterion order.
    std::array<int32_t, ccCount> Percentages{90, 90, 90, 90, 90, 90};
    std::array<bool, ccCount> Criteria{true, true, true, true, true, true};
    bool SetPercentage(int Criterion, int32_t Value);

    // Recomputes the check of every item from the criteria (user checks are overwritten).
    void ApplyCriteria();

    // A criterion box toggled by the user: its partner follows; when no pair stays on, the boxes return
    // to the switches. Boxes holds the six box states on entry and on return.
    void CriterionClicked(int Criterion, std::array<bool, ccCount>& Boxes);

private:
    struct TForces {
        double N = 0, M = 0, V = 0;
    };
    TForces BarForces(int Assignment, int32_t Bar, int32_t Series) const;

    std::vector<std::unique_ptr<TNoeud>> FJoints;
    std::vector<std::vector<int32_t>> FBars;
    std::vector<int32_t> FNodes;
    std::vector<int32_t> FSeries; // ultimate series at the time the list was built
    std::vector<std::string> FItems;
    std::vector<uint8_t> FChecked;
    bool FListBuilt = false;
};

} // namespace veltrik
