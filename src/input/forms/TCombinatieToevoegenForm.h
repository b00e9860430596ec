#pragma once
// "Toevoegen van een nieuwe combinatie": adds or edits one load combination in place: its name, its type
// (limit state, load group, dynamic or multimodal) and per load group the combination coefficient psi,
// the largest and least partial factor and the mark that takes the loads one at a time; for a dynamic
// combination the time-dependent factor of each group; for a multimodal one the direction, ground class,
// behaviour factor and ground acceleration. The combination changes only on OK.

#include <QDialog>

#include <array>
#include <optional>

#include "base/forms/TRangeSpinBox.h"
#include "input/CombinationWindowCommands.h"
#include "model/TCombinatie.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace veltrik {

class TAdvStringGrid;
class TCombinatie;

class TCombinatieToevoegenForm : public QDialog {
    Q_OBJECT
public:
    explicit TCombinatieToevoegenForm(QWidget* parent = nullptr);

    // Edit: the caption and the OK button say "change" instead of "add".
    void SetEditMode(bool Edit);
    // The combination the form works on (not owned); the form shows it when it activates.
    void SetCombination(TCombinatie* Comb) { FComb = Comb; }

    void FormActivate();
    // OK: false (the form stays open) for an empty name.
    bool BitBtn1Click();
    void LastRadioButtonClick();
    void SpeedButton1Click(); // every factor 1
    void SpeedButton2Click(); // every factor 0
    void SpeedButton4Click(); // every dynamic factor cleared
    // The mark column of a group row was clicked (or Enter pressed on it).
    void MarkCellClick(int Row);
    // What a typed factor becomes: the cell text as it is stored; a text that is no number of the range
    // is refused with a message, and the cell keeps its text.
    QString AcceptFactorEdit(int Col, int Row, const QString& Text);
    void EditDynamicCoefficient(int Row);
    void LayoutColumns();

    bool ShowPsiColumn = true;
    TAdvStringGrid* AdvStringGrid1;
    TAdvStringGrid* AdvStringGrid2;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    TRangeSpinBox* Edit4;
    QComboBox* ComboBox1;
    QPushButton* BitBtn1;
    QWidget* StatischeCombinatiePanel;
    QWidget* DynamischeCombinatiePanel;
    QWidget* MultiModalPanel;
    // The EN 1998-1 spectrum type the run takes, which no field sets (shown under EN 1998-1 only).
    QLabel* LabelSpectrumType;
    QWidget* PaintBox1;
    // In the order of TCombinationTypeButton.
    QRadioButton* TypeButtons[9];

protected:
    // The dialog opens where it was last closed ("Position of dialogs" of the program's ini file).
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FillGrids();
    TCombinationTypeButton CheckedType() const;
    // The grid's field at Col, Row named for a message: the column's header and the group.
    QString FactorFieldName(int Col, int Row) const;
    // The factor typed in Text for the cell at Col, Row, or none after a refusal.
    std::optional<double> AcceptedFactor(int Col, int Row, const QString& Text) const;
    // Every typed value of the panels shown, read into FTyped; false after the first refusal.
    bool ReadTypedValues();

    TCombinatie* FComb = nullptr;
    // The time functions as edited: the combination takes them on OK only, so that Cancel leaves it as it was.
    std::array<TDynamischeLastenCoefficient, CombinationGroupCount> FDynamic;
    bool FEditMode = false;
    bool FActivated = false;
    // The values OK read, stored into the combination once every one is read.
    struct {
        std::array<std::array<double, 3>, CombinationGroupCount> Factors{}; // psi, max, min of each group
        double BehaviourFactor = 0.0;
        double GroundAcceleration = 0.0;
    } FTyped;
};

} // namespace veltrik
