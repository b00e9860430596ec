#include "analysis/forms/TSoortAnalyseForm.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/ContextHelp.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "base/NumberText.h"
#include "base/forms/DialogItemMaker.h"
#include "base/forms/QtWindowTexts.h"
#include "base/forms/TRangeSpinBox.h"
#include "files/FileCommandSettings.h"
#include "mainwindow/AnalysisDriver.h"
#include "model/FreeDegreesOfFreedom.h"
#include "model/TCombinaties.h"
#include "base/LanguageFile.h"
#include "platform/Messages.h"
#include "base/MessageTexts.h"
#include "base/TypedValueRefusal.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

namespace {

constexpr char Section[] = "Options calculation engine";
constexpr int DefaultEigenIterationsValue = 10;
constexpr double DefaultEigenAccuracyValue = 0.1;
// "%s must be more than 0 s: the time integration divides the duration into time steps."
constexpr int kZeroTimeFieldText = 33752;

QString FormatG(double Value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%g", Value);
    return QString::fromLatin1(text);
}

bool ValidNonNegative(const QLineEdit* Edit)
{
    return IsRealTextInRange(Edit->text().toStdString(), true, false, 0.0, 0.0);
}

double Value(const QLineEdit* Edit, double Fallback)
{
    const std::string text = Edit->text().toStdString();
    if (!IsRealTextInRange(text, false, false, 0.0, 0.0))
        return Fallback;
    return TextToReal(text);
}

QCheckBox* MakeCheck(QWidget* Parent, const char* Name, const char* Caption)
{
    auto* box = new QCheckBox(QString::fromUtf8(Caption), Parent);
    box->setObjectName(Name);
    return box;
}

QLabel* MakeLabel(QWidget* Parent, const char* Name, const char* Caption)
{
    auto* label = new QLabel(QString::fromUtf8(Caption), Parent);
    label->setObjectName(Name);
    return label;
}

QLineEdit* MakeEdit(QWidget* Parent, const char* Name, const char* Text)
{
    auto* edit = new QLineEdit(QString::fromUtf8(Text), Parent);
    edit->setObjectName(Name);
    return edit;
}

// The ini keys of the bar-check boxes, by the number of the static-tab box, with its dynamic-tab twin.
struct TBarCheckKey {
    int Box;
    int Twin;
    const char* Key;
};
constexpr TBarCheckKey BarCheckKeys[] = {
    {3, 12, "Controle punten op staven"},
    {8, 16, "Automatisch vastmaken punten op staven"},
    {9, 13, "Controle snijdende staven"},
    {10, 15, "Automatisch vastmaken snijdende staven"},
    {11, 14, "Snijdende trekstaven niet vastmaken"},
};

} // namespace

bool TimeIntegrationDefaults(double T, double& Duration, double& TimeStep)
{
    if (T == 0.0)
        return false;
    const double perStep = T / 2000;
    const double c = std::pow(10.0, std::floor(std::log10(perStep)));
    TimeStep = std::floor(perStep / c) * c;
    const double unit = std::pow(10.0, std::floor(std::log10(T)) - 1);
    Duration = 2 * (std::floor(T / unit) + 1) * unit;
    return true;
}

TSoortAnalyseForm::TSoortAnalyseForm(QWidget* Parent, std::string IniFileName)
    : QDialog(Parent), FIniFileName(IniFileName.empty() ? ProgramIniFileName() : std::move(IniFileName))
{
    setObjectName("SoortAnalyseForm");
    setWindowTitle(QString::fromUtf8("Analyseer..."));
    TaalBox1 = new TQtTaalBox(this);

    auto* outer = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    outer->addWidget(PageControl1);

    // Static tab.
    TabSheet1 = new QWidget();
    TabSheet1->setObjectName("TabSheet1");
    PageControl1->addTab(TabSheet1, QString::fromUtf8("Statische analyse"));
    auto* staticLayout = new QVBoxLayout(TabSheet1);
    auto* orderRow = new QHBoxLayout();
    SpeedButton1 = new QToolButton(TabSheet1);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setText(QString::fromUtf8("Eerste-orde analyse"));
    SpeedButton2 = new QToolButton(TabSheet1);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton2->setText(QString::fromUtf8("Tweede-orde analyse"));
    for (QToolButton* b : {SpeedButton1, SpeedButton2}) {
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        orderRow->addWidget(b);
    }
    EersteOrdeImage = MakeLabel(TabSheet1, "EersteOrdeImage", "P \xe2\x86\x92 \xce\xb4 (1e orde)");
    TweedeOrdeImage = MakeLabel(TabSheet1, "TweedeOrdeImage", "P-\xce\x94 (2e orde)");
    for (QLabel* image : {EersteOrdeImage, TweedeOrdeImage}) {
        image->setFrameShape(QFrame::Box);
        image->setAlignment(Qt::AlignCenter);
        image->setMinimumSize(96, 48);
        orderRow->addWidget(image);
    }
    staticLayout->addLayout(orderRow);

    auto* statisch = new QFrame(TabSheet1);
    statisch->setObjectName("StatischPanel");
    auto* grid = new QGridLayout(statisch);
    Label1 = MakeLabel(statisch, "Label1", "Aantal toegestane iteraties :");
    UpDown1 = new TRangeSpinBox(statisch);
    UpDown1->setObjectName("UpDown1");
    UpDown1->SetAllowedRange(1, 1000);
    UpDown1->SetCaptionLabel(Label1);
    Label2 = MakeLabel(statisch, "Label2", "Gewenste relatieve nauwkeurigheid van de normaalkracht:");
    Edit2 = MakeEdit(statisch, "Edit2", "0.0001");
    Label3 = MakeLabel(statisch, "Label3", "%");
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(UpDown1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Label3, 1, 2);
    CheckBox1 = MakeCheck(statisch, "CheckBox1", "Rekening houden met de scheefstand");
    CheckBox4 = MakeCheck(statisch, "CheckBox4", "Berekenen met de klassificatie van de verbindingstijfheid");
    CheckBox6 = MakeCheck(statisch, "CheckBox6", "Scharnieren staafeinden beschouwen als quasi-scharnieren");
    CheckBox17 = MakeCheck(statisch, "CheckBox17", "Quasi-statische correctie voor seismische lasten en combinaties");
    int row = 2;
    for (QCheckBox* box : {CheckBox1, CheckBox4, CheckBox6, CheckBox17})
        grid->addWidget(box, row++, 0, 1, 3);
    staticLayout->addWidget(statisch);

    // Dynamic tab.
    TabSheet2 = new QWidget();
    TabSheet2->setObjectName("TabSheet2");
    PageControl1->addTab(TabSheet2, QString::fromUtf8("Dynamische analyse"));
    auto* dynamisch = new QFrame(TabSheet2);
    dynamisch->setObjectName("DynamischPanel");
    auto* dynamicOuter = new QVBoxLayout(TabSheet2);
    dynamicOuter->addWidget(dynamisch);
    auto* dgrid = new QGridLayout(dynamisch);
    dgrid->addWidget(MakeLabel(dynamisch, "Label10", "Eigenvectoren"), 0, 0, 1, 2);
    Label4 = MakeLabel(dynamisch, "Label4", "Aantal eigenvectoren");
    UpDown2 = new TRangeSpinBox(dynamisch);
    UpDown2->setObjectName("UpDown2");
    UpDown2->SetAllowedRange(0, 40);
    UpDown2->SetCaptionLabel(Label4);
    Label17 = MakeLabel(dynamisch, "Label17", "Max. iteraties");
    Edit8 = MakeEdit(dynamisch, "Edit8", "10");
    Label16 = MakeLabel(dynamisch, "Label16", "Nauwkeurigheid");
    Edit9 = MakeEdit(dynamisch, "Edit9", "0.1");
    dgrid->addWidget(Label4, 1, 0);
    dgrid->addWidget(UpDown2, 1, 1);
    dgrid->addWidget(Label17, 2, 0);
    dgrid->addWidget(Edit8, 2, 1);
    dgrid->addWidget(Label16, 3, 0);
    dgrid->addWidget(Edit9, 3, 1);
    CheckBox2 = MakeCheck(dynamisch, "CheckBox2", "Staven opsplitsen in 10 stukken voor hogere nauwkeurigheid");
    dgrid->addWidget(CheckBox2, 4, 0, 1, 2);
    dgrid->addWidget(MakeLabel(dynamisch, "Label15", "Klassificatie van de stijfheid"), 5, 0, 1, 2);
    CheckBox5 = MakeCheck(dynamisch, "CheckBox5", "Berekenen met de klassificatie van de verbindingstijfheid");
    CheckBox7 = MakeCheck(dynamisch, "CheckBox7", "Scharnieren staafeinden beschouwen als quasi-scharnieren");
    dgrid->addWidget(CheckBox5, 6, 0, 1, 2);
    dgrid->addWidget(CheckBox7, 7, 0, 1, 2);
    TimeGroup = new QFrame(dynamisch);
    TimeGroup->setObjectName("Bevel2");
    static_cast<QFrame*>(TimeGroup)->setFrameShape(QFrame::StyledPanel);
    auto* tgrid = new QGridLayout(TimeGroup);
    tgrid->addWidget(MakeLabel(TimeGroup, "Label9", "Tijdsintegratie"), 0, 0, 1, 3);
    Edit4 = MakeEdit(TimeGroup, "Edit4", "30");
    Edit5 = MakeEdit(TimeGroup, "Edit5", "0.1");
    tgrid->addWidget(MakeLabel(TimeGroup, "Label7", "Rekenen gedurende"), 1, 0);
    tgrid->addWidget(Edit4, 1, 1);
    tgrid->addWidget(MakeLabel(TimeGroup, "Label5", "sec"), 1, 2);
    tgrid->addWidget(MakeLabel(TimeGroup, "Label8", "Tijdsstap bij het rekenen"), 2, 0);
    tgrid->addWidget(Edit5, 2, 1);
    tgrid->addWidget(MakeLabel(TimeGroup, "Label6", "sec"), 2, 2);
    dgrid->addWidget(TimeGroup, 8, 0, 1, 2);
    dgrid->setRowStretch(9, 1);

    // The bar-check boxes of both tabs: their settings live in the ini file; the group is never shown.
    const char* captions[] = {"Controle punten op staven", "automatisch vastmaken", "Controle snijdende staven",
                              "automatisch vastmaken", "snijdende trekstaven niet vastmaken"};
    for (size_t k = 0; k < std::size(BarCheckKeys); ++k) {
        const TBarCheckKey& key = BarCheckKeys[k];
        for (int n : {key.Box, key.Twin}) {
            QWidget* parent = n == key.Box ? statisch : dynamisch;
            const std::string name = "CheckBox" + std::to_string(n);
            BarChecks[n] = MakeCheck(parent, name.c_str(), captions[k]);
            BarChecks[n]->hide();
            connect(BarChecks[n], &QCheckBox::clicked, this, [this, n] { Behandel(n); });
        }
    }

    auto* buttons = new QHBoxLayout();
    SBHelp = new QToolButton(this);
    SBHelp->setObjectName("SBHelp");
    SBHelp->setText("?");
    SBHelp->setAutoRaise(true);
    buttons->addWidget(SBHelp);
    buttons->addStretch();
    Button1 = new QPushButton(QString::fromUtf8("OK"), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton(QString::fromUtf8("Annuleer"), this);
    Button2->setObjectName("Button2");
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    outer->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(SBHelp, &QToolButton::clicked, this, [this] { ShowHelp(); });
    // F1 opens the page of the tab in front, as "?" does.
    InstallHelpKey(this, [this] { ShowHelp(); });
    connect(SpeedButton1, &QToolButton::toggled, this, [this] { UpdateOrderControls(); });
    connect(SpeedButton2, &QToolButton::toggled, this, [this] { UpdateOrderControls(); });
    for (QLineEdit* e : {Edit2, Edit4, Edit5, Edit8, Edit9})
        connect(e, &QLineEdit::textChanged, this, [this, e] { EditChange(e); });
    connect(CheckBox4, &QCheckBox::clicked, this, [this](bool on) { CheckBox5->setChecked(on); });
    connect(CheckBox5, &QCheckBox::clicked, this, [this](bool on) { CheckBox4->setChecked(on); });
    connect(CheckBox6, &QCheckBox::clicked, this, [this](bool on) { CheckBox7->setChecked(on); });
    connect(CheckBox7, &QCheckBox::clicked, this, [this](bool on) { CheckBox6->setChecked(on); });

    // FormCreate.
    SpeedButton2->setEnabled(true);
    double duration = 0.0, step = 0.0;
    const double longest = CurrentCombinaties ? CurrentCombinaties->MaxDynamicDuration() : 0.0;
    if (TimeIntegrationDefaults(longest, duration, step)) {
        Edit5->setText(FormatG(step));
        Edit4->setText(FormatG(duration));
        FOfferedStep = TimeStep();
    }
    TimeGroup->setVisible(HasTimeSignals());
    const std::string topic = objectName().toStdString();
    SBHelp->setVisible(HasHelpFor(topic + "_cas1", CurrentLanguage) || HasHelpFor(topic + "_cas2", CurrentLanguage));
    UpDown2->SetAllowedRange(LeastEigenvectorCount,
                             std::max(LeastEigenvectorCount, EigenvectorLimit(CountFreeDegreesOfFreedom())));
    ReadIni();
    CheckBox2->setChecked(false);
    CheckBox2->hide();
    UpdateOrderControls();
}

void TSoortAnalyseForm::ReadIni()
{
    const TIniFile ini(FIniFileName);
    (ini.ReadBool(Section, "First order analysis", true) ? SpeedButton1 : SpeedButton2)->setChecked(true);
    UpDown1->SetValueWithin(ini.ReadInteger(Section, "Number of iterations", 8));
    Edit2->setText(FormatG(ini.ReadFloat(Section, "Accuracy", 0.0001)));
    CheckBox1->setChecked(ini.ReadBool(Section, "Imperfections", false));
    UpDown2->SetValueWithin(ini.ReadInteger(Section, "Number of eigenvectors", 4));
    CheckBox4->setChecked(ini.ReadBool(Section, "Option Rigidity Type", false));
    CheckBox5->setChecked(CheckBox4->isChecked());
    CheckBox6->setChecked(ini.ReadBool(Section, "Option rigidity bar extremity", true));
    CheckBox7->setChecked(CheckBox6->isChecked());
    Edit8->setText(QString::fromStdString(ini.ReadString(Section, "Number of iterations for eigenvectors", "10")));
    Edit9->setText(QString::fromStdString(ini.ReadString(Section, "Accuracy for eigenvectors", "0.1")));
    for (const TBarCheckKey& key : BarCheckKeys) {
        const bool on = ini.ReadBool(Section, key.Key, true);
        BarChecks[key.Box]->setChecked(on);
        BarChecks[key.Twin]->setChecked(on);
    }
    CheckBox17->setChecked(ini.ReadBool(Section, "Quasi static correction", true));
    const bool points = BarChecks[3]->isChecked();
    BarChecks[8]->setEnabled(points);
    BarChecks[16]->setEnabled(points);
    const bool crossing = BarChecks[13]->isChecked();
    for (int n : {10, 11, 14, 15})
        BarChecks[n]->setEnabled(crossing);
}

void TSoortAnalyseForm::WriteIni() const
{
    TIniFile ini(FIniFileName);
    ini.WriteBool(Section, "First order analysis", SpeedButton1->isChecked());
    // A number the dialog refused (typed, then Annuleer) is not the dialog's value: the ini keeps the last one
    // it took.
    if (UpDown1->ValueInRange())
        ini.WriteInteger(Section, "Number of iterations", UpDown1->value());
    if (ValidNonNegative(Edit2))
        ini.WriteFloat(Section, "Accuracy", Value(Edit2, 0.0));
    ini.WriteBool(Section, "Imperfections", CheckBox1->isChecked());
    if (UpDown2->ValueInRange())
        ini.WriteInteger(Section, "Number of eigenvectors", UpDown2->value());
    ini.WriteBool(Section, "Option Rigidity Type", CheckBox4->isChecked());
    ini.WriteBool(Section, "Option rigidity bar extremity", CheckBox6->isChecked());
    ini.WriteInteger(Section, "Number of iterations for eigenvectors", EigenIterations());
    ini.WriteFloat(Section, "Accuracy for eigenvectors", EigenAccuracy());
    for (const TBarCheckKey& key : BarCheckKeys)
        ini.WriteBool(Section, key.Key, BarChecks[key.Box]->isChecked());
    ini.WriteBool(Section, "Quasi static correction", CheckBox17->isChecked());
}

void TSoortAnalyseForm::UpdateOrderControls()
{
    const bool second = SpeedButton2->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, UpDown1, Edit2})
        w->setEnabled(second);
    TweedeOrdeImage->setVisible(second);
    EersteOrdeImage->setVisible(!second);
}

void TSoortAnalyseForm::EditChange(QLineEdit* Edit)
{
    const bool valid = ValidNonNegative(Edit);
    Edit->setStyleSheet(valid ? QString() : QStringLiteral("background-color: red;"));
    // A red field says why, as OK would.
    int number = 0;
    Edit->setToolTip(valid ? QString() : QString::fromStdString(FieldRefusal(Edit, number)));
}

std::string TSoortAnalyseForm::FieldRefusal(const QLineEdit* Edit, int& Number) const
{
    const char* labelName = Edit == Edit2 ? "Label2" : Edit == Edit4 ? "Label7" : Edit == Edit5 ? "Label8" : nullptr;
    const QLabel* label = labelName ? findChild<QLabel*>(labelName) : nullptr;
    const std::string name = "\"" + FieldNameOfCaption(label ? label->text().toStdString() : std::string()) + "\"";
    Number =
        IsRealTextInRange(Edit->text().toStdString(), false, false, 0.0, 0.0) ? mtxValueNegative : mtxFieldNotANumber;
    return MessageText(Number, {name});
}

void TSoortAnalyseForm::Behandel(int Number)
{
    auto copy = [this](int a, int b) { BarChecks[b]->setChecked(BarChecks[a]->isChecked()); };
    switch (Number) {
    case 3:
    case 12: {
        copy(Number, Number == 3 ? 12 : 3);
        const bool on = BarChecks[Number]->isChecked();
        BarChecks[8]->setEnabled(on);
        BarChecks[16]->setEnabled(on);
        break;
    }
    case 9:
    case 13: {
        copy(Number, Number == 9 ? 13 : 9);
        const bool on = BarChecks[Number]->isChecked();
        for (int n : {10, 11, 14, 15})
            BarChecks[n]->setEnabled(on);
        break;
    }
    case 8:
        copy(8, 16);
        break;
    case 16:
        copy(16, 8);
        break;
    case 10:
        copy(10, 15);
        break;
    case 15:
        copy(15, 10);
        break;
    case 11:
        copy(11, 14);
        break;
    case 14:
        copy(14, 11);
        break;
    default:
        break;
    }
}

void TSoortAnalyseForm::ShowHelp()
{
    const bool dynamic = PageControl1->currentIndex() == 1;
    ShowHelpFor(objectName().toStdString() + (dynamic ? "_cas2" : "_cas1"), CurrentLanguage);
}

void TSoortAnalyseForm::showEvent(QShowEvent* Event)
{
    const int m = std::max(LeastEigenvectorCount, EigenvectorLimit(CountFreeDegreesOfFreedom()));
    if (m < UpDown2->value())
        UpDown2->setValue(m);
    // A structure without free directions still asks for one mode; the core then reports it.
    UpDown2->SetAllowedRange(LeastEigenvectorCount, m);
    FIniWritten = false;
    QDialog::showEvent(Event);
    if (FileExists(PreferenceFolder + TaalBox1->TranslationFile()))
        TaalBox1->Translate(CurrentLanguage, PreferenceFolder);
}

void TSoortAnalyseForm::hideEvent(QHideEvent* Event)
{
    if (!FIniWritten) {
        WriteIni();
        FIniWritten = true;
    }
    QDialog::hideEvent(Event);
}

bool TSoortAnalyseForm::CanAccept()
{
    return RefuseUnreadableFields() && RefuseValuesOutOfRange(this) && RefuseTimeIntegrationWithoutLength();
}

bool TSoortAnalyseForm::RefuseUnreadableFields()
{
    // The fields of the page the run takes: a text that is no number, or a negative one, is refused naming
    // the field, never read as 0.
    const struct {
        QLineEdit* Edit;
        int Page;
    } fields[] = {{Edit2, 0}, {Edit4, 1}, {Edit5, 1}};
    for (const auto& field : fields) {
        if (field.Page != PageControl1->currentIndex() || ValidNonNegative(field.Edit))
            continue;
        int number = 0;
        const std::string text = FieldRefusal(field.Edit, number);
        ShowMessageBox(text, "Veltrik", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, number);
        field.Edit->setFocus();
        field.Edit->selectAll();
        return false;
    }
    return true;
}

bool TSoortAnalyseForm::RefuseTimeIntegrationWithoutLength()
{
    // Only a dynamic run with time functions takes the two values; a static run leaves them as they are.
    if (PageControl1->currentIndex() != 1 || !HasTimeSignals())
        return true;
    const struct {
        QLineEdit* Edit;
        const char* Label;
    } fields[] = {{Edit4, "Label7"}, {Edit5, "Label8"}};
    for (const auto& field : fields) {
        if (Value(field.Edit, 0.0) > 0.0)
            continue;
        const QLabel* label = findChild<QLabel*>(field.Label);
        std::string text = GetLanguageText(0, kZeroTimeFieldText, CurrentLanguage);
        if (const size_t at = text.find("%s"); at != std::string::npos)
            text.replace(at, 2, "\"" + (label ? label->text().toStdString() : std::string()) + "\"");
        ShowMessageBox(text, "Veltrik", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, kZeroTimeFieldText);
        field.Edit->setFocus();
        field.Edit->selectAll();
        return false;
    }
    return true;
}

void TSoortAnalyseForm::done(int Result)
{
    // Cancel, Escape and the close box always close: the values the dialog refused are not taken.
    if (Result == QDialog::Accepted && !CanAccept())
        return;
    QDialog::done(Result);
}

bool TSoortAnalyseForm::SecondOrder() const
{
    return SpeedButton2->isChecked();
}
int TSoortAnalyseForm::MaxIterations() const
{
    return UpDown1->value();
}
double TSoortAnalyseForm::NormalForceAccuracy() const
{
    return Value(Edit2, 0.0);
}
bool TSoortAnalyseForm::Imperfections() const
{
    return CheckBox1->isChecked();
}
bool TSoortAnalyseForm::QuasiStaticCorrection() const
{
    return CheckBox17->isChecked();
}
bool TSoortAnalyseForm::ConnectionClassification() const
{
    return CheckBox4->isChecked();
}
bool TSoortAnalyseForm::QuasiHinges() const
{
    return CheckBox6->isChecked();
}
int TSoortAnalyseForm::EigenvectorCount() const
{
    return UpDown2->value();
}
void TSoortAnalyseForm::SetEigenvectorCount(int Count)
{
    UpDown2->SetValueWithin(Count);
}
double TSoortAnalyseForm::Duration() const
{
    return Value(Edit4, 0.0);
}
double TSoortAnalyseForm::TimeStep() const
{
    return Value(Edit5, 0.0);
}
bool TSoortAnalyseForm::TimeStepOffered() const
{
    // A step the engineer typed is the engineer's, even when it is the one offered.
    return FOfferedStep > 0.0 && !Edit5->isModified() && TimeStep() == FOfferedStep;
}

int TSoortAnalyseForm::EigenIterations() const
{
    const std::string text = Edit8->text().toStdString();
    if (text.empty() || !IsIntegerText(text) || text == "+" || text == "-")
        return DefaultEigenIterationsValue;
    return TextToInteger(text);
}

void TSoortAnalyseForm::SetEigenIterations(int Count)
{
    Edit8->setText(QString::number(Count));
}

double TSoortAnalyseForm::EigenAccuracy() const
{
    return Value(Edit9, DefaultEigenAccuracyValue);
}

void TSoortAnalyseForm::SetEigenAccuracy(double Value)
{
    Edit9->setText(FormatG(Value));
}

bool TSoortAnalyseForm::HasTimeSignals() const
{
    return CurrentCombinaties && CurrentCombinaties->DynamicCount() > 0;
}

void TSoortAnalyseForm::Preset(const TAnalysisTypeChoice& Choice)
{
    SetEigenvectorCount(Choice.EigenvectorCount);
    SetEigenIterations(Choice.EigenIterations);
    SetEigenAccuracy(Choice.EigenAccuracy);
    UpDown2->SetAllowedMaximum(Choice.EigenvectorMaximum);
    PageControl1->setCurrentIndex(Choice.Page == 1 ? 1 : 0);
    CheckBox2->setChecked(false);
}

void TSoortAnalyseForm::ReadChoice(TAnalysisTypeChoice& Choice) const
{
    Choice.Page = PageControl1->currentIndex();
    Choice.SecondOrder = SecondOrder();
    Choice.MaxIterations = MaxIterations();
    Choice.NormalForceAccuracyPercent = NormalForceAccuracy();
    Choice.Imperfections = Imperfections();
    Choice.QuasiStaticCorrection = QuasiStaticCorrection();
    Choice.ConnectionClassification = ConnectionClassification();
    Choice.QuasiHinges = QuasiHinges();
    Choice.EigenvectorCount = EigenvectorCount();
    Choice.EigenIterations = EigenIterations();
    Choice.EigenAccuracy = EigenAccuracy();
    Choice.SplitBars = CheckBox2->isChecked();
    Choice.HasTimeSignals = HasTimeSignals();
    Choice.Duration = Duration();
    Choice.TimeStep = TimeStep();
    Choice.TimeStepOffered = TimeStepOffered();
}

bool TSoortAnalyseForm::Choose(QWidget* Parent, TAnalysisTypeChoice& Choice)
{
    TSoortAnalyseForm form(Parent);
    form.Preset(Choice);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.ReadChoice(Choice);
    return true;
}

} // namespace veltrik
