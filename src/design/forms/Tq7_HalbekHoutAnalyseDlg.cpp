#include "design/forms/Tq7_HalbekHoutAnalyseDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "analysis/ResultsState.h"
#include "base/forms/NamedLabel.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/NumberText.h"
#include "base/UnitTable.h"
#include "codes/SectionOptimiser.h"
#include "design/ConcreteSectionSizing.h"
#include "design/DesignScope.h"
#include "design/SteelDesignSections.h"
#include "design/TOptimalisatieControle.h"
#include "design/WorkflowProgress.h"
#include "design/forms/DesignFormItems.h"
#include "files/LibraryCommands.h"
#include "library/LibraryFiles.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "model/TimberClasses.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/TIniFile.h"
#include "project/TGeometry.h"
#include "seclib/ProfbankClient.h"

namespace veltrik {

namespace {

std::string RecordMaterialName(const TFixedMaterialRecord& Material)
{
    return byteimage::GetShortString(Material.Bytes, TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength);
}

// kN/m³, as the record holds it.
double RecordUnitWeight(const TFixedMaterialRecord& Material)
{
    return Real48ToDouble(byteimage::GetReal48(Material.Bytes, TFixedMaterialRecord::kValues + 12));
}

constexpr int kSize = 10030; // mm
constexpr const char* kSection = "Analysis Timber";
constexpr int kStepText = 574;
constexpr int kInvalidValueText = 129;
constexpr int kTimberKind = 3;

QString Q(const std::string& s)
{
    return QString::fromStdString(s);
}

TTimberDesignServices DefaultTimberServices()
{
    TTimberDesignServices s;
    s.NewOptimisationHistory = []() -> std::function<bool()> {
        // One history per run: it stops the rounds on a repeated assignment and puts the best round back.
        auto history = std::make_shared<TOptimalisatieControle>();
        return [history] { return history->CheckRound(BarCount); };
    };
    s.Optimise = [](const TTimberDesignServices::TOptimiseCall& Call) {
        TOptimisationSettings settings{};
        if (Call.Rectangle) {
            TOptimisationSetting& rectangle = settings[static_cast<size_t>(SectionKindOf(1) - 1)];
            rectangle.Minimum = Call.Minimum;
            rectangle.Maximum = Call.Maximum;
            rectangle.Step = Call.Step;
            rectangle.DimensionChoice = static_cast<uint8_t>(Call.VariedDimension);
        }
        // Bars in line share a section through their design category, which holds the member number
        // during the rounds; bars that had one section keep one section.
        return OptimiseStructure(ocBoth, Call.SelectedOnly ? osSelected : osAll, settings, true, Call.BarsInLine,
                                 Call.EqualSections, Call.Target);
    };
    s.ChooseSection = [](std::unique_ptr<TSectie>& Section) {
        // Modal over the window the user works in (the timber design dialog).
        QWidget* window =
            QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
        return ChooseLibrarySection(window ? window->winId() : 0, CurrentLanguage, SectionChoiceFolder(), kTimberKind,
                                    Section);
    };
    return s;
}

TTimberDesignServices& TimberSlot()
{
    static TTimberDesignServices slot = DefaultTimberServices();
    return slot;
}

std::string DecimalText(double Value)
{
    return QString::number(Value, 'g', 15).toStdString();
}

} // namespace

TTimberDesignServices SetTimberDesignServices(TTimberDesignServices Services)
{
    const TTimberDesignServices defaults = DefaultTimberServices();
    if (!Services.NewOptimisationHistory)
        Services.NewOptimisationHistory = defaults.NewOptimisationHistory;
    if (!Services.Optimise)
        Services.Optimise = defaults.Optimise;
    if (!Services.ChooseSection)
        Services.ChooseSection = defaults.ChooseSection;
    return std::exchange(TimberSlot(), std::move(Services));
}

const TTimberDesignServices& TimberDesignServices()
{
    return TimberSlot();
}

Tq7_HalbekHoutAnalyseDlg::Tq7_HalbekHoutAnalyseDlg(QWidget* parent)
    : TDesignWorkflowDialog("q7_HalbekHoutAnalyseDlg", kSection, parent)
{
    setWindowTitle("Berekening Houtstructuur");
    PageIndex1 = new QTabWidget(Panel1);
    PageIndex1->setObjectName("PageIndex1");
    auto* bib = new QWidget;
    bib->setObjectName("Bib");
    auto* typevorm = new QWidget;
    typevorm->setObjectName("Typevorm");
    PageIndex1->addTab(bib, "Profielen uit de bibliotheek");
    PageIndex1->addTab(typevorm, "Rechthoekige secties");
    Panel1Layout()->addWidget(PageIndex1);

    RadioButton1 = NamedRadio("RadioButton1", "Huidige profielen", bib);
    RadioButton2 = NamedRadio("RadioButton2", "Voor alle staven profiel :", bib);
    Button1 = new QPushButton("Kies profiel", bib);
    Button1->setObjectName("Button1");
    RadioButton3 = NamedRadio("RadioButton3", "Alle staven van dezelfde profielklasse:", bib);
    ComboBox1 = new QComboBox(bib);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setMinimumContentsLength(18);
    auto* bibLayout = new QGridLayout(bib);
    bibLayout->addWidget(RadioButton1, 0, 0);
    bibLayout->addWidget(RadioButton2, 1, 0);
    bibLayout->addWidget(Button1, 1, 1);
    bibLayout->addWidget(RadioButton3, 2, 0);
    bibLayout->addWidget(ComboBox1, 2, 1);
    bibLayout->setRowStretch(3, 1);

    RadioButton7 = NamedRadio("RadioButton7", "Vaste breedte - Variabele hoogte ", typevorm);
    RadioButton8 = NamedRadio("RadioButton8", "Vaste hoogte - Variabele breedte", typevorm);
    RadioButton9 = NamedRadio("RadioButton9", "Vaste hoogte - Vaste breedte", typevorm);
    RadioButton7->setChecked(true);
    const std::string unit = UnitTable[static_cast<size_t>(kSize - kFirstQuantityCode)].Label;
    const QString size = Q(unit.empty() ? "mm" : unit);
    Edit1 = NamedEdit("Edit1", typevorm);
    Edit2 = NamedEdit("Edit2", typevorm);
    Edit3 = NamedEdit("Edit3", typevorm);
    Edit7 = NamedEdit("Edit7", typevorm);
    Label5 = NamedLabel("Label5", "B =", typevorm);
    Label6 = NamedLabel("Label6", "Hmin =", typevorm);
    Label7 = NamedLabel("Label7", "Hmax =", typevorm);
    Label13 = NamedLabel("Label13", Q(MainTextOr(kStepText, "Stap :")), typevorm);
    Label2 = NamedLabel("Label2", size, typevorm);
    Label3 = NamedLabel("Label3", size, typevorm);
    Label4 = NamedLabel("Label4", size, typevorm);
    Label14 = NamedLabel("Label14", size, typevorm);
    auto* typeLayout = new QHBoxLayout(typevorm);
    auto* modes = new QVBoxLayout;
    for (QRadioButton* r : {RadioButton7, RadioButton8, RadioButton9})
        modes->addWidget(r);
    modes->addStretch(1);
    auto* sizes = new QGridLayout;
    const QWidget* rows[4][3] = {
        {Label5, Edit1, Label2}, {Label6, Edit2, Label3}, {Label7, Edit3, Label4}, {Label13, Edit7, Label14}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            sizes->addWidget(const_cast<QWidget*>(rows[r][c]), r, c);
    typeLayout->addLayout(modes, 1);
    typeLayout->addLayout(sizes);

    QWidget* m = Materials;
    auto* materials = new QGridLayout;
    ComboBoxStaalkwal = new QComboBox(m);
    ComboBoxStaalkwal->setObjectName("ComboBoxStaalkwal");
    for (int i = 0; i < TimberClassCount; ++i)
        ComboBoxStaalkwal->addItem(TimberClassName(i));
    ID_8 = NamedEdit("ID_8", m);
    materials->addWidget(NamedLabel("Label1", "Karakteristieke sterkte  :", m), 0, 0);
    materials->addWidget(ComboBoxStaalkwal, 0, 1);
    auto* kmodLabel = NamedLabel("ID_12", "Faktor voor de vochtigheidsgraad en langdurigheid van de lasten :", m);
    kmodLabel->setWordWrap(true);
    materials->addWidget(kmodLabel, 1, 0);
    materials->addWidget(ID_8, 1, 1);
    materials->setColumnStretch(0, 1);
    MaterialsLayout()->addLayout(materials);

    // 1. The timber classes of the libraries where sections are chosen (the current library among them).
    FClasses = CollectTimberClasses(SectionChoiceFolder(), CurrentLanguage);
    for (const TimberClassEntry& c : FClasses)
        ComboBox1->addItem(Q(c.GroupName + c.Suffix));
    ComboBox1->setCurrentIndex(-1);
    // 2. The strength class of the values in force: none is chosen when no built-in class matches.
    THoutKarakteristieken values;
    const uint8_t found = FindTimberClass(values);
    ComboBoxStaalkwal->setCurrentIndex(values.Name.empty() ? -1 : found);
    ID_8->setText(Q(DecimalText(TimberKmod())));
    SetEditValue(Edit1, kSize, 200);
    SetEditValue(Edit2, kSize, 200);
    SetEditValue(Edit3, kSize, 400);
    SetEditValue(Edit7, kSize, 100);

    // 3. The scope: the selection as it stands, also past a bar without a section.
    const int32_t selected = CountSelectedBars();
    bool allReal = true, allTimber = true, unselectedTimber = false;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarInScope(b, selected)) {
            unselectedTimber = unselectedTimber || MaterialKindOfBar(b) == kTimberKind;
            continue;
        }
        allReal = allReal && !HasPlaceholderSection(b);
        allTimber = allTimber && MaterialKindOfBar(b) == kTimberKind;
    }
    RadioButton1->setEnabled(allReal);
    RadioButton2->setChecked(true);
    if (allReal && allTimber)
        RadioButton1->setChecked(true);
    if (selected > 0 && selected < BarCount && unselectedTimber) {
        ComboBoxStaalkwal->setEnabled(false);
        ID_8->setEnabled(false);
    }

    // 4. The section chosen last time.
    const TIniFile ini = OpenIni();
    const std::string group = ini.ReadString(kSection, "ProfileN1", "");
    const std::string name = ini.ReadString(kSection, "ProfileN2", "");
    const std::string libraryName = ini.ReadString(kSection, "ProfileBibName", "");
    if (!group.empty() && !name.empty() && !libraryName.empty()) {
        TSektieBibliotheek library(CurrentLanguage);
        try {
            library.LoadFromFile(true, libraryName);
            const int g = library.FindGroup(group);
            if (const TSectie* section = g >= 0 ? library.FindSection(g, name) : nullptr) {
                FChosenSection = std::make_unique<TSectie>();
                FChosenSection->Assign(section);
                FChosenSection->SetLibraryName(libraryName);
                ShowChosenSection();
            }
        } catch (const std::exception&) {
            // a library that no longer reads leaves no chosen section
        }
    }

    // 5. The ini values.
    if (!(allReal && allTimber)) {
        CheckButtonOfMode(
            ini.ReadInteger(kSection, "Mode", 0),
            {{2, RadioButton2}, {3, RadioButton3}, {7, RadioButton7}, {8, RadioButton8}, {9, RadioButton9}});
        const int mode = ini.ReadInteger(kSection, "Mode", 0);
        PageIndex1->setCurrentIndex(mode >= 7 && mode <= 9 ? 1 : 0);
    }
    const QString className = Q(ini.ReadString(kSection, "ClassName", ""));
    ComboBox1->setCurrentIndex(className.isEmpty() ? -1 : ComboBox1->findText(className, Qt::MatchExactly));
    SetEditValue(Edit1, kSize, ini.ReadFloat(kSection, "Dimension1", 200));
    SetEditValue(Edit2, kSize, ini.ReadFloat(kSection, "Dimension2", 200));
    SetEditValue(Edit3, kSize, ini.ReadFloat(kSection, "Dimension3", 400));
    SetEditValue(Edit7, kSize, ini.ReadFloat(kSection, "Dimension4", 100));
    ReadCommonIni(ini, true);
    ApplyRunTimeTexts();

    for (QRadioButton* r : {RadioButton7, RadioButton8, RadioButton9})
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on)
                RectangleClicked(r);
        });
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3})
        connect(r, &QRadioButton::toggled, this, [this] { UpdateEnabledRows(); });
    connect(PageIndex1, &QTabWidget::currentChanged, this, [this] { UpdateEnabledRows(); });
    connect(Label10, &QCheckBox::toggled, this, [this] { UpdateEnabledRows(); });
    connect(Button1, &QPushButton::clicked, this, [this] { ChooseSection(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] {
        RadioButton3->setChecked(true);
        UpdateEnabledRows();
    });
    RectangleClicked(RadioButton8->isChecked()   ? RadioButton8
                     : RadioButton9->isChecked() ? RadioButton9
                                                 : RadioButton7);
}

Tq7_HalbekHoutAnalyseDlg::~Tq7_HalbekHoutAnalyseDlg()
{
    // The library of this dialog's run is none of the optimisations that follow.
    SectionLibraryPath.clear();
}

bool Tq7_HalbekHoutAnalyseDlg::Execute(int32_t StructureKind, QWidget* parent)
{
    Tq7_HalbekHoutAnalyseDlg dlg(parent);
    if (StructureKind == RepeatingStructure)
        dlg.SetStructureKind(RepeatingStructure);
    return dlg.exec() == QDialog::Accepted;
}

bool Tq7_HalbekHoutAnalyseDlg::OnLibraryPage() const
{
    return PageIndex1->currentIndex() == 0;
}

void Tq7_HalbekHoutAnalyseDlg::ApplyRunTimeTexts()
{
    // The combinations of the deflection check, by the names of the national code in force.
    const bool dutch = NationalCodeMode == 1 || NationalCodeMode == 4;
    const std::string sls = MainTextOr(459, "GGT");
    RadioZC->setText(Q(sls + " " + (dutch ? MainTextOr(445, "zeldzaam") : MainTextOr(169, "karakteristiek"))));
    RadioQP->setText(Q(sls + " " + (dutch ? MainTextOr(446, "quasi-blijvend") : MainTextOr(170, "quasi-blijvend"))));
    LabelVoorOmhullende->setText(Q(MainTextOr(735, "voor omhullende:")));
}

bool Tq7_HalbekHoutAnalyseDlg::SizingChosen() const
{
    if (OnLibraryPage())
        return RadioButton3->isChecked();
    return RadioButton7->isChecked() || RadioButton8->isChecked();
}

void Tq7_HalbekHoutAnalyseDlg::UpdateEnabledRows()
{
    UpdateSizingRows(SizingChosen());
}

void Tq7_HalbekHoutAnalyseDlg::RectangleClicked(QRadioButton* Sender)
{
    const bool varied = Sender == RadioButton7 || Sender == RadioButton8;
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Label2, Label5, Label13, Label14, Edit7})
        ShowEnabled(w, varied);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, Edit3, Label3, Label4, Label6, Label7})
        ShowEnabled(w, true);
    if (Sender == RadioButton7) {
        Label5->setText("B =");
        Label6->setText("Hmin =");
        Label7->setText("Hmax =");
    } else if (Sender == RadioButton8) {
        Label5->setText("H =");
        Label6->setText("Bmin =");
        Label7->setText("Bmax =");
    } else {
        Label6->setText("B =");
        Label7->setText("H =");
    }
    Label13->setText(Q(MainTextOr(kStepText, "Stap :")));
    UpdateEnabledRows();
}

void Tq7_HalbekHoutAnalyseDlg::ShowChosenSection()
{
    if (FChosenSection)
        Button1->setText(ChosenSectionCaption(*FChosenSection));
}

void Tq7_HalbekHoutAnalyseDlg::ChooseSection()
{
    RadioButton2->setChecked(true);
    std::unique_ptr<TSectie> section = RunSectionChoice(FChosenSection.get(), TimberDesignServices().ChooseSection);
    if (!section)
        return;
    FChosenSection = std::move(section);
    ShowChosenSection();
}

double Tq7_HalbekHoutAnalyseDlg::Kmod() const
{
    return TextToReal(ID_8->text().toStdString());
}

void Tq7_HalbekHoutAnalyseDlg::WriteOwnIni(TIniFile& Ini) const
{
    int mode = 1;
    if (OnLibraryPage())
        mode = RadioButton2->isChecked() ? 2 : RadioButton3->isChecked() ? 3 : 1;
    else
        mode = RadioButton8->isChecked() ? 8 : RadioButton9->isChecked() ? 9 : 7;
    Ini.WriteInteger(kSection, "Mode", mode);
    if (FChosenSection) {
        Ini.WriteString(kSection, "ProfileN1", FChosenSection->GetGroupName());
        Ini.WriteString(kSection, "ProfileN2", FChosenSection->GetName());
        Ini.WriteString(kSection, "ProfileBibName", FChosenSection->GetLibraryName());
    }
    if (ComboBox1->currentIndex() >= 0)
        Ini.WriteString(kSection, "ClassName", ComboBox1->currentText().toStdString());
    Ini.WriteFloat(kSection, "Dimension1", EditValue(Edit1, kSize));
    Ini.WriteFloat(kSection, "Dimension2", EditValue(Edit2, kSize));
    Ini.WriteFloat(kSection, "Dimension3", EditValue(Edit3, kSize));
    Ini.WriteFloat(kSection, "Dimension4", EditValue(Edit7, kSize));
    Ini.WriteInteger(kSection, "TimberIndex", ComboBoxStaalkwal->currentIndex());
}

bool Tq7_HalbekHoutAnalyseDlg::CheckBeforeRun()
{
    if (OnLibraryPage() && ((RadioButton3->isChecked() && ComboBox1->currentIndex() < 0) ||
                            (RadioButton2->isChecked() && !FChosenSection))) {
        accept(); // nothing to design with: the dialog just closes
        return false;
    }
    if (!OnLibraryPage() && SizingChosen() && !(EditValue(Edit7, kSize) > 0.0)) {
        const std::string field = FieldLabelText(*Edit7).toStdString();
        const std::string text = MainTextOr(kInvalidValueText, "Dit veld bevat geen geldige waarde.");
        ShowMessageBox(field.empty() ? text : field + ": " + text, "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK},
                       kInvalidValueText);
        Edit7->setFocus();
        return false;
    }
    return true;
}

void Tq7_HalbekHoutAnalyseDlg::ApplyTrialSection()
{
    if (!OnLibraryPage()) {
        double B = EditValue(Edit1, kSize), H = 0.0;
        const double minimum = EditValue(Edit2, kSize), maximum = EditValue(Edit3, kSize);
        const double step = EditValue(Edit7, kSize);
        // The trial size of the timber rectangles keeps the range as typed.
        if (RadioButton7->isChecked()) {
            H = TrialSize(minimum, maximum, step, false);
        } else if (RadioButton8->isChecked()) {
            H = B;
            B = TrialSize(minimum, maximum, step, false);
        } else {
            B = minimum;
            H = maximum;
        }
        TFixedMaterialRecord material;
        FirstLibraryMaterialOfKind(kTimberKind, material);
        // The rectangles take the name of the strength class in force (see ApplyTimberRectangle), and with
        // it the material the library lists under that name rather than the values of another.
        THoutKarakteristieken inForce;
        FindTimberClass(inForce);
        const std::string name = inForce.Name.empty() ? RecordMaterialName(material) : inForce.Name;
        LibraryMaterialNamed(kTimberKind, name, material);
        ApplyTimberRectangle(B, H, material, UnitWeightFor(name, material));
        return;
    }
    // A section class starts from its middle section, held apart from the one the engineer chose for "all
    // bars": that choice is what the dialog offers next time, never the class's start section.
    std::unique_ptr<TSectie> classStart;
    const int classIndex = ComboBox1->currentIndex();
    if (RadioButton3->isChecked() && classIndex >= 0) {
        const TimberClassEntry& entry = FClasses[static_cast<size_t>(classIndex)];
        TSektieBibliotheek library(CurrentLanguage);
        library.LoadFromFile(true, entry.LibraryPath);
        const int g = library.FindGroup(entry.GroupName);
        const int count = g >= 0 ? library.GetSectionCount(g) : 0;
        if (const TSectie* middle = count > 0 ? library.GetSection(g, count / 2 + 1) : nullptr) {
            classStart = std::make_unique<TSectie>();
            classStart->Assign(middle);
            classStart->SetLibraryName(entry.LibraryPath);
        }
    }
    const TSectie* applied = classStart ? classStart.get() : FChosenSection.get();
    if (!applied)
        return;
    // The optimiser walks the library of the applied section; the current library stays the engineer's.
    SectionLibraryPath = ChosenSectionLibrary(*applied);
    const TFixedSectionRecord section = applied->ToFixedRecord();
    TFixedMaterialRecord own;
    std::copy_n(section.Bytes.begin() + TFixedSectionRecord::kMaterial, TFixedMaterialRecord::kSize, own.Bytes.begin());
    // The section's material as the material library lists it under its name, where it does.
    const bool listed = LibraryMaterialNamed(kTimberKind, RecordMaterialName(own), own);
    ApplyLibrarySection(*applied, UnitWeightFor(RecordMaterialName(own), own), listed ? &own : nullptr);
}

double Tq7_HalbekHoutAnalyseDlg::UnitWeightFor(const std::string& Name, const TFixedMaterialRecord& Own) const
{
    // The material goes to the bars under its name: the value the library gives that name, so that an
    // untouched project opens without a question about its materials. A name the library does not list
    // takes the strength class's value, and without a class chosen the material keeps its own.
    TFixedMaterialRecord listed = Own;
    if (LibraryMaterialNamed(kTimberKind, Name, listed))
        return RecordUnitWeight(listed);
    return std::isnan(FClassUnitWeight) ? RecordUnitWeight(Own) : FClassUnitWeight;
}

void Tq7_HalbekHoutAnalyseDlg::DeflectionStep()
{
    TDeflectionResizeRequest request;
    request.OnlySelected = CountSelectedBars() > 0;
    request.LimitN = DeflectionLimitN();
    if (OnLibraryPage()) {
        request.Mode = 0;
        const int classIndex = ComboBox1->currentIndex();
        if (classIndex >= 0)
            request.LibraryPath = FClasses[static_cast<size_t>(classIndex)].LibraryPath;
    } else {
        request.Mode = RadioButton7->isChecked() ? 2 : 1;
        const double minimum = EditValue(Edit2, kSize), maximum = EditValue(Edit3, kSize);
        request.Minimum = std::min(minimum, maximum);
        request.Maximum = std::max(minimum, maximum);
        request.Step = EditValue(Edit7, kSize);
    }
    RepeatDeflectionResize(request);
}

bool Tq7_HalbekHoutAnalyseDlg::RunSteps()
{
    const TDesignWorkflowServices& s = DesignWorkflowServices();
    SetPhase(581, 0);
    s.MakeCombinations(Progress()->Dialog());
    // A run that gives sections is one undo step from the sections the engineer had.
    if (!OnLibraryPage() || !RadioButton1->isChecked())
        TakeSizingUndoSnapshot();
    // No strength class chosen (custom values in force): the values and the bars' materials stay. A class
    // chosen goes to the timber bars whole, as the material library lists it under its name where it does
    // (so that the project opens again without a question about it); only the trial sections ask for a
    // library file where there is none.
    const int strengthClass = ComboBoxStaalkwal->currentIndex();
    TFixedMaterialRecord listed{};
    std::error_code noFile;
    const bool isListed = strengthClass >= 0 && std::filesystem::is_regular_file(MaterialLibraryFileName, noFile) &&
                          LibraryMaterialNamed(kTimberKind, TimberClassName(strengthClass), listed);
    SetTimberDesignParameters(strengthClass, Kmod(), isListed ? &listed : nullptr);
    FClassUnitWeight = strengthClass >= 0 ? TimberClassUnitWeight(strengthClass) : std::nan("");
    if (!OnLibraryPage() || !RadioButton1->isChecked()) {
        SetPhase(582, 5);
        ApplyTrialSection();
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
    SetPhase(296, 55);
    if (ResultsAvailable)
        s.CalculateSteelAndTimber(RunProgress());

    const std::function<bool()> history = TimberDesignServices().NewOptimisationHistory();
    if (ResultsAvailable && MemberChecksDone && SizingChosen() && !history()) {
        SetPhase(587, 60);
        TTimberDesignServices::TOptimiseCall call;
        call.SelectedOnly = CountSelectedBars() > 0;
        call.EqualSections = RadioButton4->isChecked();
        call.BarsInLine = RadioButton5->isChecked();
        call.Target = 100.0 / 100.0;
        if (!OnLibraryPage()) {
            call.Rectangle = true;
            call.Minimum = EditValue(Edit2, kSize);
            call.Maximum = EditValue(Edit3, kSize);
            call.Step = EditValue(Edit7, kSize);
            call.VariedDimension = RadioButton7->isChecked() ? 2 : 1;
        }
        TakeSizingUndoSnapshot();
        // Each bar's design category holds its member number during the rounds; the categories come back
        // whichever way the rounds end.
        struct TCategories {
            std::vector<int32_t> Saved;
            ~TCategories()
            {
                for (int32_t b = 1; b <= BarCount && static_cast<size_t>(b) < Saved.size(); ++b)
                    BarTable[b]->DesignType = Saved[static_cast<size_t>(b)];
            }
        } categories;
        categories.Saved.assign(static_cast<size_t>(BarCount) + 1, 0);
        for (int32_t b = 1; b <= BarCount; ++b) {
            categories.Saved[static_cast<size_t>(b)] = BarTable[b]->DesignType;
            BarTable[b]->DesignType = BarTable[b]->MemberNumber;
        }
        bool changed = false;
        do {
            SetPhase(36, 60);
            changed = OptimiseInProgressDialog([&] { return TimberDesignServices().Optimise(call); });
            SetPhase(588, 70);
            RunBucklingLengths();
            SetPhase(589, 85);
            Analyse();
            Progress()->SetPhase(95, MainTextOr(590, "Na optimalisatie :") + " " +
                                         MainTextOr(296, "Controle van de staven"));
            if (ResultsAvailable)
                s.CalculateSteelAndTimber(RunProgress());
        } while (changed && !history());
        if (changed) {
            MainWindowLink().RebuildUsedMaterialsMenu();
            MainWindowLink().RebuildUsedSectionsMenu();
        }
        if (!OnLibraryPage()) {
            const int32_t selected = CountSelectedBars();
            for (int32_t b = 1; b <= BarCount; ++b) {
                // The rectangles are the timber bars': a steel or concrete bar keeps its name.
                if (!BarInScope(b, selected) || !BarTakesDesignOfKind(b, static_cast<int16_t>(kTimberKind)))
                    continue;
                using R = TFixedSectionRecord;
                TFixedSectionRecord& section = BarTable[b]->Section;
                auto dimension = [&section](int k) {
                    return Real48ToDouble(
                        byteimage::GetReal48(section.Bytes, R::kDimensions + 6 * static_cast<size_t>(k)));
                };
                const std::string name = std::to_string(static_cast<long long>(std::nearbyint(dimension(0)))) + "x" +
                                         std::to_string(static_cast<long long>(std::nearbyint(dimension(1))));
                byteimage::PutShortString(section.Bytes, R::kGroupName, R::kGroupNameLength, "@P@");
                byteimage::PutShortString(section.Bytes, R::kName, R::kNameLength, name);
            }
        }
    }
    ApplyDeflectionSettings();
    if (SizingChosen() && DeflectionLimitApplies()) {
        SetPhase(687, 98);
        DeflectionStep();
        if (ResultsAvailable)
            s.CalculateSteelAndTimber(RunProgress());
    }
    SetPhase(-1, 100);
    bool concrete = false;
    for (int32_t b = 1; b <= BarCount && !concrete; ++b)
        concrete = MaterialKindOfBar(b) == 2;
    if (concrete) {
        s.CalculateReinforcement(RunProgress());
        if (ResultsAvailable)
            s.FillReinforcementRecords();
    }
    s.AddDeflectionSummaryLines();
    return true;
}

} // namespace veltrik
