#include "design/forms/TDlgID_5101.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "base/forms/TMyDialog.h"
#include "base/forms/DialogItemMaker.h"
#include "base/forms/InputStates.h"
#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/NumberText.h"
#include "base/UnitTable.h"
#include "concrete/ConcreteDesignSettings.h"
#include "concrete/ConcreteMaterialLaws.h"
#include "concrete/ConcreteSettingsCommands.h"
#include "design/ConcreteSettingsRules.h"
#include "design/forms/DesignFormItems.h"
#include "design/forms/TDlgID_5100.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kGroup = 5101;
constexpr int kBeepType = 5;
constexpr int kNumber = 10000, kSize = 10030, kModulus = 10031, kStress = 10041;
constexpr double kMinimumValue = 0.001;
constexpr double kModulusFactor = 1000.0; // N/mm² kept, kN/m² the quantity's base unit
constexpr double kSameCube = 1e-6;
constexpr double kRebarModulusDin = 210000.0, kRebarModulus = 200000.0;

} // namespace

TDlgID_5101::TDlgID_5101(QWidget* parent) : TMyDialog(parent)
{
    setObjectName("DlgID_5101");
    setWindowTitle("Beton");
    const TDialogItemMaker items(this, [this](int n) { behandel(n); });
    auto label = [&items](int n, const char* text) { return items.Label(n, text); };
    auto edit = [&items](int n) { return items.Edit(n); };
    auto check = [&items](int n, const char* text) { return items.Check(n, text); };
    auto button = [&items](int n, const char* text) { return items.Button(n, text); };

    auto* grid = new QGridLayout;
    int row = 0;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    for (const char* c : {"B 15", "B 25", "B 35", "B 45", "B 55"})
        ComboBox1->addItem(c);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName("ComboBox2");
    for (int k = 10; k <= 60; k += 5)
        ComboBox2->addItem(QString("K %1").arg(k));
    auto* strength = new QHBoxLayout;
    strength->addWidget(edit(3));
    strength->addWidget(ComboBox1);
    strength->addWidget(ComboBox2);
    grid->addWidget(label(38, "kar. druksterkte (fck)"), row, 0);
    grid->addLayout(strength, row, 1);
    grid->addWidget(label(34, "@10041"), row++, 2);
    grid->addWidget(label(36, "veiligheidscoëfficiënt"), row, 0);
    grid->addWidget(edit(4), row++, 1);
    grid->addWidget(label(42, "elasticiteitsmodulus"), row, 0);
    grid->addWidget(edit(5), row, 1);
    grid->addWidget(label(33, "@10031"), row, 2);
    grid->addWidget(button(12, "Ecm,28"), row++, 3);
    auto* creep = new QHBoxLayout;
    creep->addWidget(label(32, "kruipcoëfficiënt"));
    Label1 = new QLabel(QString::fromUtf8("φ"), this);
    Label1->setObjectName("Label1");
    Label2 = new QLabel("(t, to)", this);
    Label2->setObjectName("Label2");
    creep->addWidget(Label1);
    creep->addWidget(Label2);
    creep->addStretch(1);
    grid->addLayout(creep, row, 0);
    grid->addWidget(edit(6), row, 1);
    grid->addWidget(button(45, "n = 15"), row++, 3);

    grid->addWidget(check(15, "maximum toegelaten betonspanning onder zeldzaam aanwezige"), row++, 0, 1, 4);
    grid->addWidget(label(31, "combinaties"), row, 0);
    grid->addWidget(edit(8), row, 1);
    grid->addWidget(label(30, "@10041"), row, 2);
    auto* rare = new QHBoxLayout;
    rare->addWidget(button(17, "0,6 fck"));
    rare->addWidget(button(50, "0,5 fck"));
    grid->addLayout(rare, row++, 3);
    grid->addWidget(check(16, "na kruip"), row++, 0);
    grid->addWidget(check(18, "maximum toegelaten betonspanning onder quasi-permanente"), row++, 0, 1, 4);
    grid->addWidget(label(37, "combinatie"), row, 0);
    grid->addWidget(edit(9), row, 1);
    grid->addWidget(label(35, "@10041"), row, 2);
    grid->addWidget(button(20, "0,45 fck"), row++, 3);
    grid->addWidget(check(19, "na kruip"), row++, 0);
    grid->addWidget(label(43, "dwarskrachtbijdrage beton voor"), row, 0);
    grid->addWidget(edit(11), row, 1);
    grid->addWidget(label(44, "% in rekening brengen"), row++, 2, 1, 2);
    grid->addWidget(check(13, "Knik kontroleren voor toevallige excentriciteit"), row++, 0, 1, 4);
    grid->addWidget(edit(7), row, 1);
    grid->addWidget(label(27, "@10030"), row++, 2);
    auto* crack = new QHBoxLayout;
    crack->addWidget(label(46, "scheurvorming :"));
    const char* cracks[3] = {"onschadelijk", "schadelijk", "zeer schadelijk"};
    for (int k = 0; k < 3; ++k) {
        auto* r = new QRadioButton(QString::fromUtf8(cracks[k]), this);
        r->setObjectName(DialogItemName(47 + k));
        connect(r, &QRadioButton::clicked, this, [this, k] { behandel(47 + k); });
        crack->addWidget(r);
    }
    crack->addStretch(1);
    grid->addLayout(crack, row++, 0, 1, 4);

    auto* buttons = new QHBoxLayout;
    SBHelp = MakeHelpToolButton(this, "DlgID_5101");
    buttons->addWidget(SBHelp);
    buttons->addStretch(1);
    QPushButton* ok = button(1, "OK");
    ok->setDefault(true);
    buttons->addWidget(ok);
    buttons->addWidget(button(2, "Annuleer"));
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(buttons);

    // 1. Texts and units.
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 13, 15, 16, 18, 19, 31, 32, 36, 37, 38, 42, 43, 44, 46, 47, 48, 49});
    SetTaalStrings(kGroup);
    DialogUnitItems = MakeDialogItemSet({27, 30, 33, 34, 35});
    SetEenhedenItems();
    FillItems();
    FOpened = InputStates(*this);
    FReady = true;
}

void TDlgID_5101::Execute(QWidget* parent)
{
    TDlgID_5101 dlg(parent);
    dlg.exec();
}

void TDlgID_5101::HideItems(std::initializer_list<int> Items)
{
    for (int n : Items)
        HideDialogItem(n);
}

void TDlgID_5101::HideRange(int First, int Last)
{
    for (int n = First; n <= Last; ++n)
        HideDialogItem(n);
}

bool TDlgID_5101::Visible(int ItemNr) const
{
    return DialogItemShown(*this, ItemNr);
}

void TDlgID_5101::FillItems()
{
    using namespace concretecode;
    const int16_t code = DesignCodeNumber;
    // 2. The strength as the code names it.
    if (code == kDin1045) {
        HideDialogItem(3);
        FCubeAtOpening = CylinderToCubeStrength(ConcreteFck);
        ComboBox1->setCurrentIndex(static_cast<int>(std::nearbyint((FCubeAtOpening - 15.0) / 10.0)));
        ComboBox2->hide();
    } else if (code == kStoredClasses) {
        HideDialogItem(3);
        ComboBox1->hide();
        ComboBox2->setCurrentIndex(static_cast<int>(std::nearbyint((ConcreteFck / 0.7 - 10.0) / 5.0)));
    } else {
        ComboBox1->hide();
        ComboBox2->hide();
    }
    // 3.
    SetARItemE(3, kStress, ConcreteFck);
    SetARItemE(8, kStress, MaxConcreteStressRare);
    SetARItemE(9, kStress, MaxConcreteStressQuasiPermanent);
    SetARItemE(5, kModulus, ConcreteModulus * kModulusFactor);
    SetARItemE(7, kSize, AccidentalEccentricity);
    SetACtl(13, CheckAccidentalEccentricity ? 1 : 0);
    // 4. The rare-combination limit of NBN B15-002 is 0.5 fck.
    HideDialogItem(code == kNbnB15 ? 17 : 50);
    // 5.
    if (code == kBael91 || code == kBs8110) {
        HideItems({9, 11, 35, 37});
        HideRange(18, 20);
        HideRange(43, 44);
        if (code == kBs8110) {
            HideDialogItem(8);
            HideRange(15, 17);
            HideRange(30, 31);
        }
    } else {
        HideRange(46, 49);
    }
    // 6. DIN 1045 designs from the cube class alone.
    if (code == kDin1045) {
        HideRange(4, 6);
        HideRange(8, 9);
        HideRange(11, 12);
        HideRange(15, 20);
        HideRange(30, 37);
        HideRange(42, 45);
        Label1->hide();
        Label2->hide();
        SetATItem(38, MainTextOr(159, "kubusdruksterkte"));
    }
    // 7.
    if (code == kBs8110)
        ReplaceText(38, "fck", "fcu");
    if (code == kNen6720) {
        ReplaceText(38, "fck", "f'ck");
        SetATItem(12, "E'b");
    }
    // 8.
    if (code == kAci318) {
        HideRange(4, 6);
        HideRange(8, 9);
        HideRange(11, 12);
        HideRange(15, 20);
        for (int n = 30; n <= 37; ++n)
            if (n != 34)
                HideDialogItem(n);
        HideRange(42, 45);
        Label1->hide();
        Label2->hide();
        SetATItem(12, "Ec");
        SetATItem(38, MainTextOr(295, "f'c"));
    }
    // 9.
    SetARItemE(4, kNumber, ConcretePartialFactor);
    SetARItemE(11, kNumber, ConcreteShearContribution);
    SetARItemE(6, kNumber, CreepCoefficient);
    SetACtl(15, LimitConcreteStressRare ? 1 : 0);
    SetACtl(16, RareStressAfterCreep ? 1 : 0);
    SetACtl(18, LimitConcreteStressQuasiPermanent ? 1 : 0);
    SetACtl(19, QuasiPermanentStressAfterCreep ? 1 : 0);
    SetACtl(13, CheckAccidentalEccentricity ? 1 : 0);
    for (int n = 47; n <= 49; ++n)
        SetACtl(n, 0);
    SetACtl(47 + CrackEnvironment, 1);
    // 10. At every opening, whatever follows.
    ReinforcementModulus = code == kDin1045 ? kRebarModulusDin : kRebarModulus;
    // 11.
    SelectDialogItemText(3);
}

bool TDlgID_5101::ReadFck(double& Fck) const
{
    std::string text;
    GetATItem(3, text);
    if (!IsRealTextInRange(text, false, false, 0, 0))
        return false;
    GetARItemE(3, kStress, Fck);
    return Fck > 0.0;
}

void TDlgID_5101::behandel(int ItemNr)
{
    if (!FReady)
        return;
    FReady = false;
    struct TReady {
        bool& Flag;
        ~TReady() { Flag = true; }
    } ready{FReady};
    double fck = 0.0;
    switch (ItemNr) {
    case 1:
        OkClicked();
        return;
    case 2:
        FCloseAllowed = true;
        FStoreOnClose = false;
        reject();
        return;
    case 12:
    case 45:
    case 17:
    case 50:
    case 20: {
        if (!ReadFck(fck)) {
            SystemBeep(kBeepType);
            return;
        }
        const double ecm = ConcreteModulusByCode(DesignCodeNumber, fck);
        if (ItemNr == 12) {
            SetARItemE(5, kModulus, ecm * kModulusFactor);
        } else if (ItemNr == 45) {
            double e = 0.0;
            GetARItemE(5, kModulus, e);
            e /= kModulusFactor;
            if (e > 0.0)
                SetARItemE(6, kNumber, CreepForModularRatio15(ecm, e, ReinforcementModulus));
            else
                SystemBeep(kBeepType);
        } else if (ItemNr == 17) {
            SetARItemE(8, kStress, 0.6 * fck);
        } else if (ItemNr == 50) {
            SetARItemE(8, kStress, 0.5 * fck);
        } else {
            SetARItemE(9, kStress, 0.45 * fck);
        }
        return;
    }
    case 15:
    case 16:
    case 18:
    case 19: {
        int on = 0;
        GetACtl(ItemNr, on);
        // "na kruip" needs its limit; without the limit there is nothing after creep.
        if (ItemNr == 16 && on)
            SetACtl(15, 1);
        if (ItemNr == 19 && on)
            SetACtl(18, 1);
        if (ItemNr == 15 && !on)
            SetACtl(16, 0);
        if (ItemNr == 18 && !on)
            SetACtl(19, 0);
        return;
    }
    default:
        break;
    }
    if (ItemNr >= 3 && ItemNr <= 9)
        BeepUnlessNumber(*this, ItemNr);
}

void TDlgID_5101::OkClicked()
{
    // Only what the code in force shows is checked; hidden items keep their stored values.
    if (RefuseFirstShownNonPositive(*this, 3, 9) != 0)
        return;
    FStoreOnClose = true;
    FCloseAllowed = true;
    accept();
}

void TDlgID_5101::Store()
{
    // The settings are stored with the project: what the user changed here changes the project. OK on what
    // the dialog showed changes nothing: not the stored values (which may hold more digits than shown), not
    // the reinforcement designed with them.
    const bool edited = InputStates(*this) != FOpened;
    if (!edited)
        return;
    using namespace concretecode;
    const int16_t code = DesignCodeNumber;
    auto read = [this](int n, int quantity, double& setting, double factor = 1.0) {
        if (!Visible(n))
            return;
        double v = 0.0;
        GetARItemE(n, quantity, v);
        setting = v / factor;
    };
    // A list without a choice (a strength outside its classes) gives no strength: the one in force stays.
    if (code == kDin1045) {
        const double cube = ComboBox1->currentIndex() * 10.0 + 15.0;
        // The class the dialog opened with keeps the exact strength.
        if (ComboBox1->currentIndex() >= 0 && std::fabs(cube - FCubeAtOpening) > kSameCube)
            ConcreteFck = CubeToCylinderStrength(cube);
    } else if (code == kStoredClasses) {
        if (ComboBox2->currentIndex() >= 0)
            ConcreteFck = (ComboBox2->currentIndex() * 5.0 + 10.0) * 0.7;
    } else {
        read(3, kStress, ConcreteFck);
    }
    read(4, kNumber, ConcretePartialFactor);
    ConcreteFcd = ConcreteFck / ConcretePartialFactor;
    read(5, kModulus, ConcreteModulus, kModulusFactor);
    read(6, kNumber, CreepCoefficient);
    read(7, kSize, AccidentalEccentricity);
    int on = 0;
    GetACtl(13, on);
    CheckAccidentalEccentricity = on != 0;
    GetACtl(15, on);
    LimitConcreteStressRare = on != 0;
    GetACtl(16, on);
    RareStressAfterCreep = on != 0;
    read(8, kStress, MaxConcreteStressRare);
    GetACtl(18, on);
    LimitConcreteStressQuasiPermanent = on != 0;
    GetACtl(19, on);
    QuasiPermanentStressAfterCreep = on != 0;
    read(9, kStress, MaxConcreteStressQuasiPermanent);
    read(11, kNumber, ConcreteShearContribution);
    for (int n = 47; n <= 49; ++n) {
        GetACtl(n, on);
        if (on)
            CrackEnvironment = static_cast<int16_t>(n - 47);
    }
    MarkModelChanged();
    DeclareReinforcementOutOfDate();
}

void TDlgID_5101::done(int r)
{
    // The window's close button closes without storing.
    if (r == QDialog::Accepted && FStoreOnClose)
        Store();
    TMyDialog::done(r);
}

void InstallConcreteSettingsDialogs()
{
    SetConcreteSettingsDialogs([] { TDlgID_5101::Execute(); }, [] { TDlgID_5100::Execute(); });
}

} // namespace veltrik
