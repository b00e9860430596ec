#include "climate/forms/TSnowGeneratorNLForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/ContextHelp.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "base/forms/QtWindowTexts.h"
#include "climate/TSnowGeneratorNL.h"
#include "climate/forms/TSnowFrameSketch.h"
#include "platform/PreferenceFolder.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

namespace {

constexpr QuantityCode kLength = 10001;
constexpr QuantityCode kSurfaceLoad = 10015;

QString FromStd(const std::string& s) { return QString::fromStdString(s); }

} // namespace

TSnowGeneratorNLForm::TSnowGeneratorNLForm(TSnowGeneratorNL& Generator, QWidget* Parent)
    : QDialog(Parent), FGenerator(Generator)
{
    setObjectName("SnowGeneratorNLForm");
    setWindowTitle("Sneeuwlastgenerator volgens de Nederlandse Norm ");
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
    const auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    };
    auto* label3 = label("Label3", "Sneeuwbelasting op de grond (Psn) : ");
    Edit2 = edit("Edit2");
    Label4 = label("Label4", "kN/m2");
    CheckBox1 = new QCheckBox("Blootgesteld aan de wind", this);
    CheckBox1->setObjectName("CheckBox1");
    Label1 = label("Label1", "Breedte op te nemen door de portiek");
    Edit1 = edit("Edit1");
    Label2 = label("Label2", "m");
    for (QLabel* unit : {Label2, Label4})
        unit->setProperty("Tag", -1); // unit labels are not translated
    auto* label6 = label("Label6", "Windrichting");

    auto* wind = new QButtonGroup(this);
    wind->setExclusive(true);
    const auto side = [&](const char* name, const char* hint, int bend) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setCheckable(true);
        b->setIcon(WindTreesPicture(bend));
        b->setIconSize(QSize(78, 42));
        wind->addButton(b);
        return b;
    };
    SpeedButton1 = side("SpeedButton1", "Wind van links", 1);
    SpeedButton2 = side("SpeedButton2", "Wind van rechts", -1);
    SpeedButton1->setChecked(true);

    SBHelp = new QToolButton(this);
    SBHelp->setObjectName("SBHelp");
    SBHelp->setText("?");
    SBHelp->setAutoRaise(true);
    // Help for this dialog is written in Dutch only.
    SBHelp->setVisible(CurrentLanguage == lngDutch && HasHelpFor(objectName().toStdString(), lngDutch));
    Button1 = new QPushButton("&OK", this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    Button2 = new QPushButton("&Annuleer", this);
    Button2->setObjectName("Button2");

    auto* grid = new QGridLayout;
    grid->addWidget(label3, 0, 0);
    grid->addWidget(Edit2, 0, 1);
    grid->addWidget(Label4, 0, 2);
    grid->addWidget(CheckBox1, 1, 0, 1, 3);
    grid->addWidget(Label1, 2, 0);
    grid->addWidget(Edit1, 2, 1);
    grid->addWidget(Label2, 2, 2);
    auto* winds = new QHBoxLayout;
    winds->addWidget(SpeedButton1);
    winds->addWidget(SpeedButton2);
    winds->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SBHelp);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(panel, 0, Qt::AlignHCenter);
    main->addLayout(grid);
    main->addWidget(label6);
    main->addLayout(winds);
    main->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(SBHelp, &QToolButton::clicked, this,
            [this] { ShowHelpFor(objectName().toStdString(), CurrentLanguage); });
}

void TSnowGeneratorNLForm::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    FormActivate();
}

void TSnowGeneratorNLForm::FormActivate()
{
    FTaalBox->Translate(CurrentLanguage, PreferenceFolder);
    const TParametreNeigeNL& p = FGenerator.Params();
    Label2->setText(FromStd(UnitTable[kLength - kFirstQuantityCode].Label));
    // A repeating structure or a concrete slab is computed per metre of width.
    const TGeometry* active = GetGeometryCollection().ActiveGeometry();
    const bool perMetre = active && (active->StructureKind == RepeatingStructure || active->StructureKind == ConcreteSlab);
    Edit1->setText(FromStd(FormatQuantity(kLength, perMetre ? 1.0 : p.GetFrameWidth())));
    for (QWidget* w : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2)})
        w->setEnabled(!perMetre);
    Label4->setText(FromStd(UnitTable[kSurfaceLoad - kFirstQuantityCode].Label));
    Edit2->setText(FromStd(FormatQuantity(kSurfaceLoad, p.GetGroundSnowLoad())));
    (p.GetWindFromLeft() ? SpeedButton1 : SpeedButton2)->setChecked(true);
    CheckBox1->setChecked(p.GetExposedToWind());
}

void TSnowGeneratorNLForm::Button1Click()
{
    TSnowNLEntries e;
    e.Width = Edit1->text().toStdString();
    e.GroundSnowLoad = Edit2->text().toStdString();
    e.WindFromLeft = SpeedButton1->isChecked();
    e.ExposedToWind = CheckBox1->isChecked();
    if (StoreSnowNLEntriesAndGenerate(FGenerator, e))
        accept(); // an unreadable entry keeps the dialog open
}

} // namespace veltrik
