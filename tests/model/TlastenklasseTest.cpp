#include "model/Tlastenklasse.h"

#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "model/StructureTables.h"

namespace veltrik {
namespace {

class LoadDescent : public ::testing::Test {
protected:
    void SetUp() override
    {
        FreeModelTables();
        for (int i = 0; i < 2; ++i)
            NodeTable[++NodeCount] = new TNodeRecord();
        for (int i = 0; i < 3; ++i) {
            auto* b = new TBarRecord();
            b->StartNode = 1;
            b->EndNode = 2;
            BarTable[++BarCount] = b;
        }
        TBarLoadItemData item{};
        item.Kind = 'z';
        AppendToChain(BarTable[2]->LoadChain[2], item);
        AppendToChain(BarTable[2]->LoadChain[2], item);
    }
    void TearDown() override { FreeModelTables(); }
};

TEST_F(LoadDescent, SyncFollowsTheChainsAndAnOverride)
{
    Tlastenklasse store;
    store.SyncBars(-1, -1, -1);
    EXPECT_EQ(store.BarRowCount(), 3);
    EXPECT_EQ(store.BarEntryCount(2, 3), 2);
    EXPECT_EQ(store.BarEntry(2, 3, 1), nullptr);
    EXPECT_EQ(store.BarEntry(2, 3, 2), nullptr);
    EXPECT_EQ(store.BarEntryCount(3, 3), 0);  // the last bar answers like any other
    EXPECT_EQ(store.BarEntryCount(4, 3), 0);  // outside the store
    store.SyncBars(3, 1, 4);
    EXPECT_EQ(store.BarEntryCount(3, 1), 4);

    auto e = std::make_unique<TLastendaling>();
    e->SetCount(1);
    store.SetBarEntry(2, 3, 2, std::move(e));
    ASSERT_NE(store.BarEntry(2, 3, 2), nullptr);
    // The deleted last bar loses its row and breakdowns.
    delete BarTable[3];
    BarTable[3] = nullptr;
    --BarCount;
    store.SyncBars(-1, -1, -1);
    EXPECT_EQ(store.BarRowCount(), 2);
    EXPECT_NE(store.BarEntry(2, 3, 2), nullptr);
}

TEST_F(LoadDescent, WritingFillsEmptyEntriesAndReadsBack)
{
    Tlastenklasse store;
    store.SyncBars(-1, -1, -1);
    store.SyncNodes(-1, -1, -1);
    auto e = std::make_unique<TLastendaling>();
    e->SetCount(2);
    TBelastingLastendaling r;
    r.Name = "Dak";
    r.Values = {1, 2, 3, 4, 5, 6};
    e->SetRecord(r, 2);
    store.SetBarEntry(2, 3, 1, std::move(e));

    test::TTempFolder dir;
    {
        BlockFile f;
        f.OpenWrite(dir.File("d.bin"));
        store.Write(f);
    }
    // The empty entry got a breakdown with one empty record, which stays.
    ASSERT_NE(store.BarEntry(2, 3, 2), nullptr);
    EXPECT_EQ(store.BarEntry(2, 3, 2)->Count(), 1);

    Tlastenklasse back;
    BlockFile f;
    f.OpenRead(dir.File("d.bin"));
    back.Read(f);
    EXPECT_EQ(f.Remaining(), 0);
    EXPECT_EQ(back.BarRowCount(), 3);
    EXPECT_EQ(back.NodeRowCount(), 2);
    TBelastingLastendaling got;
    back.BarEntry(2, 3, 1)->GetRecord(2, got);
    EXPECT_EQ(got.Name, "Dak");
    EXPECT_EQ(got.Values[5], 6.0);
    EXPECT_EQ(back.BarEntry(2, 3, 2)->Count(), 1);

    Tlastenklasse copy;
    copy.Assign(back);
    EXPECT_NE(copy.BarEntry(2, 3, 1), back.BarEntry(2, 3, 1));
    copy.BarEntry(2, 3, 1)->GetRecord(2, got);
    EXPECT_EQ(got.Name, "Dak");
}

TEST_F(LoadDescent, HugeCountsAreRefused)
{
    test::TTempFolder dir;
    // Rows with groups, and rows of no groups at all (which take no bytes in the file).
    for (int32_t groups : {50, 0}) {
        SCOPED_TRACE(groups);
        {
            BlockFile f;
            f.OpenWrite(dir.File("bad.bin"));
            WriteIntegerToFile(f, 100);
            WriteIntegerToFile(f, 0x7FFFFFFF);  // rows
            WriteIntegerToFile(f, groups);
        }
        Tlastenklasse store;
        BlockFile f;
        f.OpenRead(dir.File("bad.bin"));
        EXPECT_THROW(store.Read(f), EInOutError);
    }
}

}  // namespace
}  // namespace veltrik
