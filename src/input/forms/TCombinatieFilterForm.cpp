#include "input/forms/TCombinatieFilterForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/TResultaten.h"
#include "base/NumberText.h"
#include "base/UnitTable.h"
#include "input/CombinationWindowCommands.h"
#include "input/forms/CombinationFormTexts.h"
#include "input/forms/TFilterCriteriaForm.h"
#include "model/TCombinaties.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kItemHeight = 16;
constexpr QuantityCode kDisplacementQuantity = 10002;
constexpr QuantityCode kStressQuantity = 10041;
// The stresses of the results are in kN/m²; the stress quantity is kept in N/mm² (MN/m²).
constexpr double kStressToQuantity = 1000.0;
constexpr int kItemRole = Qt::UserRole + 1;
// The caption of the error for results older than the combinations: the filter's own name.
constexpr int kFilterCaption = 409;

QColor BarColour(double percentage)
{
    switch (FilterBarColour(percentage)) {
    case TFilterBarColour::Red:
        return Qt::red;
    case TFilterBarColour::Green:
        return Qt::green;
    default:
        return Qt::yellow;
    }
}

// Each entry: its check mark and name as usual, then on the right 100 pixels the percentage and a bar.
class TFilterEntryDelegate : public QStyledItemDelegate {
public:
    TFilterEntryDelegate(QObject* parent, const double& maximum) : QStyledItemDelegate(parent), FMaximum(maximum) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::UserRole).toString();
        const int bar = text.indexOf('|');
        painter->fillRect(option.rect, Qt::white);
        QStyledItemDelegate::paint(painter, option, index); // the check mark and the name
        double value = 0.0;
        try {
            value = bar < 0 ? 0.0 : TextToReal(text.mid(bar + 1).toStdString());
        } catch (const std::exception&) {
            value = 0.0;
        }
        const double percentage = FMaximum == 0.0 ? 0.0 : value / FMaximum * 100.0;
        const QRect r = option.rect;
        const int x0 = r.right() + 1 - 100;
        painter->fillRect(QRect(x0, r.top(), r.right() + 1 - x0, r.height()), Qt::white);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.0f%%", percentage);
        painter->setPen(Qt::black);
        painter->drawText(QPoint(x0 + 50, r.top() + 12), QString::fromLatin1(buffer));
        painter->fillRect(
            QRect(QPoint(x0 + 2, r.top() + 4), QPoint(x0 + 2 + FilterBarLength(percentage), r.top() + 11)),
            BarColour(percentage));
        painter->setPen(Qt::gray);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(QRect(QPoint(x0, r.top() + 2), QPoint(x0 + 44, r.top() + 13)));
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }

private:
    const double& FMaximum;
};

QToolButton* MakeTool(QWidget* parent, const char* name, const char* text)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QString::fromUtf8(text));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

} // namespace

TCombinatieFilterForm::TCombinatieFilterForm(QWidget* parent, const TCombinaties& Combinations,
                                             const TResultaten* Results)
    : QDialog(parent), FCombinations(Combinations)
{
    setObjectName("CombinatieFilterForm");
    setWindowTitle(QStringLiteral("Combinatiefilter"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItem(QLangText(400));
    ComboBox1->addItem(QLangText(401));
    auto* top = new QHBoxLayout;
    auto* kindLabel = new QLabel(QStringLiteral("Toon resultaten voor:"), this);
    kindLabel->setObjectName("Label1");
    top->addWidget(kindLabel);
    top->addWidget(ComboBox1, 1);
    InfoLabel = new QLabel(this);
    InfoLabel->setObjectName("InfoLabel");

    auto* criteria = MakeTool(this, "ToolButton1", "Selecteer op basis van criteria...");
    auto* removeChecked = MakeTool(this, "ToolButton2", "Verwijder geselecteerde combinaties");
    auto* removeUnchecked = MakeTool(this, "ToolButton3", "Verwijder niet-geselecteerde combinaties");
    auto* all = MakeTool(this, "ToolButton4", "Selecteer alles");
    auto* none = MakeTool(this, "ToolButton5", "Selecteer niets");
    auto* invert = MakeTool(this, "ToolButton6", "Inverteer huidige selectie");
    connect(criteria, &QToolButton::clicked, this, [this] { SelectByCriteria(); });
    connect(removeChecked, &QToolButton::clicked, this, [this] { RemoveEntries(true); });
    connect(removeUnchecked, &QToolButton::clicked, this, [this] { RemoveEntries(false); });
    connect(all, &QToolButton::clicked, this, [this] { SelectAll(true); });
    connect(none, &QToolButton::clicked, this, [this] { SelectAll(false); });
    connect(invert, &QToolButton::clicked, this, [this] { InvertSelection(); });
    auto* tools = new QGridLayout;
    int place = 0;
    for (QToolButton* b : {criteria, removeChecked, removeUnchecked, all, none, invert}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tools->addWidget(b, place / 3, place % 3);
        ++place;
    }

    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    CheckListBox1->setItemDelegate(new TFilterEntryDelegate(CheckListBox1, FMaximum));
    CheckListBox1->setUniformItemSizes(true);
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this] { UpdateStatusBar(); });

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Annuleer"), this);
    cancel->setObjectName("CancelButton");
    connect(ok, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    StatusPanel1 = new QLabel(this);
    StatusPanel1->setObjectName("StatusPanel1");
    StatusPanel1->setFixedWidth(150);
    StatusPanel2 = new QLabel(this);
    StatusPanel2->setObjectName("StatusPanel2");
    auto* status = new QHBoxLayout;
    status->addWidget(StatusPanel1);
    status->addWidget(StatusPanel2, 1);

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(tools);
    main->addWidget(InfoLabel);
    main->addWidget(CheckListBox1, 1);
    main->addLayout(buttons);
    main->addLayout(status);
    resize(620, 460);

    TranslateForm(this);
    LoadFilterData(Results);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this,
            [this](int i) { SetResultKind(static_cast<uint8_t>(i)); });
    FillList();
}

void TCombinatieFilterForm::LoadFilterData(const TResultaten* Results)
{
    const int32_t series = Results ? Results->CombinationResults().Count() : 0;
    if (FCombinations.Count() != series) {
        ShowMessageBox(LangText(399), LangText(kFilterCaption), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, 399);
        return;
    }
    if (series < 1)
        return;
    FData.SetItemCount(series);
    for (int32_t i = 1; i <= series; ++i) {
        auto item = std::make_unique<TFilterGegegevensCombinatie>();
        item->SetSeries(Results->CombinationResults().GetSeries(i, false));
        FData.SetItem(i, std::move(item));
    }
}

bool TCombinatieFilterForm::IsRemoved(const TFilterGegegevensCombinatie* Item) const
{
    return std::find(FRemoved.begin(), FRemoved.end(), Item) != FRemoved.end();
}

TFilterGegegevensCombinatie* TCombinatieFilterForm::EntryItem(int Row) const
{
    const QListWidgetItem* e = CheckListBox1->item(Row);
    return e ? static_cast<TFilterGegegevensCombinatie*>(e->data(kItemRole).value<void*>()) : nullptr;
}

void TCombinatieFilterForm::FillList()
{
    FMaximum = 0.0;
    {
        const QSignalBlocker block(CheckListBox1);
        CheckListBox1->setUpdatesEnabled(false);
        CheckListBox1->clear();
        for (int32_t i = 1; i <= FData.ItemCount(); ++i) {
            TFilterGegegevensCombinatie* item = FData.GetItem(i);
            if (!item || IsRemoved(item))
                continue;
            const double value = item->GetMaximum(FKind);
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.10f", value);
            const std::string name = item->GetSeries() ? item->GetSeries()->GetName() : std::string();
            auto* e = new QListWidgetItem(QString::fromStdString(name), CheckListBox1);
            e->setData(Qt::UserRole, QString::fromStdString(name + "|" + buffer));
            e->setData(kItemRole, QVariant::fromValue(static_cast<void*>(item)));
            e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
            e->setCheckState(Qt::Unchecked);
            FMaximum = std::max(FMaximum, value);
        }
        CheckListBox1->setUpdatesEnabled(true);
    }
    const QuantityCode q = FKind == ResultKindDisplacement ? kDisplacementQuantity : kStressQuantity;
    const double shown = FKind == ResultKindDisplacement ? FMaximum : FMaximum / kStressToQuantity;
    FMaximumText = FormatQuantity(q, shown) + " " + UnitTable[static_cast<size_t>(q - kFirstQuantityCode)].Label;
    InfoLabel->setText(QString::fromStdString(FormatTextArgs(LangText(402), {FMaximumText})));
    UpdateStatusBar();
}

void TCombinatieFilterForm::UpdateStatusBar()
{
    int checked = 0;
    for (int r = 0; r < CheckListBox1->count(); ++r)
        checked += CheckListBox1->item(r)->checkState() == Qt::Checked;
    StatusPanel1->setText(QString::fromStdString(FormatIntegerText(LangText(404), CheckListBox1->count())));
    StatusPanel2->setText(QString::fromStdString(FormatIntegerText(LangText(403), checked)));
}

void TCombinatieFilterForm::SetResultKind(uint8_t Kind)
{
    FKind = Kind > ResultKindStress ? ResultKindDisplacement : Kind;
    {
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setCurrentIndex(FKind);
    }
    FillList();
}

void TCombinatieFilterForm::SelectAll(bool Checked)
{
    {
        const QSignalBlocker block(CheckListBox1);
        for (int r = 0; r < CheckListBox1->count(); ++r)
            CheckListBox1->item(r)->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
    }
    CheckListBox1->viewport()->update();
    UpdateStatusBar();
}

void TCombinatieFilterForm::InvertSelection()
{
    {
        const QSignalBlocker block(CheckListBox1);
        for (int r = 0; r < CheckListBox1->count(); ++r) {
            QListWidgetItem* e = CheckListBox1->item(r);
            e->setCheckState(e->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        }
    }
    CheckListBox1->viewport()->update();
    UpdateStatusBar();
}

void TCombinatieFilterForm::RemoveEntries(bool Checked)
{
    const Qt::CheckState wanted = Checked ? Qt::Checked : Qt::Unchecked;
    int n = 0;
    for (int r = 0; r < CheckListBox1->count(); ++r)
        n += CheckListBox1->item(r)->checkState() == wanted;
    TMessageRequest q;
    q.Number = 405;
    q.Text = LangText(405) + "\n\n" + FormatIntegerText(LangText(406), n);
    q.Caption = LangText(407);
    q.Type = TMsgDlgType::mtConfirmation;
    q.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    q.ButtonCaptions = {LangText(223), LangText(224)};
    if (MessageUi().Show(q) == mrYes) {
        for (int r = CheckListBox1->count() - 1; r >= 0; --r) {
            if (CheckListBox1->item(r)->checkState() != wanted)
                continue;
            TFilterGegegevensCombinatie* item = EntryItem(r);
            if (!item || IsRemoved(item))
                continue; // never twice in the removed list
            item->SetActive(0);
            FRemoved.push_back(item);
        }
    }
    FillList();
}

void TCombinatieFilterForm::CheckMatches()
{
    {
        const QSignalBlocker block(CheckListBox1);
        for (int r = 0; r < CheckListBox1->count(); ++r) {
            const TFilterGegegevensCombinatie* item = EntryItem(r);
            for (int32_t m = 1; m <= FData.MatchCount(); ++m)
                if (FData.GetMatch(m) == item)
                    CheckListBox1->item(r)->setCheckState(Qt::Checked);
        }
    }
    CheckListBox1->viewport()->update();
    UpdateStatusBar();
}

void TCombinatieFilterForm::SelectByCriteria()
{
    TFilterCriteriaForm criteria(this, FData, FCombinations);
    criteria.SetResultKindName(ComboBox1->currentText().toStdString());
    criteria.SetMaximumText(FMaximumText);
    criteria.SetResultKind(FKind);
    criteria.SetMaximum(FMaximum);
    criteria.SetLowerBound(0);
    criteria.SetUpperBound(30);
    criteria.SetExclusions(1, 0, 0, 0, 0);
    if (criteria.exec() == QDialog::Accepted)
        CheckMatches(); // only adds check marks
    UpdateStatusBar();
}

void TCombinatieFilterForm::OkClick()
{
    bool anyChecked = false;
    for (int r = 0; r < CheckListBox1->count(); ++r)
        anyChecked = anyChecked || CheckListBox1->item(r)->checkState() == Qt::Checked;
    if (anyChecked) {
        TMessageRequest q;
        q.Number = 408;
        q.Text = LangText(408);
        q.Caption = LangText(409);
        q.Type = TMsgDlgType::mtInformation;
        q.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
        q.ButtonCaptions = {LangText(223), LangText(224)};
        if (MessageUi().Show(q) == mrYes)
            RemoveEntries(true);
    }
    accept();
}

int32_t TCombinatieFilterForm::RemovedCombinationIndex(int32_t K) const
{
    if (K < 1 || K > RemovedCount())
        return -1;
    const TFilterGegegevensCombinatie* item = FRemoved[static_cast<size_t>(K - 1)];
    for (int32_t i = 1; i <= FData.ItemCount(); ++i)
        if (FData.GetItem(i) == item)
            return i;
    return -1;
}

} // namespace veltrik
