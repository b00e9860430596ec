#include "design/forms/PreCalculationDialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "base/forms/TMyDialog.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "design/PreCalculationChecks.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr QuantityCode kLength = 10001;
constexpr int kTextYes = 223;
constexpr int kTextNo = 224;
// The decimals the tested length is shown with beyond those of the length unit.
constexpr int kExtraDecimals = 3;
const char* const kTestedLength = "0.01 m";

QLabel* Label(QWidget* Parent, int Item, const QString& Text)
{
    auto* l = new QLabel(Text, Parent);
    l->setObjectName(DialogItemName(Item));
    return l;
}

} // namespace

TRepairQuestionDialog::TRepairQuestionDialog(int Group, int SentenceItem, int StaticItem, int EditItem, int MainText,
                                             QWidget* parent)
    : TMyDialog(parent), FGroup(Group), FSentenceItem(SentenceItem), FStaticItem(StaticItem), FEditItem(EditItem),
      FMainText(MainText)
{
    setObjectName(QString("DlgID_%1").arg(Group));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Named by what asks, not a box without a caption.
    setWindowTitle(QString::fromStdString(StructureCheckCaption()));
    auto* main = new QVBoxLayout(this);
    main->addWidget(Label(this, 2, ""));
    if (Group == 5007)
        main->addWidget(Label(this, 3, ""));
    auto* value = new QHBoxLayout;
    auto* edit = new QLineEdit(this);
    edit->setObjectName(DialogItemName(EditItem));
    value->addWidget(edit);
    value->addWidget(Label(this, 5, "@10001"));
    value->addStretch();
    main->addLayout(value);
    auto* text = Label(this, StaticItem, "");
    text->setWordWrap(true);
    main->addWidget(text);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    FYes = new QPushButton("Ja", this);
    FYes->setObjectName("ButtonJa");
    auto* no = new QPushButton("Neen", this);
    no->setObjectName(DialogItemName(1));
    no->setDefault(true);
    buttons->addWidget(FYes);
    buttons->addWidget(no);
    main->addLayout(buttons);
    connect(FYes, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(no, &QPushButton::clicked, this, [this] { done(mrOk); });
}

TRepairQuestionDialog* TRepairQuestionDialog::ShortBar(int32_t Bar, double Length, bool OfferRepair, QWidget* parent)
{
    auto* d = new TRepairQuestionDialog(5008, 2, 3, 4, 978, parent);
    DialogTextItems = MakeDialogItemSet({1, 2, 3});
    d->SetTaalStrings(5008);
    d->ParamText(2, std::to_string(Bar));
    d->Fill(Length, OfferRepair);
    return d;
}

TRepairQuestionDialog* TRepairQuestionDialog::CloseNodes(int32_t A, int32_t B, double Length, bool OfferRepair,
                                                         QWidget* parent)
{
    auto* d = new TRepairQuestionDialog(5007, 3, 4, 6, 979, parent);
    // Item 2 holds the first half of the sentence, item 3 the tested length.
    DialogTextItems = MakeDialogItemSet({1, 2, 3, 4});
    d->SetTaalStrings(5007);
    d->ParamText(2, std::to_string(A), std::to_string(B));
    d->Fill(Length, OfferRepair);
    // Which nodes and where: two nodes that meet are most often one drawn twice.
    d->SetATItem(d->FStaticItem, CloseNodesPlaces(A, B) + "\n" + GetLanguageText(0, d->FMainText, CurrentLanguage));
    return d;
}

void TRepairQuestionDialog::Fill(double Length, bool OfferRepair)
{
    DialogUnitItems = MakeDialogItemSet({5});
    SetEenhedenItems();
    TUnitEntry& unit = UnitTable[kLength - kFirstQuantityCode];
    const int32_t decimals = unit.Decimals;
    unit.Decimals = decimals + kExtraDecimals;
    SetARItemE(FEditItem, kLength, Length);
    unit.Decimals = decimals;
    std::string value;
    GetATItem(FEditItem, value);
    ReplaceText(FSentenceItem, kTestedLength, value + " " + unit.Label);
    SetATItem(FStaticItem, GetLanguageText(0, FMainText, CurrentLanguage));
    FYes->setText(QString::fromStdString(GetLanguageText(0, kTextYes, CurrentLanguage)));
    SetATItem(1, GetLanguageText(0, kTextNo, CurrentLanguage));
    FYes->setVisible(OfferRepair);
}

double TRepairQuestionDialog::EditedLength() const
{
    double length = 0;
    GetARItemE(FEditItem, kLength, length);
    return length;
}

TCheckMessageDialog::TCheckMessageDialog(int Group, QWidget* parent) : TMyDialog(parent)
{
    setObjectName(QString("DlgID_%1").arg(Group == 5011 ? 5006 : Group));
    setWindowTitle("");
    auto* main = new QVBoxLayout(this);
    auto* first = Label(this, 2, "");
    first->setWordWrap(true);
    main->addWidget(first);
    main->addWidget(Label(this, 3, ""));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName(DialogItemName(1));
    ok->setDefault(true);
    buttons->addWidget(ok);
    main->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { done(mrOk); });
    DialogTextItems = Group == 147 ? MakeDialogItemSet({1, 2, 3}) : MakeDialogItemSet({0, 1, 2, 3});
    SetTaalStrings(Group);
    // A group without a caption of its own is named by what asks, not left without a caption.
    if (windowTitle().trimmed().isEmpty())
        setWindowTitle(QString::fromStdString(StructureCheckCaption()));
}

void InstallPreCalculationDialogs()
{
    TPreCalculationDialogs d;
    d.ShortBar = [](int32_t Bar, double& Length, bool Offer) {
        std::unique_ptr<TRepairQuestionDialog> dialog(
            TRepairQuestionDialog::ShortBar(Bar, Length, Offer, QApplication::activeWindow()));
        const int result = dialog->exec();
        Length = dialog->EditedLength();
        return result;
    };
    d.CloseNodes = [](int32_t A, int32_t B, double& Distance, bool Offer) {
        std::unique_ptr<TRepairQuestionDialog> dialog(
            TRepairQuestionDialog::CloseNodes(A, B, Distance, Offer, QApplication::activeWindow()));
        const int result = dialog->exec();
        Distance = dialog->EditedLength();
        return result;
    };
    d.TooManyFreedoms = [](bool Reinforcement) {
        TCheckMessageDialog dialog(Reinforcement ? 5011 : 5006, QApplication::activeWindow());
        dialog.exec();
    };
    d.TooManyLoads = [] {
        TCheckMessageDialog dialog(147, QApplication::activeWindow());
        dialog.exec();
    };
    SetPreCalculationDialogs(std::move(d));
}

} // namespace veltrik
