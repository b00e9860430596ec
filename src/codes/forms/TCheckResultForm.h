#pragma once
// The result dialog of one bar's steel check, shared by the codes that write a calculation note: a column of
// toggle buttons lists the section checks (page "Controle sectie") and the stability checks (page
// "Knikcontrole") with their governing unity ratio in per cent; the button that is down selects the note
// drawn on the right by the code's note writer. On the stability page the buckling and restraint lengths
// can be edited and the bar re-checked; the new lengths can be handed to the bars the code groups with it,
// scaled by their length. A code gives its buttons as a table and overrides a few steps.

#include <QWidget>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/forms/TMyDialog.h"
#include "codes/CheckReportRtf.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class QScrollArea;

namespace veltrik {

class ICanvas;
class TCheckNorm;
class TCheckResultForm;
struct TBarRecord;

// A toggle button: its name ("l" + name is its ratio label), caption as stored, the detail number it
// selects, the note that detail draws and the check whose governing ratio the label shows; page 1 (section
// checks) or 2 (stability checks) and its row there.
struct TCheckButton {
    const char* Name;
    const char* Caption;
    int Detail;
    int Note;
    int RatioCheck;
    int Page;
    int Row;
    // The ratio label's name when it is not "l" + Name.
    const char* RatioLabel = nullptr;
};
// A heading label on the section page.
struct TCheckHeading {
    const char* Name;
    const char* Text;
    int Row;
};
// One length row: the symbol label and its subscript label (names and texts as stored).
// A symbol with its subscript, as the note writes it: the letter, its subscript lowered in smaller type
// right behind it, then the rest of the symbol's text ("f      =" and "y;k" read "f" "y;k" " ="). The
// layouts' symbol texts hold blanks where the subscript was drawn over them; the symbol's label keeps its
// text but stays hidden, and the subscript label keeps its own text, which the dialogs change with the
// local axes. Returns the row that holds the three.
QWidget* SymbolWithSubscript(QLabel* Symbol, QLabel* Sub);

struct TLengthRowLabels {
    const char* Label;
    const char* Text;
    const char* Sub;
    const char* SubText;
};

// The paint box the note is drawn on.
class TCheckNoteBox : public QWidget {
    Q_OBJECT
public:
    explicit TCheckNoteBox(TCheckResultForm* form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCheckResultForm* FForm;
};

struct TCheckResultLayout {
    const char* ObjectName;
    std::vector<TCheckButton> Buttons;
    std::vector<TCheckHeading> Headings;
    // ely, elz, elg, elmaxPos, elmaxNeg.
    TLengthRowLabels Lengths[5];
    bool ShowLateralLength = true;
    // The subscript of the yield strength label ("y;k", "y;d").
    const char* StrengthSubscript;
    // The restraint-spacing labels name the z axis upper-cased.
    bool UpperCaseRestraintAxis;
    TNoteWriterFactory Writer;
    // Whether the lateral-torsional length (elg) is the code's: a code that has none neither reads nor
    // writes it, so that the bar keeps the length the other codes use.
    bool AppliesLateralLength = true;
};

// The size the result dialog of the given object name opens at.
QSize CheckResultDialogSize(const std::string& ObjectName);
// The name of Button's ratio label.
std::string RatioLabelName(const TCheckButton& Button);
// The name of design type Key (1-based; empty outside the table), as the hand-over question names it.
std::string DesignTypeCaption(int32_t Key);
// Each "%s" or "%S" of Caption in turn takes the next argument.
QString FormatButtonCaption(QString Caption, std::initializer_list<std::string> Args);

class TCheckResultForm : public TMyDialog {
    Q_OBJECT
public:
    TCheckResultForm(const TCheckResultLayout& Layout, QWidget* parent);

    // The check object shown (the code's own class); nullptr before one is given.
    virtual TCheckNorm* CheckObject() const = 0;

    int32_t Detail = 1;
    bool LengthsEdited = false;

    void SelectDetail(int32_t N);
    // Draws the note of Detail on Canvas (the paint box's painting, and tests on a recording canvas); the
    // height the note took, 0 for none.
    int PaintNote(ICanvas& Canvas, int Width, int Height);
    // The ratio labels: "? %" for a check that could not be computed, "0%" for none, else the per cent.
    void FillResultLabels();
    // Selects the section page showing detail 1 (Kind 1) or the stability page showing detail 20 (Kind 2).
    void SelectPage(int Kind);
    // The note number that detail N draws; -1 for none.
    int NoteOf(int32_t N) const;

    // Handlers.
    void FormActivate();
    void PageControl1Change(int index);
    void elyChange();
    void Panel2Click();
    void Button1Click();
    // Fills ely and elz with the bar's computed buckling lengths; they take effect when applied.
    void BendingLengthButtonClick();
    // The print preview and the RTF export of the bar's check report.
    void SpeedButton2Click();
    void SpeedButton14Click();
    // The optimal section estimate (for the codes that offer it: AddOptimalSectionButton).
    void SpeedButton1Click();

    // Controls by their names.
    QLabel *lStaafNr, *lBeginknoopnr, *lEindknoopnr, *lLengte, *lOr, *lfy, *Label17, *lCombinationCode;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *Tabsheet2;
    TCheckNoteBox* PaintBox1;
    // The note box scrolls when the note is longer than the room the dialog gives it.
    QScrollArea* NoteScroll = nullptr;
    std::map<std::string, QToolButton*> Buttons;
    std::map<std::string, QLabel*> RatioLabels;
    QLineEdit *ely, *elz, *elg, *elmaxPos, *elmaxNeg;
    QPushButton* Panel2;
    QLabel* Label13;
    QPushButton* BendingLengthButton;
    QPushButton* Button1;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    // Closing applies lengths that were edited but not yet applied.
    void done(int result) override;

    // The captions that take the local axis names.
    virtual void SetAxisCaptions() = 0;
    // What a code fills besides the shared values on the first activation.
    virtual void FillOwnValues() {}
    // Called with valid lengths before they are applied (a code's own fields go to the bar).
    virtual void BeforeLengthsApplied() {}
    // Reads and validates a code's own edits once the lengths are valid; false (after a beep and the focus
    // on the edit) refuses the whole input.
    virtual bool ReadOwnValues() { return true; }
    // Clears the governing results of Check before it is re-checked.
    virtual void ResetResults(TCheckNorm& Check);
    // Whether Check is an object of this code (the lengths go only to those).
    virtual bool IsOwnCheck(const TCheckNorm* Check) const = 0;
    // The number the code groups bars by (0 none) and its name.
    virtual int32_t HandOverKey(const TBarRecord& Bar) const = 0;
    virtual std::string HandOverName(int32_t Key) const;
    // Whether OK hands the lengths only to bars of this bar's material kind.
    virtual bool OkHandsOverSameMaterialOnly() const = 0;
    // Whether the ratio label of Button shows ">1000%" for a ratio above 100000.
    virtual bool ShowsOverflow(const TCheckButton& /*Button*/) const { return false; }
    // What the recompute does once the lengths are set on the bar: re-check it; or, where a code refuses
    // the re-check (it does what it does instead, the lengths stay set and the recompute stays open), hand
    // the lengths to the bars grouped with it without re-checking them; or nothing more, in the closing
    // that follows such a refusal.
    enum class TRecheckAnswer { Recheck, HandOverOnly, Nothing };
    virtual TRecheckAnswer MayRecheck() { return TRecheckAnswer::Recheck; }
    // A code's own values for another bar that takes this bar's lengths (before it is re-checked).
    virtual void HandOverOwn(TCheckNorm& /*Check*/) {}

    void AddOptimalSectionButton();
    QGridLayout* StabilityGrid = nullptr;
    // The first grid row after the five length rows, free for a code's own controls (two rows).
    int ExtraRow = 0;

private:
    QToolButton* AddButton(const TCheckButton& Button);
    // Reads and validates the five lengths (m); false (after a beep and the focus on the edit) when one is
    // not a positive number.
    bool ReadLengths(double (&Values)[5]);
    // Hands the five lengths (m, of this bar) to the bars grouped with it, scaled by their length, and
    // re-checks them when Recheck.
    void HandOver(int32_t Key, const double (&Values)[5], bool SameMaterial, bool Recheck = true);
    // The recompute with the edited lengths: this bar takes them and is re-checked, then on the user's Yes the
    // bars grouped with it (of its material kind only with SameMaterial).
    void ApplyEditedLengths(bool SameMaterial);
    bool FApplying = false;
    bool FOkApplied = false;
    bool AskHandOver(int32_t Key);
    void SetPanel2Enabled(bool On);
    std::vector<TCheckButton> FButtons;
    TNoteWriterFactory FWriter;
    bool FUpperCaseRestraintAxis;
    bool FAppliesLateralLength;
    bool FActivated = false;
    bool FSettingUp = false;
    // Shows Metres in length edit Index (0..4) and remembers it: an edit that still shows its text holds
    // that value, not the rounded number it reads (a computed 4.1637 m shown as "416" cm stays 4.1637 m).
    void ShowLength(int Index, double Metres);
    std::string FShownText[5];
    double FShownValue[5] = {};
};

} // namespace veltrik
