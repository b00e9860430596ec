// The sway imperfection of the structure and the storing of the steel settings.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <cmath>

#include "analysis/ResultsState.h"
#include "codes/SteelSettings.h"
#include "model/FileState.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

TEST(SwayImperfection, PhiOfBothFormsAgainstHandValues)
{
    struct Case {
        const char* name;
        bool en;
        int phi0, count1, count2;
        double phi;
    };
    const Case cases[] = {
        // ENV: nc = ns = 1 give kc = min(sqrt(1.5), 1) = 1 and ks = min(sqrt(1.2), 1) = 1.
        {"ENV, one column, one storey", false, 200, 1, 1, 1.0 / 200},
        // kc = sqrt(0.5 + 1/4) = 0.8660, ks = sqrt(0.2 + 1/2) = 0.8367.
        {"ENV, four columns, two storeys", false, 200, 4, 2, std::sqrt(0.75) * std::sqrt(0.7) / 200},
        // EN: h = 4 gives alpha_h = 1; h = 16 gives 0.5, raised to 2/3; m = 1 gives alpha_m = 1.
        {"EN, h 4, m 1", true, 200, 4, 1, 1.0 / 200},
        {"EN, h 16, m 1", true, 200, 16, 1, 2.0 / 3 / 200},
        {"EN, h 9, m 2", true, 200, 9, 2, 2.0 / 3 * std::sqrt(0.75) / 200},
        // h and m of 0 take the factor 1.
        {"EN, h 0, m 0", true, 150, 0, 0, 1.0 / 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<double> phi = SwayImperfectionPhi(c.en, c.phi0, c.count1, c.count2);
        ASSERT_TRUE(phi);
        EXPECT_NEAR(*phi, c.phi, 1e-15);
    }
    // Phi0 = 1/200, h = 9, m = 2: 1 / phi = 346.4, shown as 1/346.
    EXPECT_EQ(SwayPhiText(SwayImperfectionPhi(true, 200, 9, 2)), "1/346");
}

TEST(SwayImperfection, ZeroDenominatorsGiveNoValueInsteadOfADivisionByZero)
{
    EXPECT_FALSE(SwayImperfectionPhi(true, 0, 9, 2));
    EXPECT_FALSE(SwayImperfectionPhi(false, 0, 1, 1));
    EXPECT_FALSE(SwayImperfectionPhi(false, 200, 0, 1));
    EXPECT_FALSE(SwayImperfectionPhi(false, 200, 1, 0));
    EXPECT_EQ(SwayPhiText(std::nullopt), "1/?");
}

TEST(SteelSettings, StoringGradesCutsNamesAndDiscardsDesignResults)
{
    TRecordingMessageUi ui;
    ResetNationalCodeDefaults();
    ResetModelBlockSettings();
    TSteelGradeSettings s = CurrentSteelGradeSettings();
    s.Grades[2] = {"S355 with a long name", 355, 510, 335, 470};
    s.DefaultGrade = 3;
    s.PartialFactors[1] = 1.1;
    ModelChanged = false;
    MemberChecksDone = true;
    ResultsAvailable = true;
    StoreSteelGradeSettings(s);
    EXPECT_EQ(SteelGradeTable[2].GetName(), "S355 with ");
    EXPECT_EQ(SteelGradeTable[2].Fy2, 335);
    EXPECT_EQ(SteelDesignSettings.DefaultSteelGrade, 3);
    EXPECT_EQ(SteelPartialFactors[1], 1.1);
    EXPECT_TRUE(ModelChanged);
    EXPECT_FALSE(MemberChecksDone);
    EXPECT_FALSE(ResultsAvailable);

    StoreSwaySettings({200, 9, 2, 0.0025, true});
    EXPECT_EQ(SteelDesignSettings.SwayDenominator, 200);
    EXPECT_EQ(SteelDesignSettings.SwayColumnsPerStorey, 9);
    EXPECT_EQ(SteelDesignSettings.SwayStoreys, 2);
    EXPECT_EQ(SteelDesignSettings.SwayImperfection, 0.0025);
    EXPECT_EQ(SteelDesignSettings.SwayEnabled, 1);
    EXPECT_EQ(SteelDesignSettings.SwaySecondSwitch, 0);
    ResetNationalCodeDefaults();
    ResetModelBlockSettings();
    ModelChanged = false;
}

// Confirming the steel settings or the structure imperfections as they stand changes nothing the project
// file holds: the project stays unchanged and the results stay; a changed value marks it and takes the
// results that depend on it away.
TEST(SteelSettings, SettingsConfirmedAsTheyStandChangeNothing)
{
    TRecordingMessageUi ui;
    const struct {
        const char* Name;
        std::function<void()> Store;
        bool Changes;
    } cases[] = {
        {"grades as they stand", [] { StoreSteelGradeSettings(CurrentSteelGradeSettings()); }, false},
        {"another yield strength",
         [] {
             TSteelGradeSettings s = CurrentSteelGradeSettings();
             s.Grades[1].FyThin += 5;
             StoreSteelGradeSettings(s);
         },
         true},
        {"another partial factor",
         [] {
             TSteelGradeSettings s = CurrentSteelGradeSettings();
             s.PartialFactors[0] = 1.05;
             StoreSteelGradeSettings(s);
         },
         true},
        {"imperfections as they stand", [] { StoreSwaySettings(CurrentSwaySettings()); }, false},
        {"another storey count",
         [] {
             TSwaySettings s = CurrentSwaySettings();
             s.Count2 += 1;
             StoreSwaySettings(s);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetNationalCodeDefaults();
        ResetModelBlockSettings();
        ModelChanged = false;
        MemberChecksDone = true;
        ResultsAvailable = true;
        c.Store();
        EXPECT_EQ(ModelChanged, c.Changes);
        EXPECT_EQ(ResultsAvailable, !c.Changes);
    }
    ResetNationalCodeDefaults();
    ResetModelBlockSettings();
    ModelChanged = false;
    MemberChecksDone = false;
    ResultsAvailable = false;
}

} // namespace
} // namespace veltrik
