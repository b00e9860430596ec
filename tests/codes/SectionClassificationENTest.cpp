#include "codes/SectionClassificationEN.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/SteelSectionRecords.h"

namespace veltrik {
namespace {

using test::MakeSteelRecord;
using test::Rolled;
using test::Welded;

class SectionClassificationEN : public test::SteelSectionTest {};

// Every record has A = 10000 mm² and Wy = Wz = 1e6 mm³: N = -1e5 N is 10 N/mm² of compression, a moment of
// 1e8 N·mm a bending stress of 100 N/mm².
constexpr double A = 10000, W = 1e6;
constexpr double Compression = -1e5;
constexpr double Bending = 1e8;
constexpr int S235 = 1, S355 = 3;

test::TSteelRecordValues Section(int shape, std::vector<double> dims, int grade = S235, double ss = Rolled)
{
    return {shape, dims, ss, A, W, W, grade};
}

double Eps(double fy)
{
    return std::sqrt(235 / fy);
}

struct TCase {
    const char* name;
    test::TSteelRecordValues section;
    double N, My, Mz;
    int classY, classZ;
};

void Check(const TCase& k)
{
    SCOPED_TRACE(k.name);
    int y = 0, z = 0;
    ASSERT_TRUE(ClassifySectionEN1993(MakeSteelRecord(k.section), false, y, 0, k.My, k.Mz, k.N, z, false));
    EXPECT_EQ(y, k.classY);
    EXPECT_EQ(z, k.classZ);
}

TEST_F(SectionClassificationEN, RolledAndWeldedSectionsOfTable52)
{
    // IPE 300 (b 150, h 300, tw 7.1, tf 10.7, r 15): web c/t = (300 - 21.4 - 30)/7.1 = 35.01, flange
    // (150 - 7.1 - 30)/2/10.7 = 5.28. HEA 300 (300, 290, 8.5, 14, 27): web 208/8.5 = 24.47, flange 118.75/14
    // = 8.48. Welded box 300 x 300 x 8: walls 284/8 = 35.5.
    const std::vector<double> ipe300{150, 300, 7.1, 10.7, 15}, hea300{300, 290, 8.5, 14, 27}, box{300, 300, 8, 8};
    EXPECT_NEAR((300 - 21.4 - 30) / 7.1, 35.01, 0.005);
    EXPECT_NEAR(208 / 8.5, 24.47, 0.005);
    const double e355 = Eps(355);
    // The S355 limits the cases rely on.
    ASSERT_LT(42 * e355, 35.01); // 34.17: the IPE web in compression is slender
    ASSERT_GT(72 * e355, 35.01); // 58.6: but not in bending
    ASSERT_LT(10 * e355, 8.48);  // 8.14: the HEA flange is past class 2 ...
    ASSERT_GT(14 * e355, 8.48);  // ... but within class 3
    const TCase cases[] = {
        // In compression the web limits are 33, 38, 42 eps; about z the web counts as compressed too.
        {"IPE 300 S235 compression", Section(4, ipe300), Compression, 0, 0, 2, 2},
        // Bending about y only: web 72 eps, and z is wholly unstressed (the tension rule: class 1).
        {"IPE 300 S235 bending", Section(4, ipe300), 0, Bending, 0, 1, 1},
        {"IPE 300 S355 compression", Section(4, ipe300, S355), Compression, 0, 0, 4, 4},
        {"IPE 300 S355 bending", Section(4, ipe300, S355), 0, Bending, 0, 1, 1},
        {"HEA 300 S235 compression", Section(4, hea300), Compression, 0, 0, 1, 1},
        {"HEA 300 S355 compression", Section(4, hea300, S355), Compression, 0, 0, 3, 3},
        {"box S235 compression", Section(9, box, S235, Welded), Compression, 0, 0, 2, 2},
        {"box S355 compression", Section(9, box, S355, Welded), Compression, 0, 0, 4, 4},
        // The same box with rounded corners of radius 8 mm loses min(t) = 8 more: c/t = 34.5, class 2; a
        // corner radius below 0.001 mm counts as sharp.
        {"rounded box S235", Section(13, {300, 300, 8, 8, 8, 0, 0, 16}), Compression, 0, 0, 2, 2},
    };
    for (const TCase& k : cases)
        Check(k);
}

TEST_F(SectionClassificationEN, InternalPartUnderBendingAndCompression)
{
    // I with flanges 100 x 10 (outstand 47.5/10: class 1, r = 0); the web c = h - 20 over tw = 5 decides.
    const auto web = [](double ratio) { return Section(4, {100, 20 + 5 * ratio, 5, 10, 0}); };
    const TCase cases[] = {
        // Pure bending: alpha = 0.5, psi = -1: 396/5.5 = 72 (class 1 at equality), 456/5.5 = 82.9, 62 x 2 = 124.
        {"bending 72", web(72), 0, Bending, 0, 1, 1},
        {"bending 72.2", web(72.2), 0, Bending, 0, 2, 1},
        {"bending 82.8", web(82.8), 0, Bending, 0, 2, 1},
        {"bending 83 (456/5.5 is below 83)", web(83), 0, Bending, 0, 3, 1},
        {"bending 124", web(124), 0, Bending, 0, 3, 1},
        {"bending 124.2", web(124.2), 0, Bending, 0, 4, 1},
        // Compression 10 with bending 100: alpha = 110/200 = 0.55: 396/(13 x 0.55 - 1) = 64.39, 456/6.15 =
        // 74.15; psi = -90/110 = -0.818: 42/(0.67 + 0.33 psi) = 105.0.
        {"mixed 64.3", web(64.3), Compression, Bending, 0, 1, 4},
        {"mixed 64.5", web(64.5), Compression, Bending, 0, 2, 4},
        {"mixed 74.1", web(74.1), Compression, Bending, 0, 2, 4},
        {"mixed 74.3", web(74.3), Compression, Bending, 0, 3, 4},
        {"mixed 104.9", web(104.9), Compression, Bending, 0, 3, 4},
        {"mixed 105.1", web(105.1), Compression, Bending, 0, 4, 4},
        // Tension 20 with bending 100: alpha = 80/200 = 0.4: 36/0.4 = 90, 41.5/0.4 = 103.75; psi = -1.5:
        // 62 eps (1 - psi) sqrt(-psi) = 189.8. About z the section is in tension: class 1.
        {"tension 89.9", web(89.9), 2e5, Bending, 0, 1, 1},
        {"tension 90.1", web(90.1), 2e5, Bending, 0, 2, 1},
        {"tension 103.7", web(103.7), 2e5, Bending, 0, 2, 1},
        {"tension 103.8", web(103.8), 2e5, Bending, 0, 3, 1},
        {"tension 189.8", web(189.8), 2e5, Bending, 0, 3, 1},
        {"tension 190", web(190), 2e5, Bending, 0, 4, 1},
    };
    // About z the mixed cases' web is in compression (33/38/42): class 4.
    for (const TCase& k : cases)
        Check(k);
}

TEST_F(SectionClassificationEN, OutstandsAndTheirDepartures)
{
    // Flange outstand (b - tw)/2 / tf with tw = tf = 10 and a stocky web (18).
    const auto flange = [](double ratio, double ss = Rolled) {
        return Section(4, {10 + 20 * ratio, 200, 10, 10, 0}, S235, ss);
    };
    const TCase cases[] = {
        // Uniform compression: c/t <= 9, 10, 14 eps, welded or not; a flange at a limit has the class the
        // gradient rule gives it about z.
        {"flange 8.9", flange(8.9), Compression, 0, 0, 1, 1},
        {"flange 9 is class 1 about both axes", flange(9), Compression, 0, 0, 1, 1},
        {"flange 9 welded", flange(9, Welded), Compression, 0, 0, 1, 1},
        {"flange 9.1", flange(9.1), Compression, 0, 0, 2, 2},
        {"flange 10", flange(10), Compression, 0, 0, 2, 2},
        {"flange 13.9", flange(13.9), Compression, 0, 0, 3, 3},
        {"flange 14", flange(14), Compression, 0, 0, 3, 3},
        {"flange 14.1", flange(14.1), Compression, 0, 0, 4, 4},
        // About z under compression and bending alpha > 0.5 gives alpha' = 1 with the inclusive limits; under
        // bending alone alpha = 0.5 gives alpha' = 1 too (2 x 0.5): 9, 10 and 14 (not 21 eps sqrt(k)).
        {"flange 9 bent about z", flange(9), 0, 0, Bending, 1, 1},
        {"flange 14.5 bent about z", flange(14.5), 0, 0, Bending, 1, 4},
        // With tension 20 about z: alpha = 0.4, alpha' = 0.8: 9/0.8 = 11.25, 10/0.8 = 12.5, 14.
        {"flange 11.2, tension and bending", flange(11.2), 2e5, 0, Bending, 1, 1},
        {"flange 12.4, tension and bending", flange(12.4), 2e5, 0, Bending, 1, 2},
        {"flange 13.9, tension and bending", flange(13.9), 2e5, 0, Bending, 1, 3},
        // Z sections: welded flanges 9/10/14, rolled 10/11/15.
        {"Z welded 9.5", Section(7, {10, 200, 95, 10, 95, 10}, S235, Welded), Compression, 0, 0, 2, 2},
        {"Z rolled 9.5", Section(7, {10, 200, 95, 10, 95, 10}, S235, Rolled), Compression, 0, 0, 1, 1},
        {"Z rolled 14.5", Section(7, {10, 200, 145, 10, 145, 10}, S235, Rolled), Compression, 0, 0, 3, 3},
        {"Z rolled at 10 is class 1", Section(7, {10, 200, 100, 10, 100, 10}, S235, Rolled), Compression, 0, 0, 1, 1},
        {"Z welded at 14 is class 3", Section(7, {10, 200, 140, 10, 140, 10}, S235, Welded), Compression, 0, 0, 3, 3},
        // Channel: flange c = b - tw - r; the flanges count as compressed about z.
        {"channel flange 9.5", Section(8, {105, 200, 10, 10, 0}), 0, 0, Bending, 1, 2},
    };
    for (const TCase& k : cases)
        Check(k);
}

TEST_F(SectionClassificationEN, ShapesWithFixedOrSpecialRules)
{
    const TCase cases[] = {
        {"rectangle", Section(1, {100, 200}), Compression, 0, 0, 3, 3},
        {"rectangle in tension", Section(1, {100, 200}), 1e5, 0, 0, 1, 1},
        {"solid bar", Section(10, {100}), Compression, Bending, Bending, 1, 1},
        // T: never better than class 3 about y; stem 190/10 = 19 < 14 eps? no: class 4.
        {"stocky T", Section(2, {10, 110, 110, 10}), Compression, 0, 0, 3, 3},
        {"T with slender stem", Section(2, {10, 200, 110, 10}), Compression, 0, 0, 4, 4},
        // At 14 eps the stem keeps class 3 (c/t <= 14 eps), as the flange at its limit does about z.
        {"T stem at 14 is class 3", Section(2, {10, 150, 110, 10}), Compression, 0, 0, 3, 3},
        {"T stem 14.1", Section(2, {10, 151, 110, 10}), Compression, 0, 0, 4, 4},
        {"T stem 13.9", Section(2, {10, 149, 110, 10}), Compression, 0, 0, 3, 3},
        {"T in tension", Section(2, {10, 200, 110, 10}), 1e5, 0, 0, 1, 1},
        // T about z with alpha <= 0.5: the stem counts as class 3 and the flange by alpha'.
        {"T bent about z", Section(2, {10, 200, 110, 10}), 0, 0, Bending, 1, 3},
        // Angle: any moment above 0.1 N·mm makes it class 4 about that axis; without one, 3 when
        // (b + h)/2t <= 11.5 eps and the leg <= 15 eps.
        {"angle in compression", Section(6, {100, 100, 10}), Compression, 0, 0, 3, 3},
        {"angle bent a little", Section(6, {100, 100, 10}), Compression, 0.2, 0, 4, 3},
        {"slender angle", Section(6, {160, 60, 10}), Compression, 0, 0, 4, 3},
        {"angle in tension", Section(6, {100, 100, 10}), 1e6, 1e3, 0, 1, 1},
        // Circular tube d/t in eps²: 50 is class 2, 70 class 3, 90 class 4 (strict limits).
        {"tube 49.9", Section(11, {499, 10}), Compression, 0, 0, 1, 1},
        {"tube 50", Section(11, {500, 10}), Compression, 0, 0, 2, 2},
        {"tube 70", Section(11, {700, 10}), Compression, 0, 0, 3, 3},
        {"tube 90", Section(11, {900, 10}), Compression, 0, 0, 4, 4},
        // General shape: an outstand without width or thickness is class 1; the others as outstands.
        {"general, empty outstands", Section(5, {10, 200, 0, 95, 100, 95, 10, 10, 0, 10}), Compression, 0, 0, 2, 2},
    };
    for (const TCase& k : cases)
        Check(k);
}

TEST_F(SectionClassificationEN, ShapesWithoutARuleKeepTheCallersClassesUnlessInTension)
{
    const auto rec = MakeSteelRecord(Section(12, {}));
    int y = 2, z = 4;
    ASSERT_TRUE(ClassifySectionEN1993(rec, false, y, 0, 0, Bending, Compression, z, false));
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 4);
    // Bending about z with tension 20: the compressed edge about z has 80 N/mm², about y all is tension.
    ASSERT_TRUE(ClassifySectionEN1993(rec, false, y, 0, 0, Bending, 2e5, z, false));
    EXPECT_EQ(y, 1);
    EXPECT_EQ(z, 4);
    ASSERT_TRUE(ClassifySectionEN1993(rec, false, y, 0, 0, 0, 2e5, z, false));
    EXPECT_EQ(z, 1);
}

TEST_F(SectionClassificationEN, FireReducesEpsilonAndNeedsAFireGrade)
{
    // Web c/t 30 in compression: class 1 (33); in fire eps = 0.85: 33 x 0.85 = 28.05, 38 x 0.85 = 32.3: class 2.
    const auto rec = MakeSteelRecord(Section(4, {100, 170, 5, 10, 0}));
    int y = 0, z = 0;
    // Nothing fills the fire grade table: no class rather than eps = sqrt(235 / 0).
    EXPECT_FALSE(ClassifySectionEN1993(rec, false, y, 0, 0, 0, Compression, z, true));
    EXPECT_EQ(y, 0);
    FillSteelGradeRecord("S235", SecondSteelGradeTable[0], 235, 360, 215, 360);
    ASSERT_TRUE(ClassifySectionEN1993(rec, false, y, 0, 0, 0, Compression, z, true));
    EXPECT_EQ(y, 2);
    ASSERT_TRUE(ClassifySectionEN1993(rec, false, y, 0, 0, 0, Compression, z, false));
    EXPECT_EQ(y, 1);
    // Circular tube d/t 40: 50 x 0.85² = 36.1, 70 x 0.7225 = 50.6: class 2 in fire.
    const auto tube = MakeSteelRecord(Section(11, {400, 10}));
    ASSERT_TRUE(ClassifySectionEN1993(tube, false, y, 0, 0, 0, Compression, z, true));
    EXPECT_EQ(y, 2);
}

TEST_F(SectionClassificationEN, DegenerateInputGivesNoClass)
{
    const struct {
        const char* name;
        test::TSteelRecordValues section;
        bool tapered;
    } cases[] = {
        {"web without thickness", Section(4, {100, 200, 0, 10, 0}), false},
        {"tube without wall", Section(11, {100, 0}), false},
        {"no area", {4, {100, 200, 5, 10, 0}, Rolled, 0, W, W, S235}, false},
        {"no modulus about z", {4, {100, 200, 5, 10, 0}, Rolled, A, W, 0, S235}, false},
        {"grade outside the table", Section(4, {100, 200, 5, 10, 0}, 0), false},
        {"tapered rounded tube with equal end heights", Section(13, {300, 200, 5, 5, 5, 150, 200, 10}), true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        int y = 7, z = 8;
        EXPECT_FALSE(ClassifySectionEN1993(MakeSteelRecord(k.section), k.tapered, y, 250, 0, 0, Compression, z, false));
        EXPECT_EQ(y, 7);
        EXPECT_EQ(z, 8);
    }
}

TEST_F(SectionClassificationEN, TaperedSectionsUseTheHeightAtThePosition)
{
    // Web 5 thick, flanges 10: at h = 190 the web is 34 (class 2), at the position h = 180 it is 32 (class 1).
    const auto rec = MakeSteelRecord(Section(4, {100, 190, 5, 10, 0}));
    int y = 0, z = 0;
    ASSERT_TRUE(ClassifySectionEN1993(rec, true, y, 180, 0, 0, Compression, z, false));
    EXPECT_EQ(y, 1);
    ASSERT_TRUE(ClassifySectionEN1993(rec, false, y, 180, 0, 0, Compression, z, false));
    EXPECT_EQ(y, 2);
    // Rounded tube 300 wide at height 200 and 150 wide at height 400: at height 300 it is 225 wide, so its
    // top wall (225 - 2 x 5)/5 = 43 is slender, its side walls (300 - 10)/5 = 58 in compression too.
    const auto tube = MakeSteelRecord(Section(13, {300, 200, 5, 5, 0, 150, 400, 0}));
    ASSERT_TRUE(ClassifySectionEN1993(tube, true, y, 300, 0, 0, Compression, z, false));
    EXPECT_EQ(y, 4);
    // A narrower tube: 100 at 100 and 50 at 200; at height 50 (extrapolated) 125 wide, walls 23 and 8: class 1.
    const auto small = MakeSteelRecord(Section(13, {100, 100, 5, 5, 0, 50, 200, 0}));
    ASSERT_TRUE(ClassifySectionEN1993(small, true, y, 50, 0, 0, Compression, z, false));
    EXPECT_EQ(y, 1);
}

TEST_F(SectionClassificationEN, TheCheckPositionHonoursImposedClasses)
{
    using R = TFixedSectionRecord;
    auto rec = MakeSteelRecord(Section(4, {150, 300, 7.1, 10.7, 15}, S355));
    int y = 0, z = 0;
    ASSERT_TRUE(ClassifyCheckPositionEN1993(rec, false, 0, 0, 0, Compression, false, y, z));
    EXPECT_EQ(y, 4);
    EXPECT_EQ(z, 4);
    rec.Bytes[R::kImposedClassY] = 2;
    ASSERT_TRUE(ClassifyCheckPositionEN1993(rec, false, 0, 0, 0, Compression, false, y, z));
    EXPECT_EQ(y, 2);
    EXPECT_EQ(z, 4);
    // Both imposed: nothing is computed, so even a record without a grade gives the imposed classes.
    auto imposed = MakeSteelRecord(Section(4, {150, 300, 7.1, 10.7, 15}, 0));
    imposed.Bytes[R::kImposedClassY] = 1;
    imposed.Bytes[R::kImposedClassZ] = 3;
    ASSERT_TRUE(ClassifyCheckPositionEN1993(imposed, false, 0, 0, 0, Compression, false, y, z));
    EXPECT_EQ(y, 1);
    EXPECT_EQ(z, 3);
    // A shape without a rule is class 3, or 1 where wholly in tension.
    const auto polygon = MakeSteelRecord(Section(12, {}));
    ASSERT_TRUE(ClassifyCheckPositionEN1993(polygon, false, 0, Bending, 0, Compression, false, y, z));
    EXPECT_EQ(y, 3);
    EXPECT_EQ(z, 3);
    ASSERT_TRUE(ClassifyCheckPositionEN1993(polygon, false, 0, 0, 0, 1e5, false, y, z));
    EXPECT_EQ(y, 1);
    EXPECT_EQ(z, 1);
    // Not computable: the classes stay as they were.
    y = z = 9;
    EXPECT_FALSE(ClassifyCheckPositionEN1993(MakeSteelRecord(Section(4, {100, 200, 0, 10, 0})), false, 0, 0, 0,
                                             Compression, false, y, z));
    EXPECT_EQ(y, 9);
}

} // namespace
} // namespace veltrik
