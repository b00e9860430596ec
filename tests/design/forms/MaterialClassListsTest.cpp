// The lists of material classes and grades (timber settings, concrete settings, the timber, steel and concrete
// design dialogs): every entry names a class, so that no choice can fill strengths that were never given.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "WorkflowDialogFixture.h"
#include "base/forms/TMyDialog.h"
#include "codes/forms/TDlgID_5000.h"
#include "library/LibraryTestRecords.h"
#include "library/forms/TDlgID_375.h"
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

constexpr int kSectionGradeItem = 97;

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

// A grade table with empty rows (as the table stands before the preferences are read, after the defaults are
// reset, or as a file stored it): the grade lists of the steel design dialog and the section dialog offer only
// the rows that name a grade, each item standing for its own row; the steel settings window keeps its five
// rows to type in, but offers no empty row as the default grade and does not refuse the empty rows on OK.
// What the table and the records hold stays as it was.
TEST_F(MaterialClassListsTest, AGradeTableWithEmptyRowsListsOnlyItsGrades)
{
    // The table as the program starts it, and as a reset of the code defaults leaves it: no grade at all.
    // The list is empty, not five blank entries.
    std::memset(SteelGradeTable, 0, sizeof(SteelGradeTable));
    EXPECT_TRUE(ListedSteelGrades().empty());
    {
        TDlgID_375 section(test::Section("HEA", "HEA 200", 4, {200, 190, 6.5, 10, 18}), {test::Steel()});
        auto* list = section.findChild<QComboBox*>(DialogItemName(kSectionGradeItem));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0);
    }
    // Rows 2 and 4 empty (row 4 only blanks): S235, S355 and S355 N are the grades 1, 3 and 5.
    const char* names[SteelGradeCount] = {"S235", "", "S355", "   ", "S355 N"};
    for (int i = 0; i < SteelGradeCount; ++i)
        FillSteelGradeRecord(names[i], SteelGradeTable[i], names[i][0] ? 235.0 + 60 * i : 0.0, names[i][0] ? 360 : 0,
                             names[i][0] ? 215 : 0, names[i][0] ? 340 : 0);
    TSteelGradeRecord table[SteelGradeCount];
    std::copy(std::begin(SteelGradeTable), std::end(SteelGradeTable), std::begin(table));
    const auto tableKept = [&table] { return std::memcmp(table, SteelGradeTable, sizeof(table)) == 0; };
    using TItems = std::vector<std::pair<std::string, int>>;
    const auto items = [](const QComboBox* Box) {
        TItems out;
        for (int i = 0; i < Box->count(); ++i)
            out.push_back({Box->itemText(i).toStdString(), Box->itemData(i).toInt()});
        return out;
    };
    // The steel design dialog offers three rows outside the modes that know five.
    const bool three = NationalCodeMode == 0 || NationalCodeMode == 2 || NationalCodeMode == 3;
    {
        SCOPED_TRACE("steel design");
        Tq7_HalbekStaalAnalyseDlg dlg;
        auto* box = dlg.findChild<QComboBox*>("ComboBoxStaalkwal");
        ASSERT_NE(box, nullptr);
        const TItems expected =
            three ? TItems{{"S235", 1}, {"S355", 3}} : TItems{{"S235", 1}, {"S355", 3}, {"S355 N", 5}};
        EXPECT_EQ(items(box), expected);
    }
    {
        SCOPED_TRACE("section dialog");
        auto record = test::Section("HEA", "HEA 200", 4, {200, 190, 6.5, 10, 18});
        byteimage::Put(record.Bytes, TFixedSectionRecord::kSteelGrade, int16_t{3});
        TDlgID_375 dlg(record, {test::Steel()});
        dlg.show();
        auto* list = dlg.findChild<QComboBox*>(DialogItemName(kSectionGradeItem));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(items(list), (TItems{{"S235", 1}, {"S355", 3}, {"S355 N", 5}}));
        // The record's grade 3 is the second item; choosing the third stores grade 5.
        EXPECT_EQ(list->currentText().toStdString(), "S355");
        list->setCurrentIndex(2);
        emit list->activated(2);
        qobject_cast<QPushButton*>(dlg.DialogItem(1))->click();
        EXPECT_EQ(byteimage::Get<int16_t>(dlg.EditedRecord().Bytes, TFixedSectionRecord::kSteelGrade), 5);
    }
    {
        SCOPED_TRACE("section dialog on a record of an empty row");
        auto record = test::Section("HEA", "HEA 200", 4, {200, 190, 6.5, 10, 18});
        byteimage::Put(record.Bytes, TFixedSectionRecord::kSteelGrade, int16_t{2});
        TDlgID_375 dlg(record, {test::Steel()});
        dlg.show();
        auto* list = dlg.findChild<QComboBox*>(DialogItemName(kSectionGradeItem));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentIndex(), -1); // no blank entry stands chosen
        qobject_cast<QPushButton*>(dlg.DialogItem(2))->click();
        EXPECT_TRUE(dlg.EditedRecord() == record);
    }
    {
        SCOPED_TRACE("steel settings");
        SteelDesignSettings.DefaultSteelGrade = 2; // an empty row
        TDlgID_5000 dlg;
        dlg.show();
        for (int row = 1; row <= SteelGradeCount; ++row) {
            auto* radio = qobject_cast<QRadioButton*>(dlg.DialogItem(TDlgID_5000::RadioItem(row)));
            ASSERT_NE(radio, nullptr);
            const bool named = row == 1 || row == 3 || row == 5;
            EXPECT_EQ(radio->isEnabled(), named) << "row " << row;
            EXPECT_EQ(radio->isChecked(), row == 1) << "row " << row;
        }
        EXPECT_TRUE(tableKept());
        // Row 3 gets another yield stress: OK takes it, the empty rows are no error and stay as they were.
        auto* fy = qobject_cast<QLineEdit*>(dlg.DialogItem(TDlgID_5000::StrengthItem(3, 0)));
        ASSERT_NE(fy, nullptr);
        fy->setText(QString::fromStdString(FormatQuantity(10041, 345.0)));
        emit fy->textEdited(fy->text());
        qobject_cast<QPushButton*>(dlg.DialogItem(1))->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_NEAR(SteelGradeTable[2].Fy1, 345.0, 1e-9);
        for (const int row : {2, 4})
            EXPECT_EQ(std::memcmp(&SteelGradeTable[row - 1], &table[row - 1], sizeof(TSteelGradeRecord)), 0)
                << "row " << row;
        EXPECT_EQ(SteelDesignSettings.DefaultSteelGrade, 3); // the row the engineer typed in
    }
}

} // namespace veltrik::test
