#pragma once
// A preferences file of its own in a temporary folder, with every setting the file carries back at its
// start-up value before and after each test.

#include <gtest/gtest.h>

#include <memory>

#include "../TestEnvironment.h"
#include "base/MainWindowLink.h"
#include "model/ModelBlockSettings.h"
#include "files/Preferences.h"
#include "files/ReportSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "platform/ScreenFonts.h"

namespace veltrik::test {

class TPreferencesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAllSettings();
        Instellingen = std::make_unique<TInstellingen>();
        SetScreenFonts({"Courier", "Helvetica", "Arial"});
        PreferencesFileName = Folder.File("Halbek.prf");
        StandardPreferencesFileName = PreferencesFileName;
    }
    void TearDown() override
    {
        SetMainWindowLink(nullptr);
        Instellingen.reset();
        NodeCount = BarCount = 0;
        ResetAllSettings();
    }
    static void ResetAllSettings()
    {
        ResetPreferences();
        ResetNationalCodeDefaults();
        ResetModelBlockSettings();
        ResetReportSettings();
    }

    TTempFolder Folder;
};

} // namespace veltrik::test
