// Load configurations of tube joints: the sign pattern of the brace forces of one combination picks the
// row of the connection program's brace resistances.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "connections/link/TubeLoadCases.h"
#include "connections/model/TNoeud.h"

namespace veltrik {
namespace {

// A tube joint of Type whose braces 1.. carry one design-force record each with the given N (the chord,
// tube member 0, carries a large force that no configuration may read).
std::unique_ptr<TNoeud> TubeJoint(int32_t Type, const std::vector<double>& Braces)
{
    auto joint = std::make_unique<TNoeud>();
    joint->SetNodeType(Type);
    auto c = std::make_unique<TConnexion>();
    for (size_t j = 0; j <= Braces.size(); ++j) {
        auto tube = std::make_unique<TTubeFC>();
        auto load = std::make_unique<TChargeBarre>();
        load->SetN(0, j == 0 ? -999 : Braces[j - 1]);
        tube->GetLoads().push_back(std::move(load));
        c->AddTube(std::move(tube));
    }
    joint->AddConnection(std::move(c));
    return joint;
}

TEST(TubeLoadCases, TheSignPatternGivesTheConfiguration)
{
    struct TCase {
        int32_t Type;
        std::vector<double> N;
        int32_t Expected;
    } cases[] = {
        {101, {0}, 1}, {102, {-1}, 2}, {101, {5}, 1},
        // No zero band in 5-8 and 45-60: zero counts as not negative.
        {103, {0, 0}, 5}, {104, {-1, 2}, 6}, {118, {1, -2}, 7}, {119, {-1, -2}, 8},
        // 9-12: the zero band only matters when both are inside it.
        {105, {0.0005, -0.0009}, 9}, {105, {0.0005, -5}, 9}, {107, {3, 4}, 11}, {105, {-3, 4}, 10},
        {105, {-3, -4}, 12}, {105, {0, 4}, 11},
        // 41-44.
        {108, {0, 0.0002}, 41}, {108, {0.0005, -3}, 44}, {109, {-3, 0.0001}, 44}, {108, {2, 3}, 41},
        {108, {2, -3}, 42}, {109, {-2, 3}, 43}, {109, {-2, -3}, 44},
        // 25-32: zero tests on the outer braces only.
        {110, {0, 5, 0.0009}, 26}, {110, {0, -5, 0}, 28}, {110, {0.0005, 0, -2}, 32}, {110, {0, 1, 2}, 25},
        {110, {0, -1, 2}, 27}, {111, {0, 1, -2}, 30}, {111, {3, 1, 0}, 25}, {111, {-3, 0, 0}, 32},
        {110, {1, 0, 2}, 25}, {110, {1, 0, -2}, 26}, {110, {1, -1, 0.5}, 27}, {110, {1, -1, -2}, 28},
        {110, {-1, 1, 2}, 29}, {110, {-1, 1, -2}, 30}, {110, {-1, 0, 2}, 31}, {110, {-1, -1, -2}, 32},
        // 45-60: 8 for N1, 4 for N3, 2 for N2, 1 for N4.
        {112, {1, 1, 1, 1}, 45}, {113, {-1, 1, 1, 1}, 53}, {114, {1, 1, -1, 1}, 49}, {115, {1, -1, 1, 1}, 47},
        {116, {1, 1, 1, -1}, 46}, {117, {-1, -1, -1, -1}, 60}, {112, {0, 0, 0, 0}, 45},
        // No configuration: 106 and every other type.
        {106, {-1, -1}, 0}, {22, {1}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Type << " expecting " << c.Expected);
        auto joint = TubeJoint(c.Type, c.N);
        EXPECT_EQ(TubeLoadCase(*joint, 0), c.Expected);
    }
}

TEST(TubeLoadCases, ARecordBeyondABraceThatIsReadGivesMinusOne)
{
    auto joint = TubeJoint(110, {1, 1, 1});
    // Brace 3 loses its record: 25-32 reads it, 5-8 does not.
    joint->GetConnection(0)->GetTube(3)->ClearLoads();
    EXPECT_EQ(TubeCase25To32(*joint, 0), -1);
    EXPECT_EQ(TubeCase5To8(*joint, 0), 5);
    EXPECT_EQ(TubeCase45To60(*joint, 0), -1);
    EXPECT_EQ(TubeCase1To2(*joint, 1), -1);
    EXPECT_EQ(TubeCase1To2(*joint, -1), -1);
}

TEST(TubeLoadCases, RowsCountFromTheFirstNumberOfTheGroup)
{
    struct TCase {
        int32_t Case, Row;
    } cases[] = {{1, 0}, {2, 1}, {5, 0}, {8, 3}, {9, 0}, {12, 3}, {25, 0}, {32, 7}, {41, 0}, {44, 3},
                 {45, 0}, {60, 15}, {0, -1}, {-1, -1}, {3, -1}, {61, -1}};
    for (const TCase& c : cases)
        EXPECT_EQ(TubeCaseRow(c.Case), c.Row) << c.Case;
    struct TBraces {
        int32_t Type, Count;
    } braces[] = {{101, 1}, {102, 1}, {103, 2}, {106, 2}, {109, 2}, {118, 2}, {119, 2}, {110, 3}, {111, 3},
                  {112, 4}, {117, 4}, {120, 0}, {22, 0}};
    for (const TBraces& b : braces)
        EXPECT_EQ(TubeBraceCount(b.Type), b.Count) << b.Type;
}

} // namespace
} // namespace veltrik
