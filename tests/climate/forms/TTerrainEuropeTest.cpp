#include "climate/forms/TTerrainEurope.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <cmath>

#include "TestEnvironment.h"
#include "WindFormTestHelpers.h"
#include "climate/OrographyLocationFactor.h"
#include "climate/forms/CountryWindMapForms.h"
#include "climate/forms/TTopographyCoefficient.h"
#include "climate/forms/WindFormHelpers.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using test::ButtonWithText;
using test::Child;

struct TTerrainFixture : ::testing::Test {
    test::TTempFolder dir;
    test::TWindFormState state{dir.Path};
    TRecordingMessageUi ui;

    TParametreEurocodeTerrain Loaded(bool second)
    {
        TParametreEurocodeTerrain t;
        t.LoadFromIni(second, dir.File("Halbek.ini"));
        return t;
    }
    // Chooses country Pays (1-based) in the list as the user does.
    static void ChooseCountry(TTerrainEurope& d, int Pays)
    {
        auto* c = Child<QComboBox>(&d, "ComboBox1");
        c->setCurrentIndex(Pays - 1);
        emit c->activated(Pays - 1);
    }
};

TEST_F(TTerrainFixture, SpeedAndPressureStayInStep)
{
    TTerrainEurope d;
    d.SetTerrain(Loaded(false));
    d.show();
    auto* v = Child(&d, "Edit1");
    auto* q = Child(&d, "Edit2");
    v->setText("27");
    // ½ · 1.25 · 27² = 455.625 N/m².
    EXPECT_NEAR(d.CurrentTerrain().GetQref(), 0.455625, 1e-12);
    EXPECT_EQ(q->text(), "0.5"); // one decimal of kN/m²

    Child<QRadioButton>(&d, "RadioButton1")->click();
    EXPECT_FALSE(d.CurrentTerrain().GetCalculApartirVRef0());
    EXPECT_FALSE(v->isEnabled());
    q->setText("0.50"); // the box showed "0.5" already
    EXPECT_NEAR(d.CurrentTerrain().GetVRef0(), std::sqrt(800.0), 1e-12);
    Child(&d, "ID_10")->setText("0.9");
    EXPECT_NEAR(d.CurrentTerrain().GetVRef0(), std::sqrt(800.0) / 0.9, 1e-12); // 31.427
    EXPECT_EQ(d.CurrentTerrain().GetQref(), 0.5);
    EXPECT_EQ(v->text().left(6), "31.426");

    // Refused inputs: red, nothing changed.
    const TParametreEurocodeTerrain before = d.CurrentTerrain();
    struct Case {
        const char* box;
        const char* text;
    } refused[] = {{"ID_8", "0"},  {"ID_8", "abc"},  {"ID_4", "-1"},   {"ID_10", "0"},
                   {"Edit2", "0"}, {"ID_9", "0.81"}, {"Edit3", "200"}, {"ID_6", "-1"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        Child(&d, c.box)->setText(c.text);
        EXPECT_TRUE(BoxIsRed(Child(&d, c.box)));
        EXPECT_EQ(d.CurrentTerrain(), before);
    }
    Child(&d, "ID_9")->setText("0.8");
    EXPECT_EQ(d.CurrentTerrain().GetS(), 0.8);
    Child(&d, "Edit3")->setText("199.9");
    EXPECT_EQ(d.CurrentTerrain().GetHauteurSup(), 199.9);
    Child(&d, "ID_6")->setText("0");
    EXPECT_FALSE(BoxIsRed(Child(&d, "ID_6")));
    Child(&d, "ID_6")->setText("12,5");
    EXPECT_EQ(d.CurrentTerrain().GetPente(), 0.125);

    // Cancel gives nothing back: the caller's object is the one it handed in.
    TParametreEurocodeTerrain caller = Loaded(false);
    const TParametreEurocodeTerrain kept = caller;
    d.reject();
    if (d.result() == QDialog::Accepted)
        d.GetTerrain(caller);
    EXPECT_EQ(caller, kept);
}

TEST_F(TTerrainFixture, CodesListsAndHiddenFactors)
{
    {
        // EN 1991-1-4: category 0 first, the altitude factor forced to 1 and hidden.
        TParametreEurocodeTerrain t = Loaded(true);
        t.SetCAlt(1.2);
        TTerrainEurope d;
        d.SetTerrain(t);
        d.SetCodeEN(true);
        d.show();
        EXPECT_TRUE(Child(&d, "ID_5")->isHidden());
        EXPECT_EQ(d.CurrentTerrain().GetCAlt(), 1.0);
        auto* list = Child<QComboBox>(&d, "ID_11");
        ASSERT_EQ(list->count(), 5);
        EXPECT_EQ(list->itemText(0), "0");
        EXPECT_EQ(list->currentIndex(), 0);
        EXPECT_TRUE(Child<QPushButton>(&d, "Button5")->isHidden());
        EXPECT_EQ(Child<QLabel>(&d, "Label4")->text(), "b,0");
        EXPECT_EQ(Child<QLabel>(&d, "Ctem")->text(), "Season factor Cseason");
        EXPECT_EQ(Child(&d, "Edit1")->text(), "26.00");
        test::Screenshot(&d, "TTerrainEurope_EN");
        d.accept();
        TParametreEurocodeTerrain back;
        d.GetTerrain(back);
        EXPECT_EQ(back.GetCAlt(), 1.0);
        // The pressure is the one of the speed shown, 0.5 · 1.25 · 26² = 422.5 N/m², not the first run's
        // 429.025 N/m² of 26.2 m/s nor one with the hidden factor 1.2.
        EXPECT_NEAR(back.GetQref(), 0.4225, 1e-12);
    }
    {
        // NEN-EN: "0", "II", "III"; position 2 is category II; "Kiezen" answering 3 stores 3.
        TParametreEurocodeTerrain t = Loaded(false);
        TTerrainEurope d;
        d.SetTerrain(t);
        d.SetCodeNENEN(true);
        d.show();
        auto* list = Child<QComboBox>(&d, "ID_11");
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(list->itemText(1), "II");
        list->setCurrentIndex(1);
        EXPECT_EQ(d.CurrentTerrain().GetTypeTerrain(), 2);
        EXPECT_FALSE(Child<QPushButton>(&d, "Button5")->isHidden());
        test::AnswerNextModal<TTerreinTypeVoorWind>([](TTerreinTypeVoorWind* c) {
            EXPECT_TRUE(c->findChild<QRadioButton*>("RB_TYPE2")->isChecked());
            c->findChild<QRadioButton*>("RB_TYPE3")->click();
            c->accept();
        });
        Child<QPushButton>(&d, "Button5")->click();
        EXPECT_EQ(list->currentIndex(), 2);
        EXPECT_EQ(d.CurrentTerrain().GetTypeTerrain(), 3);
        test::Screenshot(&d, "TTerrainEurope_NENEN");
    }
    {
        // NBN ENV: categories I..IV, all four factors shown.
        TTerrainEurope d;
        d.SetTerrain(Loaded(false));
        d.show();
        EXPECT_EQ(Child<QComboBox>(&d, "ID_11")->count(), 4);
        EXPECT_FALSE(Child(&d, "ID_5")->isHidden());
        EXPECT_EQ(Child<QLabel>(&d, "Label4")->text(), "ref,0");
        test::Screenshot(&d, "TTerrainEurope_ENV");
    }
    {
        // SE-AE: five categories; the country list gives way to the map button, which opens the Spanish
        // zones with 26.0 set first.
        TParametreEurocodeTerrain t = Loaded(true);
        t.SetVRef0(30);
        TTerrainEurope d;
        d.SetTerrain(t);
        d.SetCodeSEAE(true);
        d.show();
        EXPECT_EQ(Child<QComboBox>(&d, "ID_11")->count(), 5);
        EXPECT_TRUE(Child<QComboBox>(&d, "ComboBox1")->isHidden());
        EXPECT_TRUE(Child<QPushButton>(&d, "Button4")->isEnabled());
        test::AnswerNextModal<TCarteVentEspagneForm>([](TCarteVentEspagneForm* m) { m->reject(); });
        Child<QPushButton>(&d, "Button4")->click();
        EXPECT_EQ(d.CurrentTerrain().GetVRef0(), 26.0);
        test::AnswerNextModal<TCarteVentEspagneForm>(
            [](TCarteVentEspagneForm* m) { test::ButtonWithText(m, "Zone B")->click(); });
        Child<QPushButton>(&d, "Button4")->click();
        EXPECT_EQ(d.CurrentTerrain().GetVRef0(), 27.0);
        EXPECT_NEAR(d.CurrentTerrain().GetQref(), 27.0 * 27.0 * 1.25 / 2000, 1e-12);
        test::Screenshot(&d, "TTerrainEurope_SEAE");
    }
}

TEST_F(TTerrainFixture, CountriesAndMaps)
{
    TTerrainEurope d;
    d.SetTerrain(Loaded(false));
    d.SetCodeNENEN(true);
    d.show();
    auto* map = Child<QPushButton>(&d, "Button4");
    EXPECT_FALSE(map->isEnabled()); // België has no map

    ChooseCountry(d, 3); // Finland
    EXPECT_EQ(d.CurrentTerrain().GetVRef0(), 23.0);
    EXPECT_NEAR(d.CurrentTerrain().GetQref(), 23.0 * 23.0 * 1.25 / 2000, 1e-12); // 0.330625
    EXPECT_EQ(d.CurrentTerrain().GetPays(), 3);
    EXPECT_FALSE(map->isEnabled());

    test::AnswerNextModal<TCarteVentFranceForm>([](TCarteVentFranceForm* m) { m->CancelButton()->click(); });
    ChooseCountry(d, 4); // France, cancelled: the speed stays
    EXPECT_EQ(d.CurrentTerrain().GetVRef0(), 23.0);
    EXPECT_TRUE(map->isEnabled());
    test::AnswerNextModal<TCarteVentFranceForm>(
        [](TCarteVentFranceForm* m) { test::ButtonWithText(m, "Zone 4")->click(); });
    map->click();
    EXPECT_EQ(d.CurrentTerrain().GetVRef0(), 30.0);

    test::AnswerNextModal<TCarteVentAllemagneForm>([](TCarteVentAllemagneForm* m) {
        EXPECT_EQ(m->GetZone(), 1);
        test::ButtonWithText(m, "Zone IV")->click();
    });
    ChooseCountry(d, 5);
    EXPECT_EQ(d.CurrentTerrain().GetVRef0(), 31.5); // zone IV below zone III

    test::AnswerNextModal<TCarteVentItalieForm>([](TCarteVentItalieForm* m) {
        m->findChild<QLineEdit*>("Edit1")->setText("1000");
        test::ButtonWithText(m, "Zone 2")->click();
    });
    ChooseCountry(d, 8);
    EXPECT_NEAR(d.CurrentTerrain().GetVRef0(), 31.0, 1e-12);

    test::AnswerNextModal<TCarteVentPaysBasForm>(
        [](TCarteVentPaysBasForm* m) { test::ButtonWithText(m, "Zone 1")->click(); });
    ChooseCountry(d, 10);
    EXPECT_EQ(d.CurrentTerrain().GetVRef0(), 29.5); // the NEN-EN set

    Child(&d, "Edit1")->setText("36.005");
    test::AnswerNextModal<TCarteVentGreceForm>([](TCarteVentGreceForm* m) { m->accept(); });
    ChooseCountry(d, 6);
    EXPECT_EQ(d.CurrentTerrain().GetVRef0(), 36.0);

    // The speed is given by pressure: no map.
    Child<QRadioButton>(&d, "RadioButton1")->click();
    EXPECT_FALSE(map->isEnabled());
}

TEST_F(TTerrainFixture, OrographyThroughTheTopographyDialog)
{
    TTerrainEurope d;
    d.SetTerrain(Loaded(false));
    d.show();
    test::AnswerNextModal<TTopographyCoefficient>([](TTopographyCoefficient* t) {
        // The dialog starts from the stored orography: L 100, H 0, x -50, z 0, an escarpment.
        EXPECT_EQ(t->findChild<QLineEdit*>("Edit4")->text(), "100");
        EXPECT_EQ(t->findChild<QLineEdit*>("Edit1")->text(), "-50");
        t->findChild<QLineEdit*>("Edit3")->setText("40");
        t->findChild<QLineEdit*>("Edit1")->setText("-20");
        t->findChild<QLineEdit*>("Edit2")->setText("10");
        t->findChild<QPushButton*>("Button1")->click();
    });
    Child<QPushButton>(&d, "Button3")->click();
    const TParametreEurocodeTerrain& t = d.CurrentTerrain();
    EXPECT_EQ(t.GetSlopeHeight(), 40);
    EXPECT_EQ(t.GetXpos(), -20);
    EXPECT_EQ(t.GetZpos(), 10);
    EXPECT_NEAR(t.GetPente(), 0.4, 1e-15);
    // Le = 40 / 0.3 = 133.33 m: z/Le 0.075 reads the first row, x/Le -0.15.
    EXPECT_DOUBLE_EQ(t.GetS(), EscarpmentLocationFactor(0.1, -20 / (40 / 0.3)));
    EXPECT_GT(t.GetS(), 0.6);
    EXPECT_EQ(Child(&d, "ID_6")->text(), "40");

    // A vertical cliff: the slope ends as 1000; H = L = 0: flat, no NaN.
    test::AnswerNextModal<TTopographyCoefficient>([](TTopographyCoefficient* t) {
        t->findChild<QLineEdit*>("Edit4")->setText("0");
        t->findChild<QLineEdit*>("Edit1")->setText("0");
        t->findChild<QPushButton*>("Button1")->click();
    });
    Child<QPushButton>(&d, "Button3")->click();
    EXPECT_EQ(d.CurrentTerrain().GetPente(), 1000.0);
    test::AnswerNextModal<TTopographyCoefficient>([](TTopographyCoefficient* t) {
        t->findChild<QLineEdit*>("Edit2")->setText("0");
        t->findChild<QLineEdit*>("Edit3")->setText("0");
        t->findChild<QPushButton*>("Button1")->click();
    });
    Child<QPushButton>(&d, "Button3")->click();
    EXPECT_EQ(d.CurrentTerrain().GetPente(), 0.0);
    EXPECT_EQ(d.CurrentTerrain().GetS(), 0.0);
    EXPECT_TRUE(ui.Shown.empty());

    // A cancelled topography dialog with invalid values changes nothing.
    const TParametreEurocodeTerrain before = d.CurrentTerrain();
    test::AnswerNextModal<TTopographyCoefficient>([](TTopographyCoefficient* t) {
        t->findChild<QLineEdit*>("Edit2")->setText("5"); // above H = 0
        t->reject();
    });
    Child<QPushButton>(&d, "Button3")->click();
    EXPECT_EQ(d.CurrentTerrain(), before);
}

TEST_F(TTerrainFixture, NumberBoxesShowTheirWholeNumber)
{
    // The speed row shares its grid with the country list: its box showed "6.20" for 26.20 m/s.
    for (int code = 0; code < 4; ++code) {
        SCOPED_TRACE(code);
        TTerrainEurope d;
        d.SetTerrain(Loaded(false));
        d.SetCodeSEAE(code == 1);
        d.SetCodeEN(code == 2);
        d.SetCodeNENEN(code == 3);
        d.show();
        Child(&d, "Edit1")->setText("126.25");
        for (const char* name : {"Edit1", "Edit2", "ID_10", "ID_4", "ID_8", "Edit3", "ID_6", "ID_9"}) {
            SCOPED_TRACE(name);
            QLineEdit* box = Child(&d, name);
            // Room for the text inside the frame and the line edit's own margins of 2 pixels a side.
            EXPECT_GE(box->contentsRect().width() - 4, box->fontMetrics().horizontalAdvance(box->text()));
        }
    }
}

} // namespace
} // namespace veltrik
