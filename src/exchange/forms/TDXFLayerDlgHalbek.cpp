#include "exchange/forms/TDXFLayerDlgHalbek.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "base/LanguageFile.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "base/NumberFieldText.h"
#include "base/UnitTable.h"
#include "base/forms/ControlTag.h"
#include "base/forms/QtWindowTexts.h"
#include "exchange/DxfImport.h"
#include "exchange/forms/TDXFStatusDlg.h"
#include "mainwindow/MainWindowServices.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {

namespace {

constexpr int kLengthEntry = 1; // quantity 10001
constexpr int32_t kMaxDecimals = 7;
constexpr int kBeep = 5;

QString Q(const std::string& S) { return QString::fromStdString(S); }

// "//" in a caption is a line break; the caption starts with a blank.
QString WithLineBreaks(const QString& Caption)
{
    return " " + QString(Caption).replace("//", "\n");
}

} // namespace

TDXFLayerDlgHalbek::TDXFLayerDlgHalbek(QWidget* parent) : QDialog(parent)
{
    setObjectName("DXFLayerDlgHalbek");
    setWindowTitle("Importeren DXF - bestand");
    auto* main = new QVBoxLayout(this);

    auto* label1 = new QLabel("Welke lagen moeten ingelezen worden ?", this);
    label1->setObjectName("Label1");
    main->addWidget(label1);
    auto* layers = new QHBoxLayout;
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName("CheckListBox1");
    CheckListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* popup = new QMenu(this);
    popup->setObjectName("PopupMenu1");
    QAction* allOn = popup->addAction("Alles aan");
    allOn->setObjectName("Allesaan1");
    QAction* allOff = popup->addAction("Alles uit");
    allOff->setObjectName("Allesuit1");
    connect(allOn, &QAction::triggered, this, [this] { SetAllChecked(true); });
    connect(allOff, &QAction::triggered, this, [this] { SetAllChecked(false); });
    connect(CheckListBox1, &QWidget::customContextMenuRequested, this,
            [this, popup](const QPoint& at) { popup->popup(CheckListBox1->viewport()->mapToGlobal(at)); });
    layers->addWidget(CheckListBox1, 1);
    auto* onOff = new QVBoxLayout;
    auto* button2 = new QToolButton(this);
    button2->setObjectName("Button2");
    button2->setText("Aan");
    button2->setToolTip("Alles aan");
    auto* button1 = new QToolButton(this);
    button1->setObjectName("Button1");
    button1->setText("Uit");
    button1->setToolTip("Alles uit");
    connect(button2, &QToolButton::clicked, this, [this] { SetAllChecked(true); });
    connect(button1, &QToolButton::clicked, this, [this] { SetAllChecked(false); });
    onOff->addWidget(button2);
    onOff->addWidget(button1);
    onOff->addStretch();
    layers->addLayout(onOff);
    main->addLayout(layers, 1);

    auto* arcs = new QGroupBox("Boogelementen", this);
    arcs->setObjectName("GroupBox3");
    auto* arcRow = new QHBoxLayout(arcs);
    auto* label5 = new QLabel("Boogelement opdelen in ", arcs);
    label5->setObjectName("Label5");
    Edit2 = new QLineEdit(arcs);
    Edit2->setObjectName("Edit2");
    Edit2->setMaximumWidth(60);
    auto* label6 = new QLabel("delen", arcs);
    label6->setObjectName("Label6");
    arcRow->addWidget(label5);
    arcRow->addWidget(Edit2);
    arcRow->addWidget(label6);
    arcRow->addStretch();
    main->addWidget(arcs);

    auto* unit = new QGroupBox("Lengte-eenheid", this);
    unit->setObjectName("GroupBox1");
    auto* unitGrid = new QGridLayout(unit);
    // A text of several lines, which the window's language file cannot hold: put together line by line.
    std::string noteText = MessageText(mtxDxfUnitNoteTitle) + "\r\n";
    for (int line = mtxDxfUnitNoteLine1; line <= mtxDxfUnitNoteLine4; ++line)
        noteText += "\r\n" + MessageText(line);
    auto* note = new QLabel(QString::fromStdString(noteText), unit);
    note->setObjectName("StaticText1");
    SetControlTag(note, kProgramSetTag);
    note->setWordWrap(true);
    unitGrid->addWidget(note, 0, 0, 1, 3);
    auto* id4 = new QLabel("Lengte-eenheid Veltrik:", unit);
    id4->setObjectName("ID_4");
    CO_6 = new QComboBox(unit);
    CO_6->setObjectName("CO_6");
    ID_85 = new QLineEdit(unit);
    ID_85->setObjectName("ID_85");
    ID_85->setMaximumWidth(40);
    unitGrid->addWidget(id4, 1, 0);
    unitGrid->addWidget(CO_6, 1, 1);
    unitGrid->addWidget(ID_85, 1, 2);
    main->addWidget(unit);

    auto* axes = new QGroupBox("Assenstelsel", this);
    axes->setObjectName("GroupBox2");
    auto* axesColumn = new QVBoxLayout(axes);
    auto* label2 = new QLabel("DXF          ->          Halbek", axes);
    label2->setObjectName("Label2");
    RadioButton1 = new QRadioButton("x, y, z          ->          z, x, y", axes);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton("x, y, z          ->          x, y, z", axes);
    RadioButton2->setObjectName("RadioButton2");
    axesColumn->addWidget(label2);
    axesColumn->addWidget(RadioButton1);
    axesColumn->addWidget(RadioButton2);
    main->addWidget(axes);

    auto* buttons = new QHBoxLayout;
    auto* button3 = new QPushButton("&OK", this);
    button3->setObjectName("Button3");
    button3->setDefault(true);
    auto* button4 = new QPushButton("A&nuleren", this);
    button4->setObjectName("Button4");
    connect(button3, &QPushButton::clicked, this, &TDXFLayerDlgHalbek::accept);
    connect(button4, &QPushButton::clicked, this, &TDXFLayerDlgHalbek::reject);
    buttons->addStretch();
    buttons->addWidget(button3);
    buttons->addWidget(button4);
    main->addLayout(buttons);

    TaalBox1 = new TQtTaalBox(this);

    // The length units and the current one with its decimals.
    FillUnits(UnitTable[kLengthEntry].Choice - 1);
    FDecimals = UnitTable[kLengthEntry].Decimals;
    ID_85->setText(QString::number(FDecimals));
    FShownUnit = CO_6->currentIndex();
    connect(ID_85, &QLineEdit::textChanged, this, [this] { ID_85Change(); });
    connect(CO_6, &QComboBox::currentIndexChanged, this, [this](int Index) { CO_6Change(Index); });
}

// The unit labels of the resources, entry I + 1 being unit I + 1 of the list, with entry Selected chosen.
void TDXFLayerDlgHalbek::FillUnits(int Selected)
{
    const QSignalBlocker quiet(CO_6);
    CO_6->clear();
    const int32_t units = TextToInteger(LoadIndexedResText(DxfLengthUnitList, 1));
    for (int32_t i = 1; i <= units; ++i)
        CO_6->addItem(Q(LoadIndexedResText(DxfLengthUnitList, 2 * i)));
    CO_6->setCurrentIndex(Selected);
}

int32_t TDXFLayerDlgHalbek::LengthChoice() const
{
    return CO_6->currentIndex() + 1;
}

void TDXFLayerDlgHalbek::CO_6Change(int Index)
{
    // The same rounding step in metres: decimals + log10(new unit / old unit), within 0..7.
    const double from = DxfLengthUnitFactor(FShownUnit + 1), to = DxfLengthUnitFactor(Index + 1);
    FShownUnit = Index;
    if (from <= 0 || to <= 0)
        return;
    const auto decimals =
        std::clamp<int32_t>(FDecimals + static_cast<int32_t>(std::lround(std::log10(to / from))), 0, kMaxDecimals);
    ID_85->setText(QString::number(decimals));
}

void TDXFLayerDlgHalbek::FillLayers(const dxfread::TLayerArray& Layers)
{
    FLayers = Layers;
    CheckListBox1->clear();
    for (const dxfread::TLayerRecord& layer : FLayers) {
        auto* item = new QListWidgetItem(Q(layer.Name), CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(layer.Import ? Qt::Checked : Qt::Unchecked);
    }
    Edit2->setText(QString::number(dxfread::DefaultArcSegments));
}

bool TDXFLayerDlgHalbek::LayerImported(int32_t I) const
{
    return I >= 1 && I <= static_cast<int32_t>(FLayers.size()) && FLayers[static_cast<size_t>(I - 1)].Import != 0;
}

int32_t TDXFLayerDlgHalbek::ArcSegments() const
{
    return TextToInteger(Edit2->text().trimmed().toStdString());
}

bool TDXFLayerDlgHalbek::AxisMapping() const
{
    return RadioButton1->isChecked();
}

void TDXFLayerDlgHalbek::SetAllChecked(bool Checked)
{
    for (int i = 0; i < CheckListBox1->count(); ++i)
        CheckListBox1->item(i)->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
}

void TDXFLayerDlgHalbek::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void TDXFLayerDlgHalbek::FormActivate()
{
    if (FileExists(PreferenceFolder + TaalBox1->TranslationFile())) {
        // The translation takes each unit out of the list and puts the language file's entries back at its
        // end (a file without "m" leaves "m" first): the list's place is the unit's number, so the list is
        // made again afterwards, with the unit that was chosen and without touching the decimals.
        const int chosen = CO_6->currentIndex();
        {
            const QSignalBlocker quiet(CO_6);
            TaalBox1->Translate(CurrentLanguage, PreferenceFolder);
        }
        FillUnits(chosen);
    }
    for (const char* name : {"ID_4", "StaticText1"})
        if (auto* label = findChild<QLabel*>(name))
            label->setText(Q(ApplyEditionName(label->text().toStdString())));
    if (auto* note = findChild<QLabel*>("StaticText1"))
        note->setText(WithLineBreaks(note->text()));
}

void TDXFLayerDlgHalbek::ID_85Change()
{
    const std::string text = ID_85->text().toStdString();
    const int32_t value = IsIntegerText(text) ? TextToInteger(text) : -1;
    if (value >= 0 && value <= kMaxDecimals) {
        FDecimals = value;
        return;
    }
    SystemBeep(kBeep);
}

void TDXFLayerDlgHalbek::Button3Click()
{
    for (int i = 0; i < CheckListBox1->count() && i < static_cast<int>(FLayers.size()); ++i)
        FLayers[static_cast<size_t>(i)].Import = CheckListBox1->item(i)->checkState() == Qt::Checked ? 1 : 0;
}

bool TDXFLayerDlgHalbek::FormCloseQuery()
{
    const std::string pieces = Edit2->text().trimmed().toStdString();
    const bool whole = !pieces.empty() && IsIntegerText(pieces);
    const int32_t n = whole ? TextToInteger(pieces) : -1;
    if (n >= 0 && n <= dxfread::MaxArcSegments)
        return true;
    ShowMessageBox(DxfImportText(dxtArcPieces), DxfImportText(dxtArcPiecesCaption), TMsgDlgType::mtError,
                   {TMsgDlgBtn::mbOK}, dxtArcPieces);
    Edit2->setFocus();
    return false;
}

void TDXFLayerDlgHalbek::accept()
{
    Button3Click();
    if (FormCloseQuery())
        QDialog::accept();
}

void InstallDxfImportDialogs()
{
    TDxfImportHost host;
    host.ChooseLayers = [](TDxfLayerChoice& Choice) {
        TDXFLayerDlgHalbek dialog(QApplication::activeWindow());
        dialog.FillLayers(Choice.Layers);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        for (size_t i = 0; i < Choice.Layers.size(); ++i)
            Choice.Layers[i].Import = dialog.LayerImported(static_cast<int32_t>(i + 1)) ? 1 : 0;
        Choice.ArcSegments = dialog.ArcSegments();
        Choice.AxisMapping = dialog.AxisMapping();
        Choice.LengthChoice = dialog.LengthChoice();
        Choice.LengthDecimals = dialog.Decimals();
        return true;
    };
    host.ShowStatus = []() -> std::unique_ptr<IDxfStatus> {
        auto status = std::make_unique<TDXFStatusDlg>();
        status->show();
        status->repaint();
        return status;
    };
    SetDxfImportHost(std::move(host));
}

} // namespace veltrik
