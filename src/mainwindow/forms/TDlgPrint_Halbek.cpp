#include "mainwindow/forms/TDlgPrint_Halbek.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>

#include "base/forms/DialogItemMaker.h"
#include "base/ContextHelp.h"
#include "base/DialogFolder.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "base/NumberText.h"
#include "base/SaveFailureText.h"
#include "base/ShortString.h"
#include "base/forms/NamedLabel.h"
#include "files/FileCommandSettings.h"
#include "files/StructureCaptions.h"
#include "mainwindow/ReportCommands.h"
#include "mainwindow/forms/TVoortgangpreview.h"
#include "model/ModelBlockSettings.h"
#include "model/ShownResults.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "model/TPlotOptions.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/ScreenFonts.h"
#include "platform/TIniFile32.h"
#include "report/ReportProject.h"
#include "report/forms/TDlgID_6001.h"
#include "report/forms/TKoptekstDlg.h"
#include "base/forms/WindowForms.h"
#include "views/ProgramWindows.h"
#include "base/forms/ControlTag.h"

namespace veltrik {

namespace {

const char* const kRtfFilter = "Rich Text Format (Word >2000)|*.RTF|Rich Text Format|*.RTF";
const char* const kSettingsFilter = "Afdrukinstellingen (*.INI)|*.INI|Alle bestanden (*.*)|*";
const char* const kFolderSection = "Open dialogs";
const char* const kFolderKey = "AllFiles";
const char* const kKinds[5] = {"geen", "datum", "projektnaam", "blz, vanaf", "ander :"};
const char* const kFieldNames[6] = {"KL", "KM", "KR", "VL", "VM", "VR"};
constexpr int kAllCombinationsText = 251; // the one entry of the quantities that take only the first series

// The caption of quantity q's button (button 1000 + q).
const char* QuantityCaption(int q)
{
    static const char* const captions[23] = {"",    "Dx",    "Dy",    "Dz",   "N",    "Vz",      "Vy",   "My",
                                             "Mz",  "Tx",    "+ xz",  "- xz", "+ xy", "- xy",    "weerst.", "knik",
                                             "Ay",  "Az",    "Awz",   "Awy",  "Dxyz", "R min",   "R max"};
    return q >= 1 && q <= 22 ? captions[q] : "";
}
bool AlwaysHidden(int q)
{
    return q == 3 || q == 6 || q == 8 || q == 9 || q == 12 || q == 13 || q == 18 || q == 20;
}

THeaderField& FieldAt(int i)
{
    return i < 3 ? PageHeader.Fields[i] : PageFooter.Fields[i - 3];
}

QListWidgetItem* AddCheckItem(QListWidget* list, const QString& text, bool checked)
{
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

bool Checked(const QListWidget* list, int row)
{
    const QListWidgetItem* item = list->item(row);
    return item && item->checkState() == Qt::Checked;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* text)
{
    auto* c = new QCheckBox(QString::fromUtf8(text), parent);
    c->setObjectName(name);
    return c;
}

QLineEdit* Edit(QWidget* parent, const QString& name, int width)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaximumWidth(width);
    return e;
}

std::string FieldText(const THeaderField& f)
{
    return std::string(reinterpret_cast<const char*>(f.Text + 1), f.Text[0]);
}

void ShowError(const std::exception& e)
{
    ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
}

} // namespace

TDlgPrint_Halbek::TDlgPrint_Halbek(QWidget* parent, const TPrintSeriesList* Series) : QDialog(parent)
{
    setObjectName("DlgPrint_Halbek");
    InstallHelpKey(this, "DlgPrint_Halbek");
    setWindowTitle(QStringLiteral("Afdrukken berekeningsnota"));
    FSavedLoadGroup = CurrentLoadGroup;
    FQuantity = ShownResultKind >= 1 && ShownResultKind <= 22 ? ShownResultKind : 1;
    FSeries = Series ? *Series : BuildPrintSeriesList();
    FLoadGroups = PrintLoadListGroups();

    // The working copies; stored lists of another length start empty.
    const size_t n = FSeries.Names.size();
    FWork.PlotSettings = PrintPlotOptions;
    std::memcpy(FWork.DisplaySwitches.data(), ModelViewState.DisplayOptions, FWork.DisplaySwitches.size());
    FWork.Content = GeneralReportOptions;
    FWork.StructureChoice = ProjectReportOptions;
    FWork.SeriesLists = PlotSelections;
    FWork.ResultLists = PrintSelections;
    if (FWork.SeriesLists[0].size() != n)
        for (auto& l : FWork.SeriesLists)
            l.assign(n, 0);
    if (FWork.ResultLists[0].size() != n)
        for (auto& l : FWork.ResultLists)
            l.assign(n, 0);
    const size_t combinations = CurrentCombinaties ? CurrentCombinaties->StaticCombinations.size() : 0;
    FWork.Content.FurtherLoadEntries.resize(combinations, 0);
    ApplyFirstReportChoices(FWork, ReportProject().Count(), ReportProject().ActiveIndex(), FLoadGroups,
                            combinations > 0);

    Pages = new QTabWidget(this);
    Pages->setObjectName("PageControl1");
    const char* const pageNames[4] = {"Pagina Setup", "Algemeen", "Lasten", "Plot"};
    QWidget* pages[4];
    for (int i = 0; i < 4; ++i) {
        pages[i] = new QWidget(Pages);
        pages[i]->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        Pages->addTab(pages[i], QString::fromUtf8(pageNames[i]));
    }
    BuildSetupPage(pages[0]);
    BuildGeneralPage(pages[1]);
    BuildLoadsPage(pages[2]);
    BuildPlotPage(pages[3]);

    auto* buttons = new QHBoxLayout;
    const auto tool = [&](const char* name, const char* text, auto handler) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        buttons->addWidget(b);
        return b;
    };
    tool("SpeedButton8", "Afdrukvoorbeeld", [this] { Preview(); });
    tool("ID_1", "Afdrukken", [this] { Print(); });
    tool("SpeedButton14", "RTF...", [this] { ExportRtf(); });
    tool("SpeedButton13", "Instellingen bewaren...", [this] { SaveSettingsFile(); });
    tool("SpeedButton9", "Instellingen laden...", [this] { LoadSettingsFile(); });
    buttons->addStretch();
    auto* help = tool("SBHelp", "?", [] { ShowHelpFor("DlgPrint_Halbek", CurrentLanguage); });
    help->setVisible(HasHelpFor("DlgPrint_Halbek", CurrentLanguage));
    auto* ok = tool("ID_999", "OK", [this] {
        ApplyControls();
        ApplyLists();
        done(Accepted);
    });
    ok->setDefault(true);
    tool("ID_102", "Annuleren", [this] { done(Rejected); });

    auto* main = new QVBoxLayout(this);
    main->addWidget(Pages, 1);
    main->addLayout(buttons);

    Pages->setCurrentIndex(0);
    ShowSettings();
    ChooseQuantity(FQuantity);
}

void TDlgPrint_Halbek::BuildSetupPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* margins = new QGroupBox(QStringLiteral("Marges (mm)"), page);
    margins->setObjectName("GroupBox1");
    auto* marginGrid = new QGridLayout(margins);
    const char* const marginLabels[4] = {"Links", "Boven", "Rechts", "Onder"};
    for (int i = 0; i < 4; ++i) {
        FMargins[i] = Edit(margins, QStringLiteral("Edit%1").arg(i + 2), 60);
        marginGrid->addWidget(NamedLabel(("MarginLabel" + std::to_string(i + 1)).c_str(), QString::fromUtf8(marginLabels[i]), margins), 0, 2 * i);
        marginGrid->addWidget(FMargins[i], 0, 2 * i + 1);
    }
    layout->addWidget(margins);

    for (int part = 0; part < 2; ++part) {
        auto* box = new QGroupBox(part == 0 ? QStringLiteral("Koptekst") : QStringLiteral("Voettekst"), page);
        box->setObjectName(part == 0 ? "GroupBox2" : "GroupBox3");
        auto* grid = new QGridLayout(box);
        const char* const places[3] = {"Links", "Midden", "Rechts"};
        for (int k = 0; k < 3; ++k) {
            const int i = 3 * part + k;
            auto* kinds = new QComboBox(box);
            kinds->setObjectName(QStringLiteral("ComboBox%1").arg(kFieldNames[i]));
            for (const char* kind : kKinds)
                kinds->addItem(QString::fromUtf8(kind));
            FFieldKinds[i] = kinds;
            FFieldPages[i] = Edit(box, QStringLiteral("Edit%1b").arg(kFieldNames[i]), 60);
            FFieldTexts[i] = Edit(box, QStringLiteral("Edit%1a").arg(kFieldNames[i]), 400);
            grid->addWidget(NamedLabel(("PlaceLabel" + std::to_string(i + 1)).c_str(), QString::fromUtf8(places[k]), box), k, 0);
            grid->addWidget(kinds, k, 1);
            grid->addWidget(FFieldPages[i], k, 2);
            grid->addWidget(FFieldTexts[i], k, 3);
            connect(kinds, &QComboBox::currentIndexChanged, this, [this, i] { ShowFieldEdits(i); });
        }
        grid->setColumnStretch(3, 1);
        auto* use = Check(box, part == 0 ? "CheckBox20" : "CheckBox21", "Gebruiken");
        FUseAdvanced[part] = use;
        auto* set = new QPushButton(QStringLiteral("Instellen"), box);
        set->setObjectName(part == 0 ? "Button14" : "Button15");
        set->setAutoDefault(false);
        auto* advanced = new QHBoxLayout;
        advanced->addWidget(NamedLabel(part == 0 ? "AdvancedLabel1" : "AdvancedLabel2", QStringLiteral("Uitgebreide tekst:"), box));
        advanced->addWidget(use);
        advanced->addWidget(set);
        advanced->addStretch();
        grid->addLayout(advanced, 3, 0, 1, 4);
        connect(use, &QCheckBox::toggled, this, [this, part](bool on) {
            if (FShowing)
                return;
            (part == 0 ? UseAdvancedHeader : UseAdvancedFooter) = on;
            EnableSimpleFields();
        });
        connect(set, &QPushButton::clicked, this, [this, part] { EditAdvancedLines(part + 1); });
        layout->addWidget(box);
    }

    auto* other = new QFormLayout;
    FFont = new QComboBox(page);
    FFont->setObjectName("FontBox");
    for (const std::string& f : ScreenFonts())
        FFont->addItem(QString::fromStdString(f));
    FFontSize = Edit(page, "EditBoxFont", 60);
    auto* font = new QHBoxLayout;
    font->addWidget(FFont, 1);
    font->addWidget(FFontSize);
    other->addRow(NamedLabel("FontLabel", QStringLiteral("Lettertype"), page), font);
    FRtfWidth = Edit(page, "RtfBreedteEdit", 80);
    FRtfHeight = Edit(page, "RtfHoogteEdit", 80);
    auto* rtf = new QHBoxLayout;
    rtf->addWidget(FRtfWidth);
    rtf->addWidget(new QLabel(QStringLiteral("x"), page));
    rtf->addWidget(FRtfHeight);
    rtf->addWidget(new QLabel(QStringLiteral("cm"), page));
    rtf->addStretch();
    other->addRow(NamedLabel("RtfPageLabel", QStringLiteral("RTF pagina"), page), rtf);
    layout->addLayout(other);
    layout->addStretch();
}

void TDlgPrint_Halbek::BuildGeneralPage(QWidget* page)
{
    auto* layout = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    const std::pair<const char*, const char*> checks[] = {
        {"CheckBox15", "Afdrukken geometrie"},
        {"CheckBox25", "Afdrukken Plot"},
        {"CheckBox2", "Afdrukken lastencombinatie"},
        {"CheckBox18", "Afdrukken tabel Lastendaling"},
        {"CheckBox3", "Afdrukken dimensies"},
        {"CheckBox5", "Afdrukken Raming van de hoeveelheden"},
        {"CheckBox4", "Afdrukken Wapeningsschets"},
        {"CheckBox7", "Kritische lastencombinaties staalberekening"},
    };
    for (const auto& [name, text] : checks)
        left->addWidget(Check(page, name, text));
    auto* parameters = new QGroupBox(QStringLiteral("Parameters"), page);
    parameters->setObjectName("GroupBox4");
    auto* pl = new QVBoxLayout(parameters);
    pl->addWidget(Check(parameters, "CheckBox6", "Gewapend beton"));
    pl->addWidget(Check(parameters, "CheckBox8", "Staal"));
    pl->addWidget(Check(parameters, "CheckBox9", "Hout"));
    left->addWidget(parameters);
    left->addStretch();
    // The critical combinations pass through unchanged: the box stays hidden.
    auto* critical = page->findChild<QCheckBox*>("CheckBox7");
    critical->setVisible(false);
    critical->setEnabled(false);
    connect(page->findChild<QCheckBox*>("CheckBox25"), &QCheckBox::toggled, this, [this] { EnablePlot(); });

    auto* right = new QVBoxLayout;
    auto* all = new QRadioButton(QStringLiteral("Alle strukturen"), page);
    all->setObjectName("RadioButton1");
    auto* some = new QRadioButton(QStringLiteral("Alleen geselecteerde :"), page);
    some->setObjectName("RadioButton2");
    FStructures = new QListWidget(page);
    FStructures->setObjectName("CheckListBox1");
    SetControlTag(FStructures, kProgramSetTag); // the project's structures by name
    IReportProject& project = ReportProject();
    for (int32_t i = 1; i <= project.Count(); ++i)
        AddCheckItem(FStructures, QString::fromStdString(project.Info(i).Name), false);
    connect(all, &QRadioButton::toggled, this, [this](bool on) { FStructures->setEnabled(!on); });
    right->addWidget(all);
    right->addWidget(some);
    right->addWidget(FStructures, 1);
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
}

void TDlgPrint_Halbek::BuildLoadsPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* loads = Check(page, "CheckBox1", "Afdrukken Lasten");
    FLoads = new QListWidget(page);
    FLoads->setObjectName("CheckListBox3");
    SetControlTag(FLoads, kProgramSetTag); // the load groups by name
    for (int32_t g : FLoadGroups) {
        const std::string name = LoadGroupTable[g].GetName();
        AddCheckItem(FLoads, QString::asprintf(" %d  ", g) + QString::fromStdString(name), false);
    }
    auto* on = new QPushButton(QStringLiteral("Alles aan"), page);
    on->setObjectName("Button12");
    auto* off = new QPushButton(QStringLiteral("Alles uit"), page);
    off->setObjectName("Button13");
    for (QPushButton* b : {on, off}) {
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, state = b == on] {
            for (int r = 0; r < FLoads->count(); ++r)
                FLoads->item(r)->setCheckState(state ? Qt::Checked : Qt::Unchecked);
        });
    }
    connect(loads, &QCheckBox::toggled, this, [this, on, off](bool checked) {
        FLoads->setEnabled(checked);
        on->setEnabled(checked);
        off->setEnabled(checked);
    });
    auto* row = new QHBoxLayout;
    row->addWidget(on);
    row->addWidget(off);
    row->addStretch();
    layout->addWidget(loads);
    layout->addWidget(FLoads, 1);
    layout->addLayout(row);
}

void TDlgPrint_Halbek::BuildPlotPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    // The buttons in the order of the form; quantity q is button 1000 + q.
    const int order[22] = {1, 2, 3, 20, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 18, 21, 22};
    for (int q : order) {
        auto* b = new QToolButton(page);
        b->setObjectName(QStringLiteral("ID_%1").arg(1000 + q));
        b->setText(QString::fromUtf8(QuantityCaption(q)));
        b->setToolTip(QString::fromStdString(FormatResultTitle(q, FWork.PlotSettings, false, true, 0)));
        b->setCheckable(true);
        b->setVisible(!AlwaysHidden(q));
        group->addButton(b, q);
        FQuantityButtons[q] = b;
        row->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, q] { ChooseQuantity(q); });
    }
    row->addStretch();
    FTitle = new QLabel(page);
    FTitle->setObjectName("ID_118");
    FSeriesBox = new QListWidget(page);
    FSeriesBox->setObjectName("CheckListBox2");
    FSeriesBox->setFlow(QListView::TopToBottom);
    FSeriesBox->setWrapping(true);
    FSeriesBox->setResizeMode(QListView::Adjust);
    FOneEntry = new QListWidget(page);
    FOneEntry->setObjectName("CheckListBox2Fictief");
    connect(FSeriesBox, &QListWidget::itemChanged, this, [this] {
        if (!FShowing)
            StoreShownList();
    });
    connect(FOneEntry, &QListWidget::itemChanged, this, [this] {
        if (FShowing)
            return;
        std::vector<uint8_t> shown = FWork.SeriesLists[static_cast<size_t>(FQuantity - 1)];
        shown.resize(FSeries.Names.size(), 0);
        for (int r = 0; r < FOneEntry->count() && static_cast<size_t>(r) < FEntryMap.size(); ++r)
            shown[FEntryMap[static_cast<size_t>(r)]] = Checked(FOneEntry, r) ? 1 : 0;
        StoreSeriesList(FWork.SeriesLists, FQuantity, shown, FSeries);
    });
    auto* on = new QPushButton(QStringLiteral("Alles aan"), page);
    on->setObjectName("Button10");
    auto* off = new QPushButton(QStringLiteral("Alles uit"), page);
    off->setObjectName("Button11");
    for (QPushButton* b : {on, off}) {
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, state = b == on] {
            FShowing = true;
            for (int r = 0; r < FSeriesBox->count(); ++r)
                if (FSeriesBox->item(r)->flags() & Qt::ItemIsEnabled)
                    FSeriesBox->item(r)->setCheckState(state ? Qt::Checked : Qt::Unchecked);
            FShowing = false;
            StoreShownList();
        });
    }
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(on);
    buttons->addWidget(off);
    buttons->addStretch();
    layout->addLayout(row);
    layout->addWidget(FTitle);
    layout->addWidget(FSeriesBox, 1);
    layout->addWidget(FOneEntry, 1);
    layout->addLayout(buttons);
}

void TDlgPrint_Halbek::ShowFieldEdits(int i)
{
    const int kind = FFieldKinds[i]->currentIndex();
    FFieldPages[i]->setVisible(kind == 3);
    FFieldTexts[i]->setVisible(kind == 4);
}

void TDlgPrint_Halbek::EnableSimpleFields()
{
    for (int i = 0; i < 6; ++i) {
        const bool on = !FUseAdvanced[i / 3]->isChecked();
        FFieldKinds[i]->setEnabled(on);
        FFieldPages[i]->setEnabled(on);
        FFieldTexts[i]->setEnabled(on);
    }
}

void TDlgPrint_Halbek::EnablePlot()
{
    auto* plot = findChild<QCheckBox*>("CheckBox25");
    const bool on = plot->isEnabled() && plot->isChecked();
    for (int q = 1; q <= 22; ++q)
        FQuantityButtons[q]->setVisible(on && !AlwaysHidden(q));
    FSeriesBox->setEnabled(on);
    FOneEntry->setEnabled(on);
    findChild<QPushButton*>("Button10")->setEnabled(on);
    findChild<QPushButton*>("Button11")->setEnabled(on);
}

void TDlgPrint_Halbek::ShowSettings()
{
    FShowing = true;
    FMargins[0]->setText(QString::number(PageMargins[0]));
    FMargins[1]->setText(QString::number(PageMargins[2]));
    FMargins[2]->setText(QString::number(PageMargins[1]));
    FMargins[3]->setText(QString::number(PageMargins[3]));
    for (int i = 0; i < 6; ++i) {
        const THeaderField& f = FieldAt(i);
        FFieldKinds[i]->setCurrentIndex(f.Used && f.Kind >= 0 && f.Kind <= 4 ? f.Kind : 0);
        FFieldPages[i]->setText(QString::number(f.FirstPage));
        FFieldTexts[i]->setText(QString::fromStdString(FieldText(f)));
        ShowFieldEdits(i);
    }
    FUseAdvanced[0]->setChecked(UseAdvancedHeader);
    FUseAdvanced[1]->setChecked(UseAdvancedFooter);
    EnableSimpleFields();
    FFont->setCurrentIndex(ReportFontIndex);
    FFontSize->setText(QString::number(ReportFontSize));
    FRtfWidth->setText(QString::number(RtfPageWidth));
    FRtfHeight->setText(QString::number(RtfPageHeight));

    const TPrintAlgemeneGegevens& c = FWork.Content;
    const TPrintAlgemeneGegevens_Halbek& p = FWork.StructureChoice;
    const auto set = [this](const char* name, uint8_t v) { findChild<QCheckBox*>(name)->setChecked(v != 0); };
    set("CheckBox15", c.PrintGeometry);
    set("CheckBox1", c.PrintLoads);
    set("CheckBox25", c.PrintPlots);
    set("CheckBox6", c.PrintConcrete);
    set("CheckBox8", c.PrintSteel);
    set("CheckBox9", c.PrintTimber);
    set("CheckBox2", c.PrintCombinations);
    set("CheckBox7", c.PrintCriticalCombinations);
    set("CheckBox18", p.PrintLoadDescent);
    set("CheckBox3", p.PrintDimensions);
    set("CheckBox5", p.PrintQuantities);
    set("CheckBox4", p.PrintReinforcementSketch);
    findChild<QRadioButton*>(p.PrintAllStructures ? "RadioButton1" : "RadioButton2")->setChecked(true);
    FStructures->setEnabled(!p.PrintAllStructures);
    for (int r = 0; r < FStructures->count(); ++r)
        FStructures->item(r)->setCheckState(static_cast<size_t>(r) < p.StructureSelection.size() &&
                                                    p.StructureSelection[static_cast<size_t>(r)]
                                                ? Qt::Checked
                                                : Qt::Unchecked);
    for (int r = 0; r < FLoads->count(); ++r)
        FLoads->item(r)->setCheckState(c.PrintLoadGroups[static_cast<size_t>(FLoadGroups[static_cast<size_t>(r)])]
                                           ? Qt::Checked
                                           : Qt::Unchecked);
    FLoads->setEnabled(c.PrintLoads != 0);
    // Without results there is nothing to plot.
    auto* plot = findChild<QCheckBox*>("CheckBox25");
    if (!AnyStructureHasResults()) {
        plot->setChecked(false);
        plot->setEnabled(false);
    }
    FShowing = false;
    EnablePlot();
    ShowSeriesList();
}

void TDlgPrint_Halbek::ApplyControls()
{
    PageMargins[0] = TextToInteger(FMargins[0]->text().toStdString());
    PageMargins[2] = TextToInteger(FMargins[1]->text().toStdString());
    PageMargins[1] = TextToInteger(FMargins[2]->text().toStdString());
    PageMargins[3] = TextToInteger(FMargins[3]->text().toStdString());
    for (int i = 0; i < 6; ++i) {
        THeaderField& f = FieldAt(i);
        const int kind = FFieldKinds[i]->currentIndex();
        f.Used = kind != 0 ? 1 : 0;
        f.Kind = kind;
        f.FirstPage = TextToInteger(FFieldPages[i]->text().toStdString());
        // The field holds 255 bytes: a longer text ends before the character that does not fit whole.
        const std::string text = CutToBytes(FFieldTexts[i]->text().toStdString(), kShortStringLength);
        f.Text[0] = static_cast<uint8_t>(text.size());
        std::memcpy(f.Text + 1, text.data(), text.size());
    }
    FWork.Content.PrintCriticalCombinations = findChild<QCheckBox*>("CheckBox7")->isChecked() ? 1 : 0;
    if (FFont->currentIndex() >= 0)
        ReportFontIndex = FFont->currentIndex();
    ReportFontSize = TextToInteger(FFontSize->text().toStdString());
    RtfPageWidth = TextToRealShort(FRtfWidth->text().toStdString());
    RtfPageHeight = TextToRealShort(FRtfHeight->text().toStdString());
}

void TDlgPrint_Halbek::ApplyLists()
{
    TPrintAlgemeneGegevens& c = FWork.Content;
    TPrintAlgemeneGegevens_Halbek& p = FWork.StructureChoice;
    for (int r = 0; r < FLoads->count(); ++r) {
        // The group is the number in the row's first characters.
        const int32_t g = TextToInteger(FLoads->item(r)->text().left(3).trimmed().toStdString());
        if (g >= 0 && g < LoadGroupTableSize)
            c.PrintLoadGroups[static_cast<size_t>(g)] = Checked(FLoads, r) ? 1 : 0;
    }
    const auto flag = [this](const char* name) {
        auto* box = findChild<QCheckBox*>(name);
        return static_cast<uint8_t>(box->isEnabled() && box->isChecked() ? 1 : 0);
    };
    const auto checked = [this](const char* name) {
        return static_cast<uint8_t>(findChild<QCheckBox*>(name)->isChecked() ? 1 : 0);
    };
    c.PrintGeometry = checked("CheckBox15");
    c.PrintLoads = checked("CheckBox1");
    c.PrintPlots = flag("CheckBox25");
    c.PrintConcrete = checked("CheckBox6");
    c.PrintSteel = checked("CheckBox8");
    c.PrintTimber = checked("CheckBox9");
    c.PrintDesignParameters = c.PrintConcrete || c.PrintSteel || c.PrintTimber ? 1 : 0;
    c.PrintCombinations = checked("CheckBox2");
    p.PrintLoadDescent = checked("CheckBox18");
    p.PrintDimensions = checked("CheckBox3");
    p.PrintQuantities = checked("CheckBox5");
    p.PrintReinforcementSketch = checked("CheckBox4");
    p.PrintAllStructures = findChild<QRadioButton*>("RadioButton1")->isChecked() ? 1 : 0;
    p.StructureSelection.resize(static_cast<size_t>(FStructures->count()), 0);
    for (int r = 0; r < FStructures->count(); ++r)
        p.StructureSelection[static_cast<size_t>(r)] = Checked(FStructures, r) ? 1 : 0;
}

void TDlgPrint_Halbek::ChooseQuantity(int32_t Quantity)
{
    if (Quantity < 1 || Quantity > 22)
        return;
    FQuantity = Quantity;
    FQuantityButtons[Quantity]->setChecked(true);
    FTitle->setText(QString::fromStdString(FormatResultTitle(Quantity, FWork.PlotSettings, true, false, 0)));
    ShowSeriesList();
}

void TDlgPrint_Halbek::ShowSeriesList()
{
    FShowing = true;
    const std::vector<uint8_t>& list = FWork.SeriesLists[static_cast<size_t>(FQuantity - 1)];
    const bool oneEntry = FQuantity >= 14 && FQuantity <= 19;
    FSeriesBox->clear();
    FOneEntry->clear();
    FEntryMap.clear();
    for (size_t i = 0; i < FSeries.Names.size(); ++i) {
        auto* item = AddCheckItem(FSeriesBox, QString::fromStdString(FSeries.Names[i]), i < list.size() && list[i]);
        if (FQuantity == 20 && FSeries.IsEnvelope(i)) {
            item->setCheckState(Qt::Unchecked);
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        }
    }
    if (oneEntry && !FSeries.Names.empty()) {
        // Only the first entry counts for these quantities.
        AddCheckItem(FOneEntry, QString::fromStdString(GetLanguageText(0, kAllCombinationsText, CurrentLanguage)),
                     !list.empty() && list[0]);
        FEntryMap.push_back(0);
    }
    FSeriesBox->setVisible(!oneEntry);
    FOneEntry->setVisible(oneEntry);
    FShowing = false;
}

void TDlgPrint_Halbek::StoreShownList()
{
    std::vector<uint8_t> shown(FSeries.Names.size(), 0);
    for (int r = 0; r < FSeriesBox->count() && static_cast<size_t>(r) < shown.size(); ++r)
        shown[static_cast<size_t>(r)] = Checked(FSeriesBox, r) ? 1 : 0;
    StoreSeriesList(FWork.SeriesLists, FQuantity, shown, FSeries);
}

void TDlgPrint_Halbek::Run(bool Direct)
{
    ApplyControls();
    ApplyLists();
    TVoortgangpreview progress(this);
    try {
        RunPrintedReport(FWork, FSeries, Direct, &progress);
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void TDlgPrint_Halbek::Preview()
{
    Run(false);
}

void TDlgPrint_Halbek::Print()
{
    Run(true);
}

std::string TDlgPrint_Halbek::DialogFolder() const
{
    return LoadDialogFolder(ProgramIniFileName(), kFolderSection, kFolderKey, "", "", "");
}

void TDlgPrint_Halbek::ExportRtf()
{
    ApplyControls();
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::Save;
    request.Filter = kRtfFilter;
    request.FilterIndex = 1;
    request.DefaultExt = "RTF";
    request.InitialDir = DialogFolder();
    // The name written is the chosen one with ".rtf": the question about replacing a file names that
    // file, so the save asks it, not the file dialog.
    request.ConfirmOverwrite = false;
    if (!FileDialogs().Execute(request) || request.FileName.empty())
        return;
    SaveDialogFolder(ProgramIniFileName(), kFolderSection, kFolderKey, "", "", request.FileName);
    ApplyLists();
    try {
        // The first filter ("Word >2000") fits the pictures to the page.
        ExportRtfReport(request.FileName, FWork, FSeries, RtfBody, request.FilterIndex == 1);
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void TDlgPrint_Halbek::SaveSettingsFile()
{
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::Save;
    request.Filter = kSettingsFilter;
    request.DefaultExt = "INI";
    request.InitialDir = DialogFolder();
    if (!FileDialogs().Execute(request) || request.FileName.empty())
        return;
    SaveDialogFolder(ProgramIniFileName(), kFolderSection, kFolderKey, "", "", request.FileName);
    ApplyLists();
    ApplyControls();
    try {
        // The file is replaced as a whole, in one step: nothing of an older file stays.
        TIniFile32 ini(request.FileName);
        ini.Clear();
        SavePrintSettingsFile(ini, FWork, FSeries.Names);
        ini.Save();
    } catch (const std::exception& e) {
        ShowFileNotSaved(request.FileName, e);
    }
}

void TDlgPrint_Halbek::LoadSettingsFile()
{
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::Open;
    request.Filter = kSettingsFilter;
    request.InitialDir = DialogFolder();
    if (!FileDialogs().Execute(request) || request.FileName.empty())
        return;
    SaveDialogFolder(ProgramIniFileName(), kFolderSection, kFolderKey, "", "", request.FileName);
    try {
        TIniFile32 ini(request.FileName);
        LoadPrintSettingsFile(ini, FWork, FSeries.Names, static_cast<int32_t>(FWork.Content.FurtherLoadEntries.size()),
                              FStructures->count());
    } catch (const std::exception& e) {
        ShowError(e);
    }
    ShowSettings();
    ChooseQuantity(FQuantity);
}

void TDlgPrint_Halbek::EditAdvancedLines(int Mode)
{
    std::vector<std::string> lines = Mode == 2 ? AdvancedFooterLines : AdvancedHeaderLines;
    bool ok = false;
    if (EditLines) {
        ok = EditLines(Mode, lines);
    } else {
        TKoptekstDlg dialog(this);
        dialog.LoadLines(Mode, lines);
        ok = dialog.exec() == QDialog::Accepted;
        if (ok)
            lines = dialog.SaveLines();
    }
    if (!ok)
        return;
    (Mode == 2 ? AdvancedFooterLines : AdvancedHeaderLines) = lines;
    (Mode == 2 ? UseAdvancedFooter : UseAdvancedHeader) = true;
    FUseAdvanced[Mode == 2 ? 1 : 0]->setChecked(true);
    EnableSimpleFields();
}

void TDlgPrint_Halbek::done(int result)
{
    if (result == Accepted) {
        PlotSelections = FWork.SeriesLists;
        PrintSelections = FWork.ResultLists;
        GeneralReportOptions = FWork.Content;
        ProjectReportOptions = FWork.StructureChoice;
    }
    CurrentLoadGroup = FSavedLoadGroup;
    QDialog::done(result);
}

void OpenPrintDialog()
{
    if (PrintWithCurrentPlotOptions)
        PrintPlotOptions = PlotOptions;
    {
        TDlgPrint_Halbek dialog(QApplication::activeWindow());
        dialog.exec();
    }
    RedrawAllWindows();
}

} // namespace veltrik

namespace veltrik {

void InstallReportDialogs()
{
    SetPrintDialogOpener(OpenPrintDialog);
    SetListDefinitionsDialogOpener(ShowListDefinitionsWindow);
    SetPrintedWindowLookup([](int32_t Window, TPrintedWindow& Page) {
        if (Window < 1 || Window > 5 || !WindowForms[static_cast<size_t>(Window)])
            return false;
        // The page is titled by the window it shows: the nearest window round the view that has a caption of
        // its own (a structure window names the project, the structure and what is drawn), the main window
        // only where none has; the main window's caption alone names nothing of the picture.
        const QWidget* w = WindowForms[static_cast<size_t>(Window)];
        const QWidget* top = w->window();
        const QWidget* titled = top;
        for (const QWidget* p = w; p && p != top; p = p->parentWidget())
            if (!p->windowTitle().isEmpty()) {
                titled = p;
                break;
            }
        Page.Caption = (titled ? titled : w)->windowTitle().toStdString();
        Page.PixelsPerInch = w->logicalDpiX();
        Page.RowHeight = 0;
        return true;
    });
}

} // namespace veltrik
