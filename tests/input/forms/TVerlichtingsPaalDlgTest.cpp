// The lighting-column dialog: which fields each opening opens, the pole that OK makes (its encoding, its
// material and its weight), a pole shown again for editing, and the input it refuses with the dialog left
// open.

#include "input/forms/TVerlichtingsPaalDlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "base/MessageTexts.h"
#include "base/NumberText.h"
#include "library/LibraryFiles.h"
#include "model/NationalCodeDefaults.h"
#include "model/TFixedSectionRecord.h"
#include "model/TSectie.h"
#include "library/SectionDialogRules.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

constexpr double kPi = 3.1415926535898;

class TVerlichtingsPaalDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FLibrary = MaterialLibraryFileName;
        FGrade = SteelGradeTable[0];
        FillSteelGradeRecord("S235", SteelGradeTable[0], 235, 360, 215, 360);
        // The shipped library: its first steel is the pole's material.
        MaterialLibraryFileName = Folder.File("matbib.tvm");
        std::filesystem::copy_file(std::string(VELTRIK_DATA) + "/MatBib.tvm", MaterialLibraryFileName);
    }
    void TearDown() override
    {
        MaterialLibraryFileName = FLibrary;
        SteelGradeTable[0] = FGrade;
    }

    static void Choose(TVerlichtingsPaalDlg& d, const char* Name)
    {
        d.findChild<QRadioButton*>(Name)->setChecked(true);
    }
    static void Type(TVerlichtingsPaalDlg& d, const std::string& Key, const QString& Text)
    {
        d.Field(Key)->setText(Text);
    }
    test::TTempFolder Folder;
    TRecordingMessageUi Messages;

private:
    std::string FLibrary;
    TSteelGradeRecord FGrade{};
};

TEST_F(TVerlichtingsPaalDlgTest, EachOpeningOpensTheFieldsItUses)
{
    const std::vector<std::string> keys = {"q", "N", "tw", "dw", "n", "mox", "moy", "Ae"};
    struct TCase {
        const char* Opening;
        bool Connected;
        const char* Open; // one letter per key above: 1 open, 0 closed
    };
    const TCase cases[] = {
        {"RadioGesloten", false, "00000000"}, {"RadioType1", false, "11101001"}, {"RadioType2", false, "11001111"},
        {"RadioType3", false, "11011001"},    {"RadioType4", false, "11111001"}, {"RadioType5", false, "11000000"},
        {"RadioType5", true, "11110000"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Opening) + (c.Connected ? " aansluitend" : ""));
        TVerlichtingsPaalDlg d;
        Choose(d, c.Opening);
        d.findChild<QCheckBox*>("CheckAansluitend")->setChecked(c.Connected);
        EXPECT_EQ(d.findChild<QCheckBox*>("CheckAansluitend")->isEnabled(), std::string(c.Opening) == "RadioType5");
        for (size_t k = 0; k < keys.size(); ++k)
            EXPECT_EQ(d.Field(keys[k])->isEnabled(), c.Open[k] == '1') << keys[k];
        // R and t belong to every pole.
        EXPECT_TRUE(d.Field("R")->isEnabled());
        EXPECT_TRUE(d.Field("t")->isEnabled());
    }
}

// An octagon with a stiffened opening of type 4 at q = 25°: dimension 1 = 24 + 25/180; the others as typed,
// in mm. The wall's area is that of the thin octagon of apothem 150: 8 × 2 × 150 tan 22.5° × 4 = 3976.45 mm².
TEST_F(TVerlichtingsPaalDlgTest, OkMakesThePoleOfTheLibrarysSteel)
{
    TVerlichtingsPaalDlg d;
    d.findChild<QLineEdit*>("EditNaam")->setText("Mast 8-300");
    Choose(d, "RadioAchthoek");
    Choose(d, "RadioType4");
    const std::vector<std::pair<std::string, QString>> typed = {
        {"q", "25"}, {"R", "150"}, {"t", "4"}, {"N", "500"}, {"tw", "8"}, {"dw", "60"}, {"n", "17,3"}, {"Ae", "480"}};
    for (const auto& [key, text] : typed)
        Type(d, key, text);
    // A field the opening does not use holds what the user left there, and counts as 0.
    Type(d, "mox", "99");
    d.accept();
    ASSERT_EQ(d.result(), QDialog::Accepted) << (Messages.Shown.empty() ? "" : Messages.Shown[0].Text);
    const TSectie* pole = d.Section();
    ASSERT_NE(pole, nullptr);
    EXPECT_EQ(pole->GetGroupName(), "@S@");
    EXPECT_EQ(pole->GetName(), "Mast 8-300");
    EXPECT_EQ(pole->GetShape(), shape::kUserPolygon);
    EXPECT_NEAR(pole->GetDimension(1), 24 + 25.0 / 180, 1e-12);
    const double dims[] = {150, 4, 500, 8, 60, 17.3, 0, 0, 480};
    for (int k = 2; k <= 10; ++k)
        EXPECT_NEAR(pole->GetDimension(k), dims[k - 2], 1e-12) << k;
    EXPECT_NEAR(pole->GetArea(), 3976.45, 0.01);
    // The shipped library's steel of the code's first grade, S235: E 210000 N/mm², 7850 kg/m³ = 76.98 kN/m³;
    // a section holds its mass per length, G = 7.85e-6 kg/mm³ × 3976.45 mm² = 0.031215 kg/mm (31.2 kg/m), which
    // weighs 76.98 × 3976.45 / 10000 = 30.61 (0.01 kN/m) in the bar's record.
    EXPECT_EQ(pole->GetMaterial().GetKind(), 1);
    EXPECT_EQ(pole->GetMaterial().GetName(), "S235");
    EXPECT_NEAR(pole->GetMaterial().GetValue(1), 210000, 1);
    EXPECT_NEAR(pole->GetG(), 0.031215, 1e-6);
    EXPECT_NEAR(RecordReal(pole->ToFixedRecord(), TFixedSectionRecord::kG), 30.61, 0.01);
}

// Every property of the pole sections the dialog makes, against the exact solid ring between the outer and
// the inner outline (wall mid-line at R, thickness t): a regular n-gon of apothem a is n triangles from its
// centre, each of half-width h = a tan(pi/n), with area a h and polar moment h a³/2 + h³ a/6 about the
// centre; a circle of radius a has pi a² and pi a⁴/2. The ring's values are those of the outer outline less
// those of the inner; the section keeps the thin-walled values, within t²/(4R²) of them. The torsion
// constant is Bredt's for the mid-line, 4 A_m² t / perimeter; the plastic modulus of the thin octagon about
// its weaker (corner) axis, integrated along the wall, is 4.3296 R² t (4.3431 about the flat sides).
TEST_F(TVerlichtingsPaalDlgTest, EveryPropertyOfThePoleAgainstTheRingByHand)
{
    struct TCase {
        const char* Name;
        bool Octagon;
        double R, t;
    };
    const TCase cases[] = {
        {"octagon R 78.5, t 3", true, 78.5, 3},
        {"octagon R 150, t 4", true, 150, 4},
        {"octagon R 60, t 6", true, 60, 6},
        {"circle R 78.5, t 3", false, 78.5, 3},
        {"circle R 200, t 5", false, 200, 5},
    };
    constexpr double kDensity = 7.85e-6; // kg/mm³, S235 of the shipped library
    constexpr double kGravity = 9.80665;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const double ao = c.R + c.t / 2, ai = c.R - c.t / 2;
        double A = 0, I = 0, IT = 0, outer = 0, Wpl = 0;
        if (c.Octagon) {
            const double tn = std::tan(kPi / 8);
            const auto area = [&](double a) { return 8 * a * a * tn; };
            const auto polar = [&](double a) { return 8 * (a * tn * a * a * a / 2 + std::pow(a * tn, 3) * a / 6); };
            A = area(ao) - area(ai);
            I = (polar(ao) - polar(ai)) / 2;
            IT = 4 * std::pow(area(c.R), 2) * c.t / (16 * c.R * tn);
            outer = ao / std::cos(kPi / 8);
            Wpl = 4.3296 * c.R * c.R * c.t;
        } else {
            A = kPi * (ao * ao - ai * ai);
            I = kPi * (std::pow(ao, 4) - std::pow(ai, 4)) / 4;
            IT = 4 * std::pow(kPi * c.R * c.R, 2) * c.t / (2 * kPi * c.R);
            outer = ao;
            Wpl = 4 * c.R * c.R * c.t;
        }
        const double thin = c.t * c.t / (4 * c.R * c.R) + 1e-9; // the thin-walled values' distance
        TVerlichtingsPaalDlg d;
        d.findChild<QLineEdit*>("EditNaam")->setText("Paal");
        Choose(d, c.Octagon ? "RadioAchthoek" : "RadioCirkel");
        Choose(d, "RadioGesloten");
        // In the user's decimal separator.
        const auto number = [](double v) { return QString::number(v).replace('.', QChar(DecimalSeparator())); };
        Type(d, "R", number(c.R));
        Type(d, "t", number(c.t));
        d.accept();
        ASSERT_EQ(d.result(), QDialog::Accepted) << (Messages.Shown.empty() ? "" : Messages.Shown[0].Text);
        const TSectie& s = *d.Section();
        EXPECT_NEAR(s.GetArea(), A, 1e-9 * A);
        for (double v : {s.GetIy(), s.GetIz()})
            EXPECT_NEAR(v, I, thin * I);
        for (double v : {s.GetWy(), s.GetWz()})
            EXPECT_NEAR(v, I / outer, thin * I / outer);
        for (double v : {s.GetIiY(), s.GetIiZ()})
            EXPECT_NEAR(v, std::sqrt(I / A), thin * std::sqrt(I / A));
        for (double v : {s.GetWplY(), s.GetWplZ()})
            EXPECT_NEAR(v, Wpl, 3e-3 * Wpl);
        EXPECT_NEAR(s.GetIT(), IT, 1e-9 * IT);
        // A thin tube shears with half its area (Timoshenko's shear coefficient 1/2).
        for (double v : {s.GetAVY(), s.GetAVZ()})
            EXPECT_NEAR(v, A / 2, 1e-9 * A);
        // The mass per length (kg/mm) and the weight per length the bar's record holds (0.01 kN/m): the
        // wall of 1560.8 mm² of the first case is 12.25 kg/m, 0.1201 kN/m.
        EXPECT_NEAR(s.GetG(), kDensity * A, 1e-6 * kDensity * A);
        const double weight = kDensity * A * 1000 * kGravity / 10; // 0.01 kN/m
        EXPECT_NEAR(RecordReal(s.ToFixedRecord(), TFixedSectionRecord::kG), weight, 1e-5 * weight);
        EXPECT_NEAR(RecordReal(s.ToFixedRecord(), TFixedSectionRecord::kA), A, 1e-6 * A);
    }
}

TEST_F(TVerlichtingsPaalDlgTest, APoleShownAgainComesBackUnchanged)
{
    TLightingPoleInput in;
    in.Octagon = true;
    in.OpeningType = 5;
    in.OpeningAngle = 30 * kPi / 180;
    in.R = 140;
    in.t = 5;
    in.N = 450;
    in.tw = 146;
    in.dw = 3;
    in.SecondRing = true;
    TSectie before;
    ASSERT_TRUE(BuildLightingPoleSection(in, "Paal 5", before));
    TVerlichtingsPaalDlg d;
    d.SetSection(before);
    EXPECT_TRUE(d.findChild<QRadioButton*>("RadioAchthoek")->isChecked());
    EXPECT_TRUE(d.findChild<QRadioButton*>("RadioType5")->isChecked());
    EXPECT_TRUE(d.findChild<QCheckBox*>("CheckAansluitend")->isChecked());
    d.accept();
    ASSERT_EQ(d.result(), QDialog::Accepted);
    for (int k = 1; k <= 10; ++k)
        EXPECT_NEAR(d.Section()->GetDimension(k), before.GetDimension(k), 1e-9) << k;
    EXPECT_EQ(d.Section()->GetName(), "Paal 5");
}

// What OK refuses: the message names the field, the field has the focus, and the dialog stays open
// with no pole made.
TEST_F(TVerlichtingsPaalDlgTest, RefusedInputIsNamedAndKeepsTheDialogOpen)
{
    struct TCase {
        const char* Name;
        const char* Opening;
        const char* Key; // the field typed (empty: the name field is cleared)
        const char* Text;
        int Message;
    };
    const TCase cases[] = {
        {"no name", "RadioGesloten", "", "", mtxLightingPoleNameMissing},
        {"R of 0", "RadioGesloten", "R", "0", mtxValueNotPositive},
        {"negative t", "RadioGesloten", "t", "-4", mtxValueNotPositive},
        {"t not a number", "RadioGesloten", "t", "4x", mtxFieldNotANumber},
        {"t as large as R", "RadioGesloten", "t", "150", mtxLightingPoleWallTooThick},
        {"no opening angle", "RadioType5", "q", "0", mtxLightingPoleAngleOutOfRange},
        {"an angle of 90°", "RadioType5", "q", "90", mtxLightingPoleAngleOutOfRange},
        {"no door length", "RadioType5", "N", "0", mtxValueNotPositive},
        {"type 1 without radius of gyration", "RadioType1", "n", "0", mtxValueNotPositive},
        {"type 2 without m_oy", "RadioType2", "mox", "-10", mtxValueNotPositive},
        {"type 3 without depth", "RadioType3", "dw", "0", mtxValueNotPositive},
        {"type 4 without area", "RadioType4", "Ae", "0", mtxValueNotPositive},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.Clear();
        TVerlichtingsPaalDlg d;
        d.show();
        d.findChild<QLineEdit*>("EditNaam")->setText("Paal");
        Choose(d, c.Opening);
        // Every open field holds a value that passes.
        for (const char* key : {"q", "R", "t", "N", "tw", "dw", "n", "mox", "moy", "Ae"})
            Type(d, key, std::string(key) == "q" ? "20" : std::string(key) == "R" ? "150" : "4");
        if (*c.Key)
            Type(d, c.Key, c.Text);
        else
            d.findChild<QLineEdit*>("EditNaam")->clear();
        d.accept();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.Section(), nullptr);
        ASSERT_EQ(Messages.Shown.size(), 1u);
        EXPECT_EQ(Messages.Shown[0].Number, c.Message);
        if (*c.Key) {
            EXPECT_NE(Messages.Shown[0].Text.find(c.Key), std::string::npos) << Messages.Shown[0].Text;
            EXPECT_EQ(d.focusWidget(), d.Field(c.Key));
        }
    }
}

} // namespace
} // namespace veltrik
