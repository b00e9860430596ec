#include "climate/forms/TSnowGeneratorGBForm.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "base/forms/QtWindowTexts.h"
#include "climate/TSnowGeneratorGB.h"
#include "climate/forms/TSnowFrameSketch.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {

namespace {

constexpr QuantityCode kLength = 10001;
constexpr QuantityCode kSurfaceLoad = 10015;

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

} // namespace

TSnowGeneratorGBForm::TSnowGeneratorGBForm(TSnowGeneratorGB& Generator, QWidget* Parent)
    : QDialog(Parent), FGenerator(Generator)
{
    setObjectName("SnowGeneratorGBForm");
    setWindowTitle("Sneeuwlastgenerator volgens de Engelse norm");
    FTaalBox = new TQtTaalBox(this);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    PaintBox1 = new TSnowFrameSketch(Generator, panel);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(2, 2, 2, 2);
    panelLayout->addWidget(PaintBox1);

    const auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    const auto edit = [this](const char* name, const char* text) {
        auto* e = new QLineEdit(text, this);
        e->setObjectName(name);
        return e;
    };
    auto* label5 = label("Label5", "Breedte op te nemen door de portiek");
    Edit1 = edit("Edit1", "1");
    Label6 = label("Label6", "m");
    auto* label3 = label("Label3", "Sneeuwbelasting op de grond (Sb) :");
    Edit2 = edit("Edit2", "");
    Label7 = label("Label7", "kN/m2");
    auto* label1 = label("Label1", "Hoogte boven de zeespiegel :");
    Edit3 = edit("Edit3", "");
    Label2 = label("Label2", "m");
    for (QLabel* unit : {Label6, Label7, Label2})
        unit->setProperty("Tag", -1); // unit labels are not translated
    auto* label4 = label("Label4", "Keuze van de sneeuwbelasting volgens de wind");

    FWind = new QButtonGroup(this);
    FWind->setExclusive(true);
    const auto wind = [this](const char* name, const char* hint, int bend, int id) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setCheckable(true);
        b->setIcon(WindTreesPicture(bend));
        b->setIconSize(QSize(78, 42));
        FWind->addButton(b, id);
        return b;
    };
    SpeedButton1 = wind("SpeedButton1", "Geen wind", 0, 1);
    SpeedButton2 = wind("SpeedButton2", "Wind van links", 1, 2);
    SpeedButton3 = wind("SpeedButton3", "Wind van rechts", -1, 3);
    SpeedButton1->setChecked(true);

    Button1 = new QPushButton("&OK", this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton("&Annuleer", this);
    Button2->setObjectName("Button2");

    auto* grid = new QGridLayout;
    grid->addWidget(label5, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label6, 0, 2);
    grid->addWidget(label3, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Label7, 1, 2);
    grid->addWidget(label1, 2, 0);
    grid->addWidget(Edit3, 2, 1);
    grid->addWidget(Label2, 2, 2);
    auto* winds = new QHBoxLayout;
    winds->addWidget(SpeedButton1);
    winds->addWidget(SpeedButton2);
    winds->addWidget(SpeedButton3);
    winds->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(panel, 0, Qt::AlignHCenter);
    main->addLayout(grid);
    main->addWidget(label4);
    main->addLayout(winds);
    main->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TSnowGeneratorGBForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    FormActivate();
}

void TSnowGeneratorGBForm::FormActivate()
{
    FTaalBox->Translate(CurrentLanguage, PreferenceFolder);
    const TParametreNeigeGB& p = FGenerator.Params();
    Label6->setText(FromStd(UnitTable[kLength - kFirstQuantityCode].Label));
    Label2->setText(FromStd(UnitTable[kLength - kFirstQuantityCode].Label));
    Label7->setText(FromStd(UnitTable[kSurfaceLoad - kFirstQuantityCode].Label));
    Edit1->setText(FromStd(FormatQuantity(kLength, p.GetFrameWidth())));
    Edit3->setText(FromStd(FormatQuantity(kLength, p.GetAltitude())));
    Edit2->setText(FromStd(FormatQuantity(kSurfaceLoad, p.GetGroundSnowLoad())));
    if (QAbstractButton* b = FWind->button(p.GetWindCase()))
        b->setChecked(true);
}

void TSnowGeneratorGBForm::Button1Click()
{
    TSnowGBEntries e;
    e.WindCase = SpeedButton1->isChecked() ? 1 : SpeedButton2->isChecked() ? 2 : SpeedButton3->isChecked() ? 3 : 1;
    e.Width = Edit1->text().toStdString();
    e.GroundSnowLoad = Edit2->text().toStdString();
    e.Altitude = Edit3->text().toStdString();
    if (StoreSnowGBEntriesAndGenerate(FGenerator, e))
        accept(); // an unreadable entry keeps the dialog open
}

} // namespace veltrik
