#pragma once
// "Beton": the concrete settings of the reinforced-concrete design (strength, partial factor, modulus,
// creep, the stress limits of the serviceability combinations, the concrete's share of the shear,
// buckling for accidental eccentricity and the crack environment), adapted to the concrete code in force.
// The values go back only after a valid OK.

#include "base/forms/TMyDialog.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace veltrik {

class TDlgID_5101 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_5101(QWidget* parent = nullptr);

    // The menu command: the dialog for one modal showing.
    static void Execute(QWidget* parent = nullptr);

    // The handler of every item (by number); silent while the dialog fills its own items.
    void behandel(int ItemNr);

    QComboBox* ComboBox1; // cube classes "B 15" .. "B 55" (code 7)
    QComboBox* ComboBox2; // classes "K 10" .. "K 60" (code 35)
    QLabel* Label1;       // φ
    QLabel* Label2;       // "(t, to)"
    QToolButton* SBHelp;

protected:
    void done(int r) override;

private:
    void FillItems();
    void HideItems(std::initializer_list<int> Items);
    void HideRange(int First, int Last);
    bool ReadFck(double& Fck) const;
    void OkClicked();
    void Store();
    bool Visible(int ItemNr) const;

    bool FReady = false;
    std::vector<QString> FOpened; // the input states as the dialog was filled
    bool FCloseAllowed = false;
    bool FStoreOnClose = false;
    double FCubeAtOpening = 0.0;
};

// The menu's dialogs of the concrete settings (this one and "Wapeningsstaal").
void InstallConcreteSettingsDialogs();

} // namespace veltrik
