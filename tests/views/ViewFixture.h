#pragma once
// A small live structure for the view tests: the tables emptied, the model objects made, the view state
// at its defaults, view 1 of 800 x 600 pixels and the device layer on a recording canvas at scale 1.

#include <gtest/gtest.h>

#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "model/ModelBlockSettings.h"
#include "model/SelectionCounts.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "platform/RecordingCanvas.h"
#include "views/ProgramWindows.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"

namespace veltrik::test {

class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeModelTables();
        ResetModelBlockSettings();
        FinalizeStructureModel();
        InitializeStructureModel();
        ResetProgramWindows();
        SetViewDefaults();
        InstallViewLink();
        ResetUnitTable();
        SetDefaultUnits();
        UnitTable[1].Choice = 3; // lengths in m with three decimals
        UnitTable[1].Decimals = 3;
        LoadUnitLabels();
        WindowRects[1] = WindowRects[2] = WindowRects[3] = {0, 0, 800, 600};
        TextLineHeight = 18;
        ResetDrawingDevice();
        StartDrawingDevice();
        DevSetCanvas(&Canvas);
    }
    void TearDown() override
    {
        ResetDrawingDevice();
        FreeModelTables();
        FinalizeStructureModel();
        ResetProgramWindows();
        ResetUnitTable();
    }

    // The shipped numbered texts, in English (from SetUp, with ASSERT_NO_FATAL_FAILURE around it).
    static void UseEnglishTexts()
    {
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
    }

    static int32_t AddNode(double x, double y, double z)
    {
        auto* n = new TNodeRecord();
        n->X = x;
        n->Y = y;
        n->Z = z;
        NodeTable[++NodeCount] = n;
        return NodeCount;
    }
    static int32_t AddBar(int32_t s, int32_t e)
    {
        auto* b = new TBarRecord();
        b->StartNode = s;
        b->EndNode = e;
        BarTable[++BarCount] = b;
        return BarCount;
    }
    // View V as a plane view of type T at scale S metres per pixel with the plane origin at pixel O.
    static void PlaneView(int V, int T, double S, TPoint O)
    {
        SetViewProjectionType(V, T);
        SetUpViewTransform(V);
        SetViewScale(V, T, S);
        SetViewOrigin(V, T, O);
        ProjectView(V);
    }
    static TPoint Pixel(int V, int32_t N) { return {NodeTable[N]->ScreenPoint[V - 1][0], NodeTable[N]->ScreenPoint[V - 1][1]}; }

    TRecordingCanvas Canvas;
};

} // namespace veltrik::test
