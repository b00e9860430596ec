// The caption of a structure window says which order its live results are of, as soon as a run made them.

#include "MainWindowStart.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/ResultsState.h"
#include "base/LanguageTable.h"
#include "mainwindow/AnalysisDriver.h"
#include "mainwindow/forms/TStructureWindow.h"
#include "model/TAnalyseModel.h"
#include "project/TGeometryCollection.h"

namespace veltrik {
namespace {

using namespace test;

class SecondOrderCaptionTest : public test::TMainWindowFixture {};

// The shipped portal in first and then in second order: after the second-order run the results step's
// caption ends in " - second order" at once, and after the first-order run it does not.
TEST_F(SecondOrderCaptionTest, ARunInSecondOrderMarksTheResultsCaptionAtOnce)
{
    OpenExampleCopy("portal.hqx");
    ASSERT_EQ(NodeCount, 6);
    TStructureW* structure = GetGeometryCollection().ActiveWindow();
    ASSERT_NE(structure, nullptr);
    const std::string mark = " - " + GetLanguageText(0, 12554, CurrentLanguage);
    ASSERT_NE(mark, " - ");
    for (int32_t order : {1, 0, 1}) {
        SCOPED_TRACE(order);
        AnalyseModel->SetAnalysisOrder(order);
        AnalyseModel->SetMaxIterations(8);
        TAnalysisRequest request;
        request.NoDialog = true;
        request.KeepViews = true;
        request.StatusMode = 3;
        RunAnalysis(request);
        ASSERT_TRUE(ResultsAvailable);
        Window->StradStaticTextClick(4);
        const std::string caption = structure->GetCaption();
        EXPECT_EQ(caption.find(mark) != std::string::npos, order == 1) << caption;
    }
}

} // namespace
} // namespace veltrik
