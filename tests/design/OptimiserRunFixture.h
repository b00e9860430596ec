#pragma once
// The set-up the tests of the optimiser's runs share: the analysis driver's live structure, the shipped
// section library, and the program's own recheck of a bar after each round. Everything it changes is put
// back when the test ends.

#include <string>

#include "codes/SectionOptimiser.h"
#include "codes/TCheckNorm.h"
#include "design/SteelTimberDesignRun.h"
#include "library/LibraryFiles.h"
#include "mainwindow/AnalysisDriverFixture.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"

namespace veltrik::test {

class OptimiserRunFixture : public AnalysisDriverTest {
protected:
    void SetUp() override
    {
        AnalysisDriverTest::SetUp();
        FLibrary = SectionLibraryFileName;
        SectionLibraryFileName = std::string(VELTRIK_DATA) + "/Section_Library.mvl";
        InstallOptimiserBarRecheck();
    }
    void TearDown() override
    {
        SetOptimiserBarRecheck(nullptr);
        SectionLibraryFileName = FLibrary;
        BarCheckList.clear();
        MemberChecksDone = false;
        ResetNationalCodeDefaults();
        AnalysisDriverTest::TearDown();
    }

private:
    std::string FLibrary;
};

} // namespace veltrik::test
