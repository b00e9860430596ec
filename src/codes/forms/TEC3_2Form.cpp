#include "codes/forms/TEC3_2Form.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <exception>

#include "base/LanguageTable.h"
#include "base/NumberText.h"
#include "base/UnitTable.h"
#include "codes/EC3_2Norm.h"
#include "codes/LocalAxisNames.h"
#include "codes/PrintEC3_2Norm.h"
#include "codes/forms/CheckResultDialogs.h"
#include "design/PendingDesignCommands.h"
#include "mainwindow/ProjectReport.h"
#include "model/BarGeometry.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TFixedMaterialRecord.h"
#include "platform/Messages.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;
constexpr QuantityCode kLength = 10001, kStress = 10041;
constexpr int kBeepType = 5;

struct TDetailEntry {
    const char* Button;
    int Detail;
    int Note;
    int RatioCheck;
};
// The toggle buttons: detail number, the note it draws and the check whose ratio its label shows.
constexpr TDetailEntry kDetails[] = {
    {"AT", 1, 0, 0},     {"AD", 2, 1, 1},     {"BY", 3, 2, 2},     {"BZ", 4, 3, 3},    {"AZ", 5, 4, 5},
    {"AY", 6, 5, 4},     {"T", 7, 6, 6},      {"BNDS", 8, 11, 11}, {"BNDZ", 9, 12, 12}, {"BDS", 11, 7, 7},
    {"BDZ", 12, 8, 8},   {"KY", 20, 14, 14},  {"KZ", 21, 15, 15},  {"TS", 22, 19, 19}, {"KSBN", 23, 22, 22},
    {"KS", 24, 21, 21},  {"KSDBN", 25, 23, 23}};

int16_t MaterialKind(const TBarRecord& bar)
{
    return byteimage::Get<int16_t>(bar.Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind);
}

std::string GroupName(int32_t /*G*/)
{
    // The model keeps no names of bar groups yet; the question shows the number alone.
    return {};
}

} // namespace

TEC3_2NoteBox::TEC3_2NoteBox(TEC3_2Form* form, QWidget* parent) : QWidget(parent), FForm(form)
{
    setObjectName("PaintBox1");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void TEC3_2NoteBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TQtCanvas canvas(painter);
    FForm->PaintNote(canvas, width(), height());
}

TEC3_2Form::TEC3_2Form(QWidget* parent) : TMyDialog(parent)
{
    setObjectName("TEC3_2Form");
    setWindowTitle("Box");
    resize(740, 577);
    auto* top = new QVBoxLayout(this);

    auto* info = new QGridLayout;
    const auto label = [this](const char* name, const QString& text = {}) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    lStaafNr = label("lStaafNr");
    lBeginknoopnr = label("lBeginknoopnr");
    lEindknoopnr = label("lEindknoopnr");
    lLengte = label("lLengte");
    lOr = label("lOr");
    lfy = label("lfy");
    Label17 = label("Label17");
    info->addWidget(lStaafNr, 0, 0);
    info->addWidget(lBeginknoopnr, 0, 1);
    info->addWidget(lEindknoopnr, 0, 2);
    info->addWidget(lLengte, 0, 3);
    info->addWidget(label("Label10", "Orientatie :"), 1, 0);
    info->addWidget(lOr, 1, 1);
    info->addWidget(label("Label19", "°"), 1, 2);
    auto* fy = new QHBoxLayout;
    fy->addWidget(label("Label4", "f      ="));
    fy->addWidget(label("Label7", "y;k"));
    fy->addWidget(lfy);
    fy->addWidget(label("ID_21", "@10041"));
    info->addLayout(fy, 1, 3);
    info->addWidget(label("Label16", "Huidige sectie:"), 2, 0);
    info->addWidget(Label17, 2, 1, 1, 3);
    top->addLayout(info);

    auto* body = new QHBoxLayout;
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    PageControl1->setFixedWidth(300);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName("TabSheet1");
    Tabsheet2 = new QWidget;
    Tabsheet2->setObjectName("Tabsheet2");
    PageControl1->addTab(TabSheet1, "Controle sectie");
    PageControl1->addTab(Tabsheet2, "Knikcontrole");

    auto* g1 = new QGridLayout(TabSheet1);
    g1->addWidget(label("Label14", "Enkelvoudige krachten en momenten"), 0, 0, 1, 2);
    auto* group1 = new QButtonGroup(this);
    const auto add1 = [&](const char* name, const QString& caption, int detail, int row) {
        QToolButton* b = AddButton(TabSheet1, name, caption, detail, row);
        group1->addButton(b);
    };
    add1("AT", "Axiale trek", 1, 1);
    add1("AD", "Axiale druk", 2, 2);
    add1("BY", "Buiging %s", 3, 3);
    add1("BZ", "Buiging %s", 4, 4);
    add1("AZ", "Afschuiving %s", 5, 5);
    add1("AY", "Afschuiving %s", 6, 6);
    add1("T", "Torsie", 7, 7);
    g1->addWidget(label("Label15", "Combinaties van krachten en momenten"), 8, 0, 1, 2);
    add1("BNDS", "Dubbele buiging + N", 8, 9);
    add1("BNDZ", "Dubbele buiging + N + V", 9, 10);
    add1("BDS", "Buiging %s + V%s", 11, 11);
    add1("BDZ", "Buiging %s + V%s", 12, 12);
    g1->setRowStretch(13, 1);
    Buttons["AT"]->setChecked(true);

    auto* g2 = new QGridLayout(Tabsheet2);
    auto* group2 = new QButtonGroup(this);
    const auto add2 = [&](const char* name, const QString& caption, int detail, int row) {
        QToolButton* b = AddButton(Tabsheet2, name, caption, detail, row);
        group2->addButton(b);
    };
    add2("KY", "Knik %s", 20, 0);
    add2("KZ", "Knik %s", 21, 1);
    add2("TS", "Torsieknik", 22, 2);
    add2("KSBN", "Knik %s-as M + N", 23, 3);
    add2("KSDBN", "Knik %s-as M + N", 25, 4);
    add2("KS", "Laterale torsieknik", 24, 5);
    Buttons["KY"]->setChecked(true);

    const auto lengthRow = [&](int row, const char* labelName, const QString& text, const char* subName,
                               const QString& sub, QLineEdit*& edit, const char* editName, const char* unitName) {
        g2->addWidget(label(labelName, text), row, 0);
        g2->addWidget(label(subName, sub), row, 1);
        edit = new QLineEdit(Tabsheet2);
        edit->setObjectName(editName);
        edit->setMinimumWidth(80);
        g2->addWidget(edit, row, 2);
        g2->addWidget(label(unitName, "@10001"), row, 3);
        connect(edit, &QLineEdit::textEdited, this, [this] { elyChange(); });
    };
    lengthRow(7, "Label2", "l               =", "Label3", "y;buc", ely, "ely", "ID_10");
    lengthRow(8, "Label5", "l               =", "Label6", "z;buc", elz, "elz", "ID_11");
    lengthRow(9, "Label18", "l               =", "Label20", "TB", elg, "elg", "ID_12");
    lengthRow(10, "Label8", "l    (M>0)   =", "Label9", "LT", elmaxPos, "elmaxPos", "ID_13");
    lengthRow(11, "Label11", "l    (M<0)   =", "Label12", "LT", elmaxNeg, "elmaxNeg", "ID_14");
    ID_k = new QCheckBox("eindpunten scharnierend (k = 1)", Tabsheet2);
    ID_k->setObjectName("ID_k");
    ID_kw = new QCheckBox("eindpunten torsie-vrij (kw = 1)", Tabsheet2);
    ID_kw->setObjectName("ID_kw");
    connect(ID_k, &QCheckBox::clicked, this, [this] { elyChange(); });
    connect(ID_kw, &QCheckBox::clicked, this, [this] { elyChange(); });
    g2->addWidget(ID_k, 12, 0, 1, 4);
    g2->addWidget(ID_kw, 13, 0, 1, 4);
    Panel2 = new QPushButton(Tabsheet2);
    Panel2->setObjectName("Panel2");
    Panel2->setMinimumHeight(26);
    Label13 = new QLabel("Herbereken knikgevaar", Panel2);
    Label13->setObjectName("Label13");
    Label13->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* p2 = new QHBoxLayout(Panel2);
    p2->setContentsMargins(4, 2, 4, 2);
    p2->addWidget(Label13, 0, Qt::AlignCenter);
    connect(Panel2, &QPushButton::clicked, this, [this] { Panel2Click(); });
    g2->addWidget(Panel2, 14, 0, 1, 3);
    BendingLengthButton = new QPushButton("L", Tabsheet2);
    BendingLengthButton->setObjectName("BendingLengthButton");
    BendingLengthButton->setToolTip("berekening kniklengtes");
    connect(BendingLengthButton, &QPushButton::clicked, this, [this] { BendingLengthButtonClick(); });
    g2->addWidget(BendingLengthButton, 14, 3);
    g2->setRowStretch(15, 1);
    SetPanel2Enabled(false);

    body->addWidget(PageControl1);
    PaintBox1 = new TEC3_2NoteBox(this, this);
    PaintBox1->setMinimumSize(400, 440);
    body->addWidget(PaintBox1, 1);
    top->addLayout(body, 1);

    auto* bottom = new QHBoxLayout;
    auto* preview = new QToolButton(this);
    preview->setObjectName("SpeedButton2");
    preview->setText("Afdruk...");
    connect(preview, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    bottom->addWidget(preview);
    auto* rtf = new QToolButton(this);
    rtf->setObjectName("SpeedButton14");
    rtf->setText("RTF");
    rtf->setToolTip("Berekeningsnota opslaan als RTF-file");
    connect(rtf, &QToolButton::clicked, this, [this] { SpeedButton14Click(); });
    bottom->addWidget(rtf);
    bottom->addStretch(1);
    Button1 = new QPushButton("OK", this);
    Button1->setObjectName("Button1");
    connect(Button1, &QPushButton::clicked, this, [this] {
        Button1Click();
        accept();
    });
    bottom->addWidget(Button1);
    top->addLayout(bottom);

    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) { PageControl1Change(index); });
}

QToolButton* TEC3_2Form::AddButton(QWidget* page, const std::string& name, const QString& caption, int detail,
                                   int row)
{
    auto* grid = static_cast<QGridLayout*>(page->layout());
    auto* b = new QToolButton(page);
    b->setObjectName(QString::fromStdString(name));
    b->setText(caption);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* l = new QLabel("%", page);
    l->setObjectName(QString::fromStdString("l" + name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(50);
    // The stability page shares its grid with the length rows (label, subscript, edit, unit).
    const int span = page == Tabsheet2 ? 3 : 1;
    grid->addWidget(b, row, 0, 1, span);
    grid->addWidget(l, row, span);
    connect(b, &QToolButton::clicked, this, [this, detail] { SelectDetail(detail); });
    Buttons[name] = b;
    RatioLabels["l" + name] = l;
    return b;
}

void TEC3_2Form::SetPanel2Enabled(bool On)
{
    QPalette p = Label13->palette();
    p.setColor(QPalette::WindowText, On ? Qt::black : Qt::gray);
    Label13->setPalette(p);
    Panel2->setEnabled(On);
    Label13->setEnabled(On);
}

int TEC3_2Form::NoteOfDetail(int32_t N)
{
    for (const TDetailEntry& d : kDetails)
        if (d.Detail == N)
            return d.Note;
    return -1;
}

void TEC3_2Form::SelectDetail(int32_t N)
{
    Detail = N;
    PaintBox1->update();
}

void TEC3_2Form::PaintNote(ICanvas& Canvas, int Width, int Height)
{
    const int note = NoteOfDetail(Detail);
    if (!Norm || note < 0)
        return;
    TPrintEC3_2Norm writer(Norm, &Canvas, 1.0, Width, Height, 0, 0, 0, 0, "MS Sans Serif", 11);
    writer.PrintNote(note);
}

void TEC3_2Form::FillResultLabels()
{
    if (!Norm)
        return;
    for (const TDetailEntry& d : kDetails) {
        const double r = Norm->GoverningRatio[d.RatioCheck];
        std::string text;
        if (r == NotComputable) {
            text = "? %";
        } else if (r == NoSuchCheck) {
            text = "0%";
        } else {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.0f%%", r * 100);
            text = buffer;
        }
        RatioLabels[std::string("l") + d.Button]->setText(QString::fromStdString(text));
    }
}

void TEC3_2Form::SelectPage(int Kind)
{
    if (Kind == 1) {
        PageControl1->setCurrentWidget(TabSheet1);
        Buttons["AT"]->setChecked(true);
        SelectDetail(1);
    } else if (Kind == 2) {
        PageControl1->setCurrentWidget(Tabsheet2);
        Buttons["KY"]->setChecked(true);
        SelectDetail(20);
    }
}

void TEC3_2Form::showEvent(QShowEvent* event)
{
    TMyDialog::showEvent(event);
    FormActivate();
}

void TEC3_2Form::FormActivate()
{
    // Set up once, on the first activation.
    if (FActivated || !Norm)
        return;
    FActivated = true;
    FSettingUp = true;
    const int choice = Norm->NationalChoice;
    if (SteelCheckCode == 10)
        setWindowTitle(QString::fromStdString(NoteText(943)));
    else if (SteelCheckCode == 11)
        setWindowTitle(QString::fromStdString(NoteText(1055)));
    else if (SteelCheckCode == 9 && SteelCheckCountry == 1)
        setWindowTitle(QString::fromStdString(NoteText(1049)));
    else if (SteelCheckCode == 9 && SteelCheckCountry == 5)
        setWindowTitle(QString::fromStdString(NoteText(1050)));
    const int shape = RecordShape(Norm->Section);
    if (choice == 5 && (shape == 4 || shape == 9 || shape == 11 || shape == 13)) {
        findChild<QLabel*>("Label9")->setText("st");
        findChild<QLabel*>("Label12")->setText("st");
        findChild<QLabel*>("Label20")->setText("g");
        ID_k->hide();
        ID_kw->hide();
    }
    const QString y = QString::fromStdString(UpperCase(LocalAxisName(1)));
    const QString z = QString::fromStdString(UpperCase(LocalAxisName(2)));
    for (const char* b : {"BY", "AY", "KY", "KSBN"})
        Buttons[b]->setText(Buttons[b]->text().replace("%s", y));
    for (const char* b : {"BZ", "AZ", "KZ", "KSDBN"})
        Buttons[b]->setText(Buttons[b]->text().replace("%s", z));
    Buttons["BDS"]->setText(QString("Buiging %1 + V%2").arg(y, z));
    Buttons["BDZ"]->setText(QString("Buiging %1 + V%2").arg(z, y));
    findChild<QLabel*>("Label3")->setText(QString::fromStdString(LocalAxisName(1) + ";buc"));
    findChild<QLabel*>("Label6")->setText(QString::fromStdString(UpperCase(LocalAxisName(2)) + ";buc"));
    QLabel* l8 = findChild<QLabel*>("Label8");
    l8->setText(l8->text().replace("M>0", z + "'>0"));
    QLabel* l11 = findChild<QLabel*>("Label11");
    l11->setText(l11->text().replace("M<0", z + "'<0"));
    const QString lengthUnit = QString::fromStdString(UnitTable[kLength - kFirstQuantityCode].Label);
    for (const char* u : {"ID_10", "ID_11", "ID_12", "ID_13", "ID_14"})
        findChild<QLabel*>(u)->setText(lengthUnit);
    findChild<QLabel*>("ID_21")->setText(QString::fromStdString(UnitTable[kStress - kFirstQuantityCode].Label));
    FillResultLabels();
    const auto show = [](QLineEdit* e, double mm) { e->setText(QString::fromStdString(FormatQuantity(kLength, mm / 1000))); };
    show(ely, Norm->Ly);
    show(elz, Norm->Lz);
    show(elg, Norm->Lg);
    show(elmaxPos, Norm->L1Pos);
    show(elmaxNeg, Norm->L1Neg);
    const TBarRecord* bar = Norm->BarNo >= 1 && Norm->BarNo <= BarCount ? BarTable[Norm->BarNo] : nullptr;
    if (bar) {
        const double k = bar->LateralFactorK, kw = bar->LateralFactorKw;
        ID_k->setChecked(std::nearbyint(k - 0.1) == 1);
        ID_kw->setChecked(std::nearbyint(kw - 0.1) == 1);
        lStaafNr->setText(QString::number(Norm->BarNo));
        lBeginknoopnr->setText(QString::number(bar->StartNode));
        lEindknoopnr->setText(QString::number(bar->EndNode));
        char angle[64];
        std::snprintf(angle, sizeof angle, "%.1f", bar->RotationAngle * 180 / 3.1415926535898);
        lOr->setText(angle);
        const std::string group = byteimage::GetShortString(bar->Section.Bytes, R::kGroupName, R::kGroupNameLength);
        const std::string name = byteimage::GetShortString(bar->Section.Bytes, R::kName, R::kNameLength);
        Label17->setText(QString::fromStdString(group == "@P@" || group == "@S@" ? name : group + " " + name));
    }
    lfy->setText(QString::fromStdString(FormatQuantity(kStress, Norm->Fy)));
    lLengte->setText(QString::fromStdString(FormatQuantity(kLength, Norm->L / 1000)) + " " + lengthUnit);
    LengthsEdited = false;
    SetPanel2Enabled(false);
    BendingLengthButton->setVisible(true);
    BendingLengthButton->setEnabled(true);
    BendingLengthButton->setToolTip(QString::fromStdString(GetIndexedText(-1, 13316)));
    FSettingUp = false;
}

void TEC3_2Form::PageControl1Change(int index)
{
    QWidget* page = PageControl1->widget(index);
    for (const TDetailEntry& d : kDetails) {
        QToolButton* b = Buttons[d.Button];
        if (b->isChecked() && b->parentWidget() == page)
            SelectDetail(d.Detail);
    }
}

void TEC3_2Form::elyChange()
{
    if (FSettingUp)
        return;
    LengthsEdited = true;
    SetPanel2Enabled(true);
}

bool TEC3_2Form::ReadLengths(double (&Values)[5])
{
    QLineEdit* const edits[5] = {ely, elz, elg, elmaxPos, elmaxNeg};
    const auto refuse = [&](QLineEdit* e) {
        MessageUi().Beep();
        e->selectAll();
        e->setFocus();
        return false;
    };
    for (QLineEdit* e : edits)
        if (!IsRealText(e->text().toStdString()))
            return refuse(e);
    for (int i = 0; i < 5; ++i)
        Values[i] = TextToQuantity(kLength, edits[i]->text().toStdString());
    WriteEndFactors();
    for (int i = 0; i < 5; ++i)
        if (!(Values[i] > 0))
            return refuse(edits[i]);
    return true;
}

void TEC3_2Form::WriteEndFactors()
{
    if (!BarOfTable(Norm->BarNo))
        return;
    TBarRecord& bar = *BarTable[Norm->BarNo];
    bar.LateralFactorK = ID_k->isChecked() ? 1.0 : 0.5;
    bar.LateralFactorKw = ID_kw->isChecked() ? 1.0 : 0.5;
}

void TEC3_2Form::HandOverToGroup(int32_t G, const double (&Values)[5], bool SameMaterial)
{
    const TBarRecord* selfBar = BarOfTable(Norm->BarNo);
    const double selfLength = selfBar ? BarLength(Norm->BarNo) : 0;
    if (!selfBar || !(selfLength > 0))
        return;
    const TBarRecord& self = *selfBar;
    for (int32_t i = 1; i <= BarCount; ++i) {
        const TBarRecord* bar = BarTable[i];
        if (!bar || bar->MemberNumber != G)
            continue;
        if (SameMaterial && MaterialKind(*bar) != MaterialKind(self))
            continue;
        // Only bars checked to EN 1993-1-1 take the lengths: a bar without a check object (concrete, a
        // section that cannot be checked) or a timber bar has none of these to set.
        auto* check = dynamic_cast<TEC3_2Norm*>(FindBarCheck(i));
        if (!check)
            continue;
        try {
            const double f = 1000 * BarLength(i) / selfLength;
            check->SetBucklingLengths(Values[0] * f, Values[1] * f);
            check->SetLateralBucklingLength(Values[2] * f);
            check->SetRestraintSpacingPositive(Values[3] * f);
            check->SetRestraintSpacingNegative(Values[4] * f);
            check->ResetCheckResults();
            RecheckBarAllCombinations(i);
        } catch (...) {
            // An error of one bar leaves the others to be handed over.
        }
    }
}

void TEC3_2Form::BendingLengthButtonClick()
{
    if (!Norm)
        return;
    double ly = 0, lz = 0;
    if (!ComputeBarBucklingLengths(Norm->BarNo, ly, lz))
        return;
    ely->setText(QString::fromStdString(FormatQuantity(kLength, ly)));
    elz->setText(QString::fromStdString(FormatQuantity(kLength, lz)));
    elyChange();
}

void TEC3_2Form::SpeedButton2Click()
{
    if (Norm)
        PreviewCheckReport(Norm->BarNo, true, true);
}

void TEC3_2Form::SpeedButton14Click()
{
    if (Norm)
        SaveCheckReportFromDialog(this, Norm->BarNo);
}

void TEC3_2Form::done(int result)
{
    if (Panel2->isEnabled())
        Panel2Click();
    TMyDialog::done(result);
}

void TEC3_2Form::Panel2Click()
{
    if (!Norm)
        return;
    try {
        double v[5] = {};
        bool ok;
        try {
            ok = ReadLengths(v);
        } catch (const std::exception& e) {
            ShowMessage(std::string("fout h1 : ") + e.what());
            return;
        }
        if (!ok)
            return;
        try {
            Norm->SetBucklingLengths(v[0] * 1000, v[1] * 1000);
            Norm->SetLateralBucklingLength(v[2] * 1000);
            Norm->SetRestraintSpacingPositive(v[3] * 1000);
            Norm->SetRestraintSpacingNegative(v[4] * 1000);
            Norm->ResetCheckResults();
            FillResultLabels();
            PaintBox1->update();
            try {
                RecheckBarAllCombinations(Norm->BarNo);
            } catch (const std::exception& e) {
                ShowMessage(std::string("fout h3 : ") + e.what());
            }
            FillResultLabels();
            PaintBox1->update();
            LengthsEdited = false;
            SetPanel2Enabled(false);
        } catch (const std::exception& e) {
            ShowMessage(std::string("fout h4 : ") + e.what());
            return;
        }
        try {
            const TBarRecord* bar = BarOfTable(Norm->BarNo);
            const int32_t g = bar ? bar->MemberNumber : 0;
            if (g != 0) {
                const std::string question = NoteText(49) + "\n\r" + NoteText(50) + std::to_string(g) + ": " +
                                             GroupName(g) + ") ?";
                if (ShowMessageBox(question, NoteText(48), TMsgDlgType::mtConfirmation,
                                   {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == mrYes) {
                    HandOverToGroup(g, v, true);
                    FillResultLabels();
                    PaintBox1->update();
                }
            }
        } catch (const std::exception& e) {
            ShowMessage(std::string("fout h5 : ") + e.what());
        }
    } catch (...) {
        ShowMessage(NoteText(51));
    }
}

void TEC3_2Form::Button1Click()
{
    if (!Norm || !LengthsEdited)
        return;
    double v[5] = {};
    if (!ReadLengths(v))
        return;
    const TBarRecord* bar = BarOfTable(Norm->BarNo);
    const int32_t g = bar ? bar->MemberNumber : 0;
    if (g == 0)
        return;
    const std::string question =
        NoteText(49) + "\n\r" + NoteText(50) + std::to_string(g) + ": " + GroupName(g) + ") ?";
    if (ShowMessageBox(question, NoteText(48), TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) ==
        mrYes)
        HandOverToGroup(g, v, false);
}

namespace {
void ShowEC3_2ResultDialog(TEC3_2Norm& Norm, int Kind)
{
    TEC3_2Form form(QApplication::activeWindow());
    form.Norm = &Norm;
    form.SelectPage(Kind);
    form.exec();
}
} // namespace

void InstallEC3_2ResultDialog()
{
    SetEC3_2ResultDialogHook(&ShowEC3_2ResultDialog);
}

} // namespace veltrik
