#include "design/forms/TID_700.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <memory>
#include <optional>

#include "analysis/ResultsState.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/MessageTexts.h"
#include "base/NumberFieldText.h"
#include "base/UnitTable.h"
#include "base/forms/DialogItemMaker.h"
#include "base/forms/NamedLabel.h"
#include "codes/OptimisationParameters.h"
#include "codes/OptimisationProposals.h"
#include "codes/OptimisationStatus.h"
#include "design/DesignCommands.h"
#include "design/DesignRunProgress.h"
#include "design/WorkflowProgress.h"
#include "design/forms/DesignFormItems.h"
#include "design/forms/TBevestigingOptimalisatieForm.h"
#include "design/forms/TDesignWorkflowDialog.h"
#include "design/forms/TGrafiekForm.h"
#include "model/FileState.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "platform/forms/QtDialogStacking.h"
#include "project/DesignRunUndoStep.h"

namespace veltrik {

namespace {

constexpr int kSize = 10030;
constexpr int kTextOneBar = 13;
constexpr int kTextBarsA = 11;
constexpr int kTextBarsB = 12;
constexpr int kTextNoChecks = 90;
constexpr int kUndoOptimisation = 31;
constexpr int kTextCaption = 36;
constexpr int kTextSummary = 33410;
constexpr int kTextTargetOutOfRange = 33705;

QString Text(int Number)
{
    return QString::fromStdString(GetLanguageText(0, Number, CurrentLanguage));
}

template <class T> T* Named(const char* Name, const char* Caption, QWidget* Parent)
{
    auto* w = new T(QString::fromUtf8(Caption), Parent);
    w->setObjectName(Name);
    return w;
}

// A number with a comma or a point as decimal separator; false for anything else.
bool ReadNumber(const QString& Text, double& Value)
{
    QString t = Text.trimmed();
    t.replace(',', '.');
    bool ok = false;
    Value = t.toDouble(&ok);
    return ok && std::isfinite(Value);
}

std::string UnitLabelOf(int Quantity)
{
    return UnitTable[static_cast<size_t>(Quantity - kFirstQuantityCode)].Label;
}

TID_700::TOptimiser& OptimiserSlot()
{
    static TID_700::TOptimiser slot;
    return slot;
}
TID_700::TConfirmation& ConfirmationSlot()
{
    static TID_700::TConfirmation slot;
    return slot;
}

// Which dimension buttons a type offers: height, width, web, flange.
struct TOffered {
    bool Height, Width, Web, Flange;
};
TOffered OfferedDimensions(int Type)
{
    switch (Type) {
    case 1:
        return {true, true, false, false};
    case 5:
    case 7:
        return {false, false, false, false};
    case 6:
        return {true, true, true, false};
    case 10:
        return {true, false, false, false};
    case 11:
    case 13:
        return {true, false, true, false};
    default:
        return {true, true, true, true};
    }
}

} // namespace

TID_700::TOptimiser TID_700::SetOptimiser(TOptimiser Optimiser)
{
    return std::exchange(OptimiserSlot(), std::move(Optimiser));
}

TID_700::TConfirmation TID_700::SetConfirmation(TConfirmation Confirmation)
{
    return std::exchange(ConfirmationSlot(), std::move(Confirmation));
}

TID_700::TID_700(QWidget* parent) : QDialog(parent)
{
    setObjectName("ID_700");
    setWindowTitle("Optimalisatie");
    auto* main = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    main->addWidget(PageControl1, 1);

    // Page 1: target, criterion and bars.
    ID_50 = new QWidget;
    ID_50->setObjectName("ID_50");
    auto* p1 = new QVBoxLayout(ID_50);
    auto* target = new QHBoxLayout;
    Edit1 = NamedEdit("Edit1", ID_50);
    UpDown1 = new QSpinBox(ID_50);
    UpDown1->setObjectName("UpDown1");
    UpDown1->setRange(0, 200);
    UpDown1->setSingleStep(5);
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    UpDown1->setMaximumWidth(20);
    target->addWidget(NamedLabel("Label20", "Maximale uitputting :", ID_50));
    target->addWidget(Edit1);
    target->addWidget(UpDown1);
    target->addWidget(new QLabel("%", ID_50));
    target->addStretch(1);
    p1->addLayout(target);
    ID_10 = Named<QRadioButton>("ID_10", "Uitputting van de sectie en knikgevaar", ID_50);
    ID_11 = Named<QRadioButton>("ID_11", "Uitputting van de sectie", ID_50);
    ID_12 = Named<QRadioButton>("ID_12", "Knikgevaar", ID_50);
    auto* modes = new QWidget(ID_50);
    auto* ml = new QVBoxLayout(modes);
    for (QRadioButton* r : {ID_10, ID_11, ID_12})
        r->setParent(modes), ml->addWidget(r);
    p1->addWidget(modes);
    ID_13 = Named<QRadioButton>("ID_13", "Alle staven", ID_50);
    ID_14 = Named<QRadioButton>("ID_14", "Enkel de geselecteerde staven", ID_50);
    ID_15 = Named<QRadioButton>("ID_15", "Enkel de zichtbare staven", ID_50);
    auto* scopes = new QWidget(ID_50);
    auto* sl = new QVBoxLayout(scopes);
    for (QRadioButton* r : {ID_13, ID_14, ID_15})
        r->setParent(scopes), sl->addWidget(r);
    p1->addWidget(scopes);
    p1->addStretch(1);
    PageControl1->addTab(ID_50, "Parameters optimalisatie");

    // Page 2: how the result is applied.
    ID_51 = new QWidget;
    ID_51->setObjectName("ID_51");
    auto* p2 = new QVBoxLayout(ID_51);
    ID_60 = Named<QRadioButton>("ID_60", "Geoptimaliseerde staven automatisch vervangen", ID_51);
    ID_61 = Named<QRadioButton>("ID_61", "Optimalisatie samenvatten op het scherm en bevestigen", ID_51);
    ID_23 = Named<QCheckBox>("ID_23", "Staven van een bepaald type hebben steeds dezelfde sectie", ID_51);
    ID_22 = Named<QCheckBox>("ID_22", "Gelijke secties voor optimalisatie ook gelijk na optimalisatie", ID_51);
    for (QWidget* w : std::initializer_list<QWidget*>{ID_60, ID_61, ID_23, ID_22})
        p2->addWidget(w);
    p2->addStretch(1);
    PageControl1->addTab(ID_51, "Aanpassen secties");

    // Page 3: the hand-made sections.
    ID_52 = new QWidget;
    ID_52->setObjectName("ID_52");
    auto* p3 = new QVBoxLayout(ID_52);
    ID_40 = Named<QLabel>("ID_40", "De constructie bevat ", ID_52);
    p3->addWidget(ID_40);
    auto* types = new QHBoxLayout;
    ListBox1 = new QListWidget(ID_52);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setMaximumWidth(180);
    types->addWidget(ListBox1);
    Panel3 = new QWidget(ID_52);
    Panel3->setObjectName("Panel3");
    auto* grid = new QGridLayout(Panel3);
    ID_31 = Named<QRadioButton>("ID_31", "breedte aanpassen", Panel3);
    ID_30 = Named<QRadioButton>("ID_30", "hoogte aanpassen", Panel3);
    ID_32 = Named<QRadioButton>("ID_32", "dikte van het lijf aanpassen", Panel3);
    ID_33 = Named<QRadioButton>("ID_33", "dikte van de flenzen aanpassen", Panel3);
    CheckBox1 = Named<QCheckBox>("CheckBox1", "Sectie aanpassen zodanig dat de verhoudingen bewaard blijven", Panel3);
    CheckBox1->setEnabled(false);
    ID_38 = Named<QCheckBox>("ID_38", "instellen minimum :", Panel3);
    ID_39 = Named<QCheckBox>("ID_39", "instellen maximum :", Panel3);
    ID_36 = NamedEdit("ID_36", Panel3);
    ID_35 = NamedEdit("ID_35", Panel3);
    ID_37 = NamedEdit("ID_37", Panel3);
    ID_36->setText("10");
    ID_35->setText("500");
    ID_37->setText("10");
    const QString unit = QString::fromStdString(UnitLabelOf(kSize).empty() ? "mm" : UnitLabelOf(kSize));
    int row = 0;
    for (QRadioButton* r : {ID_31, ID_30, ID_32, ID_33})
        grid->addWidget(r, row++, 0, 1, 3);
    grid->addWidget(CheckBox1, row++, 0, 1, 3);
    grid->addWidget(ID_38, row, 0), grid->addWidget(ID_36, row, 1),
        grid->addWidget(Named<QLabel>("Label1", "-", Panel3), row++, 2);
    grid->addWidget(ID_39, row, 0), grid->addWidget(ID_35, row, 1),
        grid->addWidget(Named<QLabel>("Label3", "-", Panel3), row++, 2);
    grid->addWidget(new QLabel("Stap waarmee de afmeting wordt gevarieerd :", Panel3), row, 0);
    grid->addWidget(ID_37, row, 1), grid->addWidget(Named<QLabel>("Label4", "-", Panel3), row++, 2);
    for (const char* name : {"Label1", "Label3", "Label4"})
        Panel3->findChild<QLabel*>(name)->setText(unit);
    types->addWidget(Panel3, 1);
    p3->addLayout(types, 1);

    auto* buttons = new QHBoxLayout;
    SBHelp = MakeHelpToolButton(this, "ID_700");
    buttons->addWidget(SBHelp);
    Button2 = Named<QPushButton>("Button2", "< Vorige", this);
    Button3 = Named<QPushButton>("Button3", "Volgende >", this);
    Button4 = Named<QPushButton>("Button4", "Start optimalisatie", this);
    Button1 = Named<QPushButton>("Button1", "Annuleer", this);
    buttons->addStretch(1);
    for (QPushButton* b : {Button2, Button3, Button4, Button1})
        buttons->addWidget(b);
    main->addLayout(buttons);

    // FormCreate.
    FTypeSettings = OptimisationParameters.TypeSettings;
    const TOptimisationParameters& p = OptimisationParameters;
    (p.ReplaceAutomatically ? ID_60 : ID_61)->setChecked(true);
    (p.Mode == ocSection ? ID_11 : p.Mode == ocStability ? ID_12 : ID_10)->setChecked(true);
    (p.Scope == osSelected ? ID_14 : p.Scope == osVisible ? ID_15 : ID_13)->setChecked(true);
    UpDown1->setValue(static_cast<int>(std::nearbyint(p.TargetPercent)));
    Edit1->setText(QString::number(UpDown1->value()));
    ID_22->setChecked(p.KeepEqualSections);
    ID_23->setChecked(p.SameSectionPerGroup);
    FillManualTypes();
    PageControl1->setCurrentIndex(0);
    PageChanged();

    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) { Edit1->setText(QString::number(v)); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
    connect(Button2, &QPushButton::clicked, this, [this] {
        if (PageControl1->currentIndex() > 0)
            PageControl1->setCurrentIndex(PageControl1->currentIndex() - 1);
    });
    connect(Button3, &QPushButton::clicked, this, [this] {
        if (PageControl1->currentIndex() < PageControl1->count() - 1)
            PageControl1->setCurrentIndex(PageControl1->currentIndex() + 1);
    });
    connect(Button4, &QPushButton::clicked, this, [this] { Start(); });
    connect(Button1, &QPushButton::clicked, this, [this] { reject(); });
    for (QRadioButton* r : {ID_13, ID_14, ID_15})
        connect(r, &QRadioButton::clicked, this, [this] { FillManualTypes(); });
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) { SelectType(row); });
    const std::pair<QRadioButton*, uint8_t> dims[4] = {{ID_31, 1}, {ID_30, 2}, {ID_32, 3}, {ID_33, 4}};
    for (const auto& [button, value] : dims)
        connect(button, &QRadioButton::clicked, this, [this, value = value] {
            if (TOptimisationSetting* s = Current())
                s->DimensionChoice = value;
        });
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        if (TOptimisationSetting* s = Current(); s && !FLoading)
            s->KeepProportions = on;
    });
    connect(ID_37, &QLineEdit::textEdited, this, [this] { StoreEdit(ID_37, &TOptimisationSetting::Step); });
    connect(ID_36, &QLineEdit::textEdited, this, [this] { StoreEdit(ID_36, &TOptimisationSetting::Minimum); });
    connect(ID_35, &QLineEdit::textEdited, this, [this] { StoreEdit(ID_35, &TOptimisationSetting::Maximum); });
    connect(ID_38, &QCheckBox::clicked, this, [this](bool on) {
        ID_36->setEnabled(on);
        if (on)
            StoreEdit(ID_36, &TOptimisationSetting::Minimum);
    });
    connect(ID_39, &QCheckBox::clicked, this, [this](bool on) {
        ID_35->setEnabled(on);
        if (on)
            StoreEdit(ID_35, &TOptimisationSetting::Maximum);
    });
    // F1 asks for the help the help button gives.
    InstallHelpKey(this, "ID_700");
    resize(560, 400);
}

uint8_t TID_700::Scope() const
{
    return ID_14->isChecked() ? osSelected : ID_15->isChecked() ? osVisible : osAll;
}
uint8_t TID_700::Mode() const
{
    return ID_11->isChecked() ? ocSection : ID_12->isChecked() ? ocStability : ocBoth;
}

TOptimisationSetting* TID_700::Current()
{
    return FCurrentType >= 1 && FCurrentType <= 13 ? &FTypeSettings[static_cast<size_t>(FCurrentType - 1)] : nullptr;
}

void TID_700::StoreEdit(QLineEdit* Edit, double TOptimisationSetting::*Field)
{
    TOptimisationSetting* s = Current();
    double v = 0;
    if (!s || FLoading || !ReadNumber(Edit->text(), v))
        return;
    // Shown in the size unit; kept in mm.
    const double factor = UnitTable[static_cast<size_t>(kSize - kFirstQuantityCode)].Factor;
    s->*Field = factor > 0 ? v * factor : v;
}

void TID_700::FillManualTypes()
{
    Panel3->hide();
    ListBox1->clear();
    FTypes.clear();
    const TManualSections found = FindManualSections(Scope());
    FManualBarCount = found.BarCount;
    for (const int type : found.Types) {
        ListBox1->addItem(QString::fromStdString(SectionTypeName(type)));
        FTypes.push_back(type);
    }
    ID_40->setText(FManualBarCount == 1 ? Text(kTextOneBar)
                                        : Text(kTextBarsA) + QString::number(FManualBarCount) + Text(kTextBarsB));
    const int page = PageControl1->indexOf(ID_52);
    if (FManualBarCount > 0 && page < 0)
        PageControl1->addTab(ID_52, "Optimaliseren manuele secties");
    else if (FManualBarCount == 0 && page >= 0)
        PageControl1->removeTab(page);
    if (FManualBarCount > 0) {
        const QSignalBlocker block(ListBox1);
        ListBox1->setCurrentRow(0);
    }
    PageChanged();
}

void TID_700::SelectType(int Row)
{
    if (Row < 0 || static_cast<size_t>(Row) >= FTypes.size())
        return;
    Panel3->show();
    FCurrentType = FTypes[static_cast<size_t>(Row)];
    const TOptimisationSetting& s = *Current();
    FLoading = true;
    ID_37->setText(QString::fromStdString(FormatQuantity(kSize, s.Step)));
    ID_38->setChecked(s.Minimum != -1);
    if (s.Minimum != -1)
        ID_36->setText(QString::fromStdString(FormatQuantity(kSize, s.Minimum)));
    ID_39->setChecked(s.Maximum != -1);
    if (s.Maximum != -1)
        ID_35->setText(QString::fromStdString(FormatQuantity(kSize, s.Maximum)));
    ID_36->setEnabled(ID_38->isChecked());
    ID_35->setEnabled(ID_39->isChecked());
    CheckBox1->setChecked(s.KeepProportions);
    const TOffered offered = OfferedDimensions(FCurrentType);
    ID_30->setEnabled(offered.Height);
    ID_31->setEnabled(offered.Width);
    ID_32->setEnabled(offered.Web);
    ID_33->setEnabled(offered.Flange);
    QRadioButton* chosen[4] = {ID_31, ID_30, ID_32, ID_33};
    if (s.DimensionChoice >= 1 && s.DimensionChoice <= 4)
        chosen[s.DimensionChoice - 1]->setChecked(true);
    FLoading = false;
}

void TID_700::PageChanged()
{
    const int page = PageControl1->currentIndex();
    Button3->setEnabled(page < PageControl1->count() - 1);
    Button2->setEnabled(page > 0);
}

void TID_700::Start()
{
    double target = 0;
    if (!ReadNumber(Edit1->text(), target)) {
        // Not a number: the wizard says which field and stays open for a correction.
        ShowMessageBox(MessageText(mtxFieldNotANumber, {FieldLabelText(*Edit1).toStdString()}),
                       windowTitle().toStdString(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, mtxFieldNotANumber);
        PageControl1->setCurrentIndex(0);
        Edit1->setFocus();
        return;
    }
    if (!TargetPercentAllowed(target)) {
        // A target of 0 or below makes every bar climb to its largest section, one above the spinner's range
        // passes bars the engineer would not sign: refused, the wizard stays open for a correction.
        ShowMessageBox(Text(kTextTargetOutOfRange).toStdString(), Text(kTextCaption).toStdString(),
                       TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, kTextTargetOutOfRange);
        PageControl1->setCurrentIndex(0);
        Edit1->setFocus();
        Edit1->selectAll();
        return;
    }
    const bool replace = ID_60->isChecked();
    const TOptimiser& optimiser = OptimiserSlot();
    bool changed = false;
    // The run in rounds with the program's progress window; a stand-in optimiser makes one search.
    std::optional<TOptimisationRunOutcome> outcome;
    if (optimiser) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            changed = optimiser(Mode(), Scope(), FTypeSettings, target / 100, ID_22->isChecked(), ID_23->isChecked(),
                                replace);
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    } else {
        TOptimisationRunRequest request;
        request.Criterion = Mode();
        request.Scope = Scope();
        request.Settings = FTypeSettings;
        request.Target = target / 100;
        request.KeepEqualSections = ID_22->isChecked();
        request.SameSectionPerType = ID_23->isChecked();
        request.ReplaceAutomatically = replace;
        outcome = RunOptimisationWithProgress(request);
        changed = outcome->Changed;
    }
    if (!changed) {
        reject();
        return;
    }
    TOptimisationParameters& p = OptimisationParameters;
    p.TargetPercent = target;
    p.Mode = Mode();
    p.Scope = Scope();
    p.ReplaceAutomatically = replace;
    p.KeepEqualSections = ID_22->isChecked();
    p.SameSectionPerGroup = ID_23->isChecked();
    p.TypeSettings = FTypeSettings;
    // What the run changed, and the bars it could not bring under the target: after a run that replaced
    // the sections always; before the confirmation only the bars above the target (the confirmation
    // lists the changes itself).
    if (outcome && (replace || !outcome->OverTarget.empty() || !outcome->Checked)) {
        const std::string summary = OptimisationSummaryText(*outcome, target / 100);
        ShowMessageBox(summary, Text(kTextCaption).toStdString(),
                       outcome->OverTarget.empty() && outcome->Checked ? TMsgDlgType::mtInformation
                                                                       : TMsgDlgType::mtWarning,
                       {TMsgDlgBtn::mbOK}, kTextSummary);
    }
    bool accepted = true;
    if (!replace) {
        hide();
        if (const TConfirmation& confirm = ConfirmationSlot()) {
            accepted = confirm(FTypeSettings, Scope());
        } else {
            TBevestigingOptimalisatieForm form(parentWidget());
            form.SetTypeSettings(FTypeSettings);
            form.SetScope(Scope());
            accepted = form.exec() == QDialog::Accepted;
        }
    } else if (!outcome || !outcome->Checked) {
        DiscardResults(-1, -1); // the optimiser has changed the bars
    } else {
        // The rounds analysed and checked the sections the bars now have: those results stand.
        MarkModelChanged();
    }
    if (accepted && Instellingen)
        Instellingen->MarkOptimised();
    MainWindowLink().RebuildUsedMaterialsMenu();
    MainWindowLink().RebuildUsedSectionsMenu();
    if (accepted)
        accept();
    else
        reject();
}

TOptimisationRunOutcome TID_700::RunOptimisationWithProgress(const TOptimisationRunRequest& Request)
{
    // The wizard steps aside while the run shows its progress; its questions come above that window.
    const TWindowSteppedAside aside(this);
    std::unique_ptr<IWorkflowProgress> progress = CreateWorkflowProgress();
    progress->Show();
    ICalculationDialog& dialog = progress->Dialog();
    TCalculationDialogProgress checks(dialog);
    TOptimisationRunServices services;
    services.Phase = [&progress](int TextNumber, int Percent) {
        progress->SetPhase(Percent, MainTextOr(TextNumber, ""));
    };
    services.Analyse = [&dialog] { DesignWorkflowServices().RunAnalysis(dialog); };
    services.Check = [&checks] { DesignWorkflowServices().CalculateSteelAndTimber(checks); };
    bool stopped = false;
    services.Stopped = [&dialog, &stopped] { return stopped || !dialog.CheckStop(); };
    services.Optimise = [&dialog, &stopped](const TOptimisationRunRequest& R) {
        // The search reports its bars and ratios in the progress window and stops with its button.
        OptimisationStatus().AttachToAnalysisDialog(&dialog);
        struct TDetach {
            ICalculationDialog& Dialog;
            bool& Stopped;
            ~TDetach()
            {
                OptimisationStatus().DetachFromAnalysisDialog();
                // A stop ends the rounds; the analysis and checks of the sections reached still run.
                if (!Dialog.CheckStop()) {
                    Stopped = true;
                    Dialog.SetStop(true);
                }
            }
        } detach{dialog, stopped};
        return OptimiseStructure(R.Criterion, R.Scope, R.Settings, true, R.SameSectionPerType, R.KeepEqualSections,
                                 R.Target);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct TCursor {
        ~TCursor() { QApplication::restoreOverrideCursor(); }
    } cursor;
    return RunStructureOptimisation(Request, services);
}

namespace {

// Every bar as the undo snapshot holds it: same count, same section records.
bool BarsAsInUndoSnapshot()
{
    if (BarCount != UndoBarCount)
        return false;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (!BarTable[b] || !UndoBarTable[b] || !(BarTable[b]->Section == UndoBarTable[b]->Section))
            return false;
    return true;
}

} // namespace

void ShowOptimisationWizard()
{
    if (!MemberChecksDone) {
        ShowMessageBox(Text(kTextNoChecks).toStdString(), "Veltrik", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK},
                       kTextNoChecks);
        return;
    }
    // The optimisation is one undo step back to the sections before it. A wizard closed without a change
    // gives the engineer's own step back, which an empty step would otherwise have taken away.
    TKeptUndoStep step(kUndoOptimisation);
    // The step gives back the results and checks before the optimisation too.
    AddDesignRunStateToUndoStep();
    {
        TID_700 wizard;
        wizard.exec();
    }
    if (BarsAsInUndoSnapshot()) {
        step.PutBack();
    } else {
        step.Release();
        SettleDesignRunUndoStep();
    }
    MainWindowLink().RedrawAllWindows();
}

void InstallOptimisationForms()
{
    SetOptimisationDialogHooks(&ShowOptimisationWizard, &ShowUtilisationHistogram);
}

} // namespace veltrik
