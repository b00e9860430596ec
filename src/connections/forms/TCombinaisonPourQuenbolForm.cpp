#include "connections/forms/TCombinaisonPourQuenbolForm.h"

#include <cmath>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "base/NumberFieldText.h"
#include "base/forms/QtWindowTexts.h"
#include "connections/forms/ConnectionForms.h"
#include "connections/link/ConnectionQuestions.h"

namespace veltrik {

namespace {

constexpr char kChoiceFormName[] = "CombinaisonPourQuenbolForm";
constexpr int kNodeText = 738;
constexpr int kBarsText = 739;
// The design positions of the rows: check box, left caption, field and right caption of one row.
constexpr int kRowTop[6] = {20, 44, 68, 92, 116, 140};
// The fields in criterion order are SpinEdit1, 2, 3, 6, 5, 4.
constexpr int kFieldNumber[6] = {1, 2, 3, 6, 5, 4};
const char* const kLeft[6] = {"Moment  > dan", "Normaalkracht > dan ", "Dwars kracht > dan", "Moment  < dan",
                              "Normaalkracht < dan ", "Dwars kracht < dan"};
const char* const kRight[6] = {"van het maximaal moment", "van de maximale normaalkracht",
                               "van de maximale dwars kracht", "van het minimaal moment",
                               "van de minimale normaalkracht", "van de minimale dwars kracht"};
constexpr int kGroupHeight = 170;

} // namespace

TCombinaisonPourQuenbolForm::TCombinaisonPourQuenbolForm(QWidget* Parent) : QDialog(Parent)
{
    setObjectName(kChoiceFormName);
    setWindowTitle("Combinatiekeuze voor Quenbol");
    setMinimumSize(375, 375);
    GroupBox1 = new QGroupBox("Selectie criterium", this);
    GroupBox1->setObjectName("GroupBox1");
    for (int r = 0; r < 6; ++r) {
        CBCritere[r] = new QCheckBox(GroupBox1);
        CBCritere[r]->setObjectName(QString("CBCritere%1").arg(r + 1));
        CBCritere[r]->setChecked(true);
        LeftCaption[r] = new QLabel(kLeft[r], GroupBox1);
        LeftCaption[r]->setObjectName(QString("LabelLeft%1").arg(r + 1));
        SpinEdit[r] = new QLineEdit("90", GroupBox1);
        SpinEdit[r]->setObjectName(QString("SpinEdit%1").arg(kFieldNumber[r]));
        RightCaption[r] = new QLabel(kRight[r], GroupBox1);
        RightCaption[r]->setObjectName(QString("LabelRight%1").arg(r + 1));
        PlaceRow(r, kRowTop[r], kRowTop[r] + 2, kRowTop[r] - 2, kRowTop[r] + 2);
        connect(CBCritere[r], &QCheckBox::clicked, this, [this, r] { CriterionClick(r); });
        connect(SpinEdit[r], &QLineEdit::textEdited, this, [this, r] { PercentageChange(r); });
    }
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
    LoadConnectionFormSize(this, kChoiceFormName, 420, 375);
    LayOut();
}

TCombinaisonPourQuenbolForm::~TCombinaisonPourQuenbolForm() = default;

void TCombinaisonPourQuenbolForm::PlaceRow(int r, int CheckTop, int CaptionTop, int FieldTop, int RightTop)
{
    CBCritere[r]->setGeometry(8, CheckTop, 17, 17);
    LeftCaption[r]->setGeometry(28, CaptionTop, 134, 15);
    SpinEdit[r]->setGeometry(164, FieldTop, 36, 21);
    RightCaption[r]->setGeometry(206, RightTop, std::max(120, GroupBox1->width() - 210), 15);
}

void TCombinaisonPourQuenbolForm::AddJoint(const TNoeud& Joint, int) { FChoice.AddJoint(Joint); }
void TCombinaisonPourQuenbolForm::AddBars(const std::vector<int32_t>& Bars) { FChoice.AddBars(Bars); }
void TCombinaisonPourQuenbolForm::AddNode(int32_t NodeNumber, int) { FChoice.AddNode(NodeNumber); }

void TCombinaisonPourQuenbolForm::SetSelection(const std::vector<uint8_t>& Flags)
{
    Ready = false;
    FChoice.BuildItems(ConnectionText(kNodeText), ConnectionText(kBarsText));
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
    for (int r = 0; r < 6; ++r)
        PlaceRow(r, kRowTop[r], kRowTop[r] + 2, kRowTop[r] - 2, kRowTop[r] + 2);
    for (int r = 0; r < 6; ++r) {
        CBCritere[r]->setVisible(true);
        LeftCaption[r]->setVisible(true);
        SpinEdit[r]->setVisible(true);
        RightCaption[r]->setVisible(true);
    }
    FGroupShrink = 0;
    if (FOnlyAxial) {
        // The two normal-force rows, both on and without their boxes, the minimum in the first row's place.
        for (int r : {ccMaxM, ccMaxV, ccMinM, ccMinV}) {
            CBCritere[r]->hide();
            LeftCaption[r]->hide();
            SpinEdit[r]->hide();
            RightCaption[r]->hide();
        }
        for (int r : {ccMaxN, ccMinN}) {
            if (!CBCritere[r]->isChecked()) {
                CBCritere[r]->setChecked(true);
                CriterionClick(r);
            }
            CBCritere[r]->hide();
        }
        PlaceRow(ccMinN, kRowTop[0], kRowTop[0] + 2, kRowTop[0] - 2, kRowTop[0] + 2);
        FGroupShrink = 96;
    } else if (FNoMoment) {
        for (int r : {ccMaxM, ccMinM}) {
            CBCritere[r]->hide();
            LeftCaption[r]->hide();
            SpinEdit[r]->hide();
            RightCaption[r]->hide();
        }
        const int order[4] = {ccMaxN, ccMaxV, ccMinN, ccMinV};
        for (int i = 0; i < 4; ++i)
            PlaceRow(order[i], 22 + 24 * i, 24 + 24 * i, 20 + 24 * i, 24 + 24 * i);
        FGroupShrink = 48;
    }
    LayOut();
    if (!FChoice.ListBuilt()) {
        FChoice.BuildItems(ConnectionText(kNodeText), ConnectionText(kBarsText));
        FillList();
        ApplyCriteria();
    }
    Count();
}

void TCombinaisonPourQuenbolForm::LayOut()
{
    const int w = width(), h = height();
    GroupBox1->setGeometry(8, 4, w - 16, kGroupHeight - FGroupShrink);
    for (QLabel* caption : RightCaption)
        caption->resize(std::max(120, GroupBox1->width() - 210), caption->height());
    const int listTop = 4 + kGroupHeight - FGroupShrink + 6;
    CheckListBox1->setGeometry(8, listTop, w - 16, std::max(40, h - listTop - 72));
    Label1->setGeometry(8, h - 62, 230, 21);
    Panel1->setGeometry(240, h - 62, 50, 21);
    SpeedButton1->setGeometry(8, h - 33, 25, 25);
    OKButton->setGeometry(w - 192, h - 33, 89, 25);
    CancelButton->setGeometry(w - 97, h - 33, 89, 25);
}

void TCombinaisonPourQuenbolForm::resizeEvent(QResizeEvent* Event)
{
    QDialog::resizeEvent(Event);
    LayOut();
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
