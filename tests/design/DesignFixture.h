#pragma once
// A small live structure for the design-run tests: a portal frame (nodes 1 (0,0,0), 2 (0,3,0), 3 (4,3,0),
// 4 (4,0,0); bars 1-2, 2-3, 3-4) fixed at both feet, every bar with a steel section; the load-group kinds
// and switches, the message layer and the model are put back afterwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "ModelTableFixtures.h"
#include "base/LanguageTable.h"
#include "base/Real48.h"
#include "model/ByteImage.h"
#include "model/LoadGroupFlags.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"

namespace veltrik::test {

inline void SetSectionName(int32_t Bar, const std::string& Name)
{
    byteimage::PutShortString(BarTable[Bar]->Section.Bytes, TFixedSectionRecord::kName,
                              TFixedSectionRecord::kNameLength, Name);
}

inline void SetMaterialName(int32_t Bar, const std::string& Name)
{
    byteimage::PutShortString(BarTable[Bar]->Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kName,
                              TFixedMaterialRecord::kNameLength, Name);
}

inline int32_t AddSectionBar(int32_t A, int32_t B)
{
    const int32_t bar = AppendBarRecord(A, B);
    SetSectionName(bar, "HEA 200");
    SetMaterialName(bar, "S235");
    // Its area (mm²): a section without one is refused before an analysis.
    byteimage::PutReal48(BarTable[bar]->Section.Bytes, TFixedSectionRecord::kA, DoubleToReal48(5383));
    return bar;
}

inline void AddPointLoad(int32_t Node, int32_t Group, double Fy = -10.0)
{
    TNodeLoadItemData item{};
    item.Kind = 'p';
    item.ValueY = DoubleToReal48(Fy);
    AppendToChain(NodeTable[Node]->LoadChain[static_cast<size_t>(Group - 1)], item);
}

inline void BuildPortal()
{
    AddModelNode(0, 0, 0);
    AddModelNode(0, 3, 0);
    AddModelNode(4, 3, 0);
    AddModelNode(4, 0, 0);
    AddSectionBar(1, 2);
    AddSectionBar(2, 3);
    AddSectionBar(3, 4);
    Fix(1, true);
    Fix(4, true);
}

class DesignFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        std::copy(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), std::begin(FKinds));
        std::copy(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), std::begin(FExcluded));
        std::fill(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), int16_t{1});
        std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
    }
    void TearDown() override
    {
        ResetStructureModel();
        std::copy(std::begin(FKinds), std::end(FKinds), std::begin(LoadGroupKinds));
        std::copy(std::begin(FExcluded), std::end(FExcluded), std::begin(LoadGroupExcluded));
        Messages.Clear();
    }

public:
    TRecordingMessageUi Messages;
protected:

private:
    int16_t FKinds[LoadGroupTableSize] = {};
    uint8_t FExcluded[LoadGroupTableSize] = {};
};

} // namespace veltrik::test
