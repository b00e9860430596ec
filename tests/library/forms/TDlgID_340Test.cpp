#include "library/forms/TDlgID_340.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "LibraryFormsFixture.h"
#include "base/MessageTexts.h"
#include "library/MaterialLibraryEditing.h"
#include "library/SectionDialogRules.h"

namespace veltrik {
namespace {

using R = TFixedSectionRecord;
using test::AppendBar;
using test::BarSection;
using test::Material;
using test::Section;

class MaterialLibraryDialog : public test::LibraryFormsTest {
protected:
    static void List(std::initializer_list<const char*> names)
    {
        FreeMaterialRecords();
        for (const char* name : names)
            MaterialRecordList.push_back(Material(name, 2.1e8, 0.3, 78.5, 1.2e-5, 1));
        MaterialRecordCount = static_cast<int32_t>(MaterialRecordList.size());
    }
    static std::vector<std::string> ListedNames(TDlgID_340& d)
    {
        std::vector<std::string> names;
        auto* list = qobject_cast<QListWidget*>(d.DialogItem(3));
        for (int i = 0; i < list->count(); ++i)
            names.push_back(list->item(i)->text().toStdString());
        return names;
    }
    std::unique_ptr<TDlgID_340> Open()
    {
        auto d = std::make_unique<TDlgID_340>();
        d->show();
        return d;
    }
    // The questions that offered library values to the bars.
    int BarQuestions() const
    {
        int n = 0;
        for (const auto& m : Messages.Shown)
            n += m.Caption == GetLanguageText(0, 564, CurrentLanguage) ? 1 : 0;
        return n;
    }
};

TEST_F(MaterialLibraryDialog, NewMaterialsGoInByNameAndAreSelected)
{
    struct TCase {
        QString Name;
        std::vector<std::string> Listed;
        int Selected;
    };
    const TCase cases[] = {
        {"Zinc", {"Aluminium", "Steel", "Zinc", "beech"}, 2},
        {"zinc", {"Aluminium", "Steel", "beech", "zinc"}, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        List({"Aluminium", "Steel", "beech"});
        auto d = Open();
        OnNextModal([&c](QWidget* modal) {
            Type(modal->findChild<QWidget*>("ID_4"), c.Name);
            Click(modal->findChild<QWidget*>("ID_1"));
        });
        Click(d->DialogItem(6));
        EXPECT_EQ(ListedNames(*d), c.Listed);
        EXPECT_EQ(d->SelectedMaterialIndex(), c.Selected);
        EXPECT_EQ(qobject_cast<QListWidget*>(d->DialogItem(3))->currentRow(), c.Selected);
        EXPECT_TRUE(qobject_cast<QRadioButton*>(d->DialogItem(19))->isChecked());
        d->close();
    }
}

TEST_F(MaterialLibraryDialog, ANameInUseIsRefusedAndANewNameHoldsTwentyCharacters)
{
    List({"Steel"});
    auto d = Open();
    OnNextModal([](QWidget* modal) {
        Type(modal->findChild<QWidget*>("ID_4"), "Steel");
        Click(modal->findChild<QWidget*>("ID_1"));
        EXPECT_TRUE(modal->isVisible());
        Type(modal->findChild<QWidget*>("ID_4"), "A name of twenty-five ch");
        EXPECT_EQ(static_cast<TDlgID_341*>(modal)->NewMaterialName(), "A name of twenty-fiv");
        Click(modal->findChild<QWidget*>("ID_1"));
    });
    Click(d->DialogItem(6));
    EXPECT_TRUE(Messages.WasShown(130));
    EXPECT_EQ(ListedNames(*d), (std::vector<std::string>{"A name of twenty-fiv", "Steel"}));
    d->close();
}

TEST_F(MaterialLibraryDialog, DeletingTheThirdOfFiveSelectsTheSecond)
{
    List({"M1", "M2", "M3", "M4", "M5"});
    auto d = Open();
    auto* list = qobject_cast<QListWidget*>(d->DialogItem(3));
    list->setCurrentRow(2);
    EXPECT_EQ(d->SelectedMaterialIndex(), 2);
    Click(d->DialogItem(7));
    EXPECT_EQ(ListedNames(*d), (std::vector<std::string>{"M1", "M2", "M4", "M5"}));
    EXPECT_EQ(d->SelectedMaterialIndex(), 1);
    EXPECT_EQ(list->currentRow(), 1);
    d->close();
}

TEST_F(MaterialLibraryDialog, ValuesAreStoredInTheBaseUnitAsTheyAreTyped)
{
    UnitTable[31].Choice = 8; // N/mm²
    LoadUnitLabels();
    List({"S235"});
    auto d = Open();
    Type(d->DialogItem(9), "210000");
    EXPECT_DOUBLE_EQ(MaterialValue(MaterialRecordList[0], 1), 2.1e8); // kN/m²
    Type(d->DialogItem(10), "0,3");
    EXPECT_NEAR(MaterialValue(MaterialRecordList[0], 2), 0.3, 1e-11); // as a six-byte real
    Messages.Clear();
    Type(d->DialogItem(11), "1e5");
    EXPECT_GT(Messages.Beeps, 0);
    EXPECT_DOUBLE_EQ(MaterialValue(MaterialRecordList[0], 3), 1); // "1" as typed first, then refused
    Click(d->DialogItem(1));
    EXPECT_TRUE(Messages.WasShown(129));
    EXPECT_TRUE(d->isVisible());
    Click(qobject_cast<QRadioButton*>(d->DialogItem(20)));
    EXPECT_EQ(MaterialKind(MaterialRecordList[0]), 2);
    Type(d->DialogItem(11), "");
    EXPECT_EQ(MaterialValue(MaterialRecordList[0], 3), 0);
    Click(d->DialogItem(1));
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

// Timber is far from isotropic: the value a timber material keeps as its second value only gives the
// analysis its shear modulus (C24: E0,mean = 11000, Gmean = 690 N/mm2, so E / (2 G) - 1 = 6.97), and is no
// Poisson's ratio. Its row shows no number, cannot be typed in, and the value stays as stored through OK;
// a steel material shows its ratio 0.3, and a material turned to timber hides it.
TEST_F(MaterialLibraryDialog, TimberShowsNoPoissonRatioAndKeepsWhatItStores)
{
    FreeMaterialRecords();
    const double nu = 11000.0 / (2 * 690.0) - 1; // 6.971
    MaterialRecordList.push_back(Material("C24", 1.1e7, nu, 4.2, 5e-6, 3));
    MaterialRecordList.push_back(Material("S235", 2.1e8, 0.3, 78.5, 1.2e-5, 1));
    MaterialRecordCount = 2;
    auto d = Open();
    auto* poisson = qobject_cast<QLineEdit*>(d->DialogItem(10));
    auto* list = qobject_cast<QListWidget*>(d->DialogItem(3));
    list->setCurrentRow(0);
    EXPECT_FALSE(poisson->isEnabled());
    EXPECT_TRUE(poisson->text().isEmpty()) << poisson->text().toStdString();
    list->setCurrentRow(1);
    EXPECT_TRUE(poisson->isEnabled());
    EXPECT_EQ(poisson->text().toStdString(), FormatQuantity(10000, 0.3));
    Click(qobject_cast<QRadioButton*>(d->DialogItem(21))); // S235 turned to timber
    EXPECT_FALSE(poisson->isEnabled());
    EXPECT_TRUE(poisson->text().isEmpty());
    Click(d->DialogItem(1));
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_NEAR(MaterialValue(MaterialRecordList[0], 2), nu, 1e-9);
    EXPECT_NEAR(MaterialValue(MaterialRecordList[1], 2), 0.3, 1e-11);
}

TEST_F(MaterialLibraryDialog, CancelStillOffersTheNewValuesOncePerMaterial)
{
    MaterialRecordList = {Material("C25/30", 3.1e7, 0.2, 25, 1e-5, 2), Material("staal", 2.1e8, 0.3, 78.5, 1.2e-5, 1)};
    MaterialRecordCount = 2;
    auto withArea = [](TFixedSectionRecord rec, double A) {
        SetRecordReal(rec, R::kA, A);
        return rec;
    };
    const int c1 = AppendBar(withArea(Section("@P@", "B1", 1, {200, 400}, MaterialRecordList[0]), 80000));
    const int c2 = AppendBar(withArea(Section("@P@", "B2", 1, {200, 500}, MaterialRecordList[0]), 100000));
    const int s = AppendBar(withArea(Section("@P@", "S", 1, {100, 200}, MaterialRecordList[1]), 20000));
    auto d = Open();
    Type(d->DialogItem(11), "24"); // C25/30: 24 kN/m³
    qobject_cast<QListWidget*>(d->DialogItem(3))->setCurrentRow(1);
    Type(d->DialogItem(11), "77"); // staal: 77 kN/m³
    Messages.Answer(mrYes);
    Messages.Answer(mrNo);
    Click(d->DialogItem(2));
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(BarQuestions(), 2);
    // Yes for C25/30: G = A x unit weight / 10000 in 0.01 kN/m.
    EXPECT_NEAR(RecordReal(BarSection(c1), R::kG), 80000 * 24 / 10000.0, 1e-9);
    EXPECT_NEAR(RecordReal(BarSection(c2), R::kG), 100000 * 24 / 10000.0, 1e-9);
    EXPECT_DOUBLE_EQ(RecordUnitWeight(BarSection(c2)), 24);
    // No for staal.
    EXPECT_DOUBLE_EQ(RecordUnitWeight(BarSection(s)), 78.5);
}

// Values that no material has are refused on OK, whichever material of the list holds them: that material
// comes into view, the message names it and the field to mend has the focus. Timber keeps its own second
// value; a unit weight of 0 (a material without weight) passes.
TEST_F(MaterialLibraryDialog, OkRefusesValuesThatNoMaterialHas)
{
    struct TCase {
        const char* Name;
        TFixedMaterialRecord Material;
        int Field; // 0: OK closes
        int Message;
    };
    const TCase cases[] = {
        {"E of 0", Material("M", 0, 0.3, 78.5, 1.2e-5, 1), 9, mtxMaterialModulusNotPositive},
        {"negative E", Material("M", -2.1e8, 0.3, 78.5, 1.2e-5, 4), 9, mtxMaterialModulusNotPositive},
        {"negative Poisson's ratio", Material("M", 2.1e8, -0.1, 78.5, 1.2e-5, 1), 10, mtxMaterialPoissonOutOfRange},
        {"Poisson's ratio of 0.5", Material("M", 3.1e7, 0.5, 25, 1e-5, 2), 10, mtxMaterialPoissonOutOfRange},
        {"negative unit weight", Material("M", 2.1e8, 0.3, -78.5, 1.2e-5, 1), 11, mtxMaterialWeightNegative},
        {"timber's own second value", Material("M", 1.1e7, 6.97, 4.2, 5e-6, 3), 0, 0},
        {"no weight", Material("M", 2.1e8, 0.3, 0, 1.2e-5, 4), 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.Clear();
        List({"S235"});
        MaterialRecordList.push_back(c.Material);
        MaterialRecordCount = 2;
        auto d = Open();
        qobject_cast<QListWidget*>(d->DialogItem(3))->setCurrentRow(0);
        Click(d->DialogItem(1));
        if (c.Field == 0) {
            EXPECT_EQ(d->result(), QDialog::Accepted);
            EXPECT_TRUE(Messages.Shown.empty());
            continue;
        }
        EXPECT_TRUE(d->isVisible());
        ASSERT_TRUE(Messages.WasShown(c.Message));
        EXPECT_TRUE(Messages.TextWasShown("M:") || Messages.TextWasShown("M "));
        EXPECT_EQ(d->SelectedMaterialIndex(), 1);
        EXPECT_EQ(d->focusWidget(), d->DialogItem(c.Field));
        d->close();
    }
}

// A library material given a value no material has is not offered to the bars that use it.
TEST_F(MaterialLibraryDialog, AMaterialWithANegativeModulusIsNotOfferedToTheBars)
{
    MaterialRecordList = {Material("staal", 2.1e8, 0.3, 78.5, 1.2e-5, 1)};
    MaterialRecordCount = 1;
    TFixedSectionRecord rec = Section("@P@", "S", 1, {100, 200}, MaterialRecordList[0]);
    SetRecordReal(rec, R::kA, 20000);
    const int bar = AppendBar(rec);
    auto d = Open();
    Type(d->DialogItem(9), "-1");
    Click(d->DialogItem(2));
    EXPECT_EQ(BarQuestions(), 0);
    EXPECT_GT(RecordReal(BarSection(bar), sectionfield::kMaterialValues), 0); // E as it was
}

} // namespace
} // namespace veltrik
