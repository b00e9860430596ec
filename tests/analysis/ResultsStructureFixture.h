#pragma once
// A live structure of a few nodes and bars for the tests of the results collections and work arrays,
// with fresh live results and no work arrays; everything is put back afterwards.

#include <gtest/gtest.h>

#include "ModelTableFixtures.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/TResultaten.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"

namespace veltrik::test {

class ResultsStructure : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override
    {
        Reset();
        FinalizeStructureModel();
        FinalizeModelResults();
    }
    static void Reset()
    {
        FinalizeModelResults();
        FreeResultWorkArrays();
        CurrentResultSeries = nullptr;
        ResetStructureModel();
    }
    // Nodes 1..Nodes on the x axis, bars i = (i, i + 1).
    static void BuildFrame(int32_t Nodes, int32_t Bars)
    {
        for (int32_t n = 1; n <= Nodes; ++n)
            AddModelNode(n, 0, 0);
        for (int32_t b = 1; b <= Bars; ++b)
            AppendBarRecord(b, b + 1);
    }

    TRecordingMessageUi Ui;
};

} // namespace veltrik::test
