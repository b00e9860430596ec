#pragma once
// "Samenvatting van de optimilisatie ...": the section changes the optimiser proposes, one check box each;
// "OK" writes the checked ones into their bars.

#include <QDialog>

#include <cstdint>
#include <vector>

#include "codes/SectionOptimiser.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace veltrik {

class TBevestigingOptimalisatieForm : public QDialog {
    Q_OBJECT
public:
    explicit TBevestigingOptimalisatieForm(QWidget* parent = nullptr);

    void SetTypeSettings(const TOptimisationSettings& Settings) { FTypeSettings = Settings; }
    void SetScope(uint8_t Scope) { FScope = Scope; }
    // Fills the list from the check objects' proposals (done when the form is first shown).
    void Activate();
    void UpdateCheckedCount();
    const std::vector<int32_t>& BarNumbers() const { return FBarNumbers; }

    QListWidget* CheckListBox1;
    QLabel* Label1; // count of checked items
    QLabel* Label2; // count of unchanged bars
    QPushButton* Button1; // "OK"
    QPushButton* Button2; // "Annuleer"
    QPushButton* Button3; // "Alles uit"
    QPushButton* Button4; // "Alles aan"

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void SetAll(bool Checked);
    void Accept();

    TOptimisationSettings FTypeSettings{};
    uint8_t FScope = osAll;
    std::vector<int32_t> FBarNumbers;
    bool FActivated = false;
};

} // namespace veltrik
