#include "design/DynamicLoadGroupCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DesignFixture.h"
#include "model/TCombinaties.h"

namespace veltrik::test {
namespace {

class DynamicLoadGroupCheckTest : public DesignFixture {
protected:
    void SetUp() override
    {
        DesignFixture::SetUp();
        BuildPortal();
    }
    // Group G of kind Kind carrying one load, with its value table.
    static void Dynamic(int32_t G, int16_t Kind, std::vector<double> Values, std::vector<double> Times,
                        const std::string& Name)
    {
        LoadGroupKinds[G] = Kind;
        LoadGroupTable[G].PathData1 = std::move(Values);
        LoadGroupTable[G].PathData2 = std::move(Times);
        LoadGroupTable[G].SetName(Name);
        AddPointLoad(2, G);
    }
};

TEST_F(DynamicLoadGroupCheckTest, TablesWithoutLoadingAreReported)
{
    struct TCase {
        const char* Name;
        int16_t Kind;
        std::vector<double> Values, Times;
        bool Faulty;
    };
    const std::vector<TCase> cases = {
        {"harmonic, zero values", 6, {0, 0}, {0.5, 1.0}, true},
        {"harmonic with data", 6, {0, 2}, {0.5, 1.0}, false},
        {"harmonic, first abscissa zero", 6, {3, 2}, {0.0, 1.0}, true},
        {"harmonic, no abscissae", 6, {3, 2}, {}, true},
        {"harmonic, fewer values than abscissae", 6, {2, 2}, {0.5, 1.0, 1.5}, true},
        {"harmonic, tiny values", 6, {1e-25, 1e-25}, {0.5, 1.0}, true},
        {"signal, one value", 7, {5}, {}, true},
        {"signal, two zeros", 7, {0, 0}, {}, true},
        {"signal with data", 7, {0, 1}, {}, false},
        {"not a dynamic kind", 1, {}, {}, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.Clear();
        Dynamic(5, c.Kind, c.Values, c.Times, "Trilling");
        EXPECT_EQ(CheckDynamicLoadGroups(), !c.Faulty);
        EXPECT_EQ(Messages.WasShown(740), c.Faulty);
        if (c.Faulty) {
            EXPECT_TRUE(Messages.TextWasShown("Trilling"));
        }
        NodeTable[2]->ClearChain(5);
    }
}

TEST_F(DynamicLoadGroupCheckTest, TwoFaultyGroupsAreNamedInGroupOrderInOneMessage)
{
    Dynamic(9, 7, {1}, {}, "Schok");
    Dynamic(4, 6, {0, 0}, {1, 2}, "Motor");
    Dynamic(6, 6, {1, 1}, {1, 2}, "Goed");
    EXPECT_FALSE(CheckDynamicLoadGroups());
    ASSERT_EQ(Messages.Shown.size(), 1u);
    const std::string& text = Messages.Shown[0].Text;
    EXPECT_EQ(text.substr(text.size() - std::string("Motor - Schok").size()), "Motor - Schok");
    EXPECT_EQ(text.find("Goed"), std::string::npos);
}

TEST_F(DynamicLoadGroupCheckTest, AFaultyGroupWithoutANameStillStopsTheRun)
{
    Dynamic(3, 7, {0}, {}, "");
    EXPECT_FALSE(CheckDynamicLoadGroups());
    EXPECT_TRUE(Messages.WasShown(740));
}

TEST_F(DynamicLoadGroupCheckTest, UnusedGroupsAreNeitherReportedNorCounted)
{
    LoadGroupKinds[7] = 6; // no load in group 7
    LoadGroupTable[7].PathData1.clear();
    EXPECT_TRUE(CheckDynamicLoadGroups());
    EXPECT_FALSE(HasDynamicLoadGroups());
    Dynamic(8, 7, {1, 2}, {}, "Wind");
    EXPECT_TRUE(HasDynamicLoadGroups());
    LoadGroupExcluded[8] = 1;
    EXPECT_FALSE(HasDynamicLoadGroups());
    EXPECT_TRUE(Messages.Shown.empty());
}

} // namespace
} // namespace veltrik::test
