#pragma once
// "Berekening Houtstructuur": the one-button design of a timber structure. The sections come from a
// section library (one chosen section for every bar, or a timber class whose sections the optimiser
// walks through) or as rectangles with one variable dimension; the strength class and kmod are the
// timber values; "Bereken" runs combinations, analysis, buckling lengths, the timber checks and the
// optimiser in rounds, the deflection step and, for mixed structures, the reinforcement.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/TimberDesignSections.h"
#include "design/forms/TDesignWorkflowDialog.h"

class QComboBox;
class QTabWidget;

namespace veltrik {

class TSectie;

// What the timber run needs besides the shared services. The defaults are the program's own.
struct TTimberDesignServices {
    // A history of the optimisation rounds for one run: each call stores the bars' sections and answers
    // true when the rounds must stop (an assignment came back, or too many rounds).
    std::function<std::function<bool()>()> NewOptimisationHistory;
    // One optimisation round over the checked bars: true when a section changed.
    struct TOptimiseCall {
        bool SelectedOnly = false;
        bool EqualSections = false; // all bars one section
        bool BarsInLine = false;    // each member one section
        bool Rectangle = false;     // the range below applies
        double Minimum = 0, Maximum = 0, Step = 0;
        int VariedDimension = 0; // 1 width, 2 height
        double Target = 1.0;     // unity ratio
    };
    std::function<bool(const TOptimiseCall& Call)> Optimise;
    // The section-choice dialog of the section library program: 1 when the user chose a section, which
    // Section then holds; Section holds the current choice on entry (may be empty).
    std::function<int(std::unique_ptr<TSectie>& Section)> ChooseSection;
};
TTimberDesignServices SetTimberDesignServices(TTimberDesignServices Services);
const TTimberDesignServices& TimberDesignServices();

class Tq7_HalbekHoutAnalyseDlg : public TDesignWorkflowDialog {
    Q_OBJECT
public:
    explicit Tq7_HalbekHoutAnalyseDlg(QWidget* parent = nullptr);
    ~Tq7_HalbekHoutAnalyseDlg() override;

    static bool Execute(int32_t StructureKind, QWidget* parent = nullptr);

    const std::vector<TimberClassEntry>& Classes() const { return FClasses; }
    const TSectie* ChosenSection() const { return FChosenSection.get(); }
    void ChooseSection(); // "Kies profiel"

    QTabWidget* PageIndex1;
    QRadioButton* RadioButton1; // "Huidige profielen"
    QRadioButton* RadioButton2; // "Voor alle staven profiel :"
    QPushButton* Button1;       // "Kies profiel"
    QRadioButton* RadioButton3; // "Alle staven van dezelfde profielklasse:"
    QComboBox* ComboBox1;       // timber section classes
    QRadioButton* RadioButton7; // "Vaste breedte - Variabele hoogte "
    QRadioButton* RadioButton8; // "Vaste hoogte - Variabele breedte"
    QRadioButton* RadioButton9; // "Vaste hoogte - Vaste breedte"
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QLineEdit* Edit3;
    QLineEdit* Edit7;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label13;
    QLabel* Label14;
    QComboBox* ComboBoxStaalkwal; // strength class
    QLineEdit* ID_8;              // kmod

protected:
    bool CheckBeforeRun() override;
    void ApplyRunTimeTexts() override;
    bool RunSteps() override;
    void WriteOwnIni(TIniFile& Ini) const override;

private:
    void RectangleClicked(QRadioButton* Sender);
    void UpdateEnabledRows();
    bool SizingChosen() const;
    bool OnLibraryPage() const;
    void ApplyTrialSection();
    // The unit weight (kN/m³) the bars' timber material of Name takes; Own is the material as it stands.
    double UnitWeightFor(const std::string& Name, const TFixedMaterialRecord& Own) const;
    void DeflectionStep();
    void ShowChosenSection();
    double Kmod() const;

    std::unique_ptr<TSectie> FChosenSection;
    std::vector<TimberClassEntry> FClasses;
    double FClassUnitWeight = 3.7; // NaN: no strength class chosen
};

} // namespace veltrik
