// The continuous concrete beams of the third view and the text that describes the first of them.

#include "exchange/QbpExchangeText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ModelTableFixtures.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "analysis/ResultWorkArrays.h"
#include "base/LanguageTable.h"
#include "base/Real48.h"
#include "concrete/ConcreteDesignSettings.h"
#include "exchange/ContinuousBeamChains.h"
#include "exchange/DataExchange.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TFixedMaterialRecord.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik::test {
namespace {

struct TConcreteSection {
    std::string Name = "R 300x500";
    int16_t Shape = 1;
    int16_t Kind = 2; // concrete
    std::vector<double> D = {500, 300};
    double A = 150000;
};

void PutSection(int32_t Bar, const TConcreteSection& S)
{
    using R = TFixedSectionRecord;
    auto& b = BarTable[Bar]->Section.Bytes;
    b.fill(0);
    byteimage::PutShortString(b, R::kName, R::kNameLength, S.Name);
    byteimage::Put(b, R::kShape, S.Shape);
    byteimage::Put(b, R::kMaterial + TFixedMaterialRecord::kKind, S.Kind);
    for (size_t k = 0; k < S.D.size(); ++k)
        byteimage::PutReal48(b, R::kDimensions + 6 * k, DoubleToReal48(S.D[k]));
    byteimage::PutReal48(b, R::kA, DoubleToReal48(S.A));
}

class QbpExchangeTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        ResetConcreteDesignSettings();
        FSavedCode = DesignCodeNumber;
    }
    void TearDown() override
    {
        FreeResultWorkArrays();
        ResetStructureModel();
        ResetConcreteDesignSettings();
        DesignCodeNumber = FSavedCode;
    }
    // A third-selected node and bar.
    static int32_t Node(double x, double y, double z)
    {
        const int32_t n = AddModelNode(x, y, z);
        NodeTable[n]->Selected[2] = 1;
        return n;
    }
    static int32_t Beam(int32_t a, int32_t b, const TConcreteSection& S = {})
    {
        const int32_t bar = AppendBarRecord(a, b);
        BarTable[bar]->Selected[2] = 1;
        BarTable[bar]->InsertionPoint = 5;
        PutSection(bar, S);
        return bar;
    }
    static std::vector<std::string> Lines(const std::string& Text)
    {
        std::vector<std::string> lines;
        std::istringstream in(Text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    static double Real(const std::string& Line) { return std::stod(Line); }

private:
    int16_t FSavedCode = 0;
};

TEST_F(QbpExchangeTextTest, RealsAreWrittenInTwentyThreeCharacters)
{
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {1, " 1.00000000000000E+0000"},          {-0.05, "-5.00000000000000E-0002"},
        {-12, "-1.20000000000000E+0001"},        {0, " 0.00000000000000E+0000"},
        {2500, " 2.50000000000000E+0003"},       {0.095, " 9.50000000000000E-0002"},
        {1.0 / 3, " 3.33333333333333E-0001"},    {2.0 / 3, " 6.66666666666667E-0001"},
        {1e-300, " 1.00000000000000E-0300"},     {-9.999999999999999e22, "-1.00000000000000E+0023"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(FormatQbpReal(c.Value), c.Text);
        EXPECT_EQ(FormatQbpReal(c.Value).size(), 23u);
    }
}

// Two collinear beam bars meet a third-selected bar of another line at a node without support: that node
// holds the beam (a crossing member) and ends a span; springs add up, a restraint makes the support fixed.
TEST_F(QbpExchangeTextTest, BeamsAreCutIntoSpansAtSupportsAndCrossingMembers)
{
    const int32_t a = Node(0, 0, 0), m = Node(4, 0, 0), b = Node(9, 0, 0), top = Node(4, 3, 0);
    const int32_t first = Beam(a, m), second = Beam(m, b), post = Beam(m, top);
    Fix(a, false);
    NodeTable[b]->Support[1] = 5000; // a vertical spring only
    GroupCollinearBars();
    EXPECT_EQ(BeamLineGroups[static_cast<size_t>(first)], 1);
    EXPECT_EQ(BeamLineGroups[static_cast<size_t>(second)], 1);
    EXPECT_EQ(BeamLineGroups[static_cast<size_t>(post)], 2);

    const TBeamSupport crossing = GetBeamSupport(first, m);
    EXPECT_EQ(crossing.Kind, 's');
    EXPECT_EQ(crossing.Stiffness, 1e6);
    const TBeamSupport spring = GetBeamSupport(second, b);
    EXPECT_EQ(spring.Kind, 's');
    EXPECT_EQ(spring.Stiffness, 5000);
    NodeTable[b]->Support[0] = NodeTable[b]->Support[2] = SupportRestrained;
    const TBeamSupport fixed = GetBeamSupport(second, b);
    EXPECT_EQ(fixed.Kind, 'f');
    EXPECT_EQ(fixed.Stiffness, 5000) << "the springs that are not restraints are summed all the same";

    EXPECT_EQ(FindBeamStartNode(), a);
    const int32_t f = FirstBeamBar();
    ASSERT_EQ(f, first);
    EXPECT_EQ(CountBeamSpans(f), 2);
    EXPECT_EQ(CountSpanBars(f), 1);
    EXPECT_DOUBLE_EQ(SpanLength(f), 4.0);
    EXPECT_EQ(BarTable[second]->WorkFlag, 0) << "measuring leaves the taken flags as they were";
    EXPECT_EQ(NextBeamBar(f, true), second);
    EXPECT_EQ(BarTable[second]->WorkFlag, 1);

    // A free last node closes a last span of its own; a supported one does not add one.
    for (int32_t bar = 1; bar <= BarCount; ++bar)
        BarTable[bar]->WorkFlag = 0;
    BarTable[post]->Selected[2] = 0;
    PutSection(post, {"?"}); // the post no longer holds the beam up
    for (int k = 0; k < 3; ++k)
        NodeTable[b]->Support[k] = 0;
    GroupCollinearBars();
    EXPECT_EQ(CountBeamSpans(first), 1) << "one piece, its far end free";
    Fix(b, false);
    EXPECT_EQ(CountBeamSpans(first), 1);
    EXPECT_EQ(CountSpanBars(first), 2);
    EXPECT_DOUBLE_EQ(SpanLength(first), 9.0);
}

TEST_F(QbpExchangeTextTest, OnlyNamedConcreteSectionsOfTheBeamShapesMakeABeam)
{
    const int32_t a = Node(0, 0, 0), b = Node(5, 0, 0);
    const int32_t bar = Beam(a, b);
    const struct {
        TConcreteSection Section;
        bool Beam;
    } cases[] = {
        {{"R", 1}, true}, {{"T", 2}, true}, {{"I", 3}, true}, {{"P", 5}, true}, {{"C", 7}, true},
        {{"S", 8}, true}, {{"H", 4}, false}, {{"X", 6}, false}, {{"?", 1}, false}, {{"IPE", 1, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Section.Name + " " + std::to_string(c.Section.Shape));
        PutSection(bar, c.Section);
        EXPECT_EQ(IsBeamBar(bar), c.Beam);
        EXPECT_EQ(IsBeamNode(a), c.Beam);
    }
    PutSection(bar, {});
    BarTable[bar]->Selected[2] = 0;
    EXPECT_FALSE(IsBeamBar(bar));
}

// Two beam bars that both end at the start node: the higher bar number is taken.
TEST_F(QbpExchangeTextTest, TheLastBarAtTheStartNodeStartsTheBeam)
{
    const int32_t a = Node(0, 0, 0), b = Node(5, 0, 0), c = Node(5, 0, 1);
    Beam(a, b);
    const int32_t second = Beam(c, a);
    GroupCollinearBars();
    EXPECT_EQ(FirstBeamBar(), -second);
}

TEST_F(QbpExchangeTextTest, OneBarBetweenFixedSupports)
{
    const int32_t a = Node(0, 0, 0), b = Node(6, 0, 0);
    const int32_t bar = Beam(a, b);
    Fix(a, false);
    Fix(b, false);
    DesignCodeNumber = 3;
    LimitConcreteStressRare = false;
    MaxConcreteStressRare = 12;
    AllocateResultWorkArrays(BarCount);
    double* W = BarResultBlock(bar); // 1-based positions: W[k - 1]
    for (int s = 1; s <= 11; ++s) {
        W[308 + s - 1] = 10.0 * s; // My
        W[319 + s - 1] = -10.0 * s;
        W[176 + s - 1] = 3.0 * s; // Vz
        W[187 + s - 1] = -4.0 * s;
        W[759 + s - 1] = 225;     // raised to the minimum (0.0015 x 150000)
        W[693 + s - 1] = 100 + s; // the computed one then written
        W[726 + s - 1] = 400 + s;
    }

    const std::vector<std::string> l = Lines(WriteQbpClipboardText());
    ASSERT_EQ(l.size(), 353u);
    EXPECT_EQ(l[0], "@QBP@");
    EXPECT_EQ(l[1], "710");
    EXPECT_EQ(l[2], GetLanguageText(0, 160, CurrentLanguage));
    EXPECT_EQ(l[3], "1");
    EXPECT_EQ(l[108], "4") << "code 3 is written as 4";
    EXPECT_EQ(l[111], "-1.20000000000000E+0001") << "a stress limit switched off is negated";
    EXPECT_EQ(l[153], "f");
    EXPECT_EQ(l[161], "1");                  // spans
    EXPECT_DOUBLE_EQ(Real(l[162]), 6.0);     // span length
    EXPECT_EQ(l[163], "1");                  // bars in the span
    EXPECT_DOUBLE_EQ(Real(l[164]), 6.0);     // bar length
    EXPECT_DOUBLE_EQ(Real(l[165]), 500);     // D1
    EXPECT_DOUBLE_EQ(Real(l[166]), 300);     // D2
    EXPECT_EQ(l[177], "11");
    EXPECT_DOUBLE_EQ(Real(l[178]), 10);      // -(minimum My) at station 1
    EXPECT_DOUBLE_EQ(Real(l[179]), -10);     // -My at station 1
    EXPECT_DOUBLE_EQ(Real(l[199]), -110);    // -My at station 11
    EXPECT_DOUBLE_EQ(Real(l[201]), 4);       // -(minimum Vz) at station 1
    EXPECT_DOUBLE_EQ(Real(l[224]), 101);     // the computed bottom reinforcement where the minimum governs
    EXPECT_DOUBLE_EQ(Real(l[235]), -401);    // the top reinforcement, negated
    EXPECT_DOUBLE_EQ(Real(l[290]), 4);       // the larger shear at station 1
    const std::vector<std::string> tail(l.end() - 8, l.end());
    const std::vector<std::string> expected = {"f",
                                               FormatQbpReal(0),
                                               FormatQbpReal(0.095),
                                               FormatQbpReal(0),
                                               FormatQbpReal(2500),
                                               FormatQbpReal(0.095),
                                               FormatQbpReal(0),
                                               FormatQbpReal(2500)};
    EXPECT_EQ(tail, expected);
    for (int32_t b = 1; b <= BarCount; ++b)
        EXPECT_EQ(BarTable[b]->WorkFlag, 0);
}

// Two one-bar spans, the second set off by its insertion point; 4 is written as 3.
TEST_F(QbpExchangeTextTest, TwoSpansAndTheOffsetStepBetweenThem)
{
    const int32_t a = Node(0, 0, 0), m = Node(5, 0, 0), b = Node(10, 0, 0);
    Beam(a, m);
    const int32_t second = Beam(m, b);
    BarTable[second]->InsertionPoint = 1;
    Fix(a, false);
    Fix(m, false);
    Fix(b, false);
    DesignCodeNumber = 4;
    const std::vector<std::string> l = Lines(WriteQbpClipboardText());
    ASSERT_EQ(l.size(), 541u);
    EXPECT_EQ(l[108], "3");
    EXPECT_EQ(l[161], "2");
    // The first bar: offsets 0, 0; the end of the first span is 0.19 wide, the last 0.095.
    EXPECT_DOUBLE_EQ(Real(l[175]), 0);
    EXPECT_DOUBLE_EQ(Real(l[176]), 0);
    const size_t secondSpan = 162 + 2 + 181 + 5;
    EXPECT_DOUBLE_EQ(Real(l[secondSpan - 3]), 0.19);
    EXPECT_DOUBLE_EQ(Real(l[secondSpan]), 5.0);
    EXPECT_DOUBLE_EQ(Real(l[secondSpan + 2 + 11]), 150);
    EXPECT_DOUBLE_EQ(Real(l[secondSpan + 2 + 12]), 250);
}

// A beam whose lowest node is the end node of its first bar is walked backwards: the stations run from 11
// down to 1 and a polygonal section without the mirror flag takes its rule for sections not turned.
TEST_F(QbpExchangeTextTest, ABeamWalkedBackwards)
{
    const int32_t b = Node(6, 0, 0), a = Node(0, 0, 0);
    const int32_t bar = Beam(b, a, {"P", 5, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1000});
    Fix(a, false);
    Fix(b, false);
    AllocateResultWorkArrays(BarCount);
    double* W = BarResultBlock(bar);
    for (int s = 1; s <= 11; ++s)
        W[308 + s - 1] = s;
    const std::vector<std::string> l = Lines(WriteQbpClipboardText());
    ASSERT_EQ(l.size(), 353u);
    EXPECT_EQ(l[3], std::to_string(bar));
    std::vector<double> section;
    for (size_t k = 165; k < 175; ++k)
        section.push_back(Real(l[k]));
    EXPECT_EQ(section, (std::vector<double>{1, 2, 3, 7, 4, 8, 5, 9, 6, 10}));
    EXPECT_DOUBLE_EQ(Real(l[179]), -11); // station 11 first
    EXPECT_DOUBLE_EQ(Real(l[199]), -1);
    // Mirrored, the same walk turns the section.
    BarTable[bar]->Mirrored = 1;
    const std::vector<std::string> m = Lines(WriteQbpClipboardText());
    section.clear();
    for (size_t k = 165; k < 175; ++k)
        section.push_back(Real(m[k]));
    EXPECT_EQ(section, (std::vector<double>{1, 2, 4, 8, 3, 7, 6, 10, 5, 9}));
}

TEST_F(QbpExchangeTextTest, WithoutABeamThereIsNoTextAndNoFile)
{
    const int32_t a = Node(0, 0, 0), b = Node(5, 0, 0);
    Beam(a, b, {"IPE 200", 1, 1});
    EXPECT_EQ(WriteQbpClipboardText(), "");
    TTempFolder dir;
    const std::string file = dir.File("beam.qbp");
    EXPECT_FALSE(WriteQbpTextFile(file));
    EXPECT_FALSE(std::ifstream(file).good());
    // A concrete beam is written, whole, under the name asked.
    PutSection(1, {});
    ASSERT_TRUE(WriteQbpTextFile(file));
    EXPECT_EQ(ReadFileBytes(file), WriteQbpClipboardText());
    EXPECT_FALSE(std::ifstream(file + ".part").good());
}

} // namespace
} // namespace veltrik::test
