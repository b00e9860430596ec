#include "analysis/StretchMoments.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "ResultsStructureFixture.h"
#include "ResultsTestSupport.h"
#include "analysis/TResultatenReeks.h"
#include "base/Real48.h"

namespace veltrik {
namespace {

using namespace veltrik::test;

// A simply supported beam of L = 6 m (stations 0.6 m apart) with point loads of the load groups at 2.1 m
// (between stations 4 and 5, at 1.8 and 2.4 m) and at 4.5 m (between stations 8 and 9, at 4.2 and 4.8 m).
// Under a load P at a: M(x) = P (L - a) x / L before it, P a (L - x) / L after it, P a (L - a) / L under it;
// the shear dM/dx is P (L - a) / L before and -P a / L after.
class StretchPeaksTest : public test::ResultsStructure {
protected:
    static constexpr double L = 6;
    void SetUp() override
    {
        ResultsStructure::SetUp();
        AddModelNode(0, 0, 0);
        AddModelNode(L, 0, 0);
        AppendBarRecord(1, 2);
        for (const double a : {2.1, 4.5}) {
            TBarLoadItemData load{};
            load.Kind = 'p';
            load.Value1 = DoubleToReal48(a);
            load.Value4 = DoubleToReal48(1);
            AppendToChain(BarTable[1]->LoadChain[a < 3 ? 0 : 1], load);
        }
    }
    // One result: the moment M_y and its slope V_z at the stations of bar 1 under the loads (P, a), a
    // uniform load q and a moment M0 at the bar's start.
    static std::unique_ptr<TResultatenReeks> Result(const std::vector<std::pair<double, double>>& Loads, double q = 0,
                                                    double M0 = 0)
    {
        return Diagram([&](double x) {
            // A uniform load q: q x (L - x) / 2, slope q (L / 2 - x); the moment at the start: M0 (1 - x / L).
            double m = q * x * (L - x) / 2 + M0 * (1 - x / L), v = q * (L / 2 - x) - M0 / L;
            for (const auto& [P, a] : Loads) {
                m += x <= a ? P * (L - a) * x / L : P * a * (L - x) / L;
                v += x < a ? P * (L - a) / L : -P * a / L;
            }
            return std::pair{m, v};
        });
    }
    // One result whose moment and slope at x are MV(x).
    template <typename F> static std::unique_ptr<TResultatenReeks> Diagram(F&& MV)
    {
        auto series = std::make_unique<TResultatenReeks>("ULS");
        series->SetBarCount(1);
        auto bar = std::make_unique<TResultatenStaaf>();
        for (int s = 1; s <= 11; ++s) {
            const auto [m, v] = MV(0.6 * (s - 1));
            bar->At(brqMy, s) = m;
            bar->At(brqVz, s) = v;
        }
        series->SetBar(1, std::move(bar));
        return series;
    }
    // A load group of the one case Term whose loads are placed where unfavourable: U x of each value x > 0
    // and V x of each x < 0 in the maxima, V x and U x in the minima, built as the run builds it.
    static std::unique_ptr<TResultatenReeks> Pattern(const TResultatenReeks& Term, double U, double V)
    {
        auto pattern = std::make_unique<TResultatenReeks>("Q", true);
        pattern->SetBarCount(1);
        pattern->SetBar(1, std::make_unique<TResultatenStaaf>());
        pattern->SetBarMax(1, std::make_unique<TResultatenStaaf>());
        pattern->AddTermToPeaks(1, Term, U, V);
        for (int q : {brqMy, brqVz})
            for (int s = 1; s <= 11; ++s) {
                const double x = Term.GetBar(1)->At(q, s);
                pattern->GetBarMax(1)->At(q, s) = (x > 0 ? U : V) * x;
                pattern->GetBar(1)->At(q, s) = (x > 0 ? V : U) * x;
            }
        pattern->DropCoveredPeaks(1);
        return pattern;
    }
    static std::unique_ptr<TResultatenReeks> Envelope(const std::vector<std::unique_ptr<TResultatenReeks>>& Results)
    {
        auto envelope = std::make_unique<TResultatenReeks>("ULS");
        envelope->Assign(*Results[0]);
        for (size_t i = 1; i < Results.size(); ++i)
            envelope->MergeEnvelope(*Results[i]);
        return envelope;
    }
    static TStretchPeaks PeaksOf(const TResultatenReeks& Series, int Stretch)
    {
        TBarStretchPeaks peaks;
        EXPECT_TRUE(Series.StretchPeaksOf(1, peaks));
        return peaks[0][static_cast<size_t>(Stretch - 1)];
    }
};

// An envelope folded from several combinations keeps the largest moment between two stations that any of
// them reaches, where it passes the envelope's stations; each value below by hand.
TEST_F(StretchPeaksTest, AnEnvelopeKeepsTheLargestMomentBetweenStationsOfItsCombinations)
{
    struct Peak {
        int Stretch;
        double At, Moment;
    };
    struct Case {
        const char* Name;
        std::vector<std::vector<std::pair<double, double>>> Combinations;
        std::vector<double> Uniform;
        std::vector<Peak> Peaks; // every stretch not named has none above
    };
    const Case cases[] = {
        // 1.35 and 1.5 x 10 kN at 2.1 m: 1.5 x 10 x 2.1 x 3.9 / 6 = 20.475 kNm under the load, where the
        // stations give 1.5 x 12.6 = 18.9 kNm at most.
        {"one load, two factors", {{{13.5, 2.1}}, {{15, 2.1}}}, {0, 0}, {{4, 0.3, 20.475}}},
        // 13.5 kN at 2.1 m: 13.5 x 2.1 x 3.9 / 6 = 18.4275 under it (stations 15.795 and 17.01 with the other
        // at 5.4 and 7.2); 12 kN at 4.5 m: 12 x 4.5 x 1.5 / 6 = 13.5 under it (stations 12.6 and 10.8, the
        // other 8.505 and 7.29).
        {"two peaks in two stretches", {{{13.5, 2.1}}, {{12, 4.5}}}, {0, 0}, {{4, 0.3, 18.4275}, {8, 0.3, 13.5}}},
        // A uniform 10 kN/m gives 37.8 and 43.2 kNm at stations 4 and 5, more than 18.4275: the stations hold
        // the envelope's extreme there.
        {"a combination larger at the stations", {{{13.5, 2.1}}, {}}, {0, 10}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::unique_ptr<TResultatenReeks>> results;
        for (size_t i = 0; i < c.Combinations.size(); ++i)
            results.push_back(Result(c.Combinations[i], c.Uniform[i]));
        const auto envelope = Envelope(results);
        ASSERT_TRUE(envelope->IsEnvelope());
        for (int k = 1; k <= 10; ++k) {
            SCOPED_TRACE(k);
            const TStretchPeaks peaks = PeaksOf(*envelope, k);
            EXPECT_FALSE(peaks.Lower.Found);
            const Peak* expected = nullptr;
            for (const Peak& p : c.Peaks)
                if (p.Stretch == k)
                    expected = &p;
            ASSERT_EQ(peaks.Upper.Found, expected != nullptr);
            if (!expected)
                continue;
            EXPECT_NEAR(peaks.Upper.At, expected->At, 1e-6);
            EXPECT_NEAR(peaks.Upper.Moment, expected->Moment, 1e-9);
            // Larger than the envelope's maxima at both stations.
            EXPECT_GT(peaks.Upper.Moment, envelope->GetBarMax(1)->At(brqMy, k));
            EXPECT_GT(peaks.Upper.Moment, envelope->GetBarMax(1)->At(brqMy, k + 1));
        }
    }
}

// An envelope turned round (a mirrored seismic envelope) turns its peaks: the largest above becomes the
// least below. Where the peaks cannot be known, the stations alone hold the extremes: read back from a file
// (which holds the stations only), or after squared values, whose shears are no slopes.
TEST_F(StretchPeaksTest, PeaksTurnWithTheEnvelopeAndAreGoneWhereTheyCannotBeKnown)
{
    std::vector<std::unique_ptr<TResultatenReeks>> results;
    results.push_back(Result({{13.5, 2.1}}));
    results.push_back(Result({{15, 2.1}}));
    auto envelope = Envelope(results);
    envelope->Negate();
    const TStretchPeaks turned = PeaksOf(*envelope, 4);
    EXPECT_FALSE(turned.Upper.Found);
    ASSERT_TRUE(turned.Lower.Found);
    EXPECT_NEAR(turned.Lower.Moment, -20.475, 1e-9);

    TBarStretchPeaks peaks;
    const std::string stored = test::BlockBytes([&](BlockFile& f) { envelope->SaveToFile(f); });
    TResultatenReeks back;
    test::ReadBlockBytes(stored, [&](BlockFile& f) { back.LoadFromFile(f, 107); });
    ASSERT_TRUE(back.IsEnvelope());
    EXPECT_FALSE(back.StretchPeaksOf(1, peaks));
    // Folding into it keeps that: one part unknown makes the whole unknown.
    back.MergeEnvelope(*results[0]);
    EXPECT_FALSE(back.StretchPeaksOf(1, peaks));

    auto squared = Result({{15, 2.1}});
    squared->SquareValues();
    EXPECT_FALSE(squared->StretchPeaksOf(1, peaks));
    auto folded = Envelope(results);
    folded->MergeEnvelope(*squared);
    EXPECT_FALSE(folded->StretchPeaksOf(1, peaks));
}

// An envelope of results added to a combination (a sum, not a fold). Where one of its results lies beyond
// the others over a stretch, its bound is that one diagram, and the sum is one diagram with the peak one
// result of those loads has; where two of them cross inside the stretch, the peak of the sum is bounded by
// the sum of the parts' extremes over the stretch. 10 kN at 2.1 m (13.65 kNm under the load) with either
// nothing (below it everywhere) or a moment of 18 kNm at the start, 18 (1 - x / 6), which crosses it at
// x = 1.895 m (9.5 x = 18) inside the stretch 1.8 .. 2.4 m and lies below it beyond.
// Added 1.5 times to a uniform 2 kN/m, whose moment x (6 - x) is 7.56, 8.19 and 8.64 kNm at 1.8, 2.1 and
// 2.4 m (slopes 2.4 and 1.2): the true top 8.19 + 20.475 = 28.665 kNm at the load, the stations' 8.64 +
// 18.9 = 27.54. One diagram: the load stands in the middle of the stretch, where the stations cannot tell
// it from the uniform load, and the tangents' kink stands for the top, at or above it: 25.11 + 0.3 x (2.4 +
// 1.5 x 6.5) = 28.755 kNm. Two that cross: the bound 8.64 + 1.5 x 13.65 = 29.115 kNm.
// Taken -1 times: the least moment of a uniform -2 kN/m with the one diagram, -19.26 - 0.3 x (2.4 + 6.5) =
// -21.93 kNm at the kink (the true -8.19 - 13.65 = -21.84); of 2 kN/m with the two that cross, the bound
// 7.56 - 13.65 = -6.09 kNm (the true 8.19 - 13.65 = -5.46, the stations -4.14 and -3.96).
TEST_F(StretchPeaksTest, AnEnvelopeAddedToACombinationGivesTheExactPeakWhereOneResultIsBeyondTheOthers)
{
    struct Case {
        const char* Name;
        double Other; // the moment at the start of the second result
        double Uniform, Factor;
        bool Upper;
        double Peak, True;
        std::vector<int> Plain; // stretches with nothing between in either bound
    };
    const Case cases[] = {
        {"one result above", 0, 2, 1.5, true, 28.755, 28.665, {1, 2, 6, 9}},
        {"one result above, turned round", 0, -2, -1, false, -21.93, -21.84, {1, 2, 6, 9}},
        // Below the crossing the second result lies above: 1.5 x 18 (1 - x / 6) + x (6 - x) has its top at
        // 0.75 m, a true peak of its own in stretch 2.
        {"two results that cross", 18, 2, 1.5, true, 29.115, 28.665, {1, 6, 9}},
        {"two results that cross, turned round", 18, 2, -1, false, -6.09, -5.46, {1, 6, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::unique_ptr<TResultatenReeks>> placed;
        placed.push_back(Result({{10, 2.1}}));
        placed.push_back(Result({}, 0, c.Other));
        const auto pattern = Envelope(placed);
        auto sum = Result({}, c.Uniform);
        sum->AddScaled(*pattern, c.Factor);
        ASSERT_TRUE(sum->IsEnvelope());
        const TStretchPeaks peaks = PeaksOf(*sum, 4);
        const TStretchPeak& peak = c.Upper ? peaks.Upper : peaks.Lower;
        ASSERT_TRUE(peak.Found);
        EXPECT_NEAR(peak.At, 0.3, 1e-6);
        EXPECT_NEAR(peak.Moment, c.Peak, 1e-6);
        EXPECT_TRUE(c.Upper ? peak.Moment >= c.True : peak.Moment <= c.True);
        for (int k : c.Plain) {
            const TStretchPeaks other = PeaksOf(*sum, k);
            EXPECT_FALSE(other.Upper.Found || other.Lower.Found) << k;
        }
    }
}

// A load pattern (the loads of a group each placed where unfavourable, 1.5 or 0 times) added to the rest
// of a combination. The sum can peak between two stations where neither part does, one rising, the other
// falling there: the envelope that such combinations fold keeps that peak, exact.
// 1. A uniform 10 kN/m as the pattern, 5 x (6 - x) >= 0 with its top at station 6 (3 m), and a moment of
//    30 kNm at the start, 30 (1 - x / 6), falling: the sum 7.5 x (6 - x) + 30 - 5 x has its top where
//    45 - 15 x - 5 = 0, x = 8/3 m, 250/3 = 83.333 kNm (the stations 2.4 and 3.0 m: 82.8 and 82.5 kNm).
// 2. The pattern turns sign inside the stretch 1.2 .. 1.8 m: t = 5 x (6 - x) - 51 (1 - x / 6) is -12, -4.5
//    and 2.1 kNm at 1.2, 1.5 and 1.8 m (0 at 1.7 m), placed only where positive. The rest, 100 - 50 (x -
//    1.5)^2, peaks at 1.5 m where the pattern adds nothing: the true top is 100 kNm (with the pattern at 1.5
//    times, 100 - 50 (x - 1.5)^2 + 1.5 t rises to 95.5 + 3.15 = 98.65 kNm at 1.8 m). The pattern's bound
//    there is the larger of two diagrams, and what the sum knows is the bound: the sum of the parts'
//    extremes over the stretch, 100 + 3.15 = 103.15 kNm, at or above the true top, never below.
TEST_F(StretchPeaksTest, APatternAddedToACombinationKeepsThePeakOfTheSum)
{
    struct Case {
        const char* Name;
        std::function<std::pair<double, double>(double)> Rest, Term;
        int Stretch;
        double At, Moment;
    };
    const Case cases[] = {
        {"rising and falling", [](double x) { return std::pair{30 - 5 * x, -5.0}; },
         [](double x) { return std::pair{5 * x * (6 - x), 30 - 10 * x}; }, 5, 8.0 / 3 - 2.4, 250.0 / 3},
        {"the pattern turns sign",
         [](double x) { return std::pair{100 - 50 * (x - 1.5) * (x - 1.5), -100 * (x - 1.5)}; },
         [](double x) { return std::pair{5 * x * (6 - x) - 51 * (1 - x / 6), 30 - 10 * x + 8.5}; }, 3, 0.3, 103.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto term = Diagram(c.Term);
        const auto pattern = Pattern(*term, 1.5, 0);
        auto combination = Diagram(c.Rest);
        combination->AddScaled(*pattern, 1.0);
        ASSERT_TRUE(combination->IsEnvelope());
        const TStretchPeak peak = PeaksOf(*combination, c.Stretch).Upper;
        ASSERT_TRUE(peak.Found);
        EXPECT_NEAR(peak.At, c.At, 1e-5);
        EXPECT_NEAR(peak.Moment, c.Moment, 1e-5);
        // Folded with another combination (the limit state's envelope), still there.
        std::vector<std::unique_ptr<TResultatenReeks>> results;
        results.push_back(Diagram([](double) { return std::pair{0.0, 0.0}; }));
        auto envelope = Envelope(results);
        envelope->MergeEnvelope(*combination);
        EXPECT_NEAR(PeaksOf(*envelope, c.Stretch).Upper.Moment, c.Moment, 1e-5);
        // A copy of the combination whose factors say the same, once more: the peak stays.
        envelope->MergeEnvelope(*combination);
        EXPECT_NEAR(PeaksOf(*envelope, c.Stretch).Upper.Moment, c.Moment, 1e-5);
    }
}

// A simply supported beam of L = 6 m under q = 10 kN/m and a point load P at a, the stretch between the
// stations at 2.4 and 3.0 m. By hand: R_A = q L / 2 + P (L - a) / L, M(x) = R_A x - q x² / 2 - P <x - a>,
// M'(x) = R_A - q x - P [x > a]. With the place of the load known, the moments and slopes at the two
// stations give the true peak: under the load where the shear changes sign there, else at the top of the
// parabola beside it. A load in the middle of the stretch leaves the two loads apart unknown: the kink of the
// tangents, at or above the true peak, stands for it.
TEST(StretchMomentsTest, AUniformAndAPointLoadBetweenStationsGiveTheTruePeak)
{
    constexpr double L = 6, q = 10, A = 2.4, D = 0.6;
    const struct {
        const char* name;
        double P, a;
        double at, moment; // by hand; at from station A
        bool bound;        // only the tangents' bound is known
    } cases[] = {
        // R_A = 30 + 20 x 3.15 / 6 = 40.5; M(2.85) = 40.5 x 2.85 - 5 x 2.85² = 74.8125 (stations 68.4, 73.5).
        {"under the load", 20, 2.85, 0.45, 74.8125, false},
        // R_A = 30.525; after the load M' = 29.525 - 10 x = 0 at x = 2.9525:
        // M = 30.525 x 2.9525 - 5 x 2.9525² - 0.1025 = 46.43628 (station at 3.0 m: 46.425).
        {"at the top of the parabola beside a small load", 1, 2.85, 0.5525, 46.43628125, false},
        // R_A = 41; M(2.7) = 110.7 - 36.45 = 74.25, below the kink of the tangents.
        {"in the middle of the stretch", 20, 2.7, 0.3, 74.25, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double RA = q * L / 2 + c.P * (L - c.a) / L;
        const auto M = [&](double x) { return RA * x - q * x * x / 2 - (x > c.a ? c.P * (x - c.a) : 0.0); };
        const auto V = [&](double x) { return RA - q * x - (x > c.a ? c.P : 0.0); };
        const TSegmentExtreme e = SegmentExtreme(M(A), V(A), M(A + D), V(A + D), D, true, c.a - A);
        ASSERT_TRUE(e.Found);
        if (c.bound) {
            // Ma + Sa x = Mb - Sb (D - x)
            const double kink = (M(A + D) - M(A) - V(A + D) * D) / (V(A) - V(A + D));
            EXPECT_NEAR(e.At, kink, 1e-9);
            EXPECT_NEAR(e.Moment, M(A) + V(A) * kink, 1e-9 * c.moment);
            EXPECT_GE(e.Moment, c.moment);
            continue;
        }
        EXPECT_NEAR(e.At, c.at, 1e-9);
        EXPECT_NEAR(e.Moment, c.moment, 1e-9 * c.moment);
        // Both sides of the stretch by the same diagram.
        const TStretchPeaks peaks = StretchPeaks(M(A), V(A), M(A + D), V(A + D), D, true, c.a - A);
        ASSERT_TRUE(peaks.Upper.Found);
        EXPECT_NEAR(peaks.Upper.Moment, c.moment, 1e-9 * c.moment);
        EXPECT_FALSE(peaks.Lower.Found);
    }
}

// The diagram that a bar's loads give from its start, as the calculation knows them (the slope jumps by the
// point force, the moment by the point moment, the slope changes at the rate of a distributed load): the
// peak between two stations at the point loads and where the shear of a distributed stretch is 0, whatever
// number of loads lies in one stretch. Simply supported beams, each value by hand from R_A and M(x).
TEST(StretchMomentsTest, TheLoadsOnABarGiveTheTruePeakBetweenItsStations)
{
    struct TCase {
        const char* name;
        double L;
        TDiagramLoads loads;
        double M0, S0;      // at the start
        int stretch;        // 1..10
        double at, moment;  // by hand, at from the stretch's first station
        bool lower;         // the peak below both stations
    };
    const auto points = [](std::vector<std::pair<double, double>> Loads, double q, double L) {
        TDiagramLoads d;
        for (const auto& [P, a] : Loads)
            d.Points.push_back({a, -P, 0});
        if (q != 0)
            d.Spreads.push_back({0, L, -q, -q});
        return d;
    };
    TDiagramLoads triangle;
    triangle.Spreads.push_back({0, 6, 0, -10});
    TDiagramLoads couple;
    couple.Points.push_back({4.5, 0, 20});
    const TCase cases[] = {
        // L = 7 m, q = 15 kN/m, 25 kN at 2.0, 2.3 and 2.6 m: R_A = 52.5 + 25 (5 + 4.7 + 4.4) / 7 =
        // 102.857143; the shear 102.857 - 39 - 75 < 0 after 2.6 m and 102.857 - 39 - 50 > 0 before: the peak
        // under the last load, M(2.6) = 102.857143 x 2.6 - 7.5 x 2.6² - 25 (0.6 + 0.3) = 194.228571 kNm (the
        // stations at 2.1 and 2.8 m: 180.425 and 191.7).
        {"three point loads, two in one stretch", 7, points({{25, 2.0}, {25, 2.3}, {25, 2.6}}, 15, 7), 0,
         102.857142857142857, 4, 0.5, 194.228571428571, false},
        // L = 7 m, q = 15 kN/m, 25 kN at 2.0 m: R_A = 52.5 + 25 x 5 / 7 = 70.357143; V = 0 at
        // x = 45.357143 / 15 = 3.0238095 m: M = 70.357143 x 3.0238095 - 7.5 x 3.0238095² - 25 x 1.0238095 =
        // 118.575680 kNm, between the stations at 2.8 and 3.5 m.
        {"the top of the parabola after a point load", 7, points({{25, 2.0}}, 15, 7), 0, 70.357142857142857, 5,
         0.2238095238095, 118.575680, false},
        // A triangular load from 0 to 10 kN/m over L = 6 m: M_max = q L² / (9 sqrt 3) = 23.094011 kNm at
        // x = L / sqrt 3 = 3.4641016 m (R_A = q L / 6 = 10).
        {"a triangular load", 6, triangle, 0, 10, 6, 0.4641016151377546, 23.0940107675850, false},
        // A moment of 20 kNm at 4.5 m on L = 10 m: R_A = -2 kN, M(4.5-) = -9 and M(4.5+) = 11 kNm (the
        // stations at 4 and 5 m: -8 and 10 kNm).
        {"a point moment, above", 10, couple, 0, -2, 5, 0.5, 11, false},
        {"a point moment, below", 10, couple, 0, -2, 5, 0.5, -9, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double step = c.L / 10;
        std::array<double, 11> stations{};
        for (size_t s = 0; s < stations.size(); ++s) {
            double m = 0, v = 0;
            c.loads.At(static_cast<double>(s) * step, c.M0, c.S0, m, v);
            stations[s] = m;
        }
        // The simply supported beam: no moment at its end.
        EXPECT_NEAR(stations[10], 0.0, 1e-9);
        EXPECT_TRUE(LoadsFitStations(c.loads, c.M0, c.S0, stations, step));
        const std::array<TStretchPeaks, 10> peaks = PeaksFromLoads(c.loads, c.M0, c.S0, step);
        const TStretchPeak& p = c.lower ? peaks[static_cast<size_t>(c.stretch - 1)].Lower
                                        : peaks[static_cast<size_t>(c.stretch - 1)].Upper;
        ASSERT_TRUE(p.Found);
        EXPECT_NEAR(p.At, c.at, 1e-6);
        EXPECT_NEAR(p.Moment, c.moment, 1e-6 * std::fabs(c.moment));
        // No other stretch passes its stations (the moment peaks once).
        for (size_t k = 0; k < peaks.size(); ++k)
            if (static_cast<int>(k) != c.stretch - 1) {
                EXPECT_FALSE(peaks[k].Upper.Found) << k;
                EXPECT_FALSE(peaks[k].Lower.Found) << k;
            }
        // Loads of the other sense do not run through the stations.
        TDiagramLoads turned;
        turned.AddScaled(c.loads, -1);
        EXPECT_FALSE(LoadsFitStations(turned, c.M0, c.S0, stations, step));
    }
}

// Results that know their loads add them as they add their values: the sum's peak between stations is
// exact with two point loads in one stretch, where the stations' moments and shears give only the kink of
// their tangents. On the beam of 6 m: group A 10 kN/m (M = 5 x (6 - x)), group B 20 kN at 2.1 and 2.3 m
// (R_A = 20 x 7.6 / 6 = 25.333). 1.35 A + 1.5 B: the shear 1.35 (30 - 10 x) + 1.5 (25.333 - 40) is
// -12.55 just after 2.3 m and 17.45 just before: the peak under the load, 1.35 x 5 x 2.3 x 3.7 +
// 1.5 (25.333 x 2.3 - 20 x 0.2) = 57.4425 + 81.4 = 138.8425 kNm (the stations 2.4 m: 137.52).
TEST_F(StretchPeaksTest, ASumOfResultsThatKnowTheirLoadsGivesTheTruePeakBetweenStations)
{
    constexpr double kTrue = 138.8425;
    const auto withLoads = [](std::unique_ptr<TResultatenReeks> Series, double q, std::vector<double> Points) {
        TBarLoads loads;
        loads.Known = true;
        if (q != 0)
            loads.Diagram[0].Spreads.push_back({0, L, -q, -q});
        for (const double a : Points)
            loads.Diagram[0].Points.push_back({a, -20, 0});
        Series->SetBarLoads(1, std::move(loads));
        return Series;
    };
    const auto A = withLoads(Result({}, 10), 10, {});
    const auto B = withLoads(Result({{20, 2.1}, {20, 2.3}}), 0, {2.1, 2.3});
    ASSERT_NE(A->BarLoadsOf(1), nullptr);
    const auto sum = [&](const TResultatenReeks& First, const TResultatenReeks& Second, bool OnePass) {
        auto series = std::make_unique<TResultatenReeks>("ULS");
        series->SetBarCount(1);
        if (OnePass) {
            series->AddScaledSum({{&First, 1.35}, {&Second, 1.5}});
        } else {
            series->AddScaled(First, 1.35);
            series->AddScaled(Second, 1.5);
        }
        return series;
    };
    for (const bool onePass : {true, false}) {
        SCOPED_TRACE(onePass ? "in one pass" : "term by term");
        const auto combination = sum(*A, *B, onePass);
        ASSERT_NE(combination->BarLoadsOf(1), nullptr);
        const TStretchPeaks p = PeaksOf(*combination, 4);
        ASSERT_TRUE(p.Upper.Found);
        EXPECT_NEAR(p.Upper.Moment, kTrue, 1e-9 * kTrue);
        EXPECT_NEAR(p.Upper.At, 0.5, 1e-6);
        // Folded into an envelope with the group alone, the envelope keeps that peak.
        std::vector<std::unique_ptr<TResultatenReeks>> results;
        results.push_back(sum(*A, *B, onePass));
        results.push_back(withLoads(Result({}, 10), 10, {}));
        const TStretchPeaks folded = PeaksOf(*Envelope(results), 4);
        ASSERT_TRUE(folded.Upper.Found);
        EXPECT_NEAR(folded.Upper.Moment, kTrue, 1e-9 * kTrue);
    }
    // A term whose loads are not known (read from a file) leaves the sum to its stations' shears: the kink
    // of their tangents, above the true peak.
    const auto unknown = Result({{20, 2.1}, {20, 2.3}});
    const auto combination = sum(*A, *unknown, true);
    EXPECT_EQ(combination->BarLoadsOf(1), nullptr);
    const TStretchPeaks bound = PeaksOf(*combination, 4);
    ASSERT_TRUE(bound.Upper.Found);
    EXPECT_GT(bound.Upper.Moment, kTrue + 0.1);
    // A copy keeps the loads; a negated series turns them round with its values.
    TResultatenReeks copy;
    copy.Assign(*sum(*A, *B, true));
    copy.Negate();
    const TStretchPeaks negated = PeaksOf(copy, 4);
    ASSERT_TRUE(negated.Lower.Found);
    EXPECT_NEAR(negated.Lower.Moment, -kTrue, 1e-9 * kTrue);
}

} // namespace
} // namespace veltrik
