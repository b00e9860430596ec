#include "design/forms/TDlgID_5100.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/forms/DialogItemMaker.h"
#include "base/forms/InputStates.h"
#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/NumberText.h"
#include "base/UnitTable.h"
#include "concrete/ConcreteDesignSettings.h"
#include "concrete/ConcreteMaterialLaws.h"
#include "design/ConcreteSettingsRules.h"
#include "design/forms/DesignFormItems.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kGroup = 5100;
constexpr int kBeepType = 5;
constexpr int kNumber = 10000, kSize = 10030, kStress = 10041;
constexpr int kInvalidNumberText = 134;
constexpr double kPercent = 100.0;

} // namespace

TDlgID_5100::TDlgID_5100(QWidget* parent) : TMyDialog(parent)
{
    setObjectName("DlgID_5100");
    setWindowTitle("Wapeningsstaal");
    const TDialogItemMaker items(this, [this](int n) { behandel(n); });
    auto label = [&items](int n, const char* text) { return items.Label(n, text); };
    auto edit = [&items](int n) { return items.Edit(n); };
    auto button = [&items](int n, const char* text) { return items.Button(n, text); };
    auto* grid = new QGridLayout;
    grid->addWidget(label(11, "langswapening : fyk ="), 0, 0);
    grid->addWidget(edit(3), 0, 1);
    grid->addWidget(label(19, "@10041"), 0, 2);
    grid->addWidget(label(12, "dwarswapening : fywk = "), 1, 0);
    grid->addWidget(edit(4), 1, 1);
    grid->addWidget(label(20, "@10041"), 1, 2);
    grid->addWidget(label(13, "partiële veiligheidscoëfficiënt :"), 2, 0);
    grid->addWidget(edit(5), 2, 1);
    grid->addWidget(label(14, "bruto wapeningsdekking :"), 3, 0);
    grid->addWidget(edit(6), 3, 1);
    grid->addWidget(label(15, "@10030"), 3, 2);
    grid->addWidget(label(10, "min. wapeningspercentage :"), 4, 0);
    grid->addWidget(edit(7), 4, 1);
    grid->addWidget(label(17, "%"), 4, 2);
    grid->addWidget(button(21, "Bereken"), 4, 3);
    grid->addWidget(label(16, "max. totaal wapeningspercentage :"), 5, 0);
    grid->addWidget(edit(8), 5, 1);
    grid->addWidget(label(18, "%"), 5, 2);
    Label2 = new QLabel("Staalspanning (onder Z.C.) beperken tot", this);
    Label2->setObjectName("Label2");
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMaximumWidth(90);
    grid->addWidget(Label2, 6, 0);
    grid->addWidget(Edit1, 6, 1);
    grid->addWidget(label(22, "x fyk"), 6, 2);

    auto* buttons = new QHBoxLayout;
    SBHelp = MakeHelpToolButton(this, "DlgID_5100");
    buttons->addWidget(SBHelp);
    buttons->addStretch(1);
    QPushButton* ok = button(1, "OK");
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(button(2, "Annuleer"));
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(buttons);

    DialogTextItems = MakeDialogItemSet({0, 1, 2, 10, 11, 12, 13, 14, 16, 21});
    SetTaalStrings(kGroup);
    DialogUnitItems = MakeDialogItemSet({15, 19, 20, 30});
    SetEenhedenItems();
    FillItems();
    FOpened = InputStates(*this);
    FReady = true;
}

void TDlgID_5100::Execute(QWidget* parent)
{
    TDlgID_5100 dlg(parent);
    dlg.exec();
}

bool TDlgID_5100::Visible(int ItemNr) const
{
    return DialogItemShown(*this, ItemNr);
}

void TDlgID_5100::FillItems()
{
    using namespace concretecode;
    const int16_t code = DesignCodeNumber;
    // 2. The names the code gives the yield strengths.
    if (code == kDin1045 || code == kAci318) {
        const char* name = code == kDin1045 ? "ßS" : "fy'";
        ReplaceText(11, "fyk", name);
        ReplaceText(12, "fywk", name);
        for (int n : {5, 13, 21, 22})
            HideDialogItem(n);
        Edit1->hide();
        Label2->hide();
    } else if (code == kBs8110) {
        HideDialogItem(22);
        Edit1->hide();
        Label2->hide();
    } else if (code == kNen6720) {
        ReplaceText(11, "fyk", "fsrep");
        ReplaceText(22, "fyk", "fsrep");
        ReplaceText(12, "fywk", "fsrep");
    }
    // 3.
    SetARItemE(3, kStress, ReinforcementFyk);
    SetARItemE(4, kStress, ShearReinforcementFyk);
    SetARItemE(5, kNumber, ReinforcementPartialFactor);
    SetARItemE(6, kSize, ConcreteCover);
    SetARItemE(7, kNumber, MinReinforcementRatio * kPercent);
    SetARItemE(8, kNumber, MaxReinforcementRatio * kPercent);
    Edit1->setText(QString::fromStdString(FormatQuantity(kNumber, SteelStressLimitFactor)));
    // 4.
    SelectDialogItemText(3);
    if (code == kBael91)
        HideDialogItem(21);
}

void TDlgID_5100::behandel(int ItemNr)
{
    if (!FReady)
        return;
    FReady = false;
    struct TReady {
        bool& Flag;
        ~TReady() { Flag = true; }
    } ready{FReady};
    switch (ItemNr) {
    case 1:
        OkClicked();
        return;
    case 2:
        FCloseAllowed = true;
        FStoreOnClose = false;
        reject();
        return;
    case 21: {
        std::string text;
        GetATItem(3, text);
        if (!IsRealTextInRange(text, false, false, 0, 0)) {
            ShowMessageBox(GetLanguageText(0, kInvalidNumberText, CurrentLanguage), "Veltrik", TMsgDlgType::mtError,
                           {TMsgDlgBtn::mbOK}, kInvalidNumberText);
            SelectDialogItemText(3);
            return;
        }
        double fyk = 0.0;
        GetARItemE(3, kStress, fyk);
        SetARItemE(7, kNumber, MinimumReinforcementRatioByCode(DesignCodeNumber, ConcreteFck, fyk) * kPercent);
        return;
    }
    default:
        break;
    }
    if (ItemNr >= 3 && ItemNr <= 8)
        BeepUnlessNumber(*this, ItemNr);
}

void TDlgID_5100::OkClicked()
{
    // Only what the code in force shows is checked; hidden items keep their stored values.
    if (RefuseFirstShownNonPositive(*this, 3, 8) != 0)
        return;
    if (!Edit1->isHidden() && !IsRealTextInRange(Edit1->text().toStdString(), true, false, 0.0, 0.0)) {
        SystemBeep(kBeepType);
        Edit1->setFocus();
        Edit1->selectAll();
        return;
    }
    FStoreOnClose = true;
    FCloseAllowed = true;
    accept();
}

void TDlgID_5100::Store()
{
    // The settings are stored with the project: what the user changed here changes the project. OK on what
    // the dialog showed changes nothing: not the stored values (which may hold more digits than shown), not
    // the reinforcement designed with them.
    const bool edited = InputStates(*this) != FOpened;
    if (!edited)
        return;
    auto read = [this](int n, int quantity, double& setting, double factor = 1.0) {
        if (!Visible(n))
            return;
        double v = 0.0;
        GetARItemE(n, quantity, v);
        setting = v / factor;
    };
    read(3, kStress, ReinforcementFyk);
    read(4, kStress, ShearReinforcementFyk);
    read(5, kNumber, ReinforcementPartialFactor);
    read(6, kSize, ConcreteCover);
    read(7, kNumber, MinReinforcementRatio, kPercent);
    read(8, kNumber, MaxReinforcementRatio, kPercent);
    if (!Edit1->isHidden())
        SteelStressLimitFactor = TextToReal(Edit1->text().toStdString());
    ReinforcementFyd = ReinforcementFyk / ReinforcementPartialFactor;
    ShearReinforcementFyd = ShearReinforcementFyk / ReinforcementPartialFactor;
    MarkModelChanged();
    DeclareReinforcementOutOfDate();
}

void TDlgID_5100::done(int r)
{
    if (r == QDialog::Accepted && FStoreOnClose)
        Store();
    TMyDialog::done(r);
}

} // namespace veltrik
