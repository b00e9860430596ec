#include "codes/forms/TDlgID_5001.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

#include "base/forms/DialogItemMaker.h"
#include "base/forms/TMyDialog.h"
#include "base/ContextHelp.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "codes/SteelSettings.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 5001;
constexpr int kOkItem = 1;
constexpr int kCancelItem = 2;
constexpr int kApplyItem = 3;
constexpr int kNotAWholeNumber = 128;
constexpr int kBeepType = 5;
const char* const kFormName = "DlgID_5001";

// A whole number of at least 1 that the stored 16-bit field can hold.
std::optional<int32_t> StoredCount(const std::string& text)
{
    if (text.empty() || !IsIntegerText(text))
        return std::nullopt;
    const int value = TextToInteger(text);
    if (value < 1 || value > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return value;
}

QLabel* Label(QWidget* parent, int itemNr, const char* text)
{
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    if (itemNr > 0)
        label->setObjectName(DialogItemName(itemNr));
    return label;
}

QLineEdit* Edit(QWidget* parent, int itemNr)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(DialogItemName(itemNr));
    edit->setAlignment(Qt::AlignRight);
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16);
    return edit;
}

} // namespace

TDlgID_5001::TDlgID_5001(QWidget* parent) : TMyDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Struktuurfouten");
    BuildLayout();
    FormCreate();
}

void TDlgID_5001::BuildLayout()
{
    auto* apply = new QCheckBox(QString::fromUtf8("Struktuurfouten (scheefstelling) in rekening brengen :"), this);
    apply->setObjectName(DialogItemName(kApplyItem));
    apply->setVisible(false);
    connect(apply, &QCheckBox::clicked, this, [this] { Behandel(kApplyItem); });
    // The two forms; the list itself is not shown: the check code in force chooses.
    auto* forms = new QComboBox(this);
    forms->setObjectName("FormChoice");
    forms->addItems({"EN 1993-1-1", "ENV 1993-1-1"});
    forms->setVisible(false);

    FENVPanel = new QWidget(this);
    auto* env = new QGridLayout(FENVPanel);
    env->addWidget(Label(FENVPanel, ENVPhiLabel, "Ø = kc * ks * Øo = 1/"), 0, 0, 1, 3);
    env->addWidget(Label(FENVPanel, 6, "met    Øo = 1/"), 1, 0);
    env->addWidget(Edit(FENVPanel, ENVPhi0Item), 1, 1);
    env->addWidget(Label(FENVPanel, 8, "kc = √(0.5 + 1/nc) <= 1.0"), 2, 0, 1, 3);
    env->addWidget(Label(FENVPanel, 10, "ks = √(0.2 + 1/ns) <= 1.0"), 3, 0, 1, 3);
    env->addWidget(Label(FENVPanel, 12, "nc ="), 4, 0);
    env->addWidget(Edit(FENVPanel, ENVCount1Item), 4, 1);
    env->addWidget(Label(FENVPanel, 14, "aantal doorlopende kolommen per laag, met Nsd > 50% van de gemiddelde last"),
                   4, 2);
    env->addWidget(Label(FENVPanel, 15, "ns ="), 5, 0);
    env->addWidget(Edit(FENVPanel, ENVCount2Item), 5, 1);
    env->addWidget(Label(FENVPanel, 17, "aantal lagen, verbonden door alle kolommen"), 5, 2);

    FENPanel = new QWidget(this);
    auto* en = new QGridLayout(FENPanel);
    en->addWidget(Label(FENPanel, ENPhiLabel, "f = a  * a  * fo = 1/"), 0, 0, 1, 3);
    en->addWidget(Label(FENPanel, 56, "met    fo = 1/"), 1, 0);
    en->addWidget(Edit(FENPanel, ENPhi0Item), 1, 1);
    en->addWidget(Label(FENPanel, 58, "αh = 2/√h, 2/3 <= αh <= 1.0;  αm = √(0.5 (1 + 1/m))"), 2, 0, 1, 3);
    en->addWidget(Label(FENPanel, 62, "h ="), 3, 0);
    en->addWidget(Edit(FENPanel, ENCount1Item), 3, 1);
    en->addWidget(Label(FENPanel, 64, "hoogte van de structuur in m."), 3, 2);
    en->addWidget(Label(FENPanel, 65, "m ="), 4, 0);
    en->addWidget(Edit(FENPanel, ENCount2Item), 4, 1);
    en->addWidget(Label(FENPanel, 67, "aantal kolommen in een rij, met Nsd > 50% van de gemiddelde last."), 4, 2);

    for (int item : {ENVPhi0Item, ENVCount1Item, ENVCount2Item, ENPhi0Item, ENCount1Item, ENCount2Item})
        if (auto* edit = findChild<QLineEdit*>(DialogItemName(item)))
            connect(edit, &QLineEdit::textEdited, this, [this, item] { Behandel(item); });

    QBoxLayout* buttons = MakeOkCancelHelp(this, kFormName, [this](int item) { Behandel(item); }).Row;

    auto* main = new QVBoxLayout(this);
    main->addWidget(apply);
    main->addWidget(forms);
    main->addWidget(FENVPanel);
    main->addWidget(FENPanel);
    main->addSpacing(8);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void TDlgID_5001::FormCreate()
{
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 3, 6, 8, 10, 14, 17, 56, 58, 64, 67});
    SetTaalStrings(kTextGroup);
    const TSwaySettings s = CurrentSwaySettings();
    FPhi0Inverse = s.Phi0Inverse;
    FCount1 = s.Count1;
    FCount2 = s.Count2;
    FPhi = s.Phi;
    SetACtl(kApplyItem, s.Apply ? 1 : 0);
    for (int item : {ENVPhi0Item, ENPhi0Item})
        SetAnIItem(item, FPhi0Inverse);
    for (int item : {ENVCount1Item, ENCount1Item})
        SetAnIItem(item, FCount1);
    for (int item : {ENVCount2Item, ENCount2Item})
        SetAnIItem(item, FCount2);
    FENForm = SwayImperfectionFollowsEN();
    if (auto* forms = findChild<QComboBox*>("FormChoice"))
        forms->setCurrentIndex(FENForm ? 0 : 1);
    FENVPanel->setVisible(!FENForm);
    FENPanel->setVisible(FENForm);
    GetATItem(ENVPhiLabel, FENVCaption);
    GetATItem(ENPhiLabel, FENCaption);
    if (auto* ok = findChild<QPushButton*>(DialogItemName(kOkItem)))
        ok->setEnabled(false);
    if (auto* cancel = findChild<QPushButton*>(DialogItemName(kCancelItem)))
        cancel->setDefault(true);
    ShowPhi();
    SelectDialogItemText(FENForm ? ENCount1Item : ENVCount1Item);
    FReady = true;
}

void TDlgID_5001::ShowPhi()
{
    // Phi is formed only from usable values; otherwise the stored phi stays and the label says so.
    const std::optional<double> phi = SwayImperfectionPhi(FENForm, FPhi0Inverse, FCount1, FCount2);
    if (phi)
        FPhi = *phi;
    const std::string shown = SwayPhiText(phi).substr(2); // the captions end in "1/"
    SetATItem(ENVPhiLabel, FENVCaption + shown);
    SetATItem(ENPhiLabel, FENCaption + shown);
}

void TDlgID_5001::EnableOk()
{
    auto* ok = findChild<QPushButton*>(DialogItemName(kOkItem));
    auto* cancel = findChild<QPushButton*>(DialogItemName(kCancelItem));
    if (!ok || !cancel)
        return;
    ok->setEnabled(true);
    cancel->setDefault(false);
    ok->setDefault(true);
}

void TDlgID_5001::Behandel(int itemNr)
{
    if (!FReady || FBusy)
        return;
    FBusy = true;
    bool close = false;
    if (itemNr == kCancelItem) {
        close = true;
        FAccepted = false;
    } else if (itemNr == kOkItem) {
        int lastBad = 0;
        for (int item : {Phi0Item(), Count1Item(), Count2Item()}) {
            std::string text;
            GetATItem(item, text);
            if (!StoredCount(text))
                lastBad = item;
        }
        if (lastBad != 0) {
            ShowInvalidItem(lastBad, kNotAWholeNumber);
        } else {
            close = true;
            FAccepted = true;
        }
    } else {
        EnableOk();
        if (itemNr != kApplyItem) {
            std::string text;
            GetATItem(itemNr, text);
            const std::optional<int32_t> value = StoredCount(text);
            if (!value) {
                SystemBeep(kBeepType);
            } else {
                if (itemNr == ENVPhi0Item || itemNr == ENPhi0Item)
                    FPhi0Inverse = *value;
                else if (itemNr == ENVCount1Item || itemNr == ENCount1Item)
                    FCount1 = *value;
                else
                    FCount2 = *value;
                ShowPhi();
            }
        }
    }
    FBusy = false;
    if (close)
        done(FAccepted ? mrOk : mrCancel);
}

void TDlgID_5001::done(int result)
{
    const bool store = result == mrOk && FAccepted;
    FAccepted = false;
    if (store) {
        // The visible items hold valid whole numbers (checked by OK); phi follows from them.
        std::string text;
        GetATItem(Phi0Item(), text);
        FPhi0Inverse = *StoredCount(text);
        GetATItem(Count1Item(), text);
        FCount1 = *StoredCount(text);
        GetATItem(Count2Item(), text);
        FCount2 = *StoredCount(text);
        ShowPhi();
        int apply = 0;
        GetACtl(kApplyItem, apply);
        TSwaySettings s;
        s.Phi0Inverse = static_cast<int16_t>(FPhi0Inverse);
        s.Count1 = static_cast<int16_t>(FCount1);
        s.Count2 = static_cast<int16_t>(FCount2);
        s.Phi = FPhi;
        s.Apply = apply == 1;
        StoreSwaySettings(s);
    }
    TMyDialog::done(store ? mrOk : mrCancel);
}

int ShowDlgID_5001()
{
    TDlgID_5001 dialog(QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
