#include "views/LoadArrays.h"

#include <gtest/gtest.h>

#include "ViewFixture.h"

namespace veltrik::test {
namespace {

TBarLoadItemData BarItem(char kind, double v1, double v2, double v3 = 0, double v4 = 0, double v5 = 0)
{
    TBarLoadItemData d{};
    d.Kind = kind;
    d.Value1 = DoubleToReal48(v1);
    d.Value2 = DoubleToReal48(v2);
    d.Value3 = DoubleToReal48(v3);
    d.Value4 = DoubleToReal48(v4);
    d.Value5 = DoubleToReal48(v5);
    return d;
}

TEST(LoadArrays, NodeForcesMergeOnlyWhenTheyPointTheSameWay)
{
    TArrayPuntLast a;
    AddNodePointLoad(a, {'p', 0, 10, 0});
    AddNodePointLoad(a, {'p', 0, -10, 0}); // opposite: a second arrow
    AddNodePointLoad(a, {'p', 0, 5, 0});   // along the first: added to it
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].C2, 15.0);
    EXPECT_EQ(a[1].C2, -10.0);
    AddNodePointLoad(a, {'p', 0, 0, 0}); // a zero force matches no force
    EXPECT_EQ(a.size(), 3u);
    AddNodePointLoad(a, {'p', 0, 0, 0}); // but another zero one
    EXPECT_EQ(a.size(), 3u);
}

TEST(LoadArrays, BarLoadClassesAndTheirMergeRules)
{
    struct TCase {
        const char* name;
        std::vector<TBarLoadEntry> items;
        int cls;
        std::vector<TBarLoadEntry> expected;
    };
    const TCase cases[] = {
        {"point loads at one place and direction add",
         {{'p', 1, 0, 0, 5, 0}, {'p', 1, 0, 0, 3, 0}},
         1,
         {{'p', 1, 0, 0, 8, 0}}},
        {"point loads of other directions stay apart",
         {{'p', 1, 0, 0, 5, 0}, {'p', 1, 0, 2, 0, 0}},
         1,
         {{'p', 1, 0, 0, 5, 0}, {'p', 1, 0, 2, 0, 0}}},
        {"point loads at other places stay apart",
         {{'P', 1, 0, 0, 5, 0}, {'P', 2, 0, 0, 5, 0}},
         2,
         {{'P', 1, 0, 0, 5, 0}, {'P', 2, 0, 0, 5, 0}}},
        {"line loads over one range add",
         {{'Y', 0, 1, 2, 3, 0}, {'Y', 0, 1, 1, 1, 0}, {'Y', 0, 2, 7, 7, 0}},
         6,
         {{'Y', 0, 1, 3, 4, 0}, {'Y', 0, 2, 7, 7, 0}}},
        {"three temperatures become one; the first range stays",
         {{'t', 0.5, 0.25, 10, 0, 0}, {'t', 0, 0, 5, 9, 0}, {'t', 1, 1, -3, 0, 0}},
         14,
         {{'t', 0.5, 0.25, 12, 0, 0}}},
        {"a second torsion load is dropped", {{'A', 0, 0, 4, 4, 0}, {'A', 0, 0, 9, 9, 0}}, 18, {{'A', 0, 0, 4, 4, 0}}},
        {"fire loads are never merged",
         {{'F', 0, 0, 0, 0, 0}, {'F', 0, 0, 0, 0, 0}},
         19,
         {{'F', 0, 0, 0, 0, 0}, {'F', 0, 0, 0, 0, 0}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TBarLoadClasses classes;
        for (const TBarLoadEntry& e : c.items)
            AddBarLoadToClass(classes, e);
        ASSERT_EQ(classes[c.cls].size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            const TBarLoadEntry &a = classes[c.cls][i], &b = c.expected[i];
            EXPECT_EQ(a.Kind, b.Kind);
            EXPECT_EQ(a.V1, b.V1);
            EXPECT_EQ(a.V2, b.V2);
            EXPECT_EQ(a.V3, b.V3);
            EXPECT_EQ(a.V4, b.V4);
            EXPECT_EQ(a.V5, b.V5);
        }
    }
    TBarLoadClasses classes;
    AddBarLoadToClass(classes, {'Q', 0, 0, 1, 1, 1}); // no class
    for (const TArrayStaafLast& a : classes)
        EXPECT_TRUE(a.empty());
    EXPECT_EQ(BarLoadClassOf('W'), 13);
    EXPECT_EQ(BarLoadClassOf('S'), 17);
}

class RemovingLoads : public ViewFixture {};

TEST_F(RemovingLoads, LoadsOutsideTheirBarGo)
{
    // A bar of 5 m; lengths shown in m with three decimals: the tolerance of line loads is 0.0001 m.
    AddNode(0, 0, 0);
    AddNode(5, 0, 0);
    const int32_t b = AddBar(1, 2);
    struct TCase {
        const char* name;
        TBarLoadItemData item;
        bool stays;
    };
    const TCase cases[] = {
        {"line load over the whole bar", BarItem('Y', 0, 0, 1, 1), true},
        {"line load with no length left", BarItem('Y', 2, 3, 1, 1), false},
        {"line load reaching past the end", BarItem('Z', 4, 2, 1, 1), false},
        {"line load shorter than the tolerance", BarItem('X', 2, 2.99995, 1, 1), false},
        {"line load just longer than the tolerance", BarItem('X', 2, 2.9998, 1, 1), true},
        {"point load at the end", BarItem('p', 5, 0, 0, 1), true},
        {"point load 0.000005 past the end", BarItem('p', 5.000005, 0, 0, 1), true},
        {"point load 0.001 past the end", BarItem('P', 5.001, 0, 0, 1), false},
        {"moment before the start", BarItem('m', -0.001, 0, 1), false},
        {"moment 0.000005 before the start", BarItem('M', -0.000005, 0, 1), true},
        {"temperature", BarItem('t', 0, 0, 20), true},
    };
    for (const TCase& c : cases)
        AppendToChain(BarTable[b]->LoadChain[6], c.item);
    AppendToChain(BarTable[b]->LoadChain[49], BarItem('p', 7, 0, 0, 1)); // the last group too

    EXPECT_EQ(RemoveLoadsOutsideBars(), 6);
    const TBarLoadItem* it = BarTable[b]->LoadChain[6];
    for (const TCase& c : cases) {
        if (!c.stays)
            continue;
        SCOPED_TRACE(c.name);
        ASSERT_NE(it, nullptr);
        EXPECT_EQ(it->Kind, c.item.Kind);
        EXPECT_EQ(Real48ToDouble(it->Value1), Real48ToDouble(c.item.Value1));
        it = it->Next;
    }
    EXPECT_EQ(it, nullptr);
    EXPECT_EQ(BarTable[b]->LoadChain[49], nullptr);
}

TEST(LoadArrays, DeletingTheNthItemOfAChain)
{
    TBarLoadItem* head = nullptr;
    for (double v : {1.0, 2.0, 3.0})
        AppendToChain(head, BarItem('p', v, 0));
    DeleteBarLoadItem(2, head);
    ASSERT_EQ(ChainLength(head), 2);
    EXPECT_EQ(Real48ToDouble(head->Next->Value1), 3.0);
    DeleteBarLoadItem(1, head);
    EXPECT_EQ(Real48ToDouble(head->Value1), 3.0);
    DeleteBarLoadItem(5, head); // no such item
    EXPECT_EQ(ChainLength(head), 1);
    FreeChain(head);
}

} // namespace
} // namespace veltrik::test
