#pragma once
// "Berekening Staalstructuur": the one-button steel design. The bars keep their sections, all get one
// chosen section, or all get a section of one class that the optimiser then refines in rounds guarded by
// the optimisation history; the steel grade, the fabrication kind and the deflection limit complete it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "design/SteelDesignSections.h"
#include "design/forms/TDesignWorkflowDialog.h"

class QComboBox;
class QToolButton;

namespace veltrik {

class TSectie;

class Tq7_HalbekStaalAnalyseDlg : public TDesignWorkflowDialog {
    Q_OBJECT
public:
    explicit Tq7_HalbekStaalAnalyseDlg(QWidget* parent = nullptr);
    ~Tq7_HalbekStaalAnalyseDlg() override;

    // Opens the dialog for the structure kind and answers whether it closed with OK.
    static bool Execute(int32_t StructureKind, QWidget* parent = nullptr);

    // One optimisation round of the class mode: true when a bar got another section. The default is the
    // section optimiser against a target ratio of 1.0; tests put a stand-in in (empty: the default).
    using TOptimiseRound = std::function<bool(bool KeepEqualSections, bool SameSectionPerGroup, bool SelectedOnly)>;
    static TOptimiseRound SetOptimiseRound(TOptimiseRound Round);

    // The section choice of "Kies profiel": the section library's dialog over the program folder's libraries,
    // limited to steel (empty: that default); tests put a stand-in in. As ChooseLibrarySection.
    using TChooseSection = std::function<int(std::unique_ptr<TSectie>& Section)>;
    static TChooseSection SetChooseSection(TChooseSection Choose);

    const TSectie* ChosenSection() const { return FChosenSection.get(); }
    void SetChosenSection(std::unique_ptr<TSectie> Section);

    QRadioButton* RadioButton1; // "Huidige profielen"
    QRadioButton* RadioButton2; // "Voor alle staven profiel :"
    QPushButton* Button1;       // "Kies profiel"
    // "Lichtmast...": under the lighting-column check, the pole of a lighting column for every bar.
    QPushButton* ButtonLichtmast;
    QRadioButton* RadioButton3; // "Alle staven van dezelfde profielklasse:"
    QComboBox* ComboBox1;       // the section classes
    QLabel* Label1;             // "Staalkwaliteit :"
    QComboBox* ComboBoxStaalkwal;
    QComboBox* ComboBox2; // fabrication kind
    // Opens the combinations window, so that the engineer sees (and may edit) what the run checks.
    QToolButton* SpeedButtonTest;

protected:
    bool RunSteps() override;
    bool CheckBeforeRun() override;
    void WriteOwnIni(TIniFile& Ini) const override;

private:
    void UpdateEnabledStates();
    void ChooseSection();
    void MakeLightingPole();
    // The class's section (class mode) or the chosen one for every bar in scope; false when none.
    bool AssignChosenSections();
    void OptimisationRounds();
    void DeflectionRounds();
    void DesignReinforcementIfConcrete();

    std::vector<SectionClassEntry> FClasses;
    std::unique_ptr<TSectie> FChosenSection;
    // The grade and fabrication lists as the dialog opened.
    int FOpeningGrade = -1;
    int FOpeningFabrication = -1;
};

} // namespace veltrik
