#pragma once
// The copy and paste of a structure window: the section of one bar onto many bars, the support of one node
// onto many nodes, and the loads of one node or bar onto many. The copied section is held for the whole
// program, as a clipboard holds it: it stays while the program runs, across structure windows and opened
// files. The support and the loads source belong to the window.

#include <cstdint>
#include <string>

#include "model/TFixedSectionRecord.h"

namespace veltrik {

class TSectie;

// What the two popup menus offer, from the selection and what the window holds.
struct TClipboardMenuState {
    bool CopySection = false, PasteSection = false, CopySupport = false, PasteSupport = false;
    std::string PasteSectionCaption; // empty: the menu keeps its own caption
    bool CopyLoads = false, PasteLoads = false;
};

class TStructureClipboard {
public:
    TStructureClipboard();
    ~TStructureClipboard();
    TStructureClipboard(const TStructureClipboard&) = delete;
    TStructureClipboard& operator=(const TStructureClipboard&) = delete;

    // Bit 0: a section is held (by any window); bit 1: this window holds a support.
    uint8_t Flags() const;
    // Drops the held support (every activation of the window); the section and the loads source stay.
    void DropSupport();
    // Forgets the section held for the whole program (a fresh start, as of a test).
    static void ForgetHeldSection();
    int32_t LoadSourceNode() const { return FSourceNode; }
    int32_t LoadSourceBar() const { return FSourceBar; }
    int32_t LoadSourceGroup() const { return FSourceGroup; }
    // The source is held and still names the object it was copied from: any insertion or removal of
    // nodes or bars since the copy (or an undo) leaves no source.
    bool HasNodeSource() const;
    bool HasBarSource() const;

    // "Kopieer sectie": the lowest selected bar (view 1) gives its section. The section object is copied
    // into one the program's clipboard owns, so deleting the bar, or closing its structure or file,
    // leaves the held section whole. A bar without a section gives none: what was held is forgotten and
    // "Plakken sectie" is not offered, so that no bar loses its section to the placeholder.
    void CopySection();
    // "Plakken sectie": undo step 13, then every selected bar receives the held section, each with a copy
    // of its own section object registered with the analysis model.
    void PasteSection();
    // "Kopieer steunpunt" / "Plakken steunpunt" (undo step 11): the six support values and the six
    // one-sided flags of the first selected node onto every selected node.
    void CopySupport();
    void PasteSupport();
    // "Kopieer last(en)": exactly one node (else exactly one bar) selected in the loads view becomes the
    // source, with the current load group.
    void CopyLoads();
    // "Plak last(en)": undo step 26 (node source) or 27; every selected node (bar) of the loads view gets
    // a copy of the source's chain of the source group in the current group, the source itself only when
    // the groups differ.
    void PasteLoads();
    void PasteNodeLoads(int32_t Node);
    void PasteBarLoads(int32_t Bar);

    // The menus' states with the selection counts of view 1 (Held* from the menus' present state for the
    // two load items, which keep it when the counts say nothing). PasteText is language text 277.
    TClipboardMenuState MenuState(const std::string& PasteText, bool CopyLoadsNow, bool PasteLoadsNow) const;

    // The held section's record (empty while none is held).
    static const TFixedSectionRecord& Section();

private:
    // Bit 1 only: the support held by this window.
    uint8_t FFlags = 0;
    double FSupport[6] = {};
    uint8_t FOneSided[6] = {};
    int32_t FSourceNode = -1, FSourceBar = -1, FSourceGroup = -1;
    uint32_t FSourceSerial = 0;
};

} // namespace veltrik
