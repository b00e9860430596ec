#pragma once
// "Berekening Betonstructuur": the one-button design of a concrete structure. The user chooses how the
// sections are found (the current ones, a rectangle with a varied height or width, one fixed rectangle, a
// round section), the concrete class, the reinforcement steel and cover, whether the bars share one
// section, and the deflection limit; "Bereken" runs combinations, analysis, buckling lengths, sizing
// rounds, the deflection step, the reinforcement and, for mixed structures, the steel and timber check.

#include <functional>
#include <memory>
#include <string>

#include "design/ConcreteSectionSizing.h"
#include "design/forms/TDesignWorkflowDialog.h"

class QComboBox;
class QPushButton;

namespace veltrik {

class TSectie;

// The choice of one concrete section from the section libraries beside the program (the concrete tab of
// the section choice): answers 1 when a section was chosen, which Section then holds. Tests replace it; an
// empty one brings the libraries' choice back.
using TConcreteSectionChooser = std::function<int(std::unique_ptr<TSectie>& Section)>;
void SetConcreteSectionChooser(TConcreteSectionChooser Chooser);

class Tq7_HalbekBetonAnalyseDlg : public TDesignWorkflowDialog {
    Q_OBJECT
public:
    explicit Tq7_HalbekBetonAnalyseDlg(QWidget* parent = nullptr);
    ~Tq7_HalbekBetonAnalyseDlg() override;

    // A concrete slab: the modes read as slab thicknesses; the width and round modes go.
    void SetSlabMode(bool Slab);
    // Opens the dialog for the structure kind and answers whether it closed with OK.
    static bool Execute(int32_t StructureKind, QWidget* parent = nullptr);

    // What the edits hold (mm), and the mode of the checked radio.
    TConcreteSizingInput SizingInput() const;
    double SelectedFck() const;
    // The class the run designs in: a library section's own ("Section for all bars"), else the list's.
    double DesignFck() const;

    // The support mail shortcut: keypad digits with Ctrl and Alt; when they make the sequence, opens a mail
    // to the support address with the dialog's size and the place of its OK button, and answers the
    // mailto address opened (empty otherwise).
    std::string MailKey(int Key, bool CtrlAlt, bool Keypad);

    QRadioButton* RadioButton1; // "Huidige profielen"
    QRadioButton* RadioButton2; // "Vaste breedte - Variabele hoogte "
    QRadioButton* RadioButton3; // "Vaste hoogte - Variabele breedte"
    QRadioButton* RadioButton6; // "Vaste hoogte - Vaste breedte"
    QRadioButton* RadioButton7; // "Ronde sectie"
    QRadioButton* RadioButton8; // "Voor alle staven profiel :"
    QPushButton* Button1;       // "Kies profiel": group and name of the chosen section
    const TSectie* ChosenSection() const { return FChosenSection.get(); }
    // "Kies profiel": the section choice on its concrete tab; the class of a chosen section becomes the
    // design class.
    void ChooseSection();
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit7;
    QLabel* Label2;       // unit of Edit1
    QLabel* Label3;       // unit of Edit2
    QLabel* Label4;       // unit of Edit3
    QLabel* Label5;       // "B ="
    QLabel* Label6;       // "Hmin ="
    QLabel* Label7;       // "Hmax ="
    QLabel* Label13;      // step
    QLabel* Label14;      // unit of the step
    QComboBox* ComboBox1; // concrete class
    QLineEdit* Edit5;     // fyk
    QLineEdit* Edit6;     // cover
    QComboBox* ComboBox3; // hidden, unused

protected:
    bool RunSteps() override;
    bool CheckBeforeRun() override;
    void ApplyRunTimeTexts() override;
    void WriteOwnIni(TIniFile& Ini) const override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    void ModeClicked(QRadioButton* Sender);
    void UpdateEnabledRows();
    bool SizingChosen() const;
    void DeflectionStep();
    void ApplySlabCaptions();

    void ShowChosenSection();
    // The class list shows the chosen section's class (when the list is not shared with other bars).
    void ShowClassOfChosenSection();

    std::unique_ptr<TSectie> FChosenSection;
    bool FSlabMode = false;
    bool FMaterialsShared = false; // class, fyk and cover are shared with bars outside the scope
    // The class the concrete bars in scope share (fck, N/mm²; 0 where they differ or name none), and the
    // class list's entry as the dialog opened: "current sections" with the list as it opened keeps every
    // bar's own material, a class the engineer picks goes to the bars whole.
    double FCurrentFck = 0.0;
    int FOpeningClassIndex = -1;
    std::string FKeyBuffer;
};

} // namespace veltrik
