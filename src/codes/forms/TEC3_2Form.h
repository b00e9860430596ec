#pragma once
// The result dialog of one bar for the EN 1993-1-1 (2003) check: a column of toggle buttons lists the
// section checks (page "Controle sectie") and the stability checks (page "Knikcontrole") with their governing
// unity ratio in percent; the button that is down selects the calculation note drawn on the right. On the
// stability page the buckling lengths and end conditions can be edited and the bar re-checked; the new
// lengths can be carried over to the bars of the bar's group.

#include <QWidget>

#include <cstdint>
#include <map>
#include <string>

#include "base/forms/TMyDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace veltrik {

class TEC3_2Norm;
class TEC3_2Form;

// The paint box the note is drawn on.
class TEC3_2NoteBox : public QWidget {
    Q_OBJECT
public:
    explicit TEC3_2NoteBox(TEC3_2Form* form, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TEC3_2Form* FForm;
};

class TEC3_2Form : public TMyDialog {
    Q_OBJECT
public:
    explicit TEC3_2Form(QWidget* parent = nullptr);

    TEC3_2Norm* Norm = nullptr;
    int32_t Detail = 1;
    bool LengthsEdited = false;

    void SelectDetail(int32_t N);
    // Draws the note of Detail on Canvas (the paint box's painting, and tests on a recording canvas).
    void PaintNote(class ICanvas& Canvas, int Width, int Height);
    void FillResultLabels();
    // Selects the section page showing detail 1 (Kind 1) or the stability page showing detail 20 (Kind 2).
    void SelectPage(int Kind);
    // The note number that detail N draws; -1 for none.
    static int NoteOfDetail(int32_t N);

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

    // Controls by their names.
    QLabel *lStaafNr, *lBeginknoopnr, *lEindknoopnr, *lLengte, *lOr, *lfy, *Label17;
    QTabWidget* PageControl1;
    QWidget *TabSheet1, *Tabsheet2;
    TEC3_2NoteBox* PaintBox1;
    std::map<std::string, QToolButton*> Buttons; // "AT" .. "KSDBN"
    std::map<std::string, QLabel*> RatioLabels;  // "lAT" .. "lKSDBN"
    QLineEdit *ely, *elz, *elg, *elmaxPos, *elmaxNeg;
    QCheckBox *ID_k, *ID_kw;
    QPushButton* Panel2;
    QLabel* Label13;
    QPushButton* BendingLengthButton;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* event) override;
    // Closing applies lengths that were edited but not yet applied.
    void done(int result) override;

private:
    QToolButton* AddButton(QWidget* page, const std::string& name, const QString& caption, int detail, int row);
    // Reads and validates the five lengths (m); false (after a beep and the focus on the edit) when one is
    // not a positive number.
    bool ReadLengths(double (&Values)[5]);
    void WriteEndFactors();
    // Hands the five lengths (m, of this bar) to the bars of group G, scaled by their length. With SameMaterial
    // only bars of this bar's material kind.
    void HandOverToGroup(int32_t G, const double (&Values)[5], bool SameMaterial);
    void SetPanel2Enabled(bool On);
    bool FActivated = false;
    bool FSettingUp = false;
};

// Installs the dialog as the EN 1993-1-1 check object's result dialog.
void InstallEC3_2ResultDialog();

} // namespace veltrik
