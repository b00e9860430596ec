#pragma once
// "Optimalisatie": the wizard that runs the section optimiser on the checked members: target utilisation,
// what to optimise for, which bars, how the result is applied and, for hand-made sections, how their
// dimensions may vary.

#include <QDialog>

#include "codes/SectionOptimiser.h"
#include "design/StructureOptimisationRun.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

namespace veltrik {

class TID_700 : public QDialog {
    Q_OBJECT
public:
    explicit TID_700(QWidget* parent = nullptr);

    // The optimiser's round; tests put a stand-in in (empty: OptimiseStructure).
    using TOptimiser = std::function<bool(uint8_t Mode, uint8_t Scope, const TOptimisationSettings& Settings,
                                          double Target, bool KeepEqual, bool SamePerGroup, bool Replace)>;
    static TOptimiser SetOptimiser(TOptimiser Optimiser);
    // The confirmation after a round that left proposals; tests put a stand-in in (empty: the form).
    using TConfirmation = std::function<bool(const TOptimisationSettings& Settings, uint8_t Scope)>;
    static TConfirmation SetConfirmation(TConfirmation Confirmation);

    int32_t ManualBarCount() const { return FManualBarCount; }
    int CurrentType() const { return FCurrentType; }
    const TOptimisationSettings& TypeSettings() const { return FTypeSettings; }
    void FillManualTypes();
    void SelectType(int Row);
    void Start(); // "Start optimalisatie"

    QTabWidget* PageControl1;
    QWidget* ID_50;
    QWidget* ID_51;
    QWidget* ID_52;
    QLineEdit* Edit1;
    QSpinBox* UpDown1;
    QRadioButton* ID_10;
    QRadioButton* ID_11;
    QRadioButton* ID_12;
    QRadioButton* ID_13;
    QRadioButton* ID_14;
    QRadioButton* ID_15;
    QRadioButton* ID_60;
    QRadioButton* ID_61;
    QCheckBox* ID_22;
    QCheckBox* ID_23;
    QLabel* ID_40;
    QListWidget* ListBox1;
    QWidget* Panel3;
    QRadioButton* ID_30;
    QRadioButton* ID_31;
    QRadioButton* ID_32;
    QRadioButton* ID_33;
    QCheckBox* CheckBox1;
    QCheckBox* ID_38;
    QLineEdit* ID_36;
    QCheckBox* ID_39;
    QLineEdit* ID_35;
    QLineEdit* ID_37;
    QPushButton* Button1; // "Annuleer"
    QPushButton* Button2; // "< Vorige"
    QPushButton* Button3; // "Volgende >"
    QPushButton* Button4; // "Start optimalisatie"
    QToolButton* SBHelp;

private:
    // The run in rounds (search, analysis, member checks) in the program's progress window.
    TOptimisationRunOutcome RunOptimisationWithProgress(const TOptimisationRunRequest& Request);
    void PageChanged();
    uint8_t Scope() const;
    uint8_t Mode() const;
    TOptimisationSetting* Current();
    void StoreEdit(QLineEdit* Edit, double TOptimisationSetting::*Field);

    TOptimisationSettings FTypeSettings{};
    std::vector<int> FTypes; // type of each ListBox1 row
    int32_t FManualBarCount = 0;
    int FCurrentType = 0;
    bool FLoading = false;
};

// The main window's "Optimaliseer structuur...": after a member check, with an undo snapshot; without
// one, language text 90.
void ShowOptimisationWizard();
// Makes the main window's optimisation and histogram commands open these forms.
void InstallOptimisationForms();

} // namespace veltrik
