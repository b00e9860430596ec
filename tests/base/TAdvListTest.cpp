#include "base/TAdvList.h"

#include <gtest/gtest.h>

namespace veltrik {
namespace {

// Records the order in which objects are destroyed.
struct TTracked {
    TTracked(int id, std::vector<int>& log) : Id(id), Log(log) {}
    ~TTracked() { Log.push_back(Id); }
    int Id;
    std::vector<int>& Log;
};

class TAdvListTest : public ::testing::Test {
protected:
    TTracked* Make(int id) { return new TTracked(id, Freed); }
    std::vector<int> Freed;
};

TEST_F(TAdvListTest, PlainListOperationsDropEntriesWithoutFreeingThem)
{
    TTracked* a = Make(1);
    TTracked* b = Make(2);
    TTracked* c = Make(3);
    {
        TAdvList<TTracked> list;
        EXPECT_EQ(list.Add(a), 0);
        EXPECT_EQ(list.Add(c), 1);
        list.Insert(1, b);
        EXPECT_EQ(list.Capacity(), 4); // the first growth step
        EXPECT_EQ(list.IndexOf(b), 1);
        EXPECT_EQ(list.Remove(b), 1);
        EXPECT_EQ(list.Remove(b), -1);
        list.Delete(0);
        EXPECT_EQ(list.Count(), 1);
        EXPECT_EQ(list[0], c);
        list.Clear();
        EXPECT_EQ(list.Count(), 0);
        EXPECT_EQ(list.Capacity(), 0);
        EXPECT_THROW(list.Items(0), EListError);
        EXPECT_THROW(list.Insert(1, a), EListError);
    }
    EXPECT_TRUE(Freed.empty());
    delete a;
    delete b;
    delete c;
}

TEST_F(TAdvListTest, FreeAtFreesTheObjectAndShrinksTheCapacity)
{
    TAdvList<TTracked> list;
    TTracked* second = Make(2);
    list.Add(Make(1));
    list.Add(second);
    list.Add(Make(3));
    list.FreeAt(0);
    EXPECT_EQ(Freed, std::vector<int>{1});
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Capacity(), 2);
    EXPECT_EQ(list[0], second);
    EXPECT_THROW(list.FreeAt(2), EListError);
    EXPECT_THROW(list.FreeAt(-1), EListError);
    EXPECT_EQ(Freed.size(), 1u); // an index error frees nothing
    EXPECT_EQ(list.Count(), 2);
}

TEST_F(TAdvListTest, FreeItemFreesTheObjectWhetherOrNotTheListHeldIt)
{
    TAdvList<TTracked> list;
    TTracked* a = Make(1);
    list.Add(a);
    list.Add(Make(2));
    EXPECT_EQ(list.FreeItem(Make(9)), -1);
    EXPECT_EQ(Freed, std::vector<int>{9});
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Capacity(), 2);
    EXPECT_EQ(list.FreeItem(a), 0);
    EXPECT_EQ(Freed, (std::vector<int>{9, 1}));
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(TAdvListTest, FreeAllAndTheDestructorFreeTheLastEntryFirstAndPassOverNulls)
{
    {
        TAdvList<TTracked> empty;
        empty.FreeAll();
        EXPECT_EQ(empty.Count(), 0);
        EXPECT_EQ(empty.Capacity(), 0);
    }
    TAdvList<TTracked> list;
    list.Add(Make(1));
    list.Add(nullptr);
    list.Add(Make(3));
    list.FreeAll();
    EXPECT_EQ(Freed, (std::vector<int>{3, 1}));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 0);

    Freed.clear();
    {
        TAdvList<TTracked> owner;
        for (int i = 1; i <= 20; ++i)
            owner.Add(Make(i));
        EXPECT_EQ(owner.Capacity(), 28); // 4, 8, 12, then 16 more
        TAdvList<TTracked> moved = std::move(owner);
        EXPECT_EQ(owner.Count(), 0);
        EXPECT_EQ(moved.Count(), 20);
    }
    ASSERT_EQ(Freed.size(), 20u);
    EXPECT_EQ(Freed.front(), 20);
    EXPECT_EQ(Freed.back(), 1);
}

} // namespace
} // namespace veltrik
