#include "connections/forms/TCombinaisonPourQuenbolForm.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/NumberFieldText.h"
#include "base/forms/QtWindowTexts.h"
#include "base/LanguageTable.h"
#include "connections/forms/ConnectionForms.h"
#include "connections/link/ConnectionQuestions.h"

namespace veltrik {

namespace {

constexpr char kChoiceFormName[] = "CombinaisonPourQuenbolForm";
constexpr int kNodeText = 738;
constexpr int kBarsText = 739;
// The fields in criterion order are SpinEdit1, 2, 3, 6, 5, 4.
constexpr int kFieldNumber[6] = {1, 2, 3, 6, 5, 4};
const char* const kLeft[6] = {"Moment  > dan", "Normaalkracht > dan ", "Dwars kracht > dan", "Moment  < dan",
                              "Normaalkracht < dan ", "Dwars kracht < dan"};
const char* const kRight[6] = {"% van het maximaal moment", "% van de maximale normaalkracht",
                               "% van de maximale dwars kracht", "% van het minimaal moment",
                               "% van de minimale normaalkracht", "% van de minimale dwars kracht"};
constexpr int kOneBarText = 33856;

// "Bar " for a node that one bar meets, where "Bars " stands before two or more.
std::string OneBarText()
{
    return GetLanguageText(0, kOneBarText, CurrentLanguage);
}

// Room the window manager's frame takes beside the title: its buttons and margins.
constexpr int kTitleBarRoom = 160;

} // namespace

TCombinaisonPourQuenbolForm::TCombinaisonPourQuenbolForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(kChoiceFormName);
    setWindowTitle("Combinatiekeuze voor Quenbol");
    GroupBox1 = new QGroupBox("Selectie criterium", this);
    GroupBox1->setObjectName("GroupBox1");
    FRows = new QGridLayout(GroupBox1);
    FRows->setColumnStretch(3, 1);
    const int fieldWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12;
    for (int r = 0; r < 6; ++r) {
        CBCritere[r] = new QCheckBox(GroupBox1);
        CBCritere[r]->setObjectName(QString("CBCritere%1").arg(r + 1));
        CBCritere[r]->setChecked(true);
        LeftCaption[r] = new QLabel(kLeft[r], GroupBox1);
        LeftCaption[r]->setObjectName(QString("LabelLeft%1").arg(r + 1));
        SpinEdit[r] = new QLineEdit("90", GroupBox1);
        SpinEdit[r]->setObjectName(QString("SpinEdit%1").arg(kFieldNumber[r]));
        SpinEdit[r]->setFixedWidth(fieldWidth);
        RightCaption[r] = new QLabel(kRight[r], GroupBox1);
        RightCaption[r]->setObjectName(QString("LabelRight%1").arg(r + 1));
        connect(CBCritere[r], &QCheckBox::clicked, this, [this, r] { CriterionClick(r); });
        connect(SpinEdit[r], &QLineEdit::textEdited, this, [this, r] { PercentageChange(r); });
    }
    ArrangeRows({ccMaxM, ccMaxN, ccMaxV, ccMinM, ccMinN, ccMinV});
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    connect(CheckListBox1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (Ready)
            FChoice.SetChecked(CheckListBox1->row(item), item->checkState() == Qt::Checked);
        Count();
    });
    Label1 = new QLabel("Aantal geselecteerde combinaties : ", this);
    Label1->setObjectName("Label1");
    Panel1 = new QLabel("0", this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 8);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText("±");
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        FChoice.Invert();
        ShowChecks();
    });
    OKButton = new QPushButton("&OK", this);
    OKButton->setObjectName("OKButton");
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    CancelButton = new QPushButton("&Annuleer", this);
    CancelButton->setObjectName("CancelButton");
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    TaalBox1 = new TQtTaalBox(this);

    auto* count = new QHBoxLayout;
    count->addWidget(Label1);
    count->addWidget(Panel1);
    count->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SpeedButton1);
    buttons->addStretch(1);
    buttons->addWidget(OKButton);
    buttons->addWidget(CancelButton);
    auto* page = new QVBoxLayout(this);
    page->addWidget(GroupBox1);
    page->addWidget(CheckListBox1, 1);
    page->addLayout(count);
    page->addLayout(buttons);
    FitTitle();
    LoadConnectionFormSize(this, kChoiceFormName, 420, 375);
}

TCombinaisonPourQuenbolForm::~TCombinaisonPourQuenbolForm() = default;

void TCombinaisonPourQuenbolForm::ArrangeRows(const std::vector<int>& Order)
{
    for (int r = 0; r < 6; ++r)
        for (QWidget* w : {static_cast<QWidget*>(CBCritere[r]), static_cast<QWidget*>(LeftCaption[r]),
                           static_cast<QWidget*>(SpinEdit[r]), static_cast<QWidget*>(RightCaption[r])})
            FRows->removeWidget(w);
    int row = 0;
    for (int r : Order) {
        FRows->addWidget(CBCritere[r], row, 0);
        FRows->addWidget(LeftCaption[r], row, 1);
        FRows->addWidget(SpinEdit[r], row, 2);
        FRows->addWidget(RightCaption[r], row, 3);
        ++row;
    }
}

void TCombinaisonPourQuenbolForm::FitTitle()
{
    // The window is at least as wide as its title, which the window manager would cut otherwise.
    QFont title = font();
    title.setBold(true);
    const int needed = QFontMetrics(title).horizontalAdvance(windowTitle()) + kTitleBarRoom;
    setMinimumWidth(std::max(needed, minimumSizeHint().width()));
}

void TCombinaisonPourQuenbolForm::AddJoint(const TNoeud& Joint, int) { FChoice.AddJoint(Joint); }
void TCombinaisonPourQuenbolForm::AddBars(const std::vector<int32_t>& Bars) { FChoice.AddBars(Bars); }
void TCombinaisonPourQuenbolForm::AddNode(int32_t NodeNumber, int) { FChoice.AddNode(NodeNumber); }

void TCombinaisonPourQuenbolForm::SetSelection(const std::vector<uint8_t>& Flags)
{
    Ready = false;
    FChoice.BuildItems(ConnectionText(kNodeText), ConnectionText(kBarsText), OneBarText());
    FChoice.SetSelection(Flags);
    FillList();
    Ready = true;
}

void TCombinaisonPourQuenbolForm::SetPercentages(int32_t MaxM, int32_t MaxN, int32_t MaxV, int32_t MinM, int32_t MinN,
                                                 int32_t MinV)
{
    Ready = false;
    const int32_t v[6] = {MaxM, MaxN, MaxV, MinM, MinN, MinV};
    for (int r = 0; r < 6; ++r)
        if (FChoice.SetPercentage(r, v[r]))
            SpinEdit[r]->setText(QString::number(v[r]));
    Ready = true;
}

void TCombinaisonPourQuenbolForm::SetCriteria(bool MaxM, bool MaxN, bool MaxV, bool MinM, bool MinN, bool MinV)
{
    Ready = false;
    FChoice.Criteria = {MaxM, MaxN, MaxV, MinM, MinN, MinV};
    for (int r = 0; r < 6; ++r) {
        CBCritere[r]->setChecked(FChoice.Criteria[static_cast<size_t>(r)]);
        LeftCaption[r]->setEnabled(FChoice.Criteria[static_cast<size_t>(r)]);
        SpinEdit[r]->setEnabled(FChoice.Criteria[static_cast<size_t>(r)]);
        RightCaption[r]->setEnabled(FChoice.Criteria[static_cast<size_t>(r)]);
    }
    Ready = true;
}

void TCombinaisonPourQuenbolForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    Activate();
}

void TCombinaisonPourQuenbolForm::Activate()
{
    TranslateConnectionForm(TaalBox1);
    FOnlyAxial = FChoice.OnlyAxial();
    FNoMoment = FChoice.NoMoment();
    for (int r = 0; r < 6; ++r) {
        CBCritere[r]->setVisible(true);
        LeftCaption[r]->setVisible(true);
        SpinEdit[r]->setVisible(true);
        RightCaption[r]->setVisible(true);
    }
    const auto hideRow = [this](int r) {
        CBCritere[r]->hide();
        LeftCaption[r]->hide();
        SpinEdit[r]->hide();
        RightCaption[r]->hide();
    };
    if (FOnlyAxial) {
        // The two normal-force rows, both on and without their boxes, the minimum first.
        for (int r : {ccMaxM, ccMaxV, ccMinM, ccMinV})
            hideRow(r);
        for (int r : {ccMaxN, ccMinN}) {
            if (!CBCritere[r]->isChecked()) {
                CBCritere[r]->setChecked(true);
                CriterionClick(r);
            }
            CBCritere[r]->hide();
        }
        ArrangeRows({ccMinN, ccMaxN, ccMaxM, ccMaxV, ccMinM, ccMinV});
    } else {
        if (FNoMoment)
            for (int r : {ccMaxM, ccMinM})
                hideRow(r);
        ArrangeRows({ccMaxM, ccMaxN, ccMaxV, ccMinM, ccMinN, ccMinV});
    }
    FitTitle();
    if (!FChoice.ListBuilt()) {
        FChoice.BuildItems(ConnectionText(kNodeText), ConnectionText(kBarsText), OneBarText());
        FillList();
        ApplyCriteria();
    }
    Count();
}

void TCombinaisonPourQuenbolForm::done(int Result)
{
    SaveConnectionFormSize(this, kChoiceFormName);
    QDialog::done(Result);
}

void TCombinaisonPourQuenbolForm::FillList()
{
    const bool ready = Ready;
    Ready = false;
    CheckListBox1->clear();
    for (int i = 0; i < FChoice.ItemCount(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(FChoice.ItemText(i)), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(FChoice.Checked(i) ? Qt::Checked : Qt::Unchecked);
    }
    Ready = ready;
    Count();
}

void TCombinaisonPourQuenbolForm::ShowChecks()
{
    const bool ready = Ready;
    Ready = false;
    for (int i = 0; i < CheckListBox1->count() && i < FChoice.ItemCount(); ++i)
        CheckListBox1->item(i)->setCheckState(FChoice.Checked(i) ? Qt::Checked : Qt::Unchecked);
    Ready = ready;
    Count();
}

void TCombinaisonPourQuenbolForm::Count()
{
    Panel1->setText(QString::number(FChoice.CheckedCount()));
}

void TCombinaisonPourQuenbolForm::ApplyCriteria()
{
    Ready = false;
    for (int r = 0; r < 6; ++r)
        FChoice.SetPercentage(r, SpinEdit[r]->text().toInt());
    FChoice.ApplyCriteria();
    ShowChecks();
    Ready = true;
}

void TCombinaisonPourQuenbolForm::CriterionClick(int Row)
{
    if (!Ready)
        return;
    Ready = false;
    std::array<bool, ccCount> boxes{};
    for (int r = 0; r < 6; ++r)
        boxes[static_cast<size_t>(r)] = CBCritere[r]->isChecked();
    FChoice.CriterionClicked(Row, boxes);
    for (int r = 0; r < 6; ++r) {
        CBCritere[r]->setChecked(boxes[static_cast<size_t>(r)]);
        LeftCaption[r]->setEnabled(boxes[static_cast<size_t>(r)]);
        SpinEdit[r]->setEnabled(boxes[static_cast<size_t>(r)]);
        RightCaption[r]->setEnabled(boxes[static_cast<size_t>(r)]);
    }
    Ready = true;
    ApplyCriteria();
}

void TCombinaisonPourQuenbolForm::PercentageChange(int Row)
{
    if (!Ready)
        return;
    Ready = false;
    const std::string text = SpinEdit[Row]->text().toStdString();
    bool valid = false;
    if (!text.empty() && IsRealTextShort(text)) {
        // A half goes to the even neighbour.
        const double v = std::nearbyint(QString::fromStdString(text).replace(',', '.').toDouble());
        SpinEdit[Row]->setText(QString::number(static_cast<int>(v)));
        valid = v >= 0 && v <= 100;
    }
    SpinEdit[Row]->setStyleSheet(valid ? QString() : QStringLiteral("background-color: red;"));
    Ready = true;
    if (valid)
        ApplyCriteria();
}

} // namespace veltrik
