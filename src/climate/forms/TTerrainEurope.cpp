#include "climate/forms/TTerrainEurope.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/forms/DialogItemMaker.h"
#include "base/ContextHelp.h"
#include "base/LanguageTable.h"
#include "base/NumberText.h"
#include "base/UnitTable.h"
#include "base/forms/NamedLabel.h"
#include "base/forms/QtWindowTexts.h"
#include "climate/WindMapChoices.h"
#include "climate/forms/CountryWindMapForms.h"
#include "climate/forms/TTopographyCoefficient.h"
#include "climate/forms/WindFormHelpers.h"

namespace veltrik {

namespace {

constexpr QuantityCode kPlainNumber = 10000;
constexpr QuantityCode kSurfaceLoad = 10015;
// The label of the season factor under the EN family.
constexpr int kSeasonFactorText = 1052;

QString Quantity(QuantityCode code, double value)
{
    return QString::fromStdString(FormatQuantityShort(code, value));
}

// The number a box holds in the unit of Code, or none (a text that is no number beeps).
std::optional<double> QuantityIn(const QLineEdit* box, QuantityCode code)
{
    const std::string t = box->text().toStdString();
    if (!IsRealText(t))
        return std::nullopt;
    return TextToQuantity(code, t);
}

QLabel* Subscript(const char* name, const char* text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 0.75);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    KeepDesignText(l);
    return l;
}

} // namespace

TTerrainEurope::TTerrainEurope(QWidget* parent) : QDialog(parent)
{
    // FormCreate
    setObjectName("TerrainEurope");
    setWindowTitle("Terreinparameters");
    TaalBox1 = new TQtTaalBox(this);

    const auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setMaximumWidth(110);
        return e;
    };
    const auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(name);
        return l;
    };
    ID_10 = edit("ID_10");
    ID_4 = edit("ID_4");
    ID_5 = edit("ID_5");
    ID_8 = edit("ID_8");
    Ctem = label("Ctem", "Tijdelijkheidsfactor Ctem");
    Calt = label("Calt", "Hoogtefactor Calt");

    auto* factors = new QGridLayout;
    factors->addWidget(label("Label8", "Richtingsfactor Cdir :"), 0, 0);
    factors->addWidget(ID_10, 0, 1);
    factors->addWidget(Ctem, 1, 0);
    factors->addWidget(ID_4, 1, 1);
    factors->addWidget(Calt, 2, 0);
    factors->addWidget(ID_5, 2, 1);
    factors->addWidget(label("Label9", "Densiteit Lucht"), 3, 0);
    factors->addWidget(ID_8, 3, 1);
    auto* kgm3 = label("Label10", "kg/m³");
    KeepDesignText(kgm3);
    factors->addWidget(kgm3, 3, 2);

    // Speed given, with the country and its map.
    RadioButton2 = new QRadioButton("V         =", this);
    RadioButton2->setObjectName("RadioButton2");
    Label4 = Subscript("Label4", "ref,0", this);
    Label5 = label("Label5", "windsnelheid :");
    Edit1 = edit("Edit1");
    Label6 = label("Label6", "m/s");
    KeepDesignText(Label6);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    for (const char* c : WindCountryNames)
        ComboBox1->addItem(QString::fromUtf8(c));
    Button4 = new QPushButton("Kaart", this);
    Button4->setObjectName("Button4");
    Button4->setAutoDefault(false);
    // Pressure given.
    RadioButton1 = new QRadioButton("q         =", this);
    RadioButton1->setObjectName("RadioButton1");
    Label1 = Subscript("Label1", "ref", this);
    Label2 = label("Label2", "windsnelheid :");
    Edit2 = edit("Edit2");
    // The speed and pressure rows share their grid with the country list, which takes the room it can:
    // without a width of their own these two boxes showed the end of their number only ("6.20" for 26.20).
    for (QLineEdit* e : {Edit1, Edit2})
        e->setMinimumWidth(e->maximumWidth());
    Label13 = label("Label13", "kN/m²");
    KeepDesignText(Label13);
    RadioButton2->setChecked(true);

    auto* reference = new QGridLayout;
    reference->addWidget(RadioButton2, 0, 0);
    reference->addWidget(Label4, 0, 1);
    reference->addWidget(Label5, 0, 2);
    reference->addWidget(Edit1, 0, 3);
    reference->addWidget(Label6, 0, 4);
    reference->addWidget(ComboBox1, 0, 5);
    reference->addWidget(Button4, 0, 6);
    reference->addWidget(RadioButton1, 1, 0);
    reference->addWidget(Label1, 1, 1);
    reference->addWidget(Label2, 1, 2);
    reference->addWidget(Edit2, 1, 3);
    reference->addWidget(Label13, 1, 4);

    ID_11 = new QComboBox(this);
    ID_11->setObjectName("ID_11");
    Button5 = new QPushButton("Kiezen", this);
    Button5->setObjectName("Button5");
    Button5->setAutoDefault(false);
    Edit3 = edit("Edit3");
    auto* site = new QGridLayout;
    site->addWidget(label("Label11", "Terreintype"), 0, 0);
    site->addWidget(ID_11, 0, 1);
    site->addWidget(Button5, 0, 2);
    site->addWidget(label("Label12", "Extra hoogte :"), 1, 0);
    site->addWidget(Edit3, 1, 1);
    auto* m = label("Label14", "m");
    KeepDesignText(m);
    site->addWidget(m, 1, 2);

    auto* orography = new QGroupBox("Orografie", this);
    orography->setObjectName("GroupBox1");
    ID_6 = new QLineEdit(orography);
    ID_6->setObjectName("ID_6");
    ID_9 = new QLineEdit(orography);
    ID_9->setObjectName("ID_9");
    Button3 = new QPushButton("&Berekenen", orography);
    Button3->setObjectName("Button3");
    Button3->setAutoDefault(false);
    auto* og = new QGridLayout(orography);
    og->addWidget(NamedLabel("Label20", "Hellingspercentage", orography), 0, 0);
    og->addWidget(ID_6, 0, 1);
    og->addWidget(new QLabel("%", orography), 0, 2);
    og->addWidget(new QLabel("s - factor", orography), 1, 0);
    og->addWidget(ID_9, 1, 1);
    og->addWidget(Button3, 0, 3, 2, 1);

    auto* Button1 = new QPushButton("&OK", this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    auto* Button2 = new QPushButton("&Annuleer", this);
    Button2->setObjectName("Button2");
    Button2->setAutoDefault(false);
    SBHelp = new QToolButton(this);
    SBHelp->setObjectName("SBHelp");
    SBHelp->setText("?");
    SBHelp->setAutoRaise(true);
    SBHelp->setVisible(HasHelpFor(objectName().toStdString(), CurrentLanguage));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SBHelp);
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* main = new QVBoxLayout(this);
    main->addLayout(factors);
    main->addLayout(reference);
    main->addLayout(site);
    main->addWidget(orography);
    // A larger window (maximised) gives its room to the right of the speed rows and to the bottom: the
    // symbols keep their subscripts and the rows stay together.
    reference->setColumnStretch(reference->columnCount(), 1);
    main->addStretch(1);
    main->addLayout(buttons);

    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton2Click();
    });
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RadioButton1Click();
    });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(ID_10, &QLineEdit::textChanged, this, [this] { FactorChange(ID_10, &TParametreEurocodeTerrain::SetCDir); });
    connect(ID_4, &QLineEdit::textChanged, this, [this] { FactorChange(ID_4, &TParametreEurocodeTerrain::SetCtem); });
    connect(ID_5, &QLineEdit::textChanged, this, [this] { FactorChange(ID_5, &TParametreEurocodeTerrain::SetCAlt); });
    connect(ID_8, &QLineEdit::textChanged, this,
            [this] { FactorChange(ID_8, &TParametreEurocodeTerrain::SetDensiteAir); });
    connect(ID_6, &QLineEdit::textChanged, this, [this] { ID_6Change(); });
    connect(ID_9, &QLineEdit::textChanged, this, [this] { ID_9Change(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    connect(ID_11, &QComboBox::currentIndexChanged, this, [this] { ID_11Change(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(Button4, &QPushButton::clicked, this, [this] { ComboBox1Change(); });
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(SBHelp, &QToolButton::clicked, this, [this] { ShowHelpFor(objectName().toStdString(), CurrentLanguage); });
    InstallHelpKey(this, objectName().toStdString());
}

TEurocodeWindCode TTerrainEurope::Code() const
{
    return EurocodeWindCodeOf(CodeSEAE, CodeEN, CodeNENEN);
}

void TTerrainEurope::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormActivate();
}

void TTerrainEurope::FormActivate()
{
    Ready = false;
    TranslateWindForm(TaalBox1);
    // The EN family has no altitude factor of its own; the boxes show the pair that the loads will use.
    if (AnyCode())
        Terrain.SetCAlt(1.0);
    KeepSpeedAndPressureInStep(Terrain, Code());
    {
        const QSignalBlocker b1(ID_10), b2(ID_4), b3(ID_5), b4(ID_8), b5(Edit1), b6(Edit2);
        ID_10->setText(Quantity(kPlainNumber, Terrain.GetCDir()));
        ID_4->setText(Quantity(kPlainNumber, Terrain.GetCtem()));
        ID_5->setText(Quantity(kPlainNumber, Terrain.GetCAlt()));
        ID_8->setText(Quantity(kPlainNumber, Terrain.GetDensiteAir()));
        Edit2->setText(Quantity(kSurfaceLoad, Terrain.GetQref()));
        Label13->setText(QString::fromStdString(UnitTable[kSurfaceLoad - kFirstQuantityCode].Label));
        Edit1->setText(Quantity(kPlainNumber, Terrain.GetVRef0()));
    }
    if (CodeSEAE) {
        ComboBox1->hide();
    } else {
        const QSignalBlocker b(ComboBox1);
        ComboBox1->setCurrentIndex(Terrain.GetPays() - 1);
    }
    if (AnyCode()) {
        Button5->setVisible(CodeNENEN);
        Label4->setText("b,0");
        Label1->setText("b");
        Ctem->setText(QString::fromStdString(GetLanguageText(0, kSeasonFactorText, CurrentLanguage)));
        Calt->hide();
        ID_5->hide();
    } else {
        Button5->hide();
    }
    if (Terrain.GetCalculApartirVRef0()) {
        RadioButton2->setChecked(true);
        RadioButton2Click();
    } else {
        RadioButton1->setChecked(true);
        RadioButton1Click();
    }
    {
        const QSignalBlocker b(ID_11);
        ID_11->clear();
        for (const std::string& c : TerrainCategoryList(Code()))
            ID_11->addItem(QString::fromStdString(c));
        ID_11->setCurrentIndex(Terrain.GetTypeTerrain() - 1);
    }
    {
        const QSignalBlocker b1(ID_6), b2(ID_9), b3(Edit3);
        ID_6->setText(Quantity(kPlainNumber, Terrain.GetPente() * 100));
        ID_9->setText(Quantity(kPlainNumber, Terrain.GetS()));
        UpdateMapButton();
        Edit3->setText(GeneralText(Terrain.GetHauteurSup()));
    }
    Ready = true;
}

void TTerrainEurope::UpdateMapButton()
{
    Button4->setEnabled(MapButtonEnabled(Code(), Terrain.GetCalculApartirVRef0(), Terrain.GetPays()));
}

void TTerrainEurope::RadioButton2Click()
{
    if (!RadioButton2->isChecked())
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, Label1, Label2, Label13})
        w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Label4, Label5, Label6, ComboBox1})
        w->setEnabled(true);
    Terrain.SetCalculApartirVRef0(true);
    UpdateMapButton();
}

void TTerrainEurope::RadioButton1Click()
{
    if (!RadioButton1->isChecked())
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, Label1, Label2, Label13})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Label4, Label5, Label6, ComboBox1})
        w->setEnabled(false);
    Terrain.SetCalculApartirVRef0(false);
    UpdateMapButton();
}

void TTerrainEurope::ShowPressure()
{
    Edit2->setText(Quantity(kSurfaceLoad, Terrain.GetQref()));
    SetBoxColour(Edit2, true);
}

void TTerrainEurope::ShowSpeed(bool General)
{
    Edit1->setText(General ? GeneralText(Terrain.GetVRef0()) : Quantity(kPlainNumber, Terrain.GetVRef0()));
    SetBoxColour(Edit1, true);
}

void TTerrainEurope::Edit1Change()
{
    if (!Ready)
        return;
    Ready = false;
    const auto v = QuantityIn(Edit1, kPlainNumber);
    if (v && *v > 0) {
        Terrain.SetVRef0(*v);
        Terrain.SetQref(ReferencePressure(Terrain));
        ShowPressure();
        SetBoxColour(Edit1, true);
    } else {
        SetBoxColour(Edit1, false);
    }
    Ready = true;
}

void TTerrainEurope::Edit2Change()
{
    if (!Ready)
        return;
    Ready = false;
    const auto q = QuantityIn(Edit2, kSurfaceLoad);
    if (q && *q > 0) {
        Terrain.SetQref(*q);
        if (const auto v = ReferenceSpeedFromPressure(Terrain))
            Terrain.SetVRef0(*v);
        ShowSpeed(true);
        SetBoxColour(Edit2, true);
    } else {
        SetBoxColour(Edit2, false);
    }
    Ready = true;
}

void TTerrainEurope::FactorChange(QLineEdit* box, void (TParametreEurocodeTerrain::*set)(double))
{
    if (!Ready)
        return;
    Ready = false;
    const auto f = QuantityIn(box, kPlainNumber);
    if (f && *f > 0) {
        (Terrain.*set)(*f);
        SetBoxColour(box, true);
        if (RadioButton2->isChecked()) {
            Terrain.SetQref(ReferencePressure(Terrain));
            ShowPressure();
        } else {
            if (const auto v = ReferenceSpeedFromPressure(Terrain))
                Terrain.SetVRef0(*v);
            ShowSpeed(true);
        }
    } else {
        SetBoxColour(box, false);
    }
    Ready = true;
}

void TTerrainEurope::ID_6Change()
{
    if (!Ready)
        return;
    Ready = false;
    const auto p = QuantityIn(ID_6, kPlainNumber);
    const bool ok = p && *p >= 0;
    if (ok)
        Terrain.SetPente(*p / 100);
    SetBoxColour(ID_6, ok);
    Ready = true;
}

void TTerrainEurope::ID_9Change()
{
    if (!Ready)
        return;
    Ready = false;
    const auto s = QuantityIn(ID_9, kPlainNumber);
    const bool ok = s && *s >= 0 && *s <= kMaxLocationFactor;
    if (ok)
        Terrain.SetS(*s);
    SetBoxColour(ID_9, ok);
    Ready = true;
}

void TTerrainEurope::Edit3Change()
{
    if (!Ready)
        return;
    Ready = false;
    const auto h = QuantityIn(Edit3, kPlainNumber);
    const bool ok = h && *h >= 0 && *h < kMaxExtraHeight;
    if (ok)
        Terrain.SetHauteurSup(*h);
    SetBoxColour(Edit3, ok);
    Ready = true;
}

void TTerrainEurope::ID_11Change()
{
    Terrain.SetTypeTerrain(ID_11->currentIndex() + 1);
}

void TTerrainEurope::Button5Click()
{
    int category = ID_11->currentIndex() + 1;
    ChooseTerrainCategory(category, CodeNENEN, this);
    {
        const QSignalBlocker b(ID_11);
        ID_11->setCurrentIndex(category - 1);
    }
    Terrain.SetTypeTerrain(category);
}

void TTerrainEurope::WriteBox(QLineEdit* Box, const QString& Text, void (TTerrainEurope::*Handler)())
{
    {
        const QSignalBlocker b(Box);
        Box->setText(Text);
    }
    (this->*Handler)();
}

void TTerrainEurope::Button3Click()
{
    TTopographyCoefficient topography(this);
    topography.SetSlopeLength(Terrain.GetSlopeLength());
    topography.SetFeatureHeight(Terrain.GetSlopeHeight());
    topography.SetCrestDistance(Terrain.GetXpos());
    topography.SetSiteHeight(Terrain.GetZpos());
    topography.SetShapeType(Terrain.GetSlopeType());
    topography.exec();
    if (!topography.IsValid())
        return;
    Terrain.SetSlopeType(topography.GetShapeType());
    Terrain.SetSlopeHeight(topography.GetFeatureHeight());
    Terrain.SetSlopeLength(topography.GetSlopeLength());
    Terrain.SetXpos(topography.GetCrestDistance());
    Terrain.SetZpos(topography.GetSiteHeight());
    const double s = topography.ComputeLocationFactor();
    Terrain.SetS(s);
    // The slope as the slope box takes it: H/L, 1000 for a near-vertical feature, 0 without a feature
    // (never H/L where L is 0).
    Terrain.SetPente(topography.GetSlope());
    WriteBox(ID_6, GeneralText(topography.GetSlope() * 100), &TTerrainEurope::ID_6Change);
    WriteBox(ID_9, GeneralText(s), &TTerrainEurope::ID_9Change);
}

std::optional<double> TTerrainEurope::CountrySpeed(int Pays)
{
    return ChooseCountryWindSpeed(Pays, Terrain.GetVRef0(), CodeNENEN, this);
}

void TTerrainEurope::ComboBox1Change()
{
    if (CodeSEAE) {
        Terrain.SetVRef0(kSpanishZoneA); // also when the map is cancelled
        TCarteVentEspagneForm map(this);
        if (map.exec() == QDialog::Accepted)
            Terrain.SetVRef0(map.GetWindSpeed());
    } else {
        Terrain.SetPays(ComboBox1->currentIndex() + 1);
        if (const auto v = CountrySpeed(Terrain.GetPays()))
            Terrain.SetVRef0(*v);
    }
    Terrain.SetQref(ReferencePressure(Terrain));
    // The shown texts pass through the change handlers: the stored pair ends as the speed shown with
    // the pressure that follows from it.
    const QString pressure = Quantity(kSurfaceLoad, Terrain.GetQref());
    const QString speed = Quantity(kPlainNumber, Terrain.GetVRef0());
    Edit2->setText(pressure);
    Edit1->setText(speed);
    SetBoxColour(Edit1, true);
    SetBoxColour(Edit2, true);
    UpdateMapButton();
}

} // namespace veltrik
