#include "exchange/forms/TDXFInstellingenDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>

#include "base/MessageTexts.h"
#include "base/NumberFieldText.h"
#include "base/UnitTable.h"
#include "base/forms/ControlTag.h"
#include "base/forms/NamedLabel.h"
#include "model/SelectionCounts.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "report/TScreensettings.h"
#include "views/StructureDrawing.h"

namespace veltrik {

namespace {

const char* const kSection = "DXF Output";
constexpr QuantityCode kLength = 10001;
constexpr QuantityCode kUnconverted = 10000;
constexpr int kColourCount = 7;
// The colours of the DXF colour numbers 0..6 as the boxes show them.
const Qt::GlobalColor kColours[kColourCount] = {Qt::black, Qt::red, Qt::yellow, Qt::green,
                                                Qt::cyan,  Qt::blue, Qt::magenta};
const char* const kLayerCaptions[5] = {"Structuur:", "Structuurtekst:", "Tekening Secties:", "Wapening:",
                                       "Tekst Secties:"};
const int kValueNames[4] = {mtxDxfStructureScale, mtxDxfSectionScale, mtxDxfStructureTextHeight,
                            mtxDxfSectionTextHeight};

std::string IniName() { return PreferenceFolder + "Halbek.ini"; }

double LengthFactor()
{
    const double u = UnitTable[kLength - kFirstQuantityCode].Factor;
    return u > 0 ? u : 1;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The number in an edit; false for a text that holds none ("abc", empty, only a separator).
bool ReadNumber(const QLineEdit* Edit, double& Value)
{
    const std::string text = Edit->text().trimmed().toStdString();
    Value = TextToRealShort(text);
    if (Value != 0)
        return true;
    return text.find_first_of("123456789") == std::string::npos && text.find('0') != std::string::npos;
}

TSizingDxfSettings ReadIni(std::string& DefaultName)
{
    const TIniFile ini(IniName());
    TSizingDxfSettings s = DefaultSizingDxfSettings();
    s.StructureScale = ini.ReadFloat(kSection, "StructureScale", 0.01);
    s.SectionScale = ini.ReadFloat(kSection, "SectionScale", 0.005);
    s.StructureTextHeight = ini.ReadFloat(kSection, "StructureText", 10);
    s.SectionTextHeight = ini.ReadFloat(kSection, "SectionText", 8);
    // A value the drawing cannot use (an edited file) counts as missing.
    const auto keep = [](double& v, double fallback) {
        if (!std::isfinite(v) || v <= 0)
            v = fallback;
    };
    keep(s.StructureScale, 0.01);
    keep(s.SectionScale, 0.005);
    keep(s.StructureTextHeight, 10);
    keep(s.SectionTextHeight, 8);
    for (int i = 0; i < 5; ++i) {
        TLayerRecord& l = s.Layers[static_cast<size_t>(i)];
        const std::string key = "Layer" + std::to_string(i + 1);
        // A default name, stored in whichever language, is shown in the language chosen now; a name the
        // engineer typed stays.
        const std::string stored = ini.ReadString(kSection, key, l.Name);
        if (!IsDefaultSizingLayerName(i + 1, stored))
            l.Name = stored;
        l.Colour = ini.ReadInteger(kSection, key + "Color", i);
        l.Visible = ini.ReadBool(kSection, key + "Visible", true);
    }
    s.Axes = ini.ReadBool(kSection, "Axes", false);
    s.OnlySelected = ini.ReadBool(kSection, "OnlySelected", false);
    DefaultName = ini.ReadString(kSection, "Defaultname", "");
    return s;
}

} // namespace

TDXFInstellingenDlg::TDXFInstellingenDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName("DXFInstellingenDlg");
    setWindowTitle("Instellingen voor DXF-uitvoer dimensionering");
    auto* main = new QVBoxLayout(this);

    FFileBox = new QGroupBox;
    FFileBox->setObjectName("GroupBox6");
    auto* fileRow = new QHBoxLayout(FFileBox);
    fileRow->addWidget(NamedLabel("Label1", "DXF - bestand:"));
    FFileName = new QLineEdit;
    FFileName->setObjectName("Edit10");
    fileRow->addWidget(FFileName, 1);
    auto* browse = new QPushButton("...");
    browse->setObjectName("Button3");
    connect(browse, &QPushButton::clicked, this, [this] { ChooseFile(); });
    fileRow->addWidget(browse);
    FFileBox->hide();
    main->addWidget(FFileBox);

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    main->addLayout(columns);

    auto* selection = new QGroupBox("Selectie");
    selection->setObjectName("GroupBox5");
    auto* selectionRows = new QVBoxLayout(selection);
    FAllBars = new QRadioButton("Alle staven exporteren");
    FAllBars->setObjectName("RadioButton3");
    FSelectedBars = new QRadioButton("Enkel de geselecteerde staven");
    FSelectedBars->setObjectName("RadioButton4");
    selectionRows->addWidget(FAllBars);
    selectionRows->addWidget(FSelectedBars);
    left->addWidget(selection);

    auto* layers = new QGroupBox("Layers");
    layers->setObjectName("GroupBox3");
    auto* layerGrid = new QGridLayout(layers);
    for (int i = 0; i < 5; ++i) {
        FVisible[static_cast<size_t>(i)] = new QCheckBox(kLayerCaptions[i]);
        FVisible[static_cast<size_t>(i)]->setObjectName(QString("CheckBox%1").arg(i + 1));
        FNames[static_cast<size_t>(i)] = new QLineEdit;
        FNames[static_cast<size_t>(i)]->setObjectName(QString("Edit%1").arg(i + 5));
        auto* colours = new QComboBox;
        colours->setObjectName(QString("ComboBox%1").arg(i + 1));
        for (int c = 0; c < kColourCount; ++c) {
            QPixmap swatch(40, 12);
            swatch.fill(kColours[c]);
            colours->addItem(QIcon(swatch), QString());
        }
        colours->setIconSize(QSize(40, 12));
        FColours[static_cast<size_t>(i)] = colours;
        layerGrid->addWidget(FVisible[static_cast<size_t>(i)], i, 0);
        layerGrid->addWidget(FNames[static_cast<size_t>(i)], i, 1);
        layerGrid->addWidget(colours, i, 2);
    }
    left->addWidget(layers);

    const std::string unit = UnitTable[kLength - kFirstQuantityCode].Label;
    const auto numberRow = [&](QGridLayout* grid, int row, const std::string& caption, int edit) {
        QLabel* label = NamedLabel(("NumberLabel" + std::to_string(edit)).c_str(), Q(caption));
        // The scale captions name the length unit: put together in the chosen language here.
        if (edit <= 2)
            SetControlTag(label, kProgramSetTag);
        grid->addWidget(label, row, 0);
        auto* e = new QLineEdit;
        e->setObjectName(QString("Edit%1").arg(edit));
        FNumbers[static_cast<size_t>(edit - 1)] = e;
        grid->addWidget(e, row, 1);
        grid->addWidget(new QLabel("Drawing Units"), row, 2);
    };
    auto* scale = new QGroupBox("Schaal");
    scale->setObjectName("GroupBox1");
    auto* scaleGrid = new QGridLayout(scale);
    numberRow(scaleGrid, 0, MessageText(mtxDxfStructureScaleCaption, {unit}), 1);
    numberRow(scaleGrid, 1, MessageText(mtxDxfSectionScaleCaption, {unit}), 2);
    right->addWidget(scale);
    auto* text = new QGroupBox("Tekstgrootte");
    text->setObjectName("GroupBox2");
    auto* textGrid = new QGridLayout(text);
    numberRow(textGrid, 0, "Structuur:", 3);
    numberRow(textGrid, 1, "Secties:", 4);
    right->addWidget(text);
    auto* axes = new QGroupBox("Assenstelsel");
    axes->setObjectName("GroupBox4");
    auto* axesRows = new QVBoxLayout(axes);
    axesRows->addWidget(new QLabel("Halbek          ->          DXF"));
    FAxesTurned = new QRadioButton("x, y, z          ->          y, z, x");
    FAxesTurned->setObjectName("RadioButton1");
    FAxesSame = new QRadioButton("x, y, z          ->          x, y, z");
    FAxesSame->setObjectName("RadioButton2");
    axesRows->addWidget(FAxesTurned);
    axesRows->addWidget(FAxesSame);
    right->addWidget(axes);

    auto* bottom = new QHBoxLayout;
    auto* tip = new QLabel("Tip: Deze dialoog kan u ook bekomen door Ctrl - D te drukken in het dimensioneringsvenster.");
    tip->setObjectName("Label10");
    tip->setWordWrap(true);
    bottom->addWidget(tip, 1);
    auto* ok = new QPushButton("OK");
    ok->setObjectName("Button1");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Annuleren");
    cancel->setObjectName("Button2");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    main->addLayout(bottom);

    std::string defaultName;
    ShowSettings(ReadIni(defaultName));
    FFileName->setText(Q(defaultName));
}

TDXFInstellingenDlg::~TDXFInstellingenDlg() { StoreSettings(); }

void TDXFInstellingenDlg::ShowSettings(const TSizingDxfSettings& S)
{
    const double u = LengthFactor();
    const double values[4] = {u / S.StructureScale, S.SectionScale * u * 1000 / S.StructureScale,
                              S.StructureTextHeight, S.SectionTextHeight};
    // As many digits as the value needs: with the quantity's own few decimals a scale of 0.1 would show
    // as 0 and read back as no scale at all.
    for (size_t i = 0; i < 4; ++i) {
        char text[64];
        const auto [end, ec] = std::to_chars(text, text + sizeof text, values[i], std::chars_format::general, 10);
        FNumbers[i]->setText(ec == std::errc() ? QString::fromLatin1(text, static_cast<int>(end - text))
                                               : Q(FormatQuantity(kUnconverted, values[i])));
    }
    for (size_t i = 0; i < 5; ++i) {
        FNames[i]->setText(Q(S.Layers[i].Name));
        FColours[i]->setCurrentIndex(S.Layers[i].Colour >= 0 && S.Layers[i].Colour < kColourCount ? S.Layers[i].Colour : 0);
        FVisible[i]->setChecked(S.Layers[i].Visible);
    }
    FAxesTurned->setChecked(S.Axes);
    FAxesSame->setChecked(!S.Axes);
    // Only the selected bars means nothing while none is selected.
    const bool only = S.OnlySelected && SelectedBarCounts[2] != 0;
    FSelectedBars->setChecked(only);
    FAllBars->setChecked(!only);
}

bool TDXFInstellingenDlg::GetSettings(TSizingDxfSettings& S, QLineEdit** Field) const
{
    double v[4] = {0, 0, 0, 0};
    bool numbers[4];
    for (size_t i = 0; i < 4; ++i)
        numbers[i] = ReadNumber(FNumbers[i], v[i]);
    const double u = LengthFactor();
    S.StructureScale = u / v[0];
    S.SectionScale = v[1] * S.StructureScale / (u * 1000);
    S.StructureTextHeight = v[2];
    S.SectionTextHeight = v[3];
    for (size_t i = 0; i < 5; ++i) {
        S.Layers[i].Name = FNames[i]->text().toStdString();
        S.Layers[i].Colour = FColours[i]->currentIndex();
        S.Layers[i].Visible = FVisible[i]->isChecked();
    }
    S.Axes = FAxesTurned->isChecked();
    S.OnlySelected = FSelectedBars->isChecked();
    if (FFileBox->isVisibleTo(this))
        S.FileName = GetFileName();
    int bad = InvalidSizingValue(S.StructureScale, S.SectionScale, S.StructureTextHeight, S.SectionTextHeight);
    for (int i = 0; i < 4 && bad == 0; ++i)
        if (!numbers[i] || !(v[i] > 0))
            bad = i + 1;
    if (bad != 0 && Field)
        *Field = FNumbers[static_cast<size_t>(bad - 1)];
    return bad == 0;
}

void TDXFInstellingenDlg::ShowFileName(const std::string& DefaultName)
{
    FFileBox->show();
    if (FFileName->text().isEmpty())
        FFileName->setText(Q(DefaultName));
}

std::string TDXFInstellingenDlg::GetFileName() const { return FFileName->text().toStdString(); }

void TDXFInstellingenDlg::accept()
{
    TSizingDxfSettings s;
    QLineEdit* field = nullptr;
    if (!GetSettings(s, &field)) {
        int which = 0;
        for (size_t i = 0; i < 4; ++i)
            if (FNumbers[i] == field)
                which = static_cast<int>(i);
        ShowMessageBox(MessageText(mtxDxfNumberAboveZero, {MessageText(kValueNames[which])}), "Veltrik",
                       TMsgDlgType::mtError);
        field->setFocus();
        field->selectAll();
        return;
    }
    if (FFileBox->isVisibleTo(this) && GetFileName().empty()) {
        ShowMessageBox(MessageText(mtxDxfFileNameMissing), "Veltrik", TMsgDlgType::mtError);
        FFileName->setFocus();
        return;
    }
    QDialog::accept();
}

void TDXFInstellingenDlg::ChooseFile()
{
    TFileDialogRequest r;
    r.Kind = TFileDialogKind::Save;
    r.Title = "DXF-bestand";
    r.Filter = "DXF (*.dxf)|*.DXF";
    r.FilterIndex = 1;
    r.DefaultExt = "DXF";
    r.FileName = GetFileName();
    if (!FileDialogs().Execute(r))
        return;
    std::string name = r.FileName;
    if (!std::filesystem::path(name).has_extension())
        name += ".dxf";
    FFileName->setText(Q(name));
}

void TDXFInstellingenDlg::StoreSettings() const
{
    TSizingDxfSettings s;
    GetSettings(s);
    TIniFile ini(IniName());
    // A value that cannot be used is not stored: the next dialog starts from the last good one.
    const auto usable = [](double v) { return std::isfinite(v) && v > 0; };
    if (usable(s.StructureScale))
        ini.WriteFloat(kSection, "StructureScale", s.StructureScale);
    if (usable(s.SectionScale))
        ini.WriteFloat(kSection, "SectionScale", s.SectionScale);
    if (usable(s.StructureTextHeight))
        ini.WriteFloat(kSection, "StructureText", s.StructureTextHeight);
    if (usable(s.SectionTextHeight))
        ini.WriteFloat(kSection, "SectionText", s.SectionTextHeight);
    for (size_t i = 0; i < 5; ++i) {
        const std::string key = "Layer" + std::to_string(i + 1);
        ini.WriteString(kSection, key, s.Layers[i].Name);
        ini.WriteInteger(kSection, key + "Color", s.Layers[i].Colour);
        ini.WriteBool(kSection, key + "Visible", s.Layers[i].Visible);
    }
    ini.WriteBool(kSection, "Axes", s.Axes);
    ini.WriteBool(kSection, "OnlySelected", s.OnlySelected);
    if (FFileBox->isVisibleTo(this))
        ini.WriteString(kSection, "Defaultname", GetFileName());
}

void InstallSizingDxfDialog()
{
    TSizingDxfHost host;
    host.EditSettings = [](TSizingDxfSettings& Settings, bool AskFileName) {
        TDXFInstellingenDlg dialog(QApplication::activeWindow());
        if (AskFileName)
            dialog.ShowFileName(Settings.FileName);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        return dialog.GetSettings(Settings);
    };
    host.BarLabelTexts = [](int32_t Bar, std::string& Upper, std::string& Lower) {
        BuildBarLabels(3, Bar, Upper, Lower);
    };
    host.NodeNumbersShown = [] { return DisplayOptionOn(doNodeNumbers, 3); };
    host.BarLabelsShown = [] {
        for (int o : {doBarNumbers, doLengths, doSectionNames, doOrientations, doMaterial, doSteelGrade,
                      doBucklingInPlane, doBucklingOutOfPlane, doLateralRestraints})
            if (DisplayOptionOn(o, 3))
                return true;
        return false;
    };
    host.ApplySizingDrawOptions = [] { ApplySizingDrawOptions(); };
    host.RestoreDrawOptions = [] { RestoreDrawOptions(); };
    host.StructureType = [] {
        TGeometryCollection* project = FindGeometryCollection();
        const TGeometry* geometry = project ? project->GetGeometry(project->ActiveIndex()) : nullptr;
        return geometry ? geometry->StructureKind : int32_t{1};
    };
    SetSizingDxfHost(std::move(host));
}

} // namespace veltrik
