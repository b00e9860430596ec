#pragma once
// What the result dialogs of a checked bar share, steel and timber alike. The section dialog lists the
// ratio of each section check and the detail lines of the one the user clicks. The stability dialog does
// the same for the stability checks and also edits the bar's buckling lengths and restraint spacings:
// changed lengths make the shown ratios stale until the bar is checked again, and Annuleer gives the bar
// back the lengths (and ratios) it had.

#include "base/forms/TMyDialog.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QLabel;
class QPainter;

namespace veltrik {

class TCheckListBox;

// The paint box's rows: the checks in row order, the rows the box height is divided into and the detail
// lines under the heading. Row r is drawn from r row heights down, and a click selects the row it falls on.
struct TCheckListLayout {
    std::vector<int> Kinds;
    int RowDivisor = 15;
    int DetailCount = 7;
};

class TSectionCheckDialogBase : public TMyDialog {
    Q_OBJECT
public:
    // A click at height Y of the list (tests).
    void ClickList(int Y);
    int32_t Bar() const { return FBar; }

protected:
    TSectionCheckDialogBase(int32_t Bar, const char* Name, int ListItem, TCheckListLayout Layout,
                            const std::vector<std::pair<int, const char*>>& TextItems, QWidget* parent);
    // The check texts of the bar: labels, ratio lines (which select the governing check) and details.
    virtual void BuildTexts() = 0;
    virtual void BuildDetailText() = 0;
    // Opening: captions, item texts, then BuildTexts.
    void Open(int DialogNumber, const std::vector<int>& TranslatedItems, const std::string& Caption);
    // Appends the value after the design caption of text item Item.
    void AppendToItem(int Item, const std::string& Value);

    TCheckListBox* FList = nullptr;

private:
    void Paint(QPainter& p);
    int RowHeight() const;

    int32_t FBar;
    TCheckListLayout FLayout;
};

class TStabilityCheckDialogBase : public TMyDialog {
    Q_OBJECT
public:
    void ClickList(int Y);
    // The four lengths: buckling about y and z, restraint spacings for positive and negative moments (m;
    // negative: a factor on the system length), and the option bits of kinds 1..4; the end factors k and
    // kw (kept only by dialogs that show them).
    struct TLengths {
        std::array<double, 4> Value{};
        int32_t Bits = 0;
        double K = 0, Kw = 0;
    };
    const TLengths& Current() const { return FCurrent; }
    bool Stale() const;
    int32_t Bar() const { return FBar; }

protected:
    // EndFactors: the two check boxes "eindpunten scharnierend (k = 1)" (17) and "eindpunten torsie-vrij
    // (kw = 1)" (18), written into the bar as 1.0 when checked, else 0.5.
    TStabilityCheckDialogBase(int32_t Bar, const char* Name, TCheckListLayout Layout, bool EndFactors,
                              const std::vector<std::pair<int, const char*>>& TextItems, QWidget* parent);
    virtual void BuildLabels() = 0;
    virtual void BuildRatioTexts() = 0;
    virtual void BuildDetailText() = 0;
    // The bar's stability checked again with the lengths now in its record.
    virtual void Recheck() = 0;
    // Opening: translation, caption, the axis names in the length captions, the lengths and the texts.
    void Open(int DialogNumber, const std::vector<int>& TranslatedItems, const std::string& Caption,
              const std::string& RestraintCaption);
    void AppendToItem(int Item, const std::string& Value);
    void done(int result) override;

    TCheckListBox* FList = nullptr;

private:
    void Paint(QPainter& p);
    int RowHeight() const;
    void Behandel(int itemNr);
    void ShowLengths();
    void ReadLengths();
    // Beside a length given as a factor, the length it stands for: the straight chain of bars ("%L") or the
    // bar's member ("%G"), so that the engineer sees which length the check takes.
    void ShowLengthsInUse();
    // Whether Lengths differ from what the bar holds.
    bool DiffersFromBar(const TLengths& Lengths) const;
    bool EditHoldsNumber(int itemNr) const;
    void SetStale();
    void WriteLengthsToBar(const TLengths& lengths);
    void BendingLengthButtonClick();

    int32_t FBar;
    TCheckListLayout FLayout;
    bool FEndFactors;
    bool FReady = false;
    bool FApply = false;
    TLengths FCurrent;
    TLengths FOpening;
    // What each length edit and its unit label showed: an edit that still shows it holds the value it was
    // given, not the rounded number it reads (a computed 416.37 cm shown as "416" stays 416.37 cm).
    std::array<std::string, 4> FShownText, FShownUnit;
    std::array<QLabel*, 4> FLengthInUse{};
    QLabel* FLengthSource = nullptr;
};

// Saving the checked bar's calculation note from a result dialog: the save dialog gives the file name and
// whether the first filter ("Rich Text Format (Word >2000)") was chosen; it starts on the filter chosen
// last time in the program and in the folder remembered for all files.
struct TCheckReportSaveChoice {
    std::string FileName;
    bool FirstFilter = true;
};
// False when the user cancelled. Without one installed the program's file dialog asks.
using TCheckReportSaveDialog = std::function<bool(QWidget* Parent, TCheckReportSaveChoice& Choice)>;
void SetCheckReportSaveDialog(TCheckReportSaveDialog Dialog);
// The program's ini file that remembers the folder (installed by the program; none: the current folder).
void SetCheckReportIniFile(std::function<std::string()> IniFile);
// The filter chosen in the last save, program-wide.
extern bool RtfFirstFilterChosen;
// The button's action: ask for the file, then save the bar's report. True when a file was written.
bool SaveCheckReportFromDialog(QWidget* Parent, int32_t Bar);

namespace checkdialog {
// "^0", "^1", "^2" := bar, begin node, end node.
std::string BarCaption(const std::string& format, int32_t bar);
// Group-name, or the name alone for a section without library group.
std::string SectionText(int32_t bar);
std::string RotationText(int32_t bar);
bool IsSteelBar(int32_t bar);
} // namespace checkdialog

} // namespace veltrik
