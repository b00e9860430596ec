// No edit may lose, double or move a load: after each edit of a loaded plane frame the resultant force
// and moment of every load group, integrated here item by item in world coordinates, are what they were
// (less the loads the edit removes with their bar or node).

#include "InputFixture.h"

#include "input/NodeMerging.h"
#include "model/BarDivision.h"
#include "model/BarGeometry.h"
#include "model/BarSplitting.h"
#include "model/CrossingBars.h"
#include "model/TableRemoval.h"
#include "model/UndoSnapshot.h"

namespace veltrik::test {
namespace {

struct TResultant {
    TVector3 F, M; // about the world origin
};

TVector3 Add(const TVector3& a, const TVector3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
TVector3 Scale(const TVector3& a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}
TVector3 Cross(const TVector3& a, const TVector3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double R48(const Real48& r)
{
    return Real48ToDouble(r);
}

void AddForce(TResultant& r, const TVector3& at, const TVector3& f)
{
    r.F = Add(r.F, f);
    r.M = Add(r.M, Cross(at, f));
}

// The resultant of one bar's items of group G: point forces "p" and moments "m" in global directions,
// line loads "X", "Y", "Z" per metre of bar along the global axes, varying linearly from q1 at a to q2 at
// L - b. A linear load times a linear lever is quadratic: Simpson's rule integrates it exactly.
TResultant BarResultant(int32_t bar, int32_t g)
{
    TResultant r;
    const TVector3 s = NodePoint(BarTable[bar]->StartNode), e = NodePoint(BarTable[bar]->EndNode);
    const double L = Distance3D(s, e);
    const TVector3 dir = Scale(Add(e, Scale(s, -1)), 1 / L);
    auto at = [&](double x) { return Add(s, Scale(dir, x)); };
    for (const TBarLoadItem* i = BarTable[bar]->LoadChain[g - 1]; i; i = i->Next) {
        const double v1 = R48(i->Value1), v2 = R48(i->Value2), v3 = R48(i->Value3), v4 = R48(i->Value4),
                     v5 = R48(i->Value5);
        switch (i->Kind) {
        case 'p':
            AddForce(r, at(v1), {v3, v4, v5});
            break;
        case 'm':
            r.M = Add(r.M, {v3, v4, v5});
            break;
        case 'X':
        case 'Y':
        case 'Z': {
            const TVector3 axis =
                i->Kind == 'X' ? TVector3{1, 0, 0} : (i->Kind == 'Y' ? TVector3{0, 1, 0} : TVector3{0, 0, 1});
            const double a = v1, len = L - v1 - v2;
            const double xs[3] = {a, a + len / 2, a + len};
            const double qs[3] = {v3, (v3 + v4) / 2, v4};
            const double w[3] = {len / 6, 4 * len / 6, len / 6};
            for (int k = 0; k < 3; ++k)
                AddForce(r, at(xs[k]), Scale(axis, qs[k] * w[k]));
            break;
        }
        default:
            ADD_FAILURE() << "kind " << i->Kind << " not integrated here";
        }
    }
    return r;
}

TResultant NodeResultant(int32_t node, int32_t g)
{
    TResultant r;
    const TVector3 p = NodePoint(node);
    for (const TNodeLoadItem* i = NodeTable[node]->LoadChain[g - 1]; i; i = i->Next) {
        const TVector3 v{R48(i->ValueX), R48(i->ValueY), R48(i->ValueZ)};
        if (i->Kind == 'p')
            AddForce(r, p, v);
        else
            r.M = Add(r.M, v);
    }
    return r;
}

TResultant Total(int32_t g)
{
    TResultant r;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TResultant t = BarResultant(b, g);
        r.F = Add(r.F, t.F);
        r.M = Add(r.M, t.M);
    }
    for (int32_t n = 1; n <= NodeCount; ++n) {
        const TResultant t = NodeResultant(n, g);
        r.F = Add(r.F, t.F);
        r.M = Add(r.M, t.M);
    }
    return r;
}

TResultant Less(TResultant a, const TResultant& b)
{
    a.F = Add(a.F, Scale(b.F, -1));
    a.M = Add(a.M, Scale(b.M, -1));
    return a;
}

void ExpectSame(const TResultant& got, const TResultant& want, const char* step, int g)
{
    constexpr double tol = 1e-7;
    EXPECT_NEAR(got.F.x, want.F.x, tol) << step << ", group " << g;
    EXPECT_NEAR(got.F.y, want.F.y, tol) << step << ", group " << g;
    EXPECT_NEAR(got.F.z, want.F.z, tol) << step << ", group " << g;
    EXPECT_NEAR(got.M.x, want.M.x, tol) << step << ", group " << g;
    EXPECT_NEAR(got.M.y, want.M.y, tol) << step << ", group " << g;
    EXPECT_NEAR(got.M.z, want.M.z, tol) << step << ", group " << g;
}

int32_t BarBetween(int32_t a, int32_t b)
{
    for (int32_t i = 1; i <= BarCount; ++i)
        if ((BarTable[i]->StartNode == a && BarTable[i]->EndNode == b) ||
            (BarTable[i]->StartNode == b && BarTable[i]->EndNode == a))
            return i;
    return 0;
}

int32_t NodeAt(double x, double y)
{
    for (int32_t i = 1; i <= NodeCount; ++i)
        if (std::fabs(NodeTable[i]->X - x) < 1e-9 && std::fabs(NodeTable[i]->Y - y) < 1e-9)
            return i;
    return 0;
}

class EditingEquilibriumTest : public InputFixture {
protected:
    // A portal 6 m wide and 4 m high with two crossing braces. The right column starts at a second node
    // at the top right corner (5, over node 3), which a drag merges later.
    void BuildFrame()
    {
        AddModelNode(0, 0, 0); // 1
        AddModelNode(0, 4, 0); // 2
        AddModelNode(6, 4, 0); // 3
        AddModelNode(6, 0, 0); // 4
        AddModelNode(6, 4, 0); // 5, on node 3
        NewBar(1, 2);          // 1: left column
        NewBar(2, 3);          // 2: beam
        NewBar(4, 5);          // 3: right column
        NewBar(1, 3);          // 4: brace A
        NewBar(2, 4);          // 5: brace B
        int tag = 0;
        AddBarLoad(2, 1, BarItem('Y', 0, 0, -10, -10, 0, ++tag));
        AddBarLoad(2, 1, BarItem('p', 3, -1, 0, -20, 0, ++tag));
        AddBarLoad(2, 1, BarItem('m', 1.5, -1, 0, 0, 15, ++tag));
        AddBarLoad(4, 1, BarItem('Y', 1, 0.5, -2, -3, 0, ++tag));
        AddBarLoad(2, 2, BarItem('Y', 1, 0.5, -4, -12, 0, ++tag));
        AddBarLoad(2, 2, BarItem('X', 0, 2, 2, 2, 0, ++tag));
        AddBarLoad(1, 2, BarItem('X', 0, 0, 3, 3, 0, ++tag));
        AddBarLoad(1, 2, BarItem('p', 2, 0.5, 5, 0, 0, ++tag));
        AddBarLoad(3, 2, BarItem('X', 0.5, 1, 1, 4, 0, ++tag));
        AddBarLoad(5, 2, BarItem('p', 1, -1, 0, -7, 0, ++tag));
        AddBarLoad(5, 2, BarItem('m', 2, -1, 0, 0, -4, ++tag));
        AddBarLoad(5, 1, BarItem('Y', 0.3, 0.2, -1, 2, 0, ++tag));
        AppendToChain(NodeTable[2]->LoadChain[0], NodeItem('p', 10, 0, 0));
        AppendToChain(NodeTable[3]->LoadChain[1], NodeItem('m', 0, 0, 5));
        AppendToChain(NodeTable[5]->LoadChain[0], NodeItem('p', 0, -8, 0));
    }
    void Check(const char* step, const TResultant (&want)[3])
    {
        for (int g = 1; g <= 2; ++g)
            ExpectSame(Total(g), want[g], step, g);
        ExpectLoadDescentWithItems();
    }
    void Keep(TResultant (&want)[3])
    {
        for (int g = 1; g <= 2; ++g)
            want[g] = Total(g);
    }
};

TEST_F(EditingEquilibriumTest, EveryEditKeepsTheResultantOfTheLoads)
{
    BuildFrame();
    TResultant want[3];
    Keep(want);
    // A hand check of group 1's vertical force: beam -60 - 20, brace A -2.5 * 6.7111, brace B
    // (-1 + 2) / 2 * (7.2111 - 0.5), node 5 -8.
    const double braceA = std::sqrt(52.0) - 1.5, braceB = std::sqrt(52.0) - 0.5;
    EXPECT_NEAR(want[1].F.y, -60 - 20 - 2.5 * braceA + 0.5 * braceB - 8, 1e-9);

    SplitBarAtNode(BarBetween(2, 3), AddModelNode(2, 4, 0), true);
    Check("split at a new node", want);

    BarTable[BarBetween(NodeAt(2, 4), 3)]->Selected[0] = 1;
    DivideSelectedBars(3);
    Check("divided into 3", want);
    EXPECT_NE(NodeAt(6 - 4.0 / 3, 4), 0);

    UndoActionCode = 4;
    SaveUndoSnapshot();
    const int32_t a = BarBetween(1, 3), b = BarBetween(2, 4);
    const TCutResult cut = CutTwoBarsAtIntersectionReport(a, b, false);
    ASSERT_TRUE(cut.Crossing && cut.PiecesA && cut.PiecesB);
    DeleteBar(std::max(a, b));
    DeleteBar(std::min(a, b));
    Check("cut two crossing bars", want);
    const int32_t crossing = NodeAt(3, 2);
    ASSERT_NE(crossing, 0);

    ReverseBar(BarBetween(1, crossing));
    Check("reversed a piece", want);

    const int32_t dragged = NodeAt(6, 4) == 3 ? 5 : 0;
    ASSERT_EQ(dragged, 5);
    const TResultant dropped[3] = {{}, NodeResultant(5, 1), NodeResultant(5, 2)};
    NodeTable[5]->Selected[0] = 1;
    MergeDraggedNodes();
    for (int g = 1; g <= 2; ++g)
        want[g] = Less(want[g], dropped[g]);
    Check("dragged a node onto another", want);
    EXPECT_EQ(NodeAt(6, 4), 3);
    EXPECT_NE(BarBetween(3, 4), 0);

    const int32_t column = BarBetween(1, 2);
    const TResultant deleted[3] = {{}, BarResultant(column, 1), BarResultant(column, 2)};
    DeleteBar(column);
    for (int g = 1; g <= 2; ++g)
        want[g] = Less(want[g], deleted[g]);
    Check("deleted a bar", want);
}

} // namespace
} // namespace veltrik::test
