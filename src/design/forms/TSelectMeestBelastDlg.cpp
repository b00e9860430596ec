#include "design/forms/TSelectMeestBelastDlg.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <string>

#include "analysis/ResultsState.h"
#include "base/ContextHelp.h"
#include "base/ExpressionEvaluator.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/forms/NamedLabel.h"
#include "mainwindow/MainFormRefresh.h"
#include "model/AxisConventions.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "platform/Messages.h"
#include "views/ProgramWindows.h"

namespace veltrik {

namespace {

const char* const kFormName = "SelectMeestBelastDlg";
// The quantities of the check ratios: their buttons' captions name no axis.
constexpr int kSectionRatioQuantity = 14;
constexpr int kStabilityRatioQuantity = 15;

// The quantity buttons by quantity number: their names and the group label they sit under.
struct TQuantityButton {
    int Number;
    const char* Name;
};
constexpr TQuantityButton kButtons[MostLoadedQuantityCount] = {
    {1, "RadioButton5"},   {2, "RadioButton6"},   {3, "RadioButton7"},   {4, "RadioButton8"},
    {5, "RadioButton9"},   {6, "RadioButton10"},  {7, "RadioButton11"},  {8, "RadioButton12"},
    {9, "RadioButton13"},  {10, "RadioButton14"}, {11, "RadioButton15"}, {12, "RadioButton16"},
    {13, "RadioButton17"}, {14, "RadioButton22"}, {15, "RadioButton23"}, {16, "RadioButton18"},
    {17, "RadioButton19"}, {18, "RadioButton20"}, {19, "RadioButton21"},
};

QRadioButton* Radio(QWidget* Parent, const char* Name, const QString& Text)
{
    auto* r = new QRadioButton(Text, Parent);
    r->setObjectName(Name);
    return r;
}

bool AnyBarHidden()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        if (!BarTable[b]->Visible)
            return true;
    return false;
}

bool AnyBarSelectedInView(int32_t View)
{
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->Selected[View - 1])
            return true;
    return false;
}

int32_t View()
{
    return CurrentView >= 1 && CurrentView <= 3 ? CurrentView : 3;
}

} // namespace

TSelectMeestBelastDlg::TSelectMeestBelastDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Selecteren van de meest belaste staven");
    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* which = new QGroupBox("Meest belaste van :", this);
    which->setObjectName("GroupBox1");
    auto* whichLayout = new QVBoxLayout(which);
    RadioButton1 = Radio(which, "RadioButton1", "Alle staven");
    RadioButton2 = Radio(which, "RadioButton2", "Zichtbare staven");
    RadioButton27 = Radio(which, "RadioButton27", "Huidige Selectie");
    RadioButton1->setChecked(true);
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton27})
        whichLayout->addWidget(r);
    auto* selection = new QGroupBox("Selectie", this);
    selection->setObjectName("GroupBox2");
    auto* selectionLayout = new QVBoxLayout(selection);
    RadioButton3 = Radio(selection, "RadioButton3", "Nieuwe selectie");
    RadioButton4 = Radio(selection, "RadioButton4", "Bijkomende selectie");
    RadioButton3->setChecked(true);
    selectionLayout->addWidget(RadioButton3);
    selectionLayout->addWidget(RadioButton4);
    top->addWidget(which);
    top->addWidget(selection);
    main->addLayout(top);

    auto* quantities = new QGroupBox("Welke kracht of vervorming ?", this);
    quantities->setObjectName("GroupBox3");
    auto* grid = new QGridLayout(quantities);
    const TGlobaleAs* global = Instellingen ? &Instellingen->GlobaleAs() : nullptr;
    const TLokaleAs* local = Instellingen ? &Instellingen->LokaleAs() : nullptr;
    auto g = [global](int k) { return QString::fromStdString(!global ? "" : k == 0 ? global->XName() : k == 1 ? global->YName() : global->ZName()); };
    auto l = [local](int k) { return QString::fromStdString(!local ? "" : k == 0 ? local->XName() : k == 1 ? local->YName() : local->ZName()); };
    const QString captions[MostLoadedQuantityCount + 1] = {
        "", "d" + g(0), "d" + g(1), "d" + g(2), "N", "V" + l(2), "V" + l(1), "M" + l(1), "M" + l(2), "T" + l(0),
        "sigma " + l(1) + "-", "sigma " + l(1) + "+", "sigma " + l(2) + "-", "sigma " + l(2) + "+",
        "% weerstand", "% knik", "A" + l(1), "A" + l(2), "Aw" + l(2), "Aw" + l(1)};
    const char* labels[5] = {"Vervorming", "Krachten", "Spanning", "Wapening", "Controle"};
    const int groupOf[MostLoadedQuantityCount + 1] = {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 3, 3, 3, 3};
    QLabel* groupLabels[5];
    for (int k = 0; k < 5; ++k) {
        groupLabels[k] = NamedLabel(("GroupLabel" + std::to_string(k + 1)).c_str(), labels[k], quantities);
        grid->addWidget(groupLabels[k], 0, k);
    }
    int rowOf[5] = {1, 1, 1, 1, 1};
    for (const TQuantityButton& b : kButtons) {
        auto* r = Radio(quantities, b.Name, captions[b.Number]);
        // The captions made of the axis names are the program's; the two check ratios keep their design
        // texts, which the window translates.
        if (b.Number != kSectionRatioQuantity && b.Number != kStabilityRatioQuantity)
            r->setProperty("Tag", -1);
        Quantity[b.Number] = r;
        const int column = groupOf[b.Number];
        grid->addWidget(r, rowOf[column]++, column);
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                RadioButtonClick();
        });
    }
    main->addWidget(quantities);
    // Availability of each group.
    const bool results = ResultsAvailable;
    for (int q = 1; q <= 13; ++q)
        Quantity[q]->setEnabled(results);
    for (int k : {0, 1, 2})
        groupLabels[k]->setEnabled(results);
    for (int q = 16; q <= 19; ++q)
        Quantity[q]->setEnabled(ReinforcementDesignDone);
    groupLabels[3]->setEnabled(ReinforcementDesignDone);
    for (int q : {kSectionRatioQuantity, kStabilityRatioQuantity})
        Quantity[q]->setEnabled(MemberChecksDone);
    groupLabels[4]->setEnabled(MemberChecksDone);

    auto* limits = new QGridLayout;
    RadioButton24 = Radio(this, "RadioButton24", "Aantal :");
    RadioButton25 = Radio(this, "RadioButton25", ">");
    RadioButton26 = Radio(this, "RadioButton26", "<");
    auto* limitGroup = new QButtonGroup(this);
    for (QRadioButton* r : {RadioButton24, RadioButton25, RadioButton26})
        limitGroup->addButton(r);
    RadioButton24->setChecked(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName("Edit3");
    LabelEenh1 = new QLabel(this);
    LabelEenh1->setObjectName("LabelEenh1");
    LabelEenh2 = new QLabel(this);
    LabelEenh2->setObjectName("LabelEenh2");
    limits->addWidget(RadioButton24, 0, 0);
    limits->addWidget(Edit1, 0, 1);
    limits->addWidget(RadioButton25, 1, 0);
    limits->addWidget(Edit2, 1, 1);
    limits->addWidget(LabelEenh1, 1, 2);
    limits->addWidget(RadioButton26, 2, 0);
    limits->addWidget(Edit3, 2, 1);
    limits->addWidget(LabelEenh2, 2, 2);
    CheckBox1 = new QCheckBox("max", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    limits->addWidget(CheckBox1, 0, 3);
    auto* label7 = new QLabel("Comb :", this);
    label7->setObjectName("Label7");
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setProperty("Tag", -1);
    for (const std::string& name : ResultSeriesNames())
        ComboBox1->addItem(QString::fromStdString(name));
    if (ComboBox1->count() > 0)
        ComboBox1->setCurrentIndex(0);
    limits->addWidget(label7, 3, 0);
    limits->addWidget(ComboBox1, 3, 1, 1, 3);
    main->addLayout(limits);
    for (QRadioButton* r : {RadioButton24, RadioButton25, RadioButton26})
        connect(r, &QRadioButton::toggled, this, [this] { UpdateLimitEdits(); });
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton27})
        connect(r, &QRadioButton::toggled, this, [this] { UpdateSelectionButtons(); });

    auto* buttons = new QHBoxLayout;
    auto* help = new QPushButton("?", this);
    help->setObjectName("SBHelp");
    help->setVisible(HasHelpFor(kFormName, CurrentLanguage));
    connect(help, &QPushButton::clicked, this, [] { ShowHelpFor(kFormName, CurrentLanguage); });
    buttons->addWidget(help);
    buttons->addStretch();
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("Button1");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Annuleren", this);
    cancel->setObjectName("Button2");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    main->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        Button1Click();
        done(mrOk);
    });
    connect(cancel, &QPushButton::clicked, this, [this] { done(mrCancel); });

    Quantity[7]->setChecked(true); // My
    RadioButton2->setEnabled(AnyBarHidden());
    const bool selected = AnyBarSelectedInView(View());
    RadioButton4->setEnabled(selected);
    RadioButton27->setEnabled(selected);
    UpdateUnitLabels();
    UpdateLimitEdits();
}

int32_t TSelectMeestBelastDlg::SelectedQuantity() const
{
    for (int q = 1; q <= MostLoadedQuantityCount; ++q)
        if (Quantity[q]->isChecked())
            return q;
    return 0;
}

void TSelectMeestBelastDlg::UpdateUnitLabels()
{
    const QString label = QString::fromStdString(MostLoadedUnitLabel(SelectedQuantity()));
    LabelEenh1->setText(label);
    LabelEenh2->setText(label);
}

void TSelectMeestBelastDlg::UpdateLimitEdits()
{
    Edit1->setEnabled(RadioButton24->isChecked());
    Edit2->setEnabled(RadioButton25->isChecked());
    Edit3->setEnabled(RadioButton26->isChecked());
}

void TSelectMeestBelastDlg::UpdateSelectionButtons()
{
    const bool current = RadioButton27->isChecked();
    RadioButton3->setEnabled(!current);
    RadioButton4->setEnabled(!current);
}

void TSelectMeestBelastDlg::RadioButtonClick()
{
    const int32_t q = SelectedQuantity();
    ComboBox1->setEnabled(q < 14);
    UpdateUnitLabels();
}

bool TSelectMeestBelastDlg::ReadChoice(TMostLoadedChoice& C) const
{
    C.Candidates = RadioButton1->isChecked()    ? TMostLoadedCandidates::AllBars
                   : RadioButton2->isChecked()  ? TMostLoadedCandidates::VisibleBars
                   : RadioButton27->isChecked() ? TMostLoadedCandidates::CurrentSelection
                                                : TMostLoadedCandidates::AllBars;
    // With neither of the first two checked only the current selection remains.
    if (!RadioButton1->isChecked() && !RadioButton2->isChecked())
        C.Candidates = TMostLoadedCandidates::CurrentSelection;
    C.NewSelection = RadioButton3->isChecked();
    C.Series = ComboBox1->currentIndex() + 1;
    try {
        // Rounded to the nearest whole number, halves to even.
        C.Count = static_cast<int32_t>(std::nearbyint(EvaluateRealText(Edit1->text().toStdString())));
    } catch (const std::exception& e) {
        ShowMessage(e.what());
        return false;
    }
    C.Quantity = SelectedQuantity();
    C.MaxFirst = CheckBox1->isChecked();
    C.Mode = RadioButton25->isChecked() ? 2 : RadioButton26->isChecked() ? 3 : 1;
    const std::string limit = C.Mode == 2 ? Edit2->text().toStdString() : C.Mode == 3 ? Edit3->text().toStdString() : "";
    C.Limit = MostLoadedLimit(C.Quantity, limit.substr(0, 255));
    return true;
}

void TSelectMeestBelastDlg::Button1Click()
{
    TMostLoadedChoice choice;
    if (!ReadChoice(choice))
        return;
    std::vector<std::string> names;
    for (int i = 0; i < ComboBox1->count(); ++i)
        names.push_back(ComboBox1->itemText(i).toStdString());
    const std::string shown = MainWindowLink().ResultSeriesText();
    int32_t mainSeries = 0;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == shown)
            mainSeries = static_cast<int32_t>(i) + 1;
    // The list holds names: the series is made current by its name, as the main window does.
    RunMostLoadedSelection(choice, View(), mainSeries, [&names](int32_t Position) {
        if (Position >= 1 && Position <= static_cast<int32_t>(names.size()))
            ShowChosenSeries(names[static_cast<size_t>(Position - 1)]);
    });
}

void InstallMostLoadedDialog()
{
    SetMostLoadedDialogHook([] {
        TSelectMeestBelastDlg dialog(QApplication::activeWindow());
        if (dialog.exec() != mrOk)
            return;
        MainWindowLink().UpdateControls();
        InvalidateViewArea(View());
    });
}

} // namespace veltrik
