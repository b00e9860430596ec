#include "analysis/TResultatenReeks.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "ResultsTestSupport.h"
#include "analysis/ResultTexts.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using test::F64;
using test::I32;
using test::U8;

// A series of one bar and a few nodes, every value of a record the same number: the first set, and for
// an envelope the second. An absent node value is an empty slot.
struct TShape {
    bool Envelope = false;
    double Bar1 = 0.0;
    double Bar2 = 0.0;
    std::vector<std::optional<double>> Nodes1;
    std::vector<std::optional<double>> Nodes2;
};

TShape Plain(double bar, std::vector<std::optional<double>> nodes)
{
    return {false, bar, bar, nodes, {}};
}

TShape Envelope(double low, double high, std::vector<std::optional<double>> lows, std::vector<std::optional<double>> highs)
{
    return {true, low, high, lows, highs};
}

std::unique_ptr<TResultatenReeks> Build(const TShape& shape, int32_t bars = 1)
{
    auto series = std::make_unique<TResultatenReeks>("S", shape.Envelope);
    series->SetBarCount(bars);
    series->SetNodeCount(static_cast<int32_t>(shape.Nodes1.size()));
    for (int32_t i = 1; i <= bars; ++i) {
        series->SetBar(i, test::FlatBar(shape.Bar1));
        series->SetBarMax(i, test::FlatBar(shape.Bar2));
    }
    for (size_t j = 0; j < shape.Nodes1.size(); ++j) {
        if (shape.Nodes1[j])
            series->SetNode(static_cast<int32_t>(j + 1), test::FlatNode(*shape.Nodes1[j]));
        if (shape.Envelope && shape.Nodes2[j])
            series->SetNodeMax(static_cast<int32_t>(j + 1), test::FlatNode(*shape.Nodes2[j]));
    }
    return series;
}

void ExpectBar(const TResultatenStaaf* bar, double value, const char* set)
{
    ASSERT_NE(bar, nullptr) << set;
    for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q)
        for (int s = 1; s <= TResultatenStaaf::StationCount; ++s)
            ASSERT_EQ(bar->At(q, s), value) << set << " quantity " << q << " station " << s;
}

// The rotations, reactions and moments (the values envelopes and sums take).
void ExpectNode(const TResultatenKnoop* node, std::optional<double> value, const char* set, size_t j)
{
    if (!value) {
        EXPECT_EQ(node, nullptr) << set << " node " << j + 1;
        return;
    }
    ASSERT_NE(node, nullptr) << set << " node " << j + 1;
    for (int k = TResultatenKnoop::PosRotationX; k < TResultatenKnoop::ValueCount; ++k)
        ASSERT_EQ(node->At(k), *value) << set << " node " << j + 1 << " value " << k;
}

void Expect(const TResultatenReeks& series, const TShape& shape)
{
    ASSERT_EQ(series.IsEnvelope(), shape.Envelope);
    ExpectBar(series.GetBar(1), shape.Bar1, "first");
    if (shape.Envelope)
        ExpectBar(series.GetBarMax(1), shape.Bar2, "second");
    for (size_t j = 0; j < shape.Nodes1.size(); ++j) {
        ExpectNode(series.GetNode(static_cast<int32_t>(j + 1)), shape.Nodes1[j], "first", j);
        if (shape.Envelope)
            ExpectNode(series.GetNodeMax(static_cast<int32_t>(j + 1)), shape.Nodes2[j], "second", j);
    }
}

TEST(TResultatenReeks, MergeAddScaleNegateTable)
{
    using Op = std::function<void(TResultatenReeks&, const TResultatenReeks&)>;
    const Op merge = [](TResultatenReeks& s, const TResultatenReeks& o) { s.MergeEnvelope(o); };
    const auto add = [](double f) { return Op([f](TResultatenReeks& s, const TResultatenReeks& o) { s.AddScaled(o, f); }); };
    const Op negate = [](TResultatenReeks& s, const TResultatenReeks&) { s.Negate(); };
    const auto none = std::nullopt;
    struct Case {
        const char* name;
        TShape self;
        TShape other;
        Op op;
        TShape expected;
    } cases[] = {
        // Node 1 in both, node 2 only in the other (counts as zeros here), node 3 only here (counts as zeros
        // in the other: a series keeps a node only where it has a reaction), node 4 nowhere.
        {"merge plain into plain", Plain(2, {2, none, 4, none}), Plain(5, {-1, 3, none, none}), merge,
         Envelope(2, 5, {-1, 0, 0, none}, {2, 3, 4, none})},
        {"merge a lower series into an envelope", Envelope(2, 5, {1}, {6}), Plain(-7, {-8}), merge,
         Envelope(-7, 5, {-8}, {6})},
        {"merge a higher series into an envelope", Envelope(2, 5, {1}, {6}), Plain(9, {9}), merge,
         Envelope(2, 9, {1}, {9})},
        {"merge an envelope into an envelope", Envelope(1, 4, {1}, {4}), Envelope(-2, 3, {-2}, {3}), merge,
         Envelope(-2, 4, {-2}, {4})},
        {"merge an envelope into plain", Plain(0, {0}), Envelope(-2, 3, {-2}, {3}), merge,
         Envelope(-2, 3, {-2}, {3})},
        {"merge with other counts changes nothing", Plain(2, {2}), Plain(5, {5, 5}), merge, Plain(2, {2})},
        {"add an envelope into plain", Plain(10, {10}), Envelope(1, 3, {1}, {3}), add(2.0),
         Envelope(12, 16, {12}, {16})},
        {"add an envelope with factor -1 turns it round", Envelope(0, 0, {0}, {0}), Envelope(1, 3, {1}, {3}),
         add(-1.0), Envelope(-3, -1, {-3}, {-1})},
        {"add an envelope with factor -0.5 into plain", Plain(10, {10}), Envelope(2, 6, {2}, {6}), add(-0.5),
         Envelope(7, 9, {7}, {9})},
        {"add plain with a negative factor", Plain(10, {10}), Plain(4, {4}), add(-2.0), Plain(2, {2})},
        {"add plain into an envelope", Envelope(0, 1, {0}, {1}), Plain(4, {4}), add(-1.0),
         Envelope(-4, -3, {-4}, {-3})},
        {"add into an empty node slot", Plain(1, {none}), Plain(4, {4}), add(1.5), Plain(7, {6})},
        {"add an empty node slot changes nothing there", Plain(1, {2}), Plain(4, {none}), add(1.0), Plain(5, {2})},
        {"add with other counts changes nothing", Plain(2, {2}), Plain(5, {5, 5}), add(1.0), Plain(2, {2})},
        {"negate an envelope", Envelope(1, 3, {1, none}, {3, 5}), Plain(0, {}), negate,
         Envelope(-3, -1, {-3, -5}, {-1, none})},
        {"negate plain", Plain(2, {2}), Plain(0, {}), negate, Plain(-2, {-2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto self = Build(c.self);
        const auto other = Build(c.other);
        c.op(*self, *other);
        Expect(*self, c.expected);
    }
}

TEST(TResultatenReeks, MergingThreeSeriesKeepsMinimumAndMaximumOfAll)
{
    auto a = test::FlatSeries("A", 2, 1, 0.0);
    auto b = test::FlatSeries("B", 2, 1, 0.0);
    auto c = test::FlatSeries("C", 2, 1, 0.0);
    // Station 4 of My of bar 2: 3, -1, 7; of N of bar 1: -2, 5, 1.
    a->GetBar(2)->SetMy(4, 3.0);
    b->GetBar(2)->SetMy(4, -1.0);
    c->GetBar(2)->SetMy(4, 7.0);
    a->GetBar(1)->SetN(1, -2.0);
    b->GetBar(1)->SetN(1, 5.0);
    c->GetBar(1)->SetN(1, 1.0);
    b->MergeEnvelope(*a);
    b->MergeEnvelope(*c);
    EXPECT_EQ(b->GetBar(2)->GetMy(4), -1.0);
    EXPECT_EQ(b->GetBarMax(2)->GetMy(4), 7.0);
    EXPECT_EQ(b->GetBar(1)->GetN(1), -2.0);
    EXPECT_EQ(b->GetBarMax(1)->GetN(1), 5.0);
    for (int s = 1; s <= 11; ++s)
        EXPECT_LE(b->GetBar(1)->GetVz(s), b->GetBarMax(1)->GetVz(s));
}

TEST(TResultatenReeks, TranslationsAreNotEnveloped)
{
    auto self = test::FlatSeries("A", 1, 1, 2.0);
    const auto other = test::FlatSeries("B", 1, 1, 9.0);
    self->MergeEnvelope(*other);
    EXPECT_EQ(self->GetNode(1)->GetDisplacementX(), 2.0);
    EXPECT_EQ(self->GetNodeMax(1)->GetDisplacementX(), 0.0);
    EXPECT_EQ(self->GetNodeMax(1)->GetReactionX(), 9.0);
    self->AddScaled(*other, 1.0);
    EXPECT_EQ(self->GetNode(1)->GetDisplacementZ(), 2.0);
    EXPECT_EQ(self->GetNode(1)->GetRotationZ(), 11.0);
}

TEST(TResultatenReeks, DisplacementMaxima)
{
    auto plain = test::FlatSeries("P", 2, 0, 0.0);
    EXPECT_EQ(plain->MaxDisplacement(), 0.0);
    plain->GetBar(2)->SetDisplacement1(6, 3.0);
    plain->GetBar(2)->SetDisplacement2(6, -4.0);
    plain->GetBar(1)->SetDisplacement3(2, -4.5);
    EXPECT_DOUBLE_EQ(plain->MaxDisplacement(), 5.0);
    EXPECT_EQ(plain->MaxDisplacementComponent(), 4.5);
    EXPECT_EQ(TResultatenReeks().MaxDisplacement(), 0.0);

    auto envelope = Build(Envelope(-8, 2, {}, {}));
    EXPECT_EQ(envelope->MaxDisplacement(), -1.0);
    // Of an envelope the maxima count.
    EXPECT_EQ(envelope->MaxDisplacementComponent(), 2.0);
}

TEST(TResultatenReeks, AssignCopiesDeeplyAndKeepsTheNameWhenTheSourceHasNone)
{
    auto source = Build(Envelope(1, 2, {1, std::nullopt}, {2, 3}));
    source->SetName("");
    TResultatenReeks target("Kept");
    target.Assign(*source);
    EXPECT_EQ(target.GetName(), "Kept");
    Expect(target, Envelope(1, 2, {1, std::nullopt}, {2, 3}));
    source->GetBar(1)->SetN(1, 99.0);
    EXPECT_EQ(target.GetBar(1)->GetN(1), 1.0);
    source->SetName("New");
    target.Assign(*source);
    EXPECT_EQ(target.GetName(), "New");
}

TEST(TResultatenReeks, IndexErrorsShowText200)
{
    TRecordingMessageUi ui;
    auto plain = test::FlatSeries("P", 2, 2, 1.0);
    EXPECT_EQ(plain->GetBar(0), nullptr);
    EXPECT_EQ(plain->GetNode(3), nullptr);
    plain->SetNode(3, test::FlatNode(1.0));
    EXPECT_EQ(ui.Shown.size(), 3u);
    EXPECT_TRUE(ui.WasShown(MsgResultIndexOutOfRange));
    ui.Clear();
    // The second set of a plain series is simply absent.
    EXPECT_EQ(plain->GetBarMax(1), nullptr);
    plain->SetBarMax(1, test::FlatBar(2.0));
    EXPECT_TRUE(ui.Shown.empty());
}

TEST(TResultatenReeks, SwitchingTheEnvelopeOnSizesTheSecondSetAndOffFreesIt)
{
    auto series = test::FlatSeries("P", 3, 2, 1.0);
    series->SetEnvelope(true);
    EXPECT_EQ(series->MaxBarCount(), 3);
    EXPECT_EQ(series->MaxNodeCount(), 2);
    EXPECT_EQ(series->GetBarMax(2), nullptr);
    series->SetEnvelope(false);
    EXPECT_EQ(series->MaxBarCount(), 0);
    EXPECT_EQ(series->MaxNodeCount(), 0);
}

std::string SeriesBytes(const TResultatenReeks& series)
{
    return test::BlockBytes([&](BlockFile& f) { series.SaveToFile(f); });
}

TEST(TResultatenReeks, StoredSeriesReadBackByteForByte)
{
    auto plain = test::FlatSeries("Plain", 2, 3, 1.25);
    plain->SetNode(2, nullptr);
    const std::string bytes = SeriesBytes(*plain);
    // Flag, name, bars, nodes (one empty), then the two empty second-set counts.
    ASSERT_EQ(bytes.size(), 1u + 4 + 5 + 4 + 2 * 1144 + 4 + (4 + 96) + 4 + (4 + 96) + 4 + 4);
    EXPECT_EQ(bytes.substr(bytes.size() - 8), I32(0) + I32(0));

    auto envelope = Build(Envelope(-1, 2, {-1, std::nullopt}, {2, 3}), 2);
    envelope->SetName("Env");
    for (const TResultatenReeks* series : {plain.get(), envelope.get()}) {
        const std::string stored = SeriesBytes(*series);
        TResultatenReeks back;
        EXPECT_EQ(test::ReadBlockBytes(stored, [&](BlockFile& f) { back.LoadFromFile(f, 107); }),
                  static_cast<int64_t>(stored.size()));
        EXPECT_EQ(back.GetName(), series->GetName());
        EXPECT_EQ(back.IsEnvelope(), series->IsEnvelope());
        EXPECT_EQ(SeriesBytes(back), stored);
    }
}

TEST(TResultatenReeks, AVersion103SeriesHoldsFortyEightBytesPerNode)
{
    // Plain, name "Old", no bars, two nodes: the first present with RX 4, the second empty.
    std::string block = U8(0) + I32(3) + "Old" + I32(0) + I32(2) + I32(1);
    for (int k = 0; k < 6; ++k)
        block += F64(k == 0 ? 4.0 : 0.0);
    block += I32(0) + I32(0) + I32(0) + "tail";
    TResultatenReeks series;
    EXPECT_EQ(test::ReadBlockBytes(block, [&](BlockFile& f) { series.LoadFromFile(f, 103); }),
              static_cast<int64_t>(block.size() - 4));
    ASSERT_NE(series.GetNode(1), nullptr);
    EXPECT_EQ(series.GetNode(1)->GetReactionX(), 4.0);
    EXPECT_EQ(series.GetNode(1)->GetDisplacementX(), 0.0);
    EXPECT_EQ(series.GetNode(2), nullptr);
}

TEST(TResultatenReeks, CorruptCountsAreRefusedBeforeAnythingIsAllocated)
{
    const std::string head = U8(0) + I32(1) + "X";
    struct Case {
        const char* name;
        std::string block;
    } cases[] = {
        {"bar count 0x7FFFFFFF", head + I32(0x7FFFFFFF)},
        {"negative bar count", head + I32(-1)},
        {"node count beyond the bytes left", head + I32(0) + I32(1000) + std::string(100, '\0')},
        {"node count above 16000", head + I32(0) + I32(16001) + std::string(16001 * 4, '\0')},
        {"second set in a plain series", head + I32(0) + I32(0) + I32(1) + std::string(1144, '\0') + I32(0)},
        {"second set shorter than the first", U8(1) + I32(1) + "X" + I32(1) + std::string(1144, '\0') + I32(0) +
                                                  I32(0) + I32(0)},
        {"name longer than the block", U8(0) + I32(0x7FFFFFFF) + "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TResultatenReeks series;
        EXPECT_THROW(test::ReadBlockBytes(c.block, [&](BlockFile& f) { series.LoadFromFile(f, 107); }), EInOutError);
    }
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

// A series of 5 bars and 4 nodes whose values differ everywhere (so that the order of the additions shows
// in the last bit); bar Hole and node Hole are left empty.
std::unique_ptr<TResultatenReeks> Varied(double seed, int32_t hole, bool envelope = false)
{
    auto series = std::make_unique<TResultatenReeks>("V", envelope);
    series->SetBarCount(5);
    series->SetNodeCount(4);
    double x = seed;
    auto next = [&x] { return x = std::fmod(x * 1.618033988749895 + 0.1234567, 7.0) - 3.1; };
    for (int32_t b = 1; b <= 5; ++b) {
        if (b == hole)
            continue;
        for (bool high : {false, true}) {
            if (high && !envelope)
                continue;
            auto record = std::make_unique<TResultatenStaaf>();
            for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q)
                for (int s = 1; s <= TResultatenStaaf::StationCount; ++s)
                    record->At(q, s) = next() / 3.0;
            high ? series->SetBarMax(b, std::move(record)) : series->SetBar(b, std::move(record));
        }
    }
    for (int32_t n = 1; n <= 4; ++n) {
        if (n == hole)
            continue;
        auto record = std::make_unique<TResultatenKnoop>();
        for (int k = 0; k < TResultatenKnoop::ValueCount; ++k)
            record->At(k) = next() / 7.0;
        series->SetNode(n, std::move(record));
        if (envelope)
            series->SetNodeMax(n, test::FlatNode(1.0));
    }
    return series;
}

void ExpectSameBits(const TResultatenReeks& a, const TResultatenReeks& b)
{
    ASSERT_EQ(a.IsEnvelope(), b.IsEnvelope());
    ASSERT_EQ(a.BarCount(), b.BarCount());
    ASSERT_EQ(a.NodeCount(), b.NodeCount());
    for (int32_t i = 1; i <= a.BarCount(); ++i)
        for (bool high : {false, true}) {
            const TResultatenStaaf* x = high ? a.GetBarMax(i) : a.GetBar(i);
            const TResultatenStaaf* y = high ? b.GetBarMax(i) : b.GetBar(i);
            ASSERT_EQ(x == nullptr, y == nullptr) << "bar " << i;
            if (x) {
                EXPECT_EQ(0, std::memcmp(x, y, sizeof(TResultatenStaaf))) << "bar " << i << " high " << high;
            }
        }
    for (int32_t j = 1; j <= a.NodeCount(); ++j)
        for (bool high : {false, true}) {
            const TResultatenKnoop* x = high ? a.GetNodeMax(j) : a.GetNode(j);
            const TResultatenKnoop* y = high ? b.GetNodeMax(j) : b.GetNode(j);
            ASSERT_EQ(x == nullptr, y == nullptr) << "node " << j;
            if (x) {
                for (int k = 0; k < TResultatenKnoop::ValueCount; ++k)
                    EXPECT_EQ(std::bit_cast<uint64_t>(x->At(k)), std::bit_cast<uint64_t>(y->At(k))) << j << " " << k;
            }
        }
}

TEST(TResultatenReeks, AddScaledSumGivesTheBitsOfAddScaledTermByTerm)
{
    // Plain terms go through the one-pass sum; an envelope term sends all of them through AddScaled.
    for (bool withEnvelope : {false, true}) {
        SCOPED_TRACE(withEnvelope);
        auto a = Varied(0.3, 2), b = Varied(1.7, 4), c = Varied(2.9, 0, withEnvelope);
        const std::vector<std::pair<const TResultatenReeks*, double>> terms{
            {a.get(), 1.35}, {b.get(), -1.5 * 0.6}, {c.get(), 0.7}};
        TResultatenReeks fused("F", false), stepwise("F", false);
        for (TResultatenReeks* s : {&fused, &stepwise}) {
            s->SetBarCount(5);
            s->SetNodeCount(4);
        }
        fused.AddScaledSum(terms);
        for (const auto& [series, factor] : terms)
            stepwise.AddScaled(*series, factor);
        ExpectSameBits(fused, stepwise);
        // A second sum onto values already there adds to them the same way.
        fused.AddScaledSum({{a.get(), 0.1}});
        stepwise.AddScaled(*a, 0.1);
        ExpectSameBits(fused, stepwise);
    }
}

} // namespace
} // namespace veltrik
