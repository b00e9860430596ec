#include "climate/forms/TSnowGeneratorNLForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "../SnowFixtures.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "climate/ClimaticSettings.h"
#include "climate/SnowCodeChoice.h"
#include "climate/TSnowGeneratorNL.h"
#include "model/UndoSnapshot.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"

namespace veltrik::test {
namespace {

class SnowNLForm : public SnowFixture {
protected:
    void SetUp() override
    {
        SnowFixture::SetUp();
        GetGeometryCollection();
        ClimaticSettings().SetSnowWidth(1.0);
        ClimaticSettings().SetNenSnowValues(TNenSnowValues{});
        ResetUnitTable();
        SetDefaultUnits();
        UnitTable[1].Choice = 3; // m
        LoadUnitLabels();
        SetSnowNLFormRunner([](TSnowGeneratorNL& g) {
            TSnowGeneratorNLForm form(g, nullptr);
            form.exec();
        });
    }
    void TearDown() override
    {
        SetSnowNLFormRunner(nullptr);
        ResetUnitTable();
        SnowFixture::TearDown();
    }
};

TEST_F(SnowNLForm, DefaultsOkAndCancel)
{
    const TPortal p = NewPortal(10, 4, 0);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSnowGeneratorNLForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->Edit1->text().toDouble(), 1.0);
        EXPECT_EQ(form->Edit2->text().toDouble(), 0.7);
        EXPECT_TRUE(form->SpeedButton1->isChecked());
        EXPECT_FALSE(form->CheckBox1->isChecked());
        form->grab().save("/tmp/snow_nl_form.png");
        form->SpeedButton2->click();
        EXPECT_FALSE(form->SpeedButton1->isChecked());
        form->Edit1->setText("5");
        form->Button1->click();
    });
    RunSnowCode(5, 0);
    EXPECT_TRUE(seen);
    // A flat roof between its own walls: 0.8 * 0.7 kN/m2 * 5 m = 2.8 kN/m, one undo step.
    const auto loads = Loads(p.Rafter1);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_NEAR(loads[0][2], 2.8, 1e-9);
    EXPECT_EQ(UndoActionCode, 23);
    EXPECT_EQ(Window.Discards.size(), 1u);
    EXPECT_FALSE(ClimaticSettings().NenSnowValues().WindFromLeft);
    EXPECT_EQ(ClimaticSettings().SnowWidth(), 5.0);

    // The next run opens with "Wind van rechts" down; Annuleer changes nothing.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSnowGeneratorNLForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->SpeedButton2->isChecked());
        form->Edit1->setText("0");
        form->Button2->click();
    });
    RunSnowCode(5, 0);
    EXPECT_EQ(Loads(p.Rafter1).size(), 1u);
    EXPECT_EQ(Window.Discards.size(), 1u);
    EXPECT_EQ(ClimaticSettings().SnowWidth(), 5.0);
}

TEST_F(SnowNLForm, ARepeatingStructureIsLoadedPerMetreAndHelpIsDutchOnly)
{
    NewPortal(10, 4, 0);
    TGeometry* active = GetGeometryCollection().ActiveGeometry();
    ASSERT_NE(active, nullptr);
    const int32_t kind = active->StructureKind;
    active->StructureKind = RepeatingStructure;
    TSnowGeneratorNL g;
    g.Params().SetFrameWidth(6);
    {
        TSnowGeneratorNLForm form(g, nullptr);
        form.show();
        EXPECT_EQ(form.Edit1->text().toDouble(), 1.0);
        EXPECT_FALSE(form.Edit1->isEnabled());
        EXPECT_FALSE(form.Label1->isEnabled());
        EXPECT_FALSE(form.Label2->isEnabled());
    }
    active->StructureKind = kind;
    const int language = CurrentLanguage;
    CurrentLanguage = lngEnglish;
    {
        TSnowGeneratorNLForm form(g, nullptr);
        form.show();
        EXPECT_FALSE(form.SBHelp->isVisible());
        EXPECT_TRUE(form.Edit1->isEnabled());
        EXPECT_EQ(form.Edit1->text().toDouble(), 6.0);
    }
    CurrentLanguage = language;
}

} // namespace
} // namespace veltrik::test
