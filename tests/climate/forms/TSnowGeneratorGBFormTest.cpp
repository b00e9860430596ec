#include "climate/forms/TSnowGeneratorGBForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "../SnowFixtures.h"
#include "base/UnitTable.h"
#include "climate/ClimaticSettings.h"
#include "climate/SnowCodeChoice.h"
#include "climate/TSnowGeneratorGB.h"
#include "project/TGeometryCollection.h"

namespace veltrik::test {
namespace {

class SnowGBForm : public SnowFixture {
protected:
    void SetUp() override
    {
        SnowFixture::SetUp();
        GetGeometryCollection();
        ClimaticSettings().SetSnowWidth(1.0);
        ClimaticSettings().SetBsSnowValues(TBsSnowValues{});
        ResetUnitTable();
        SetDefaultUnits();
        UnitTable[1].Choice = 3; // m
        LoadUnitLabels();
        SetSnowGBFormRunner([](TSnowGeneratorGB& g) {
            TSnowGeneratorGBForm form(g, nullptr);
            form.exec();
        });
    }
    void TearDown() override
    {
        SetSnowGBFormRunner(nullptr);
        ResetUnitTable();
        SnowFixture::TearDown();
    }
};

TEST_F(SnowGBForm, DefaultsOkAndCancel)
{
    const TPortal p = NewPortal(10, 4, 0);
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSnowGeneratorGBForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        seen = true;
        EXPECT_EQ(form->Edit1->text().toDouble(), 1.0);
        EXPECT_EQ(form->Edit2->text().toDouble(), 0.4);
        EXPECT_EQ(form->Edit3->text().toDouble(), 100.0);
        EXPECT_TRUE(form->SpeedButton1->isChecked());
        form->grab().save("/tmp/snow_gb_form.png");
        form->SpeedButton3->click();
        EXPECT_FALSE(form->SpeedButton1->isChecked());
        form->Edit1->setText("5");
        form->Edit3->setText("-20"); // a negative altitude is stored as 0
        form->Button1->click();
    });
    RunSnowCode(2, 0);
    EXPECT_TRUE(seen);
    // A flat roof keeps the plain 0.8 in any wind: 0.8 * 0.4 kN/m2 * 5 m.
    const auto loads = Loads(p.Rafter1);
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_DOUBLE_EQ(loads[0][2], 1.6);
    EXPECT_TRUE(Loads(p.Column1).empty());
    EXPECT_EQ(ClimaticSettings().BsSnowValues().WindCase, 3);
    EXPECT_EQ(ClimaticSettings().BsSnowValues().Altitude, 0);
    EXPECT_EQ(ClimaticSettings().SnowWidth(), 5.0);

    // The next run opens with "Wind van rechts" down; Annuleer writes nothing.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSnowGeneratorGBForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->SpeedButton3->isChecked());
        form->Edit1->setText("0"); // a width of 0 would be stored as 1.0, but Annuleer stores nothing
        form->Button2->click();
    });
    RunSnowCode(2, 0);
    EXPECT_EQ(Loads(p.Rafter1).size(), 1u);
    EXPECT_EQ(ClimaticSettings().SnowWidth(), 5.0);
}

} // namespace
} // namespace veltrik::test
