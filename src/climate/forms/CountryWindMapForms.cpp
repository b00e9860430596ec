#include "climate/forms/CountryWindMapForms.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "base/forms/QtWindowTexts.h"
#include "climate/WindMapChoices.h"
#include "climate/WindSiteReference.h"
#include "climate/forms/WindFormHelpers.h"
#include "climate/forms/WindMapPicture.h"

namespace veltrik {

namespace {

QPolygonF Poly(std::initializer_list<QPointF> points)
{
    return QPolygonF(QList<QPointF>(points));
}

// Zone colours from calm to stormy.
const QColor kZone1(236, 240, 200);
const QColor kZone2(214, 232, 170);
const QColor kZone3(246, 214, 150);
const QColor kZone4(240, 170, 130);
const QColor kZone5(226, 130, 120);

// A label whose press checks its radio button.
class TRowText : public QLabel {
public:
    TRowText(const QString& text, QRadioButton* radio, QWidget* parent) : QLabel(text, parent), FRadio(radio)
    {
        setWordWrap(true);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && FRadio->isVisible())
            FRadio->setChecked(true);
    }

private:
    QRadioButton* FRadio;
};

// The speed a map gives after OK; none after cancel.
template <class TMap>
std::optional<double> SpeedAfterOk(TMap& map)
{
    return map.exec() == QDialog::Accepted ? std::optional(map.GetWindSpeed()) : std::nullopt;
}

} // namespace

// ---- the family -------------------------------------------------------------------------------------

TCarteVentForm::TCarteVentForm(const char* Name, const char* Caption, QWidget* parent) : QDialog(parent)
{
    setObjectName(Name);
    setWindowTitle(QString::fromUtf8(Caption));
    TaalBox1 = new TQtTaalBox(this);
    FPicture = new TWindMapPicture(this);
}

void TCarteVentForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (e->spontaneous())
        return;
    TranslateWindForm(TaalBox1);
    FormActivate();
}

QPushButton* TCarteVentForm::AddZoneButton(const QString& Text, double X, double Y, std::function<void()> Chosen)
{
    auto* b = new QPushButton(Text, FPicture);
    b->setObjectName(QString("ZoneButton%1").arg(++FButtons));
    b->setAutoDefault(false);
    if (Text.isEmpty()) {
        b->setFixedSize(14, 14);
    } else if (Text.at(0).isDigit()) {
        KeepDesignText(b); // a number is not translated
    }
    FPicture->Place(b, X, Y);
    connect(b, &QPushButton::clicked, this, [this, Chosen = std::move(Chosen)] {
        Chosen();
        accept();
    });
    return b;
}

void TCarteVentForm::FinishLayout(QWidget* Extra, bool WithCancel)
{
    auto* main = new QVBoxLayout(this);
    main->addWidget(FPicture, 1);
    if (Extra)
        main->addWidget(Extra);
    if (!WithCancel)
        return;
    FCancel = new QPushButton("&Annuleer", this);
    FCancel->setObjectName("BitBtn1");
    FCancel->setAutoDefault(false);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(FCancel);
    main->addLayout(row);
}

TCarteVentSpeedForm::TCarteVentSpeedForm(const char* Name, const char* Caption, double StartSpeed, QWidget* parent)
    : TCarteVentForm(Name, Caption, parent), FSpeed(StartSpeed)
{
}

void TCarteVentSpeedForm::AddSpeedButton(const QString& Text, double X, double Y, double Speed)
{
    AddZoneButton(Text, X, Y, [this, Speed] { FSpeed = Speed; });
}

// ---- France -----------------------------------------------------------------------------------------

TCarteVentFranceForm::TCarteVentFranceForm(QWidget* parent)
    : TCarteVentForm("CarteVentFranceForm", "Windkaart van Frankrijk", parent)
{
    const QPolygonF country = Poly({{0.36, 0.04},
                                    {0.56, 0.02},
                                    {0.70, 0.12},
                                    {0.88, 0.20},
                                    {0.84, 0.40},
                                    {0.80, 0.56},
                                    {0.88, 0.74},
                                    {0.82, 0.86},
                                    {0.62, 0.90},
                                    {0.48, 0.96},
                                    {0.30, 0.92},
                                    {0.22, 0.80},
                                    {0.26, 0.60},
                                    {0.16, 0.46},
                                    {0.04, 0.34},
                                    {0.12, 0.26},
                                    {0.28, 0.26},
                                    {0.30, 0.12}});
    Picture()->SetRegions({
        {country, kZone2},
        {Poly({{0.58, 0.30}, {0.82, 0.30}, {0.80, 0.56}, {0.66, 0.62}, {0.56, 0.48}}), kZone1},
        {Poly({{0.36, 0.04}, {0.56, 0.02}, {0.60, 0.14}, {0.40, 0.18}, {0.30, 0.18}, {0.30, 0.12}}), kZone3},
        {Poly({{0.66, 0.60}, {0.80, 0.58}, {0.88, 0.74}, {0.82, 0.86}, {0.72, 0.84}}), kZone3},
        {Poly({{0.04, 0.34}, {0.12, 0.26}, {0.24, 0.26}, {0.20, 0.40}, {0.16, 0.46}}), kZone4},
        {Poly({{0.52, 0.90}, {0.62, 0.82}, {0.72, 0.84}, {0.62, 0.90}}), kZone4},
    });
    Picture()->SetLegend("Zone 1: 24 m/s   Zone 2: 26 m/s   Zone 3: 28 m/s   Zone 4: 30 m/s");
    const auto zone = [this](int z) { return [this, z] { FZone = z; }; };
    AddZoneButton("Zone 1", 0.70, 0.44, zone(1));
    for (const QPointF& p : {QPointF(0.44, 0.28), QPointF(0.80, 0.22), QPointF(0.30, 0.44), QPointF(0.50, 0.44),
                             QPointF(0.36, 0.58), QPointF(0.52, 0.70), QPointF(0.30, 0.74), QPointF(0.40, 0.86)})
        AddZoneButton("Zone 2", p.x(), p.y(), zone(2));
    for (const QPointF& p : {QPointF(0.52, 0.07), QPointF(0.34, 0.16), QPointF(0.77, 0.66), QPointF(0.82, 0.78)})
        AddZoneButton("Zone 3", p.x(), p.y(), zone(3));
    AddZoneButton("Zone 4", 0.13, 0.34, zone(4));
    AddZoneButton("Zone 4", 0.62, 0.88, zone(4));
    FinishLayout(nullptr, true);
    // Cancel gives zone 0: a caller that reads the zone without the modal result sees no zone.
    connect(CancelButton(), &QPushButton::clicked, this, [this] { FZone = 0; });
    CancelButton()->setFocus();
}

// ---- Germany ----------------------------------------------------------------------------------------

TCarteVentAllemagneForm::TCarteVentAllemagneForm(QWidget* parent)
    : TCarteVentForm("CarteVentAllemagneForm", "Windkaart van Duitsland", parent)
{
    const QPolygonF country = Poly({{0.30, 0.04},
                                    {0.48, 0.08},
                                    {0.66, 0.04},
                                    {0.80, 0.14},
                                    {0.82, 0.40},
                                    {0.76, 0.58},
                                    {0.86, 0.80},
                                    {0.72, 0.94},
                                    {0.40, 0.96},
                                    {0.24, 0.84},
                                    {0.18, 0.60},
                                    {0.14, 0.40},
                                    {0.22, 0.22}});
    Picture()->SetRegions({
        {country, kZone2},
        {Poly({{0.18, 0.62}, {0.82, 0.62}, {0.86, 0.80}, {0.72, 0.94}, {0.40, 0.96}, {0.24, 0.84}}), kZone1},
        {Poly({{0.20, 0.26}, {0.80, 0.22}, {0.82, 0.34}, {0.16, 0.38}}), kZone3},
        {Poly({{0.30, 0.04}, {0.48, 0.08}, {0.66, 0.04}, {0.80, 0.14}, {0.80, 0.22}, {0.20, 0.26}, {0.22, 0.22}}),
         kZone4},
    });
    Picture()->SetLegend("Zone I .. IV: van het binnenland naar de kust");
    AddZoneButton("Zone I", 0.52, 0.80, [this] { FZone = 1; });
    AddZoneButton("Zone II", 0.48, 0.50, [this] { FZone = 2; });
    AddZoneButton("Zone III", 0.48, 0.30, [this] { FZone = 3; });
    AddZoneButton("Zone IV", 0.52, 0.13, [this] { FZone = 4; });
    FinishLayout(nullptr, true);
}

void TCarteVentAllemagneForm::SetFromWindSpeed(double Speed)
{
    FZone = GermanZoneFromSpeed(Speed);
}

// ---- Greece -----------------------------------------------------------------------------------------

TCarteVentGreceForm::TCarteVentGreceForm(QWidget* parent)
    : TCarteVentSpeedForm("CarteVentGreceForm", "Griekenland", 0, parent)
{
    auto* choices = new QWidget(this);
    RadioButton1 = new QRadioButton("Eilanden en alle streken minder dan 10 km van de zee", choices);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton("De rest van het land", choices);
    RadioButton2->setObjectName("RadioButton2");
    auto* ok = new QPushButton("&OK", choices);
    ok->setObjectName("BitBtn2");
    ok->setDefault(true);
    auto* l = new QVBoxLayout(choices);
    l->addWidget(RadioButton1);
    l->addWidget(RadioButton2);
    l->addWidget(ok, 0, Qt::AlignRight);
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FSpeed = kGreekIslandsSpeed;
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FSpeed = kGreekInlandSpeed;
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    Picture()->hide();
    FinishLayout(choices, true);
}

void TCarteVentGreceForm::SetFromWindSpeed(double Speed)
{
    FSpeed = Speed;
    (GreekIslandsFromSpeed(Speed) ? RadioButton1 : RadioButton2)->setChecked(true);
}

// ---- Ireland ----------------------------------------------------------------------------------------

TCarteVentIrlandeForm::TCarteVentIrlandeForm(QWidget* parent)
    : TCarteVentSpeedForm("CarteVentIrlandeForm", "Windkaart van Ierland", 27, parent)
{
    const QPolygonF island = Poly({{0.40, 0.04},
                                   {0.66, 0.06},
                                   {0.80, 0.22},
                                   {0.84, 0.50},
                                   {0.80, 0.80},
                                   {0.56, 0.94},
                                   {0.26, 0.92},
                                   {0.12, 0.76},
                                   {0.18, 0.56},
                                   {0.10, 0.40},
                                   {0.22, 0.20}});
    // Speed contours run from the south-east (calm) to the north-west (stormy).
    Picture()->SetRegions({
        {island, kZone1},
        {Poly({{0.10, 0.40}, {0.22, 0.20}, {0.40, 0.04}, {0.66, 0.06}, {0.12, 0.76}, {0.18, 0.56}}), kZone3},
        {Poly({{0.22, 0.20}, {0.40, 0.04}, {0.50, 0.05}, {0.14, 0.46}, {0.10, 0.40}}), kZone4},
    });
    const double speeds[] = {27, 28, 29, 30, 31};
    const QPointF at[] = {{0.66, 0.76}, {0.56, 0.58}, {0.44, 0.44}, {0.32, 0.30}, {0.22, 0.18}};
    for (int i = 0; i < 5; ++i)
        AddSpeedButton(QString("%1 m/s").arg(speeds[i]), at[i].x(), at[i].y(), speeds[i]);
    FinishLayout(nullptr, true);
}

// ---- Italy ------------------------------------------------------------------------------------------

TCarteVentItalieForm::TCarteVentItalieForm(QWidget* parent, std::string IniFileName)
    : TCarteVentForm("CarteVentItalieForm", "Windkaart van Italië", parent), FIniFileName(std::move(IniFileName))
{
    // The mainland as a boot, the islands apart; the zones as the national annex draws them, coarsely.
    const QPolygonF north =
        Poly({{0.14, 0.10}, {0.40, 0.04}, {0.62, 0.06}, {0.64, 0.16}, {0.52, 0.20}, {0.30, 0.20}, {0.16, 0.20}});
    const QPolygonF emilia = Poly({{0.30, 0.20}, {0.52, 0.20}, {0.58, 0.30}, {0.36, 0.28}});
    const QPolygonF middle = Poly({{0.36, 0.28},
                                   {0.58, 0.30},
                                   {0.70, 0.46},
                                   {0.86, 0.56},
                                   {0.82, 0.62},
                                   {0.76, 0.60},
                                   {0.78, 0.72},
                                   {0.70, 0.78},
                                   {0.66, 0.62},
                                   {0.48, 0.44}});
    const QPolygonF reggio = Poly({{0.70, 0.78}, {0.78, 0.72}, {0.76, 0.80}});
    const QPolygonF sicily = Poly({{0.50, 0.84}, {0.74, 0.80}, {0.68, 0.94}});
    const QPolygonF sardiniaWest = Poly({{0.14, 0.48}, {0.22, 0.46}, {0.22, 0.70}, {0.14, 0.72}});
    const QPolygonF sardiniaEast = Poly({{0.22, 0.46}, {0.30, 0.46}, {0.30, 0.68}, {0.22, 0.70}});
    const QPolygonF liguria = Poly({{0.16, 0.20}, {0.30, 0.20}, {0.36, 0.28}, {0.24, 0.28}, {0.14, 0.26}});
    const QPolygonF trieste = Poly({{0.62, 0.06}, {0.70, 0.08}, {0.64, 0.16}});
    const QPolygonF elba = Poly({{0.38, 0.40}, {0.42, 0.39}, {0.42, 0.42}, {0.38, 0.43}});
    Picture()->SetRegions({{north, kZone1},
                           {emilia, kZone2},
                           {middle, kZone3},
                           {reggio, kZone4},
                           {sicily, kZone4},
                           {sardiniaEast, kZone3},
                           {sardiniaWest, kZone4},
                           {liguria, kZone5},
                           {trieste, kZone5},
                           {elba, kZone5}});
    // Zone 1 the Alps and the Po plain, 2 Emilia-Romagna, 3 the centre and south, 4 Sicily and
    // Reggio Calabria, 5 and 6 Sardinia east and west, 7 Liguria, 8 Trieste, 9 the small islands.
    const QPointF at[] = {{0.36, 0.12}, {0.48, 0.25}, {0.58, 0.44}, {0.60, 0.89}, {0.30, 0.56},
                          {0.14, 0.64}, {0.18, 0.31}, {0.76, 0.11}, {0.36, 0.46}};
    for (int z = 1; z <= 9; ++z)
        AddZoneButton(QString("Zone %1").arg(z), at[z - 1].x(), at[z - 1].y(), [this, z] { FZone = z; });
    auto* altitude = new QWidget(this);
    Edit1 = new QLineEdit(altitude);
    Edit1->setObjectName("Edit1");
    auto* l = new QHBoxLayout(altitude);
    auto* label = new QLabel("Hoogte boven de zeespiegel :", altitude);
    label->setObjectName("Label1");
    l->addWidget(label);
    l->addWidget(Edit1);
    l->addWidget(new QLabel("m", altitude));
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    FinishLayout(altitude, true);
    FAltitude = LoadItalianAltitude(FIniFileName);
    FZone = 1;
}

void TCarteVentItalieForm::FormActivate()
{
    Edit1->setText(GeneralText(FAltitude));
}

void TCarteVentItalieForm::Edit1Change()
{
    const auto a = BoxNumber(Edit1);
    const bool ok = a && *a >= 0;
    if (ok)
        FAltitude = *a;
    SetBoxColour(Edit1, ok);
}

double TCarteVentItalieForm::GetWindSpeed() const
{
    return ItalianWindSpeed(FZone, FAltitude);
}

void TCarteVentItalieForm::done(int r)
{
    // However the dialog closes, the altitude is kept for the next time.
    SaveItalianAltitude(FAltitude, FIniFileName);
    TCarteVentForm::done(r);
}

// ---- the Netherlands --------------------------------------------------------------------------------

TCarteVentPaysBasForm::TCarteVentPaysBasForm(QWidget* parent)
    : TCarteVentForm("CarteVentPaysBasForm", "Windkaart van Nederland", parent)
{
    const QPolygonF country = Poly({{0.30, 0.14},
                                    {0.56, 0.04},
                                    {0.86, 0.08},
                                    {0.88, 0.40},
                                    {0.76, 0.56},
                                    {0.82, 0.90},
                                    {0.62, 0.96},
                                    {0.40, 0.82},
                                    {0.12, 0.80},
                                    {0.18, 0.56},
                                    {0.28, 0.36}});
    Picture()->SetRegions({
        {country, kZone2},
        {Poly({{0.30, 0.14}, {0.56, 0.04}, {0.66, 0.06}, {0.40, 0.30}, {0.28, 0.36}}), kZone4},
        {Poly({{0.76, 0.40}, {0.88, 0.40}, {0.76, 0.56}, {0.82, 0.90}, {0.62, 0.96}, {0.50, 0.86}, {0.52, 0.62}}),
         kZone1},
    });
    Picture()->SetLegend("Zone 1: kust   Zone 2: midden   Zone 3: binnenland");
    AddZoneButton("Zone 1", 0.40, 0.18, [this] { FZone = 1; });
    AddZoneButton("Zone 2", 0.50, 0.40, [this] { FZone = 2; });
    AddZoneButton("Zone 2", 0.30, 0.70, [this] { FZone = 2; });
    AddZoneButton("Zone 3", 0.68, 0.72, [this] { FZone = 3; });
    FinishLayout(nullptr, true);
}

void TCarteVentPaysBasForm::SetFromWindSpeed(double Speed)
{
    FZone = DutchZoneFromSpeed(Speed, FCodeNENEN);
}

double TCarteVentPaysBasForm::GetWindSpeed() const
{
    return DutchZoneWindSpeed(FZone, FCodeNENEN);
}

// ---- Portugal ---------------------------------------------------------------------------------------

TCarteVentPortugalForm::TCarteVentPortugalForm(QWidget* parent)
    : TCarteVentSpeedForm("CarteVentPortugalForm", "Portugal", 0, parent)
{
    auto* choices = new QWidget(this);
    RadioButton1 = new QRadioButton(choices);
    RadioButton1->setObjectName("RadioButton1");
    RadioButton2 = new QRadioButton(choices);
    RadioButton2->setObjectName("RadioButton2");
    auto* text1 = new TRowText("Eilanden, alle streken minder dan 5 km van de zee en alle streken met een hoogte "
                               "groter dan 600 m boven de zeespiegel. ",
                               RadioButton1, choices);
    text1->setObjectName("Label1");
    auto* text2 = new TRowText("De rest van het land", RadioButton2, choices);
    text2->setObjectName("Label2");
    auto* ok = new QPushButton("&OK", choices);
    ok->setObjectName("BitBtn2");
    ok->setDefault(true);
    auto* g = new QGridLayout(choices);
    g->addWidget(RadioButton1, 0, 0, Qt::AlignTop);
    g->addWidget(text1, 0, 1);
    g->addWidget(RadioButton2, 1, 0, Qt::AlignTop);
    g->addWidget(text2, 1, 1);
    g->addWidget(ok, 2, 1, Qt::AlignRight);
    g->setColumnStretch(1, 1);
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FSpeed = kPortugueseCoastSpeed;
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            FSpeed = kPortugueseInlandSpeed;
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    Picture()->hide();
    FinishLayout(choices, true);
}

void TCarteVentPortugalForm::SetFromWindSpeed(double Speed)
{
    (PortugueseInlandFromSpeed(Speed) ? RadioButton2 : RadioButton1)->setChecked(true);
}

// ---- Sweden, Switzerland, United Kingdom ------------------------------------------------------------

TCarteVentSuedeForm::TCarteVentSuedeForm(QWidget* parent)
    : TCarteVentSpeedForm("CarteVentSuedeForm", "Windkaart van Zweden", 27, parent)
{
    const QPolygonF country = Poly({{0.56, 0.02},
                                    {0.72, 0.06},
                                    {0.70, 0.30},
                                    {0.58, 0.46},
                                    {0.56, 0.62},
                                    {0.50, 0.80},
                                    {0.42, 0.96},
                                    {0.30, 0.94},
                                    {0.28, 0.74},
                                    {0.34, 0.52},
                                    {0.40, 0.30},
                                    {0.48, 0.12}});
    Picture()->SetRegions({
        {country, kZone1},
        {Poly({{0.34, 0.52}, {0.56, 0.54}, {0.56, 0.62}, {0.50, 0.80}, {0.42, 0.96}, {0.30, 0.94}, {0.28, 0.74}}),
         kZone2},
        {Poly({{0.28, 0.80}, {0.46, 0.86}, {0.42, 0.96}, {0.30, 0.94}}), kZone4},
    });
    const double speeds[] = {21, 22, 23, 24, 25, 26, 27};
    const QPointF at[] = {{0.56, 0.14}, {0.54, 0.30}, {0.46, 0.44}, {0.44, 0.58},
                          {0.40, 0.70}, {0.46, 0.80}, {0.34, 0.90}};
    for (int i = 0; i < 7; ++i)
        AddSpeedButton(QString("%1 m/s").arg(speeds[i]), at[i].x(), at[i].y(), speeds[i]);
    FinishLayout(nullptr, true);
    CancelButton()->setFocus();
}

TCarteVentSuisseForm::TCarteVentSuisseForm(QWidget* parent)
    : TCarteVentSpeedForm("CarteVentSuisseForm", "Windkaart van Zwitserland", 27.2, parent)
{
    const QPolygonF country = Poly({{0.06, 0.52},
                                    {0.24, 0.30},
                                    {0.50, 0.22},
                                    {0.76, 0.24},
                                    {0.94, 0.36},
                                    {0.90, 0.58},
                                    {0.70, 0.72},
                                    {0.52, 0.78},
                                    {0.30, 0.74},
                                    {0.12, 0.70}});
    Picture()->SetRegions({
        {country, kZone2},
        {Poly({{0.06, 0.52}, {0.24, 0.30}, {0.50, 0.22}, {0.76, 0.24}, {0.80, 0.40}, {0.20, 0.52}}), kZone1},
        {Poly({{0.40, 0.60}, {0.70, 0.56}, {0.70, 0.72}, {0.52, 0.78}}), kZone4},
    });
    const char* texts[] = {"27.2 m/s", "30.0 m/s", "33.3 m/s"};
    const double speeds[] = {27.2, 30.0, 33.3};
    const QPointF at[] = {{0.44, 0.34}, {0.30, 0.60}, {0.58, 0.66}};
    for (int i = 0; i < 3; ++i)
        AddSpeedButton(texts[i], at[i].x(), at[i].y(), speeds[i]);
    FinishLayout(nullptr, true);
}

TCarteVentRoyaumeUniForm::TCarteVentRoyaumeUniForm(QWidget* parent)
    : TCarteVentSpeedForm("CarteVentRoyaumeUniForm", "Windkaart van Verenigd Koninkrijk", 20, parent)
{
    const QPolygonF britain = Poly({{0.42, 0.02},
                                    {0.56, 0.06},
                                    {0.52, 0.24},
                                    {0.62, 0.40},
                                    {0.72, 0.62},
                                    {0.80, 0.76},
                                    {0.74, 0.88},
                                    {0.40, 0.94},
                                    {0.30, 0.90},
                                    {0.44, 0.80},
                                    {0.38, 0.70},
                                    {0.44, 0.56},
                                    {0.38, 0.40},
                                    {0.32, 0.22},
                                    {0.36, 0.10}});
    const QPolygonF ulster = Poly({{0.16, 0.40}, {0.28, 0.38}, {0.30, 0.48}, {0.18, 0.50}});
    Picture()->SetRegions({{britain, kZone2},
                           {ulster, kZone3},
                           {Poly({{0.42, 0.02}, {0.56, 0.06}, {0.52, 0.24}, {0.32, 0.22}, {0.36, 0.10}}), kZone4}});
    Picture()->SetLegend("Contouren 20 .. 30 m/s");
    // Eleven contours, from the south-east (20 m/s) to the north of Scotland (30 m/s).
    const QPointF at[] = {{0.70, 0.84}, {0.62, 0.76}, {0.56, 0.68}, {0.52, 0.58}, {0.48, 0.50}, {0.46, 0.42},
                          {0.42, 0.34}, {0.40, 0.26}, {0.40, 0.18}, {0.44, 0.10}, {0.48, 0.04}};
    for (int i = 0; i < 11; ++i)
        AddSpeedButton(QString(), at[i].x(), at[i].y(), 20.0 + i);
    FinishLayout(nullptr, true);
}

// ---- Spain ------------------------------------------------------------------------------------------

TCarteVentEspagneForm::TCarteVentEspagneForm(QWidget* parent)
    : TCarteVentSpeedForm("CarteVentEspagneForm", "CarteVentEspagneForm", 26, parent)
{
    // Buttons on an empty area: the zones of the Spanish code, without a map.
    Picture()->setMinimumSize(300, 200);
    AddSpeedButton("Zone A", 0.25, 0.30, kSpanishZoneA);
    for (const QPointF& p : {QPointF(0.50, 0.30), QPointF(0.75, 0.30), QPointF(0.25, 0.55)})
        AddSpeedButton("Zone B", p.x(), p.y(), kSpanishZoneB);
    for (const QPointF& p : {QPointF(0.50, 0.55), QPointF(0.75, 0.55), QPointF(0.35, 0.80), QPointF(0.65, 0.80)})
        AddSpeedButton("Zone C", p.x(), p.y(), kSpanishZoneC);
    FinishLayout(nullptr, false);
}

// ---- terrain category -------------------------------------------------------------------------------

TTerreinTypeVoorWind::TTerreinTypeVoorWind(QWidget* parent) : QDialog(parent)
{
    setObjectName("TerreinTypeVoorWind");
    setWindowTitle("Terrein type");
    TaalBox1 = new TQtTaalBox(this);
    const char* texts[] = {
        "Type I : Open zee, meren die mindopwaarts 5 km breed zijn, vlak open terrein zonder hindernissen.",
        "Type II : Weideland met afbakeningen, huizen et bomen.",
        "Type III : Randstad of industrieel gebied en bossen.",
        "Type IV : Stedelijk gebied waar minstens 15% van de oppervlakte betouwd is met structuren met "
        "gemiddelde hoogte groter dan 15 meter. "};
    auto* panel = new QWidget(this);
    panel->setObjectName("Panel1");
    auto* g = new QGridLayout(panel);
    for (int i = 0; i < 4; ++i) {
        auto* rb = new QRadioButton(panel);
        rb->setObjectName(QString("RB_TYPE%1").arg(i + 1));
        auto* t = new TRowText(QString::fromUtf8(texts[i]), rb, panel);
        t->setObjectName(QString("Label%1").arg(i + 1));
        t->setMinimumWidth(360);
        g->addWidget(rb, i, 0, Qt::AlignTop);
        g->addWidget(t, i, 1);
        FRadios.push_back(rb);
        FTexts.push_back(t);
    }
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("BitBtn2");
    ok->setDefault(true);
    auto* cancel = new QPushButton("&Annuleer", this);
    cancel->setObjectName("BitBtn1");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* main = new QVBoxLayout(this);
    main->addWidget(panel);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    main->addLayout(row);
}

void TTerreinTypeVoorWind::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        TranslateWindForm(TaalBox1);
}

void TTerreinTypeVoorWind::ApplyCodeMode(bool CodeNENEN)
{
    if (CodeNENEN) {
        FTexts[0]->setText("Type 0 : Zee of kustgebied aan zee");
        FTexts[1]->setText("Type II : Onbebouwd gebied");
        FTexts[2]->setText("Type III : Bebouwd gebied");
        for (QLabel* t : {FTexts[0], FTexts[1], FTexts[2]})
            KeepDesignText(t);
        FRadios[3]->hide();
        FTexts[3]->hide();
    }
    adjustSize();
}

void TTerreinTypeVoorWind::SetCategory(int Category)
{
    FRadios[TerrainCategoryRow(Category) - 1]->setChecked(true);
}

int TTerreinTypeVoorWind::GetCategory() const
{
    for (int i = 0; i < 3; ++i)
        if (FRadios[i]->isChecked())
            return i + 1;
    return 4;
}

bool ChooseTerrainCategory(int& Category, bool CodeNENEN, QWidget* parent)
{
    TTerreinTypeVoorWind dialog(parent);
    dialog.ApplyCodeMode(CodeNENEN);
    dialog.SetCategory(Category);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    Category = dialog.GetCategory();
    return true;
}

std::optional<double> ChooseCountryWindSpeed(int Pays, double CurrentSpeed, bool CodeNENEN, QWidget* parent)
{
    if (const auto fixed = FixedCountryWindSpeed(Pays))
        return fixed;
    const double v0 = CurrentSpeed;
    double v = 0;
    switch (Pays) {
    case wcFrance: {
        TCarteVentFranceForm map(parent);
        if (map.exec() == QDialog::Accepted && FrenchZoneWindSpeed(map.GetZone(), v))
            return v;
        return std::nullopt;
    }
    case wcGermany: {
        TCarteVentAllemagneForm map(parent);
        map.SetFromWindSpeed(v0);
        if (map.exec() == QDialog::Accepted && GermanZoneWindSpeed(map.GetZone(), v))
            return v;
        return std::nullopt;
    }
    case wcGreece: {
        TCarteVentGreceForm map(parent);
        map.SetFromWindSpeed(v0);
        return SpeedAfterOk(map);
    }
    case wcIreland: {
        TCarteVentIrlandeForm map(parent);
        return SpeedAfterOk(map);
    }
    case wcItaly: {
        TCarteVentItalieForm map(parent);
        return SpeedAfterOk(map);
    }
    case wcNetherlands: {
        TCarteVentPaysBasForm map(parent);
        map.SetCodeNENEN(CodeNENEN);
        map.SetFromWindSpeed(v0);
        return SpeedAfterOk(map);
    }
    case wcPortugal: {
        TCarteVentPortugalForm map(parent);
        map.SetFromWindSpeed(v0);
        return SpeedAfterOk(map);
    }
    case wcSweden: {
        TCarteVentSuedeForm map(parent);
        return SpeedAfterOk(map);
    }
    case wcSwitzerland: {
        TCarteVentSuisseForm map(parent);
        return SpeedAfterOk(map);
    }
    case wcUnitedKingdom: {
        TCarteVentRoyaumeUniForm map(parent);
        return SpeedAfterOk(map);
    }
    default:
        return std::nullopt;
    }
}

} // namespace veltrik
