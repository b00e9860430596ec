#pragma once
// The choice of the (place, ultimate combination) pairs whose forces go with a joint to the connection
// program: six criterion rows proposing the pairs, the list of pairs to check by hand, the count.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <QDialog>

#include "connections/link/CombinationChoice.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace veltrik {

class TQtTaalBox;

class TCombinaisonPourQuenbolForm : public QDialog {
    Q_OBJECT
public:
    explicit TCombinaisonPourQuenbolForm(QWidget* Parent = nullptr);
    ~TCombinaisonPourQuenbolForm() override;

    void AddJoint(const TNoeud& Joint, int Index);
    void AddBars(const std::vector<int32_t>& Bars);
    void AddNode(int32_t NodeNumber, int Index);
    void SetSelection(const std::vector<uint8_t>& Flags);
    void SetPercentages(int32_t MaxM, int32_t MaxN, int32_t MaxV, int32_t MinM, int32_t MinN, int32_t MinV);
    void SetCriteria(bool MaxM, bool MaxN, bool MaxV, bool MinM, bool MinN, bool MinV);

    // Layout, list and count as on every activation.
    void Activate();
    const TCombinationChoice& Choice() const { return FChoice; }
    bool OnlyAxial() const { return FOnlyAxial; }
    bool NoMoment() const { return FNoMoment; }

    // Row r (0..5 in criterion order MaxM, MaxN, MaxV, MinM, MinN, MinV).
    std::array<QCheckBox*, 6> CBCritere{};
    std::array<QLineEdit*, 6> SpinEdit{};
    std::array<QLabel*, 6> LeftCaption{}, RightCaption{};
    QGroupBox* GroupBox1 = nullptr;
    QListWidget* CheckListBox1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
    void done(int Result) override;

private:
    // The criterion rows shown top down in Order (criterion numbers); hidden rows take no room.
    void ArrangeRows(const std::vector<int>& Order);
    // The window's least width holds its title.
    void FitTitle();
    void CriterionClick(int Row);
    void PercentageChange(int Row);
    void ApplyCriteria();
    void FillList();
    void ShowChecks();
    void Count();

    TCombinationChoice FChoice;
    TQtTaalBox* TaalBox1 = nullptr;
    bool Ready = true;
    bool FOnlyAxial = false;
    bool FNoMoment = false;
    QGridLayout* FRows = nullptr;
};

} // namespace veltrik
