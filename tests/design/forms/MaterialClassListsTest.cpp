// The lists of material classes and grades (timber settings, concrete settings, the timber, steel and concrete
// design dialogs): every entry names a class, so that no choice can fill strengths that were never given.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include <QComboBox>
#include <QPushButton>

#include "WorkflowDialogFixture.h"
#include "base/UnitTable.h"
#include "concrete/ConcreteDesignSettings.h"
#include "design/forms/TDlgID_5101.h"
#include "design/forms/Tq7_HalbekBetonAnalyseDlg.h"
#include "design/forms/Tq7_HalbekHoutAnalyseDlg.h"
#include "design/forms/Tq7_HalbekStaalAnalyseDlg.h"
#include "input/forms/TDlgID_5500.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/TimberClasses.h"

namespace veltrik::test {

namespace {

class MaterialClassListsTest : public WorkflowDialogFixture {
protected:
    void SetUp() override
    {
        WorkflowDialogFixture::SetUp();
        FTimber = MemberDesignSettings.Timber;
        std::copy(std::begin(SteelGradeTable), std::end(SteelGradeTable), std::begin(FGrades));
        // The grades of EN 10025-2 (t <= 40 and 40 < t <= 80), as the code defaults install them.
        const char* names[SteelGradeCount] = {"S235", "S275", "S355", "S275 N", "S355 N"};
        const double fy[SteelGradeCount] = {235, 275, 355, 275, 355};
        for (int i = 0; i < SteelGradeCount; ++i)
            FillSteelGradeRecord(names[i], SteelGradeTable[i], fy[i], fy[i] + 120, fy[i] - 20, fy[i] + 100);
    }
    void TearDown() override
    {
        MemberDesignSettings.Timber = FTimber;
        std::copy(std::begin(FGrades), std::end(FGrades), std::begin(SteelGradeTable));
        ResetConcreteDesignSettings();
        WorkflowDialogFixture::TearDown();
    }

private:
    decltype(MemberDesignSettings.Timber) FTimber{};
    TSteelGradeRecord FGrades[SteelGradeCount]{};
};

double ShownStress(const TMyDialog& Dlg, int Item)
{
    double v = -1.0;
    Dlg.GetARItemE(Item, 10041, v);
    return v;
}

} // namespace

TEST_F(MaterialClassListsTest, EveryEntryOfEveryClassListNamesAClass)
{
    const int steelGrades =
        (NationalCodeMode == 0 || NationalCodeMode == 2 || NationalCodeMode == 3) ? 3 : SteelGradeCount;
    const struct {
        const char* Name;
        std::function<std::unique_ptr<QWidget>()> Make;
        const char* Box;
        int Count;
    } cases[] = {
        {"timber settings", [] { return std::make_unique<TDlgID_5500>(); }, "SoortHoutBox", TimberClassCount},
        {"concrete settings, B classes", [] { return std::make_unique<TDlgID_5101>(); }, "ComboBox1", 5},
        {"concrete settings, K classes", [] { return std::make_unique<TDlgID_5101>(); }, "ComboBox2", 11},
        {"timber design", [] { return std::make_unique<Tq7_HalbekHoutAnalyseDlg>(); }, "ComboBoxStaalkwal",
         TimberClassCount},
        {"steel design", [] { return std::make_unique<Tq7_HalbekStaalAnalyseDlg>(); }, "ComboBoxStaalkwal",
         steelGrades},
        {"concrete design", [] { return std::make_unique<Tq7_HalbekBetonAnalyseDlg>(); }, "ComboBox1", 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::unique_ptr<QWidget> dlg = c.Make();
        const QList<QComboBox*> boxes = dlg->findChildren<QComboBox*>(c.Box);
        ASSERT_EQ(boxes.size(), 1);
        const QComboBox* box = boxes.front();
        EXPECT_EQ(box->count(), c.Count);
        for (int i = 0; i < box->count(); ++i)
            EXPECT_FALSE(box->itemText(i).trimmed().isEmpty()) << "entry " << i;
    }
}

// Each class fills the strengths and moduli with its own positive values; a choice that is no class (as the
// list once offered after the last class) leaves the fields as they were and OK stores no zero.
TEST_F(MaterialClassListsTest, TimberSettingsFillOnlyClassValuesAndNeverZero)
{
    constexpr int kTension = 3, kCompression = 4, kBending = 5, kShear = 6;
    LoadTimberClass(4); // C24
    const auto before = MemberDesignSettings.Timber;
    TDlgID_5500 dlg;
    auto* box = dlg.findChild<QComboBox*>("SoortHoutBox");
    ASSERT_NE(box, nullptr);
    for (int i = 0; i < TimberClassCount; ++i) {
        SCOPED_TRACE(TimberClassName(i));
        emit box->activated(i);
        THoutKarakteristieken c;
        BuildTimberClass(i, c);
        EXPECT_NEAR(ShownStress(dlg, kTension), c.Tension, 0.01);
        EXPECT_NEAR(ShownStress(dlg, kBending), c.Bending, 0.01);
        EXPECT_GT(ShownStress(dlg, kShear), 0.0);
    }
    emit box->activated(4); // back to C24
    for (int index : {TimberClassCount, TimberClassCount + 1, -1}) {
        SCOPED_TRACE(index);
        emit box->activated(index);
        EXPECT_NEAR(ShownStress(dlg, kTension), 14.0, 0.01); // f_t,0,k of C24 (EN 338)
        EXPECT_NEAR(ShownStress(dlg, kCompression), 21.0, 0.01);
    }
    qobject_cast<QPushButton*>(dlg.DialogItem(1))->click();
    EXPECT_EQ(MemberDesignSettings.Timber, before);
}

} // namespace veltrik::test
