#pragma once
// The set-up the report page tests share: a fresh structure model, the shipped numbered texts and default
// units in a chosen language, a report project of the test's own, and a recording canvas as the drawing
// device. Everything it changes is put back when the test ends.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../model/ModelFixture.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "mainwindow/ReportPage.h"
#include "platform/RecordingCanvas.h"
#include "report/ReportProject.h"

namespace veltrik::test {

class ReportFixture : public ModelFixture {
protected:
    // Call from SetUp after ModelFixture::SetUp (ASSERT_NO_FATAL_FAILURE around it).
    void StartReport(IReportProject& Project, int Language)
    {
        LanguageTableFileName = std::string(VELTRIK_DATA) + "/lang/Veltrik_strings.txt";
        ASSERT_TRUE(LoadLanguageTable());
        FLanguage = CurrentLanguage;
        CurrentLanguage = Language;
        ResetUnitTable();
        SetDefaultUnits();
        LoadUnitLabels();
        FPreviousProject = SetReportProject(&Project);
        FStarted = true;
        StartDrawingDevice();
        DevSetCanvas(&canvas);
    }
    // A page of 1000 x 1400 with text 4 high, drawn on no preview.
    static void UsePlainPage()
    {
        ReportPageWidth = 1000;
        ReportPageHeight = 1400;
        ReportTextHeight = 4;
        ReportPreviewBox = nullptr;
    }
    // Call from TearDown before ModelFixture::TearDown.
    void EndReport()
    {
        if (!FStarted)
            return;
        SetReportProject(FPreviousProject);
        CurrentLanguage = FLanguage;
        ResetDrawingDevice();
        FStarted = false;
    }

    // The texts written on the canvas, in order.
    std::vector<std::string> DrawnTexts() const
    {
        std::vector<std::string> t;
        for (const TCanvasCall& c : canvas.Calls)
            if (c.Kind == TCanvasCall::TextOut)
                t.push_back(c.Text);
        return t;
    }
    bool TextDrawn(const std::string& s) const
    {
        const auto t = DrawnTexts();
        return std::find(t.begin(), t.end(), s) != t.end();
    }

    TRecordingCanvas canvas;

private:
    IReportProject* FPreviousProject = nullptr;
    int FLanguage = 0;
    bool FStarted = false;
};

} // namespace veltrik::test
