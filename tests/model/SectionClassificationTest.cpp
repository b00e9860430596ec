#include "model/SectionClassification.h"

#include <gtest/gtest.h>

#include "SteelSectionRecords.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using test::MakeSteelRecord;
using test::Rolled;
using test::Welded;

class SectionClassification : public test::SteelSectionTest {};

// Every record below has A = 10000 mm² and Wy = Wz = 1e6 mm³: N = -1e5 N gives sigmaN = 10 N/mm² of
// compression, a moment of 1e8 N·mm a bending stress of 100 N/mm². Grade 1 (S235): epsilon = 1.
constexpr double A = 10000, W = 1e6;
constexpr double Compression = -1e5;
constexpr double Bending = 1e8;

test::TSteelRecordValues Section(int shape, std::vector<double> dims, double ss = Rolled)
{
    return {shape, dims, ss, A, W, W};
}

struct TCase {
    const char* name;
    test::TSteelRecordValues section;
    TSectionForces forces;
    int classY, classZ;
};

void Check(const TCase& k, TSectionClasses start = {})
{
    SCOPED_TRACE(k.name);
    TSectionClasses classes = start;
    ASSERT_TRUE(ComputeSectionClasses(MakeSteelRecord(k.section), {}, k.forces, classes));
    EXPECT_EQ(classes.ClassY, k.classY);
    EXPECT_EQ(classes.ClassZ, k.classZ);
}

TEST_F(SectionClassification, WebLimitsOfAnIUnderCompressionAndBending)
{
    // I with b = 100, tf = 10 (outstand 50/10 = 5: class 1): the web d = h - 3 tf over tw decides.
    const TCase cases[] = {
        // Uniform compression: alpha = 1, psi = 1; limits 396/12 = 33, 456/12 = 38, 42 (Table 5.3.1).
        {"compression, d/tw 33", Section(4, {100, 360, 10, 10}), {Compression, 0, 0}, 1, 1},
        {"compression, d/tw 38", Section(4, {100, 410, 10, 10}), {Compression, 0, 0}, 2, 2},
        {"compression, d/tw 42", Section(4, {100, 450, 10, 10}), {Compression, 0, 0}, 3, 3},
        {"compression, d/tw 42.1", Section(4, {100, 451, 10, 10}), {Compression, 0, 0}, 4, 4},
        // Pure bending: alpha = 0.5, psi = -1; limits 72, 456/5.5 = 82.9, 62 x 2 = 124.
        {"bending, d/tw 72", Section(4, {100, 390, 5, 10}), {0, Bending, 0}, 1, 1},
        {"bending, d/tw 82.9", Section(4, {100, 444.5, 5, 10}), {0, Bending, 0}, 2, 1},
        {"bending, d/tw 124", Section(4, {100, 650, 5, 10}), {0, Bending, 0}, 3, 1},
        {"bending, d/tw 124.2", Section(4, {100, 651, 5, 10}), {0, Bending, 0}, 4, 1},
        // Bending with tension 20: alpha = 80/200 = 0.4, limits 36/0.4 = 90, 41.5/0.4 = 103.75; psi = -1.5:
        // 62 x 2.5 x sqrt(1.5) = 189.8.
        {"bending and tension, d/tw 89.9", Section(4, {100, 479.5, 5, 10}), {2e5, Bending, 0}, 1, 1},
        {"bending and tension, d/tw 103.7", Section(4, {100, 548.5, 5, 10}), {2e5, Bending, 0}, 2, 1},
        {"bending and tension, d/tw 189.8", Section(4, {100, 979, 5, 10}), {2e5, Bending, 0}, 3, 1},
        {"bending and tension, d/tw 190", Section(4, {100, 980, 5, 10}), {2e5, Bending, 0}, 4, 1},
    };
    for (const TCase& k : cases)
        Check(k);
}

TEST_F(SectionClassification, OutstandLimitsAreExclusiveInCompression)
{
    // Stocky web (d/tw = 20); the flange outstand c/tf decides: rolled c = b/2, welded c = (b - 3 tw)/2.
    // About y the outstand is uniformly compressed (limits 10, 11, 15 exclusive; welded 9, 10, 14); about z
    // the rule for a stress gradient with alpha = 1 holds, whose limits are inclusive.
    const TCase cases[] = {
        {"rolled c/t 9.9", Section(4, {198, 230, 10, 10}), {Compression, 0, 0}, 1, 1},
        {"rolled c/t 10", Section(4, {200, 230, 10, 10}), {Compression, 0, 0}, 2, 1},
        {"rolled c/t 11", Section(4, {220, 230, 10, 10}), {Compression, 0, 0}, 3, 2},
        {"rolled c/t 15", Section(4, {300, 230, 10, 10}), {Compression, 0, 0}, 4, 3},
        {"welded c/t 8.9", Section(4, {208, 230, 10, 10}, Welded), {Compression, 0, 0}, 1, 1},
        {"welded c/t 9", Section(4, {210, 230, 10, 10}, Welded), {Compression, 0, 0}, 2, 1},
        {"welded c/t 14", Section(4, {310, 230, 10, 10}, Welded), {Compression, 0, 0}, 4, 3},
        // About z with bending and no axial force the web is checked as compressed as a whole.
        {"rolled c/t 10, z bending", Section(4, {200, 230, 10, 10}), {0, 0, Bending}, 1, 1},
        {"rolled c/t 15, z bending", Section(4, {300, 230, 10, 10}), {0, 0, Bending}, 1, 3},
    };
    for (const TCase& k : cases)
        Check(k);
}

TEST_F(SectionClassification, OtherShapes)
{
    const TCase cases[] = {
        {"rectangle", Section(1, {100, 20}), {Compression, 0, 0}, 3, 3},
        {"round bar", Section(10, {40}), {Compression, 0, 0}, 1, 1},
        // T: class 3 at best; any moment about an axis makes that axis class 4.
        {"T stocky", Section(2, {10, 140, 200, 12}), {Compression, 0, 0}, 3, 3},
        {"T with a slender stem", Section(3, {8, 140, 200, 12}), {Compression, 0, 0}, 4, 4},
        {"T under My", Section(2, {10, 140, 200, 12}), {Compression, 0.2, 0}, 4, 3},
        {"T under Mz", Section(2, {10, 140, 200, 12}), {Compression, 0, 0.2}, 3, 4},
        // Angle: (d1 + d2)/(2 t) <= 11.5 and the leg over t <= 15 for class 3.
        {"angle 100x100x10", Section(6, {100, 100, 10}), {Compression, 0, 0}, 3, 3},
        {"angle 150x100x10", Section(6, {150, 100, 10}), {Compression, 0, 0}, 4, 4},
        {"angle 160x60x10", Section(6, {160, 60, 10}), {Compression, 0, 0}, 4, 3},
        {"angle under My", Section(6, {100, 100, 10}), {Compression, 0.2, 0}, 4, 3},
        // Circular tube: d/t < 50, 70, 90 (eps² = 1), exclusive.
        {"tube d/t 21", Section(11, {168.3, 8}), {Compression, 0, 0}, 1, 1},
        {"tube d/t 50", Section(11, {400, 8}), {Compression, 0, 0}, 2, 2},
        {"tube d/t 90", Section(11, {720, 8}), {Compression, 0, 0}, 4, 4},
        // Rolled box, walls 8: three thicknesses off each wall. Without bending a flange wall is only told
        // slender (> 42) or not, while about the other axis the same wall is classified as a web.
        {"box flange ratio 42", Section(9, {360, 200, 8, 8}), {Compression, 0, 0}, 1, 3},
        {"box flange ratio 47", Section(9, {400, 200, 8, 8}), {Compression, 0, 0}, 4, 4},
        {"box under My, flange ratio 42", Section(9, {360, 200, 8, 8}), {Compression, Bending, 0}, 3, 3},
        // Channel: flange d1/d4 by the outstand rule about both axes, web d = h - 3 tf.
        {"channel", Section(8, {120, 200, 8.5, 11.5}), {Compression, 0, 0}, 2, 2},
        // General I, welded: outstands as they stand (110/12 = 9.2: class 2), web (400 - 24)/12 = 31.3.
        {"general welded",
         Section(5, {12, 400, 110, 110, 110, 110, 12, 12, 12, 12}, Welded),
         {Compression, 0, 0},
         2,
         2},
        // Without outstands the web alone counts, over the full height: 372/12 = 31, 400/12 = 33.3.
        {"general without outstands", Section(5, {12, 372, 0, 0, 0, 0, 0, 0, 0, 0}, Welded), {Compression, 0, 0}, 1, 1},
        {"general without outstands, higher",
         Section(5, {12, 400, 0, 0, 0, 0, 0, 0, 0, 0}, Welded),
         {Compression, 0, 0},
         2,
         2},
        // Triangular tube, rolled, base 500, walls 5: the base wall (500 - 15)/5 = 97 is slender.
        {"triangular slender", Section(20, {500, 5, 5}), {Compression, 0, 0}, 4, 4},
        {"triangular stocky", Section(20, {100, 5, 5}, Welded), {Compression, 0, 0}, 1, 1},
    };
    for (const TCase& k : cases)
        Check(k);
}

TEST_F(SectionClassification, TensionIsClassOneForEveryShape)
{
    for (int shape : {0, 1, 2, 4, 6, 9, 11, 12, 13, 20}) {
        SCOPED_TRACE(shape);
        TSectionClasses classes{4, 4};
        ASSERT_TRUE(ComputeSectionClasses(MakeSteelRecord(Section(shape, {500, 5, 1, 1, 1, 500, 5, 2})), {},
                                          {1e5, 0, 0}, classes));
        EXPECT_EQ(classes.ClassY, 1);
        EXPECT_EQ(classes.ClassZ, 1);
    }
}

TEST_F(SectionClassification, ShapesWithoutARuleKeepTheCallersClasses)
{
    for (int shape : {0, 12, 14, 19}) {
        SCOPED_TRACE(shape);
        TSectionClasses classes{2, 3};
        ASSERT_TRUE(ComputeSectionClasses(MakeSteelRecord(Section(shape, {})), {}, {Compression, 0, 0}, classes));
        EXPECT_EQ(classes.ClassY, 2);
        EXPECT_EQ(classes.ClassZ, 3);
    }
}

TEST_F(SectionClassification, YieldStressOfTheGrade)
{
    // Web d/tw = 33: class 1 with eps = 1, class 2 up to 38 eps.
    const auto web33 = MakeSteelRecord(Section(4, {100, 360, 10, 10}));
    const auto classesOf = [&](const TFixedSectionRecord& rec, bool second) {
        TSectionClasses c;
        EXPECT_TRUE(ComputeSectionClasses(rec, {}, {Compression, 0, 0}, c, second));
        return c.ClassY;
    };
    // S355: eps = 0.814, limits 26.8, 30.9, 34.2.
    test::TSteelRecordValues s355 = Section(4, {100, 360, 10, 10});
    s355.Grade = 3;
    EXPECT_EQ(classesOf(MakeSteelRecord(s355), false), 3);

    // Nothing fills the second table: its empty row falls back to the first, never to an infinite epsilon
    // (which would make a slender web class 1).
    const auto slender = MakeSteelRecord(Section(4, {100, 500, 10, 10}));
    EXPECT_EQ(classesOf(slender, true), 4);
    EXPECT_EQ(classesOf(web33, true), 1);
    // The same yield stress in both tables: no reduction of epsilon.
    FillSteelGradeRecord("S235", SecondSteelGradeTable[0], 235, 360, 215, 360);
    EXPECT_EQ(classesOf(web33, true), 1);
    // A different one: eps = 0.85 sqrt(235/355) = 0.692, limits 22.8, 26.3, 29.1.
    FillSteelGradeRecord("S355", SecondSteelGradeTable[0], 355, 510, 335, 470);
    EXPECT_EQ(classesOf(web33, true), 4);
    EXPECT_EQ(classesOf(web33, false), 1);
}

TEST_F(SectionClassification, AGradeWithoutYieldStressComputesNothing)
{
    for (int grade : {0, 6, 2}) {
        SCOPED_TRACE(grade);
        test::TSteelRecordValues v = Section(4, {100, 360, 10, 10});
        v.Grade = grade;
        SteelGradeTable[1].Fy1 = 0;
        TSectionClasses classes{2, 3};
        EXPECT_FALSE(ComputeSectionClasses(MakeSteelRecord(v), {}, {Compression, 0, 0}, classes, true));
        EXPECT_EQ(classes.ClassY, 2);
        EXPECT_EQ(classes.ClassZ, 3);
    }
}

TEST_F(SectionClassification, TaperedBarTakesTheSizeAtThePosition)
{
    // I of web 10 and flanges 100 x 10: at height 451 the web d/tw = 42.1 is slender, at 360 it is class 1.
    const auto rec = MakeSteelRecord(Section(4, {100, 360, 10, 10}));
    TSectionClasses classes;
    ASSERT_TRUE(ComputeSectionClasses(rec, {true, 451, 0}, {Compression, 0, 0}, classes));
    EXPECT_EQ(classes.ClassY, 4);
    // Rounded tube with equal end heights (d2 = d7 = 200): the width stays d1 = 300 (not d6 = 150), so the
    // top wall (300 - 3 x 5)/5 = 57 stays slender.
    const auto tube = MakeSteelRecord(Section(13, {300, 200, 5, 5, 5, 150, 200, 10}));
    ASSERT_TRUE(ComputeSectionClasses(tube, {true, 200, 0}, {Compression, 0, 0}, classes));
    EXPECT_EQ(classes.ClassY, 4);
}

TEST_F(SectionClassification, TheEnRoutineDecidesUnderTheEnCodes)
{
    TRecordingMessageUi ui;
    SteelCheckCode = 9;
    TSectionClasses classes{2, 2};
    EXPECT_FALSE(ComputeSectionClasses(MakeSteelRecord(Section(4, {100, 360, 10, 10})), {}, {1e5, 0, 0}, classes));
    EXPECT_EQ(classes.ClassY, 2);
    EXPECT_EQ(ui.Shown.size(), 1u);
}

} // namespace
} // namespace veltrik
