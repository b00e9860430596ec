// "Beton" and "Wapeningsstaal": the calculation buttons, the items of each concrete code, OK with its
// checks (only what the code shows), Cancel, and the reinforcement results declared out of date.

#include <gtest/gtest.h>

#include <functional>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "../DesignFixture.h"
#include "base/UnitTable.h"
#include "concrete/ConcreteDesignSettings.h"
#include "design/forms/TDlgID_5100.h"
#include "design/forms/TDlgID_5101.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"

namespace veltrik::test {

namespace {

class ConcreteSettingsDialogsTest : public DesignFixture {
protected:
    void SetUp() override
    {
        DesignFixture::SetUp();
        SetDefaultUnits();
        LoadUnitLabels();
        FCode = DesignCodeNumber;
        ResetConcreteDesignSettings();
        ModelChanged = false;
        ReinforcementDesignDone = false;
    }
    void TearDown() override
    {
        ResetConcreteDesignSettings();
        DesignCodeNumber = FCode;
        ModelChanged = false;
        ReinforcementDesignDone = false;
        ResetUnitTable();
        DesignFixture::TearDown();
    }
    static double Item(const TMyDialog& Dlg, int N, int Quantity)
    {
        double v = 0;
        Dlg.GetARItemE(N, Quantity, v);
        return v;
    }
    static void Click(TMyDialog& Dlg, int N) { static_cast<QPushButton*>(Dlg.DialogItem(N))->click(); }

private:
    int16_t FCode = 0;
};

} // namespace

TEST_F(ConcreteSettingsDialogsTest, EcmButtonByCode)
{
    struct TCase {
        const char* name;
        int16_t code;
        double expected; // N/mm²
    };
    const std::vector<TCase> cases = {{"EN 1992-1-1 Table 3.1: 33 GPa", 10, 33000}, {"ACI 318: 4700 √30", 6, 25743}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        DesignCodeNumber = c.code;
        TDlgID_5101 dlg;
        dlg.SetARItemE(3, 10041, 30);
        Click(dlg, 12);
        EXPECT_NEAR(Item(dlg, 5, 10031) / 1000, c.expected, 1.0);
    }
    {
        SCOPED_TRACE("no fck: a beep and nothing else");
        DesignCodeNumber = 10;
        TDlgID_5101 dlg;
        const double before = Item(dlg, 5, 10031);
        dlg.DialogItem(3)->setProperty("text", "x");
        const int beeps = Messages.Beeps;
        Click(dlg, 12);
        EXPECT_GT(Messages.Beeps, beeps);
        EXPECT_EQ(Item(dlg, 5, 10031), before);
    }
}

TEST_F(ConcreteSettingsDialogsTest, MinimumRatioButtonUnderEn1992)
{
    DesignCodeNumber = 10;
    ConcreteFck = 30;
    TDlgID_5100 dlg;
    dlg.SetARItemE(3, 10041, 500);
    Click(dlg, 21);
    std::string shown;
    dlg.GetATItem(7, shown);
    EXPECT_EQ(shown.substr(0, 4), "0.15") << "0.1506 %";
    EXPECT_NEAR(Item(dlg, 7, 10000), 0.1506, 0.005);
}

TEST_F(ConcreteSettingsDialogsTest, DinCodeWithStoredCreepZeroAcceptsANewClass)
{
    DesignCodeNumber = 7;
    ConcreteFck = 25.3;
    CreepCoefficient = 0; // hidden under this code
    {
        SCOPED_TRACE("the class unchanged keeps fck exactly");
        TDlgID_5101 dlg;
        EXPECT_TRUE(dlg.DialogItem(3)->isHidden());
        EXPECT_FALSE(dlg.ComboBox1->isHidden());
        Click(dlg, 1);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(ConcreteFck, 25.3);
        EXPECT_EQ(ReinforcementModulus, 210000);
    }
    TDlgID_5101 dlg;
    dlg.ComboBox1->setCurrentIndex(3); // B 45
    Click(dlg, 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(ConcreteFck, CubeToCylinderStrength(45));
    EXPECT_EQ(CreepCoefficient, 0.0) << "a hidden item goes back unchanged";
}

TEST_F(ConcreteSettingsDialogsTest, ShownItemsAreCheckedAtOk)
{
    DesignCodeNumber = 10;
    TDlgID_5101 dlg;
    dlg.SetARItemE(8, 10041, 0.0);
    Click(dlg, 1);
    EXPECT_TRUE(Messages.WasShown(134));
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(MaxConcreteStressRare, 0.6 * 25) << "nothing stored";
    dlg.SetARItemE(8, 10041, 12.0);
    Click(dlg, 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_NEAR(MaxConcreteStressRare, 12.0, 1e-9);
}

TEST_F(ConcreteSettingsDialogsTest, KClassesAreSevenTenths)
{
    DesignCodeNumber = 35;
    ConcreteFck = 0.7 * 25;
    TDlgID_5101 dlg;
    EXPECT_EQ(dlg.ComboBox2->currentText(), "K 25");
    dlg.ComboBox2->setCurrentIndex(4); // K 30
    Click(dlg, 1);
    EXPECT_DOUBLE_EQ(ConcreteFck, 0.7 * 30);
}

// A strength outside the K classes (K 10 .. K 60) leaves the list without a choice: that is no strength, and
// OK after another change keeps the strength in force instead of one made from no class (a "K 5", 3.5).
TEST_F(ConcreteSettingsDialogsTest, AStrengthOutsideTheClassesStaysWhenAnotherValueChanges)
{
    const struct {
        const char* Name;
        double Fck;
    } cases[] = {{"K 65", 0.7 * 65}, {"K 80", 0.7 * 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetConcreteDesignSettings();
        DesignCodeNumber = 35;
        ConcreteFck = c.Fck;
        TDlgID_5101 dlg;
        EXPECT_EQ(dlg.ComboBox2->currentIndex(), -1);
        dlg.SetARItemE(4, 10000, 1.6); // the partial factor of the concrete
        Click(dlg, 1);
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(ConcreteFck, c.Fck);
        EXPECT_NEAR(ConcretePartialFactor, 1.6, 1e-9);
        EXPECT_NEAR(ConcreteFcd, c.Fck / 1.6, 1e-9);
    }
}

TEST_F(ConcreteSettingsDialogsTest, ChangesDeclareStandingReinforcementOutOfDate)
{
    DesignCodeNumber = 10;
    {
        TDlgID_5101 dlg;
        Click(dlg, 1);
    }
    EXPECT_FALSE(ModelChanged) << "OK on what the dialog showed changes nothing";
    // The settings are stored with the project: a value the user changed changes the project, with or
    // without reinforcement results.
    for (const bool designed : {false, true}) {
        SCOPED_TRACE(designed ? "with reinforcement results" : "without reinforcement results");
        ModelChanged = false;
        ReinforcementDesignDone = designed;
        TDlgID_5101 dlg;
        const double fck = designed ? 35.0 : 30.0; // another value than the one shown, each time
        dlg.SetARItemE(3, 10041, fck);
        Click(dlg, 1);
        EXPECT_TRUE(ModelChanged);
        EXPECT_NEAR(ConcreteFck, fck, 1e-9);
        EXPECT_FALSE(ReinforcementDesignDone);
    }
    ModelChanged = false;
    ReinforcementDesignDone = true;
    {
        TDlgID_5100 dlg;
        dlg.SetARItemE(6, 10030, 40);
        Click(dlg, 1);
    }
    EXPECT_TRUE(ModelChanged);
    EXPECT_FALSE(ReinforcementDesignDone);
    EXPECT_NEAR(ConcreteCover, 40, 1e-9);
}

// OK on the concrete or the reinforcing-steel settings as they were shown changes nothing: the project is
// not marked changed, the reinforcement designed with them stands, and a stored value keeps the digits its
// field does not show.
TEST_F(ConcreteSettingsDialogsTest, OkOnWhatWasShownKeepsTheReinforcementAndEveryDigit)
{
    DesignCodeNumber = 10;
    const struct {
        const char* Name;
        std::function<void()> Confirm;
    } dialogs[] = {
        {"concrete",
         [] {
             TDlgID_5101 dlg;
             Click(dlg, 1);
         }},
        {"reinforcing steel",
         [] {
             TDlgID_5100 dlg;
             Click(dlg, 1);
         }},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.Name);
        ConcreteCover = 35.123456; // mm, shown with fewer digits
        CreepCoefficient = 2.123456;
        ModelChanged = false;
        ReinforcementDesignDone = true;
        d.Confirm();
        EXPECT_FALSE(ModelChanged);
        EXPECT_TRUE(ReinforcementDesignDone);
        EXPECT_EQ(ConcreteCover, 35.123456);
        EXPECT_EQ(CreepCoefficient, 2.123456);
    }
    ReinforcementDesignDone = false;
}

TEST_F(ConcreteSettingsDialogsTest, CancelChangesNothingButTheRebarModulus)
{
    DesignCodeNumber = 10;
    ReinforcementModulus = 195000;
    ReinforcementDesignDone = true;
    const double fck = ConcreteFck, cover = ConcreteCover;
    {
        TDlgID_5101 dlg;
        dlg.SetARItemE(3, 10041, 45);
        Click(dlg, 2);
    }
    {
        TDlgID_5100 dlg;
        dlg.SetARItemE(6, 10030, 50);
        dlg.reject(); // the window's close button
    }
    EXPECT_EQ(ConcreteFck, fck);
    EXPECT_EQ(ConcreteCover, cover);
    EXPECT_EQ(ReinforcementModulus, 200000);
    EXPECT_TRUE(ReinforcementDesignDone);
    EXPECT_FALSE(ModelChanged);
}

TEST_F(ConcreteSettingsDialogsTest, ReinforcingSteelStoresRatiosAndDesignStrengths)
{
    DesignCodeNumber = 10;
    TDlgID_5100 dlg;
    dlg.SetARItemE(3, 10041, 460);
    dlg.SetARItemE(5, 10000, 1.2);
    dlg.SetARItemE(7, 10000, 0.2);
    dlg.SetARItemE(8, 10000, 3.5);
    dlg.Edit1->setText("-1");
    const int beeps = Messages.Beeps;
    Click(dlg, 1);
    EXPECT_GT(Messages.Beeps, beeps) << "a negative stress factor is refused with a beep";
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    dlg.Edit1->setText("0,7");
    Click(dlg, 1);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_NEAR(ReinforcementFyk, 460, 1e-9);
    EXPECT_NEAR(ReinforcementFyd, 460 / 1.2, 1e-9);
    EXPECT_NEAR(MinReinforcementRatio, 0.002, 1e-12);
    EXPECT_NEAR(MaxReinforcementRatio, 0.035, 1e-12);
    EXPECT_NEAR(SteelStressLimitFactor, 0.7, 1e-12);
}

TEST_F(ConcreteSettingsDialogsTest, AfterCreepNeedsItsLimit)
{
    DesignCodeNumber = 10;
    LimitConcreteStressRare = RareStressAfterCreep = false;
    TDlgID_5101 dlg;
    auto* limit = static_cast<QCheckBox*>(dlg.DialogItem(15));
    auto* afterCreep = static_cast<QCheckBox*>(dlg.DialogItem(16));
    afterCreep->click();
    EXPECT_TRUE(limit->isChecked());
    limit->click();
    EXPECT_FALSE(afterCreep->isChecked());
}

} // namespace veltrik::test
