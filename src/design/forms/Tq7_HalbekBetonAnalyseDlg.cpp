#include "design/forms/Tq7_HalbekBetonAnalyseDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "analysis/ResultsState.h"
#include "base/forms/NamedLabel.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "base/forms/EnabledWithReason.h"
#include "concrete/ConcreteDesignSettings.h"
#include "design/WorkflowProgress.h"
#include "design/forms/DesignFormItems.h"
#include "files/LibraryCommands.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "platform/Desktop.h"
#include "library/LibraryFiles.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/TIniFile.h"
#include "project/TGeometry.h"
#include "seclib/ProfbankClient.h"

namespace veltrik {

namespace {

constexpr int kSize = 10030;   // mm
constexpr int kStress = 10041; // N/mm²
constexpr int kClassCount = 12;
constexpr const char* kSection = "Analysis Concrete";
// The three keypad digits of the support mail shortcut.
constexpr const char* kMailSequence = "573";
constexpr int kStepText = 574;
constexpr int kInvalidValueText = 129;
constexpr int kSlabTexts[5] = {634, 635, 636, 637, 638};
// Why the material values are grey with only some concrete bars selected.
constexpr int kMaterialsSharedText = 1191;

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string UnitLabel(int Quantity)
{
    return UnitTable[static_cast<size_t>(Quantity - kFirstQuantityCode)].Label;
}

constexpr int32_t kConcreteKind = 2;

int ChooseFromLibraries(std::unique_ptr<TSectie>& Section)
{
    // Modal over the window the user works in (the concrete design dialog).
    QWidget* window =
        QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    return ChooseLibrarySection(window ? window->winId() : 0, CurrentLanguage, SectionChoiceFolder(), kConcreteKind,
                                Section);
}

TConcreteSectionChooser& ChooserSlot()
{
    static TConcreteSectionChooser slot = ChooseFromLibraries;
    return slot;
}

// The strength class of a library section: its material's name, else its group's ("R C30/37"), else its
// own name; 0 when none names one.
double FckOfSection(const TSectie& Section)
{
    for (const std::string& name : {Section.GetMaterial().GetName(), Section.GetGroupName(), Section.GetName()})
        if (const double fck = FckOfClassName(name); fck > 0.0)
            return fck;
    return 0.0;
}

// The same of a bar's section record.
double FckOfRecord(const TFixedSectionRecord& Section)
{
    using R = TFixedSectionRecord;
    const auto text = [&Section](size_t Offset, size_t Length) {
        return byteimage::GetShortString(Section.Bytes, Offset, Length);
    };
    for (const std::string& name : {text(R::kMaterial + TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength),
                                    text(R::kGroupName, R::kGroupNameLength), text(R::kName, R::kNameLength)})
        if (const double fck = FckOfClassName(name); fck > 0.0)
            return fck;
    return 0.0;
}

} // namespace

void SetConcreteSectionChooser(TConcreteSectionChooser Chooser)
{
    ChooserSlot() = Chooser ? std::move(Chooser) : TConcreteSectionChooser(ChooseFromLibraries);
}

Tq7_HalbekBetonAnalyseDlg::Tq7_HalbekBetonAnalyseDlg(QWidget* parent)
    : TDesignWorkflowDialog("q7_HalbekBetonAnalyseDlg", kSection, parent)
{
    setWindowTitle("Berekening Betonstructuur");
    QWidget* p = Panel1;
    RadioButton1 = NamedRadio("RadioButton1", "Huidige profielen", p);
    RadioButton2 = NamedRadio("RadioButton2", "Vaste breedte - Variabele hoogte ", p);
    RadioButton3 = NamedRadio("RadioButton3", "Vaste hoogte - Variabele breedte", p);
    RadioButton6 = NamedRadio("RadioButton6", "Vaste hoogte - Vaste breedte", p);
    RadioButton7 = NamedRadio("RadioButton7", "Ronde sectie", p);
    RadioButton8 = NamedRadio("RadioButton8", "Voor alle staven profiel :", p);
    Button1 = new QPushButton("Kies profiel", p);
    Button1->setObjectName("Button1");
    RadioButton2->setChecked(true);
    auto* modes = new QVBoxLayout;
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton6, RadioButton7, RadioButton8})
        modes->addWidget(r);
    modes->addWidget(Button1);

    const QString size = Q(UnitLabel(kSize).empty() ? "mm" : UnitLabel(kSize));
    Edit1 = NamedEdit("Edit1", p);
    Edit2 = NamedEdit("Edit2", p);
    Edit3 = NamedEdit("Edit3", p);
    Edit7 = NamedEdit("Edit7", p);
    Label5 = NamedLabel("Label5", "B =", p);
    Label6 = NamedLabel("Label6", "Hmin =", p);
    Label7 = NamedLabel("Label7", "Hmax =", p);
    Label13 = NamedLabel("Label13", Q(MainTextOr(kStepText, "Stap :")), p);
    Label2 = NamedLabel("Label2", size, p);
    Label3 = NamedLabel("Label3", size, p);
    Label4 = NamedLabel("Label4", size, p);
    Label14 = NamedLabel("Label14", size, p);
    auto* sizes = new QGridLayout;
    const std::array<std::array<QWidget*, 3>, 4> rows = {
        {{Label5, Edit1, Label2}, {Label6, Edit2, Label3}, {Label7, Edit3, Label4}, {Label13, Edit7, Label14}}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            sizes->addWidget(rows[static_cast<size_t>(r)][static_cast<size_t>(c)], r, c);
    sizes->setRowStretch(4, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(modes, 1);
    top->addLayout(sizes);
    Panel1Layout()->addLayout(top);

    QWidget* m = Materials;
    auto* materials = new QGridLayout;
    ComboBox1 = new QComboBox(m);
    ComboBox1->setObjectName("ComboBox1");
    const char* classes[kClassCount] = {"C 20 / 25", "C 25 / 30", "C 30 / 37", "C 35 / 45", "C 40 / 50", "C 45 / 55",
                                        "C 50 / 60", "C 55 / 67", "C 60 / 75", "C 70 / 85", "C 80 / 95", "C 90 / 105"};
    for (const char* c : classes)
        ComboBox1->addItem(c);
    Edit5 = NamedEdit("Edit5", m);
    Edit6 = NamedEdit("Edit6", m);
    ComboBox3 = new QComboBox(m);
    ComboBox3->setObjectName("ComboBox3");
    ComboBox3->hide();
    materials->addWidget(NamedLabel("Label8", "Betonkwaliteit :", m), 0, 0);
    materials->addWidget(ComboBox1, 0, 1);
    materials->addWidget(NamedLabel("Label9", "Staalkwaliteit (fyk) =", m), 1, 0);
    materials->addWidget(Edit5, 1, 1);
    materials->addWidget(NamedLabel("Label11", Q(UnitLabel(kStress).empty() ? "N/mm²" : UnitLabel(kStress)), m), 1, 2);
    // The cover is taken to the axis of the main bars (d = h - cover), not to their surface: the label says
    // so where the value is typed, and the field repeats the label's hint.
    QLabel* coverLabel = NamedLabel("Label12", "Wapeningsdekking =", m);
    coverLabel->setToolTip(Q("Afstand van de betonrand tot de as van de hoofdwapening (d = h - dekking)"));
    Edit6->setToolTip(coverLabel->toolTip());
    materials->addWidget(coverLabel, 2, 0);
    materials->addWidget(Edit6, 2, 1);
    materials->addWidget(NamedLabel("Label16", size, m), 2, 2);
    materials->setColumnStretch(3, 1);
    MaterialsLayout()->addLayout(materials);

    // 1. Defaults and the material values in force.
    SetEditValue(Edit1, kSize, 200);
    SetEditValue(Edit2, kSize, 200);
    SetEditValue(Edit3, kSize, 400);
    SetEditValue(Edit7, kSize, 100);
    SetEditValue(Edit5, kStress, ReinforcementFyk);
    SetEditValue(Edit6, kSize, ConcreteCover);
    ComboBox1->setCurrentIndex(SelectConcreteClass(ConcreteFck));

    // 2. The scope: the selection as it stands, also past a bar without a section.
    const int32_t selected = CountSelectedBars();
    // 3. Sections all real, bars all of concrete.
    bool allReal = true, allConcrete = true, unselectedConcrete = false;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarInScope(b, selected)) {
            unselectedConcrete = unselectedConcrete || MaterialKindOfBar(b) == 2;
            continue;
        }
        allReal = allReal && !HasPlaceholderSection(b);
        allConcrete = allConcrete && MaterialKindOfBar(b) == 2;
    }
    RadioButton1->setEnabled(allReal);
    if (allReal && allConcrete)
        RadioButton1->setChecked(true);
    // The class every concrete bar in scope names; none where two differ or one names none.
    FCurrentFck = 0.0;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarInScope(b, selected) || MaterialKindOfBar(b) != kConcreteKind)
            continue;
        const double fck = FckOfRecord(BarTable[b]->Section);
        if (fck <= 0.0 || (FCurrentFck > 0.0 && std::fabs(fck - FCurrentFck) > 0.01)) {
            FCurrentFck = 0.0;
            break;
        }
        FCurrentFck = fck;
    }
    // 4. The material values are shared with bars outside the scope.
    FMaterialsShared = selected > 0 && selected < BarCount && unselectedConcrete;
    // Grey, they say why: the values hold for every concrete bar, also those outside the selection.
    const std::string shared =
        FMaterialsShared ? GetLanguageText(0, kMaterialsSharedText, CurrentLanguage) : std::string();
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, Edit5, Edit6})
        SetEnabledWithReason(w, !FMaterialsShared, shared);

    // 5. The ini values, with the library section chosen last time.
    const TIniFile ini = OpenIni();
    const std::string group = ini.ReadString(kSection, "ProfileN1", "");
    const std::string name = ini.ReadString(kSection, "ProfileN2", "");
    const std::string libraryName = ini.ReadString(kSection, "ProfileBibName", "");
    if (!group.empty() && !name.empty() && !libraryName.empty()) {
        try {
            TSektieBibliotheek library(CurrentLanguage);
            library.LoadFromFile(true, libraryName);
            const int g = library.FindGroup(group);
            if (const TSectie* section = g >= 0 ? library.FindSection(g, name) : nullptr;
                section && section->GetMaterial().GetKind() == kConcreteKind) {
                FChosenSection = std::make_unique<TSectie>();
                FChosenSection->Assign(section);
                FChosenSection->SetLibraryName(libraryName);
            }
        } catch (const std::exception&) {
            // a library that no longer reads leaves no chosen section
        }
    }
    ShowChosenSection();
    if (!allReal) {
        CheckButtonOfMode(
            ini.ReadInteger(kSection, "Mode", 0),
            {{2, RadioButton2}, {3, RadioButton3}, {4, RadioButton6}, {5, RadioButton7}, {6, RadioButton8}});
    }
    SetEditValue(Edit1, kSize, ini.ReadFloat(kSection, "Dimension1", 200));
    SetEditValue(Edit2, kSize, ini.ReadFloat(kSection, "Dimension2", 200));
    SetEditValue(Edit3, kSize, ini.ReadFloat(kSection, "Dimension3", 400));
    SetEditValue(Edit7, kSize, ini.ReadFloat(kSection, "Dimension4", 100));
    ReadCommonIni(ini, false);
    ApplyRunTimeTexts();

    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3, RadioButton6, RadioButton7, RadioButton8})
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on)
                ModeClicked(r);
        });
    connect(Label10, &QCheckBox::toggled, this, [this] { UpdateEnabledRows(); });
    connect(Button1, &QPushButton::clicked, this, [this] { ChooseSection(); });
    // The current sections are designed in their own class: the list offers it, not the settings' one.
    if (RadioButton1->isChecked() && !FMaterialsShared && FCurrentFck > 0.0)
        ComboBox1->setCurrentIndex(SelectConcreteClass(FCurrentFck));
    FOpeningClassIndex = ComboBox1->currentIndex();
    ModeClicked(RadioButton1->isChecked()   ? RadioButton1
                : RadioButton3->isChecked() ? RadioButton3
                : RadioButton6->isChecked() ? RadioButton6
                : RadioButton7->isChecked() ? RadioButton7
                : RadioButton8->isChecked() ? RadioButton8
                                            : RadioButton2);
}

Tq7_HalbekBetonAnalyseDlg::~Tq7_HalbekBetonAnalyseDlg() = default;

void Tq7_HalbekBetonAnalyseDlg::ShowChosenSection()
{
    if (FChosenSection)
        Button1->setText(ChosenSectionCaption(*FChosenSection));
}

void Tq7_HalbekBetonAnalyseDlg::ChooseSection()
{
    RadioButton8->setChecked(true);
    std::unique_ptr<TSectie> section = RunSectionChoice(FChosenSection.get(), ChooserSlot());
    if (!section || section->GetMaterial().GetKind() != kConcreteKind)
        return;
    FChosenSection = std::move(section);
    ShowChosenSection();
    // The section's strength class is the class the bars are designed in.
    ShowClassOfChosenSection();
}

void Tq7_HalbekBetonAnalyseDlg::ShowClassOfChosenSection()
{
    // Also while the list is grey (its class shared with bars outside the scope): the bars take the
    // section with its own class, and the list says which.
    if (!FChosenSection)
        return;
    if (const double fck = FckOfSection(*FChosenSection); fck > 0.0)
        ComboBox1->setCurrentIndex(SelectConcreteClass(fck));
}

bool Tq7_HalbekBetonAnalyseDlg::Execute(int32_t StructureKind, QWidget* parent)
{
    Tq7_HalbekBetonAnalyseDlg dlg(parent);
    if (StructureKind == ConcreteSlab) {
        dlg.SetSlabMode(true);
        dlg.SetStructureKind(ConcreteSlab);
    } else if (StructureKind == RepeatingStructure) {
        dlg.SetStructureKind(RepeatingStructure);
    }
    return dlg.exec() == QDialog::Accepted;
}

void Tq7_HalbekBetonAnalyseDlg::ApplySlabCaptions()
{
    QAbstractButton* captioned[5] = {RadioButton1, RadioButton2, RadioButton6, RadioButton4, RadioButton5};
    const char* fallback[5] = {"Huidige plaatdiktes", "Variabele plaatdikte", "Vaste plaatdikte",
                               "Overal dezelfde plaatdikte", "Stroken in elkaars verlengde zelfde dikte"};
    for (int i = 0; i < 5; ++i)
        captioned[i]->setText(Q(MainTextOr(kSlabTexts[i], fallback[i])));
}

void Tq7_HalbekBetonAnalyseDlg::SetSlabMode(bool Slab)
{
    FSlabMode = Slab;
    if (!Slab)
        return;
    if (RadioButton3->isChecked() || RadioButton7->isChecked())
        RadioButton2->setChecked(true);
    ApplySlabCaptions();
    if (RadioButton8->isChecked())
        RadioButton2->setChecked(true);
    ShowEnabled(RadioButton3, false);
    ShowEnabled(RadioButton7, false);
    ShowEnabled(RadioButton8, false);
    ShowEnabled(Button1, false);
    ModeClicked(RadioButton6->isChecked() ? RadioButton6 : RadioButton2);
}

void Tq7_HalbekBetonAnalyseDlg::ApplyRunTimeTexts()
{
    if (FSlabMode)
        ApplySlabCaptions();
    // The combinations of the deflection check, by the names of the national code in force.
    const bool dutch = NationalCodeMode == 1 || NationalCodeMode == 4;
    const std::string sls = MainTextOr(459, "GGT");
    RadioZC->setText(Q(sls + " " + (dutch ? MainTextOr(445, "zeldzaam") : MainTextOr(169, "karakteristiek"))));
    RadioQP->setText(Q(sls + " " + (dutch ? MainTextOr(446, "quasi-blijvend") : MainTextOr(170, "quasi-blijvend"))));
    LabelVoorOmhullende->setText(Q(MainTextOr(735, "voor omhullende:")));
    if (const auto* coverLabel = findChild<QLabel*>(QStringLiteral("Label12")))
        Edit6->setToolTip(coverLabel->toolTip()); // in the language the label was translated to
}

bool Tq7_HalbekBetonAnalyseDlg::SizingChosen() const
{
    return RadioButton2->isChecked() || RadioButton3->isChecked();
}

void Tq7_HalbekBetonAnalyseDlg::UpdateEnabledRows()
{
    UpdateSizingRows(SizingChosen());
}

void Tq7_HalbekBetonAnalyseDlg::ModeClicked(QRadioButton* Sender)
{
    // A grey list shows the class the run gives: the settings' one, but the library section's own.
    if (FMaterialsShared && Sender != RadioButton8)
        ComboBox1->setCurrentIndex(SelectConcreteClass(ConcreteFck));
    const bool varied = Sender == RadioButton2 || Sender == RadioButton3;
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Label2, Label5, Label13, Label14, Edit7})
        ShowEnabled(w, varied);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, Edit3, Label3, Label4, Label6, Label7})
        ShowEnabled(w, Sender != RadioButton1 && Sender != RadioButton8);
    if (Sender == RadioButton2) {
        Label5->setText("B =");
        Label6->setText("Hmin =");
        Label7->setText("Hmax =");
        Label13->setText(Q(MainTextOr(kStepText, "Stap :")));
        if (FSlabMode) {
            // A slab strip of 1 m width: only the thickness varies.
            SetEditValue(Edit1, kSize, 1000);
            for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Label2, Label5})
                ShowEnabled(w, false);
            Label6->setText("Dmin =");
            Label7->setText("Dmax =");
        }
    } else if (Sender == RadioButton3) {
        Label5->setText("H =");
        Label6->setText("Bmin =");
        Label7->setText("Bmax =");
        Label13->setText(Q(MainTextOr(kStepText, "Stap :")));
    } else if (Sender == RadioButton6) {
        Label6->setText("B =");
        Label7->setText("H =");
        if (FSlabMode) {
            SetEditValue(Edit2, kSize, 1000);
            for (QWidget* w : std::initializer_list<QWidget*>{Edit2, Label6, Label3})
                ShowEnabled(w, false);
            Label7->setText("D =");
        }
    } else if (Sender == RadioButton7) {
        Label6->setText("D =");
        for (QWidget* w : std::initializer_list<QWidget*>{Label7, Label4, Edit3})
            ShowEnabled(w, false);
    } else if (Sender == RadioButton8) {
        ShowClassOfChosenSection();
    }
    UpdateEnabledRows();
}

TConcreteSizingInput Tq7_HalbekBetonAnalyseDlg::SizingInput() const
{
    TConcreteSizingInput in;
    in.Mode = RadioButton1->isChecked()   ? TConcreteSectionMode::Current
              : RadioButton3->isChecked() ? TConcreteSectionMode::VariedWidth
              : RadioButton6->isChecked() ? TConcreteSectionMode::FixedRectangle
              : RadioButton7->isChecked() ? TConcreteSectionMode::Round
              : RadioButton8->isChecked() ? TConcreteSectionMode::Library
                                          : TConcreteSectionMode::VariedHeight;
    in.Fixed = EditValue(Edit1, kSize);
    in.Minimum = EditValue(Edit2, kSize);
    in.Maximum = EditValue(Edit3, kSize);
    in.Step = EditValue(Edit7, kSize);
    in.AllSame = RadioButton4->isChecked();
    return in;
}

double Tq7_HalbekBetonAnalyseDlg::SelectedFck() const
{
    return ConcreteClassFck(ComboBox1->currentIndex());
}

double Tq7_HalbekBetonAnalyseDlg::DesignFck() const
{
    // A section of the library is designed in its own class, whatever the list shows.
    if (RadioButton8->isChecked() && FChosenSection)
        if (const double fck = FckOfSection(*FChosenSection); fck > 0.0)
            return fck;
    return SelectedFck();
}

void Tq7_HalbekBetonAnalyseDlg::WriteOwnIni(TIniFile& Ini) const
{
    const int mode = static_cast<int>(SizingInput().Mode);
    Ini.WriteInteger(kSection, "Mode", mode);
    if (FChosenSection) {
        Ini.WriteString(kSection, "ProfileN1", FChosenSection->GetGroupName());
        Ini.WriteString(kSection, "ProfileN2", FChosenSection->GetName());
        Ini.WriteString(kSection, "ProfileBibName", FChosenSection->GetLibraryName());
    }
    Ini.WriteFloat(kSection, "Dimension1", EditValue(Edit1, kSize));
    Ini.WriteFloat(kSection, "Dimension2", EditValue(Edit2, kSize));
    Ini.WriteFloat(kSection, "Dimension3", EditValue(Edit3, kSize));
    Ini.WriteFloat(kSection, "Dimension4", EditValue(Edit7, kSize));
    Ini.WriteFloat(kSection, "fck", SelectedFck());
    Ini.WriteFloat(kSection, "fyk", EditValue(Edit5, kStress));
    Ini.WriteFloat(kSection, "Dekking", EditValue(Edit6, kSize));
}

bool Tq7_HalbekBetonAnalyseDlg::CheckBeforeRun()
{
    if (RadioButton8->isChecked() && !FChosenSection) {
        accept(); // no section chosen: nothing to design with, the dialog just closes
        return false;
    }
    // The grid rules divide by the step: a step that is not positive is refused like a bad number.
    if (SizingChosen() && !(EditValue(Edit7, kSize) > 0.0)) {
        const std::string field = FieldLabelText(*Edit7).toStdString();
        const std::string text = MainTextOr(kInvalidValueText, "Dit veld bevat geen geldige waarde.");
        ShowMessageBox(field.empty() ? text : field + ": " + text, "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK},
                       kInvalidValueText);
        Edit7->setFocus();
        return false;
    }
    return true;
}

void Tq7_HalbekBetonAnalyseDlg::DeflectionStep()
{
    CountSelectedBars();
    const TConcreteSizingInput in = SizingInput();
    TDeflectionResizeRequest request;
    request.Mode = in.Mode == TConcreteSectionMode::VariedHeight ? 2 : 1;
    request.OnlySelected = CountSelectedBars() > 0;
    request.Step = in.Step;
    request.Minimum = std::min(in.Minimum, in.Maximum);
    request.Maximum = std::max(in.Minimum, in.Maximum);
    request.LimitN = DeflectionLimitN();
    RepeatDeflectionResize(request);
}

bool Tq7_HalbekBetonAnalyseDlg::RunSteps()
{
    const TDesignWorkflowServices& s = DesignWorkflowServices();
    const TConcreteSizingInput in = SizingInput();
    SetPhase(581, 0);
    s.MakeCombinations(Progress()->Dialog());
    // A run that gives sections is one undo step from the sections the engineer had.
    if (in.Mode != TConcreteSectionMode::Current)
        TakeSizingUndoSnapshot();
    // "Current sections" with the class list as it opened (or grey, shared with bars outside the scope):
    // the engineer chose no class, and every bar keeps its own material, its modulus with it.
    const bool keepOwnClass = in.Mode == TConcreteSectionMode::Current &&
                              (FMaterialsShared || ComboBox1->currentIndex() == FOpeningClassIndex);
    if (keepOwnClass) {
        if (!FMaterialsShared)
            ApplyConcreteDesignValues(DesignFck(), EditValue(Edit5, kStress), EditValue(Edit6, kSize));
    } else if (FMaterialsShared) {
        SetConcreteDesignParameters(ConcreteFck, ReinforcementFyk, ConcreteCover, true);
    } else {
        SetConcreteDesignParameters(DesignFck(), EditValue(Edit5, kStress), EditValue(Edit6, kSize));
    }
    // The bars are designed in the strength class in force and take its material: the one the material
    // library lists under the class's name, whole, so that the project opens again without a question
    // about it; where the library does not list the class, a material of that name with the values of the
    // code in force (which the library then takes in on opening).
    // Only the trial sections ask for a library file where there is none, as they always did.
    const bool trial =
        in.Mode != TConcreteSectionMode::Current && !(in.Mode == TConcreteSectionMode::Library && FChosenSection);
    TFixedMaterialRecord first{};
    if (trial)
        FirstLibraryMaterialOfKind(static_cast<int16_t>(kConcreteKind), first);
    TFixedMaterialRecord listed{};
    std::error_code noFile;
    const bool isListed =
        std::filesystem::is_regular_file(MaterialLibraryFileName, noFile) &&
        LibraryMaterialNamed(static_cast<int16_t>(kConcreteKind), ConcreteClassMaterialName(ConcreteFck), listed);
    if (!keepOwnClass)
        GiveConcreteMaterialToBarsInScope(isListed ? &listed : nullptr);
    if (in.Mode == TConcreteSectionMode::Library && FChosenSection) {
        SetPhase(582, 5);
        const TFixedSectionRecord section = FChosenSection->ToFixedRecord();
        TFixedMaterialRecord own;
        std::copy_n(section.Bytes.begin() + TFixedSectionRecord::kMaterial, TFixedMaterialRecord::kSize,
                    own.Bytes.begin());
        // The section keeps its own grade: where the class in force is another (shared with bars outside
        // the scope), the bars take the section's material as the library gives it.
        const double fck = FckOfSection(*FChosenSection);
        if (fck > 0.0 && std::fabs(fck - ConcreteFck) > 0.5)
            ApplyConcreteLibrarySection(section, own);
        else
            ApplyConcreteLibrarySection(section, isListed ? listed : ConcreteMaterialOfCode(own));
    } else if (in.Mode != TConcreteSectionMode::Current) {
        SetPhase(582, 5);
        ApplyTrialSection(in, isListed ? listed : ConcreteMaterialOfCode(first));
    }
    SetPhase(583, 10);
    Analyse();
    if (!ResultsAvailable)
        return false;
    SetPhase(584, 15);
    RunBucklingLengths();
    SetPhase(585, 45);
    s.RebuildMemberGroups();
    SetPhase(586, 50);
    Analyse();
    if (ResultsAvailable && SizingChosen()) {
        SetPhase(587, 60);
        TakeSizingUndoSnapshot();
        for (int round = 1; round <= kMaxSizingRounds; ++round) {
            SetPhase(36, 60);
            if (!ResizeSections(in))
                break;
            SetPhase(588, 70);
            RunBucklingLengths();
            SetPhase(589, 85);
            Analyse();
        }
    }
    ApplyDeflectionSettings();
    if (SizingChosen() && DeflectionLimitApplies()) {
        SetPhase(687, 88);
        DeflectionStep();
    }
    SetPhase(591, 90);
    if (ResultsAvailable)
        s.CalculateReinforcement(RunProgress());
    SetPhase(592, 95);
    if (ResultsAvailable)
        s.FillReinforcementRecords();
    SetPhase(-1, 100);
    // Mixed structures: the steel and timber bars are checked too.
    bool mixed = false;
    for (int32_t b = 1; b <= BarCount && !mixed; ++b)
        mixed = MaterialKindOfBar(b) == 1 || MaterialKindOfBar(b) == 3;
    if (mixed)
        s.CalculateSteelAndTimber(RunProgress());
    s.AddDeflectionSummaryLines();
    return true;
}

std::string Tq7_HalbekBetonAnalyseDlg::MailKey(int Key, bool CtrlAlt, bool Keypad)
{
    if (Key == Qt::Key_Control || Key == Qt::Key_Alt)
        return {};
    if (!CtrlAlt || !Keypad || Key < Qt::Key_0 || Key > Qt::Key_9) {
        FKeyBuffer.clear();
        return {};
    }
    FKeyBuffer += static_cast<char>('0' + (Key - Qt::Key_0));
    if (FKeyBuffer != kMailSequence)
        return {};
    FKeyBuffer.clear();
    auto line = [](const char* label, int value) { return std::string(label) + std::to_string(value) + "%0D%0A"; };
    const std::string body = "Dialoog%20Berekening%20Betonstructuur%20:%20%0D%0A%0D%0A" +
                             line("ClientWidth%20=%20", width()) + line("ClientHeight%20=%20", height()) +
                             line("Button4Left%20=%20", Button4->x()) + line("Button4Top%20=%20", Button4->y()) +
                             line("Button4Height%20=%20", Button4->height()) +
                             line("Button4Width%20=%20", Button4->width());
    const std::string url = std::string("mailto:") + SupportMailAddress + "?subject=Halbek&body=" + body;
    Desktop().Open(url);
    return url;
}

void Tq7_HalbekBetonAnalyseDlg::keyPressEvent(QKeyEvent* Event)
{
    const Qt::KeyboardModifiers m = Event->modifiers();
    MailKey(Event->key(), (m & Qt::ControlModifier) && (m & Qt::AltModifier), (m & Qt::KeypadModifier) != 0);
    TDesignWorkflowDialog::keyPressEvent(Event);
}

} // namespace veltrik
