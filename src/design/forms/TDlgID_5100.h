#pragma once
// "Wapeningsstaal": the reinforcing-steel settings of the reinforced-concrete design (yield strengths,
// partial factor, cover, minimum and maximum ratios, the steel stress limit under the characteristic
// combinations), adapted to the concrete code in force. The values go back only after a valid OK.

#include "base/forms/TMyDialog.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace veltrik {

class TDlgID_5100 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_5100(QWidget* parent = nullptr);

    static void Execute(QWidget* parent = nullptr);
    void behandel(int ItemNr);

    QLineEdit* Edit1; // the steel stress limit, a factor of fyk
    QLabel* Label2;
    QToolButton* SBHelp;

protected:
    void done(int r) override;

private:
    void FillItems();
    void OkClicked();
    void Store();
    bool Visible(int ItemNr) const;

    bool FReady = false;
    std::vector<QString> FOpened; // the input states as the dialog was filled
    bool FCloseAllowed = false;
    bool FStoreOnClose = false;
};

} // namespace veltrik
