#include "project/TSpecialCalculationChangeLoads.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "../model/ModelFixture.h"

namespace veltrik {
namespace {

class RepeatLoads : public test::ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        AddLine(3);
        // Values with long binary fractions, so that a trip through a product would show.
        AddBarLoad(1, 1, 'p', {0.3, 1.1, -10.7, 0.1, 2.2});
        AddBarLoad(1, 1, 'q', {0.3, 1.1, -10.7, 0.1, 2.2}); // not a scaled kind
        AddBarLoad(2, 50, 'Z', {0, 4, -3.3, -3.3, 1});
        AddNodeLoad(2, 1, 'p', {1.7, -2.9, 0.01});
        AddNodeLoad(3, 7, 'v', {0.001, 0, -0.002});
        AddNodeLoad(3, 7, 'x', {5, 5, 5}); // not a scaled kind
    }
    static void AddBarLoad(int32_t bar, int group, char kind, std::vector<double> v)
    {
        TBarLoadItemData d{};
        d.Kind = kind;
        d.Value1 = DoubleToReal48(v[0]);
        d.Value2 = DoubleToReal48(v[1]);
        d.Value3 = DoubleToReal48(v[2]);
        d.Value4 = DoubleToReal48(v[3]);
        d.Value5 = DoubleToReal48(v[4]);
        d.Tag = 77;
        AppendToChain(BarTable[bar]->LoadChain[group - 1], d);
    }
    static void AddNodeLoad(int32_t node, int group, char kind, std::vector<double> v)
    {
        TNodeLoadItemData d{};
        d.Kind = kind;
        d.ValueX = DoubleToReal48(v[0]);
        d.ValueY = DoubleToReal48(v[1]);
        d.ValueZ = DoubleToReal48(v[2]);
        d.Tag = 5;
        AppendToChain(NodeTable[node]->LoadChain[group - 1], d);
    }
    static double V(const Real48& r) { return Real48ToDouble(r); }
    // The stored value of x times f, as the scaling stores it: x and the product as six-byte reals.
    static double Scaled(double x, double f) { return V(DoubleToReal48(V(DoubleToReal48(x)) * f)); }
    static bool SameBytes(const TBarLoadItem* a, const TBarLoadItem* b)
    {
        for (; a && b; a = a->Next, b = b->Next)
            if (std::memcmp(static_cast<const TBarLoadItemData*>(a), static_cast<const TBarLoadItemData*>(b),
                            sizeof(TBarLoadItemData)) != 0)
                return false;
        return a == b;
    }
    static bool SameBytes(const TNodeLoadItem* a, const TNodeLoadItem* b)
    {
        for (; a && b; a = a->Next, b = b->Next)
            if (std::memcmp(static_cast<const TNodeLoadItemData*>(a), static_cast<const TNodeLoadItemData*>(b),
                            sizeof(TNodeLoadItemData)) != 0)
                return false;
        return a == b;
    }
};

TEST_F(RepeatLoads, ScalesTheLettersListedAndRestoresBitForBit)
{
    const TBarRecord bar1(*BarTable[1]), bar2(*BarTable[2]);
    const TNodeRecord node2(*NodeTable[2]), node3(*NodeTable[3]);
    TSpecialCalculationChangeLoads change;
    change.SaveLoads();
    change.ScaleLoads(5.0);

    const TBarLoadItem* p = BarTable[1]->LoadChain[0];
    EXPECT_EQ(p->Value1, DoubleToReal48(0.3)) << "positions stay";
    EXPECT_EQ(p->Value2, DoubleToReal48(1.1));
    EXPECT_NEAR(V(p->Value3), -53.5, 1e-9);
    EXPECT_EQ(V(p->Value3), Scaled(-10.7, 5));
    EXPECT_EQ(V(p->Value4), Scaled(0.1, 5));
    EXPECT_EQ(V(p->Value5), Scaled(2.2, 5));
    const TBarLoadItem* q = p->Next;
    EXPECT_EQ(q->Value3, DoubleToReal48(-10.7)) << "a kind outside the list keeps its values";
    EXPECT_EQ(V(BarTable[2]->LoadChain[49]->Value4), Scaled(-3.3, 5));
    const TNodeLoadItem* n = NodeTable[2]->LoadChain[0];
    EXPECT_EQ(V(n->ValueX), Scaled(1.7, 5));
    EXPECT_EQ(V(n->ValueY), Scaled(-2.9, 5));
    EXPECT_EQ(V(n->ValueZ), Scaled(0.01, 5));
    EXPECT_EQ(V(NodeTable[3]->LoadChain[6]->ValueZ), Scaled(-0.002, 5));
    EXPECT_EQ(NodeTable[3]->LoadChain[6]->Next->ValueX, DoubleToReal48(5));

    change.RestoreLoads();
    for (int g = 0; g < LoadGroupChainCount; ++g) {
        SCOPED_TRACE(g + 1);
        EXPECT_TRUE(SameBytes(BarTable[1]->LoadChain[g], bar1.LoadChain[g]));
        EXPECT_TRUE(SameBytes(BarTable[2]->LoadChain[g], bar2.LoadChain[g]));
        EXPECT_TRUE(SameBytes(NodeTable[2]->LoadChain[g], node2.LoadChain[g]));
        EXPECT_TRUE(SameBytes(NodeTable[3]->LoadChain[g], node3.LoadChain[g]));
    }
    change.RestoreLoads(); // empty after the first restore: nothing happens
    EXPECT_TRUE(SameBytes(BarTable[1]->LoadChain[0], bar1.LoadChain[0]));
}

TEST_F(RepeatLoads, ABarAddedMeanwhileLeavesTheBarLoadsScaled)
{
    const TNodeRecord node2(*NodeTable[2]);
    TSpecialCalculationChangeLoads change;
    change.SaveLoads();
    change.ScaleLoads(2.0);
    AddBar(1, 3, nullptr);
    change.RestoreLoads();
    EXPECT_EQ(V(BarTable[1]->LoadChain[0]->Value3), Scaled(-10.7, 2));
    EXPECT_TRUE(SameBytes(NodeTable[2]->LoadChain[0], node2.LoadChain[0]));
}

} // namespace
} // namespace veltrik
