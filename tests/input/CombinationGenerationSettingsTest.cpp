#include "input/CombinationGenerationSettings.h"

#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "platform/TIniFile.h"

namespace veltrik {
namespace {

TEST(CombinationGenerationSettings, DefaultsAndRoundTrip)
{
    test::TTempFolder dir;
    const std::string ini = dir.File("Halbek.ini");
    const TGenerationDialogSettings d = LoadGenerationSettings(ini);
    EXPECT_EQ(d.Code, 0);
    EXPECT_TRUE(d.LoadCases);
    EXPECT_TRUE(d.UGT);
    EXPECT_TRUE(d.GGTZC);
    EXPECT_FALSE(d.GGTFC);
    EXPECT_TRUE(d.GGTQP);
    EXPECT_FALSE(d.UGTAC);
    EXPECT_EQ(d.PsiK, 1.0);
    EXPECT_EQ(d.Tref, 50);
    EXPECT_EQ(d.Ksi, 0.85);
    EXPECT_EQ(d.Eq, 0);

    TGenerationDialogSettings s = d;
    s.GGTFC = true;
    s.Tref = 15;
    s.Ksi = 0.9;
    s.Eq = 1;
    SaveGenerationSettings(ini, s, true);
    const TGenerationDialogSettings r = LoadGenerationSettings(ini);
    EXPECT_TRUE(r.GGTFC);
    EXPECT_EQ(r.Tref, 15);
    EXPECT_EQ(r.Ksi, 0.9);
    EXPECT_EQ(r.Eq, 1);
    EXPECT_FALSE(TIniFile(ini).ReadBool("Generating combinations", "UGT FI", true));

    // Without the equation panel the EN 1990 choices are written as their defaults.
    SaveGenerationSettings(ini, s, false);
    const TGenerationDialogSettings h = LoadGenerationSettings(ini);
    EXPECT_EQ(h.Ksi, 0.85);
    EXPECT_EQ(h.Eq, 0);
    const TGenerationOptions o = GenerationOptionsFrom(s, false);
    EXPECT_EQ(o.EqFlag, 0);
    EXPECT_EQ(o.Ksi, 0.85);
    EXPECT_EQ(GenerationOptionsFrom(s, true).EqFlag, 1);
}

TEST(CombinationGenerationSettings, FieldChecks)
{
    const struct {
        const char *psiK, *tref, *ksi;
        bool panel;
        TGenerationField field;
        int message;
    } cases[] = {
        {"1", "50", "0.85", true, TGenerationField::None, 0},
        {"0", "1", "1", true, TGenerationField::None, 0},
        {"-0.1", "50", "0.85", true, TGenerationField::PsiK, 129},
        {"x", "50", "0.85", true, TGenerationField::PsiK, 129},
        {"1", "0", "0.85", true, TGenerationField::Tref, 128},
        {"1", "-5", "0.85", true, TGenerationField::Tref, 128},
        {"1", "2.5", "0.85", true, TGenerationField::Tref, 128},
        {"1", "", "0.85", true, TGenerationField::Tref, 128},
        {"1", "50", "0", true, TGenerationField::Ksi, 129},
        {"1", "50", "1.1", true, TGenerationField::Ksi, 129},
        {"1", "50", "1.1", false, TGenerationField::None, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.psiK) + " " + c.tref + " " + c.ksi);
        const TGenerationInputError e = CheckGenerationInput(c.psiK, c.tref, c.ksi, c.panel);
        EXPECT_EQ(e.Field, c.field);
        EXPECT_EQ(e.Message, c.message);
    }
}

} // namespace
} // namespace veltrik
