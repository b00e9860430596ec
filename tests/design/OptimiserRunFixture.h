#pragma once
// The set-up the tests of the optimiser's runs share: the analysis driver's live structure, the shipped
// section library and examples, and the program's own recheck of a bar after each round. Everything it changes is put
// back when the test ends.

#include <string>

#include "analysis/ResultsState.h"
#include "base/BlockFile.h"
#include "codes/SectionOptimiser.h"
#include "codes/TCheckNorm.h"
#include "design/SteelTimberDesignRun.h"
#include "files/OpenCommands.h"
#include "files/ProjectFile.h"
#include "library/LibraryFiles.h"
#include "mainwindow/AnalysisDriverFixture.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "project/TGeometryCollection.h"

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

    // The shipped example Name (in data/examples) read as the live project, as the Open command reads it: a
    // packed example (a wrapped ZIP archive) unpacked first. Read bare, a packed file gives no structure at
    // all, which the analysis then refuses for want of supports (message 5006).
    static void OpenExample(const std::string& Name)
    {
        ResetNationalCodeDefaults();
        FreeProjectStructures();
        ResetStructureModel();
        InitProjectStructures();
        ResultsAvailable = false;
        TProjectWorkFile work(std::string(VELTRIK_DATA) + "/examples/" + Name);
        BlockFile F;
        F.OpenRead(work.WorkName);
        ReadProjectContainer(F, true, false);
        F.Close();
    }

private:
    std::string FLibrary;
};

} // namespace veltrik::test
