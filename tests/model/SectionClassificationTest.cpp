#include "model/SectionClassification.h"
#include "model/SteelSectionRoutinesEN.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "SteelSectionRecords.h"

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

TEST_F(SectionClassification, AnOutstandAtItsLimitHasOneClassAboutBothAxes)
{
    // Stocky web (d/tw = 20); the flange outstand c/tf decides: rolled c = b/2, welded c = (b - 3 tw)/2.
    // About y the outstand is uniformly compressed, about z the rule for a stress gradient with alpha = 1
    // holds: both take Table 5.3.1's c/t <= 10, 11, 15 (welded 9, 10, 14), so a flange at a limit has the
    // same class about both axes.
    const TCase cases[] = {
        {"rolled c/t 9.9", Section(4, {198, 230, 10, 10}), {Compression, 0, 0}, 1, 1},
        {"rolled c/t 10", Section(4, {200, 230, 10, 10}), {Compression, 0, 0}, 1, 1},
        {"rolled c/t 10.1", Section(4, {202, 230, 10, 10}), {Compression, 0, 0}, 2, 2},
        {"rolled c/t 11", Section(4, {220, 230, 10, 10}), {Compression, 0, 0}, 2, 2},
        {"rolled c/t 15", Section(4, {300, 230, 10, 10}), {Compression, 0, 0}, 3, 3},
        {"rolled c/t 15.1", Section(4, {302, 230, 10, 10}), {Compression, 0, 0}, 4, 4},
        {"welded c/t 8.9", Section(4, {208, 230, 10, 10}, Welded), {Compression, 0, 0}, 1, 1},
        {"welded c/t 9", Section(4, {210, 230, 10, 10}, Welded), {Compression, 0, 0}, 1, 1},
        {"welded c/t 14", Section(4, {310, 230, 10, 10}, Welded), {Compression, 0, 0}, 3, 3},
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

// The limits of ENV 1993-1-1 Table 5.3.1 (EN 1993-1-1 Table 5.2) written out, for a stress field of sigmaN
// (compression positive) and edge bending stresses +-m across an internal element: alpha is the compressed
// fraction of its depth, psi the ratio of its edge stresses.
struct TStressField {
    double sN, m;
    double Alpha() const { return m == 0 ? 1 : std::min(1.0, (m + sN) / (2 * m)); }
    double Psi() const { return m == 0 ? 1 : (sN - m) / (sN + m); }
};

// The three upper limits (class 1, 2, 3) of an internal element in bending and compression, for eps = 1.
std::array<double, 3> WebLimits(TStressField f)
{
    const double alpha = f.Alpha(), psi = f.Psi();
    const double c3 = psi > -1 ? 42 / (0.67 + 0.33 * psi) : 62 * (1 - psi) * std::sqrt(-psi);
    if (alpha >= 0.5)
        return {396 / (13 * alpha - 1), 456 / (13 * alpha - 1), c3};
    return {36 / alpha, 41.5 / alpha, c3};
}

// The forces that give sigmaN and m (N/mm²) on the records of this file (A = 1e4 mm², W = 1e6 mm³).
TSectionForces AboutY(TStressField f)
{
    return {-f.sN * A, f.m * W, 0};
}
TSectionForces AboutZ(TStressField f)
{
    return {-f.sN * A, 0, f.m * W};
}

const TStressField UniformCompression{10, 0};
const TStressField PureBending{0, 100};
const TStressField MostlyCompressed{40, 100};   // alpha = 0.7, psi = -0.43
const TStressField PartlyInTension{-20, 100};   // alpha = 0.4, psi = -1.5

// One limit: the section whose plate under test has the ratio r (all other plates stocky), the limit for
// eps = 1 and the power of eps it scales with, and the classes of the axis just below and just above it.
struct TLimit {
    std::string name;
    std::function<test::TSteelRecordValues(double r)> section;
    TSectionForces forces;
    bool aboutZ;
    double limit;
    int below, above;
    int epsPower = 1;
};

void CheckBothSides(const TLimit& k)
{
    // S235 (eps = 1) and S355 (eps = 0.814): a limit that ignores eps, or takes it to the wrong power, fails.
    for (int grade : {1, 3}) {
        const double eps = grade == 1 ? 1.0 : std::sqrt(235.0 / 355.0);
        const double limit = k.limit * std::pow(eps, k.epsPower);
        for (const auto& [factor, expected] : {std::pair{0.998, k.below}, std::pair{1.002, k.above}}) {
            SCOPED_TRACE(k.name + ", grade " + std::to_string(grade) + ", ratio " + std::to_string(factor * limit));
            test::TSteelRecordValues v = k.section(factor * limit);
            v.Grade = grade;
            TSectionClasses classes{7, 7};
            ASSERT_TRUE(ComputeSectionClasses(MakeSteelRecord(v), {}, k.forces, classes));
            EXPECT_EQ(k.aboutZ ? classes.ClassZ : classes.ClassY, expected);
        }
    }
}

TEST_F(SectionClassification, EveryPlateLimitOnBothSides)
{
    std::vector<TLimit> limits;
    const auto addSteps = [&](const std::string& name, auto section, TSectionForces forces, bool aboutZ,
                              std::array<double, 3> steps, int epsPower = 1) {
        for (int i = 0; i < 3; ++i)
            limits.push_back({name + ", class " + std::to_string(i + 1) + " limit", section, forces, aboutZ,
                              steps[i], i + 1, i + 2, epsPower});
    };
    const std::array<double, 3> internal{33, 38, 42}, outstand{10, 11, 15}, weldedOutstand{9, 10, 14};

    // I or H: web d = h - 3 tf over tw, flange outstand c = b/2 rolled, (b - 3 tw)/2 welded; plates 10 thick.
    const auto iWeb = [](double r) { return Section(4, {100, 10 * r + 30, 10, 10}); };
    for (const auto& [name, field] : {std::pair{"compression", UniformCompression}, {"pure bending", PureBending},
                                      {"alpha 0.7", MostlyCompressed}, {"alpha 0.4", PartlyInTension}})
        addSteps(std::string("I web, ") + name, iWeb, AboutY(field), false, WebLimits(field));
    addSteps("I web about z, compression", iWeb, AboutZ(UniformCompression), true, internal);
    // Bending about z with alpha >= 0.5 (also exactly 0.5): the web counts as compressed as a whole.
    addSteps("I web about z, pure bending", iWeb, AboutZ(PureBending), true, internal);
    addSteps("I web about z, alpha 0.7", iWeb, AboutZ(MostlyCompressed), true, internal);
    const auto iFlange = [](double r) { return Section(4, {20 * r, 200, 10, 10}); };
    const auto iFlangeWelded = [](double r) { return Section(4, {20 * r + 30, 200, 10, 10}, Welded); };
    addSteps("rolled I flange", iFlange, AboutY(UniformCompression), false, outstand);
    addSteps("welded I flange", iFlangeWelded, AboutY(UniformCompression), false, weldedOutstand);
    // About z the outstand has a stress gradient: 10/alpha, 11/alpha, 15 (welded 9/alpha, 10/alpha, 14); with
    // tension in the web (alpha 0.4 < 0.5) alpha of the outstand is doubled, 0.8.
    addSteps("rolled I flange about z, compression", iFlange, AboutZ(UniformCompression), true, outstand);
    addSteps("rolled I flange about z, alpha 0.7", iFlange, AboutZ(MostlyCompressed), true, outstand);
    addSteps("rolled I flange about z, web partly in tension", iFlange, AboutZ(PartlyInTension), true,
             {10 / 0.8, 11 / 0.8, 15});
    addSteps("welded I flange about z, web partly in tension", iFlangeWelded, AboutZ(PartlyInTension), true,
             {9 / 0.8, 10 / 0.8, 14});

    // General shape, all four outstands alike: c = outstand + tw/2 rolled, as it stands welded.
    const auto general = [](double c, double r, double ss) {
        const double o = 10 * r - c;
        return Section(5, {10, 200, o, o, o, o, 10, 10, 10, 10}, ss);
    };
    addSteps("general outstands rolled", [&](double r) { return general(5, r, Rolled); },
             AboutY(UniformCompression), false, outstand);
    addSteps("general outstands welded", [&](double r) { return general(0, r, Welded); },
             AboutY(UniformCompression), false, weldedOutstand);
    // Each outstand on its own decides.
    for (int i = 0; i < 4; ++i)
        addSteps("general outstand d" + std::to_string(3 + i), [i](double r) {
            std::vector<double> d{10, 200, 30, 30, 30, 30, 10, 10, 10, 10};
            d[2 + i] = 10 * r;
            return Section(5, d, Welded);
        }, AboutY(UniformCompression), false, weldedOutstand);
    // About z, symmetric outstands and alpha <= 0.5 (pure bending): alpha doubled to 1 and the web class 1;
    // web d = h - 20 over 10.
    addSteps("general outstands about z, pure bending", [&](double r) { return general(0, r, Welded); },
             AboutZ(PureBending), true, {9, 10, 14});
    addSteps("general outstands about z, web partly in tension", [&](double r) { return general(0, r, Welded); },
             AboutZ(PartlyInTension), true, {9 / 0.8, 10 / 0.8, 14});
    const auto generalWeb = [](double r) { return Section(5, {10, 10 * r + 20, 30, 30, 30, 30, 10, 10, 10, 10}, Welded); };
    addSteps("general web", generalWeb, AboutY(MostlyCompressed), false, WebLimits(MostlyCompressed));
    addSteps("general web about z, compression", generalWeb, AboutZ(UniformCompression), true, internal);
    // Unequal top outstands: the web is taken as compressed whatever alpha.
    addSteps("general web about z, unequal outstands", [](double r) {
        return Section(5, {10, 10 * r + 20, 30, 40, 30, 30, 10, 10, 10, 10}, Welded);
    }, AboutZ(PureBending), true, internal);

    // Channel: web d = h - 3 tf over tw; flange d1/d4 as an outstand about both axes.
    const auto channelWeb = [](double r) { return Section(8, {50, 10 * r + 30, 10, 10}); };
    addSteps("channel web", channelWeb, AboutY(PureBending), false, WebLimits(PureBending));
    addSteps("channel web about z", channelWeb, AboutZ(UniformCompression), true, internal);
    const auto channelFlange = [](double r) { return Section(8, {10 * r, 200, 10, 10}); };
    addSteps("channel flange", channelFlange, AboutY(UniformCompression), false, outstand);
    addSteps("channel flange about z", channelFlange, AboutZ(PureBending), true, outstand);
    addSteps("welded channel flange", [](double r) { return Section(8, {10 * r, 200, 10, 10}, Welded); },
             AboutY(UniformCompression), false, weldedOutstand);

    // Z: web d = h - (d4 + d6) over d1; the top outstand d3/d4 counts under compression or any moment about y,
    // the bottom one d5/d6 only while the axial compression exceeds the bending stress.
    const auto zWeb = [](double r) { return Section(7, {10, 10 * r + 20, 50, 12, 50, 8}); };
    addSteps("Z web", zWeb, AboutY(PartlyInTension), false, WebLimits(PartlyInTension));
    addSteps("Z web about z", zWeb, AboutZ(UniformCompression), true, internal);
    const auto zTop = [](double r) { return Section(7, {10, 200, 10 * r, 10, 50, 10}); };
    const auto zBottom = [](double r) { return Section(7, {10, 200, 50, 10, 10 * r, 10}); };
    addSteps("Z top outstand, compression", zTop, AboutY(UniformCompression), false, outstand);
    addSteps("Z top outstand, pure bending", zTop, AboutY(PureBending), false, outstand);
    addSteps("Z bottom outstand, compression", zBottom, AboutY(UniformCompression), false, outstand);
    addSteps("Z bottom outstand about z", zBottom, AboutZ(PureBending), true, outstand);
    addSteps("welded Z top outstand", [](double r) { return Section(7, {10, 200, 10 * r, 10, 50, 10}, Welded); },
             AboutY(UniformCompression), false, weldedOutstand);

    // T: the stem d2/d1 and the flange (d3/2)/d4 against 15 eps: class 3 or 4.
    limits.push_back({"T stem", [](double r) { return Section(2, {10, 10 * r, 100, 10}); },
                      AboutY(UniformCompression), false, 15, 3, 4});
    limits.push_back({"T flange", [](double r) { return Section(3, {10, 100, 20 * r, 10}); },
                      AboutZ(UniformCompression), true, 15, 3, 4});

    // Angle: the mean leg (d1 + d2)/(2 t) against 11.5 eps, then the leg of the axis against 15 eps.
    limits.push_back({"angle mean leg", [](double r) { return Section(6, {10 * r, 10 * r, 10}); },
                      AboutY(UniformCompression), false, 11.5, 3, 4});
    limits.push_back({"angle leg d1", [](double r) { return Section(6, {10 * r, 50, 10}); },
                      AboutY(UniformCompression), false, 15, 3, 4});
    limits.push_back({"angle leg d2", [](double r) { return Section(6, {50, 10 * r, 10}); },
                      AboutZ(UniformCompression), true, 15, 3, 4});

    // Rectangular tube, side walls (d3) 8 and top and bottom walls (d4) 12 thick: rolled walls lose three
    // thicknesses of the walls they meet, welded two. A wall acting as a flange is classified when its axis is
    // bent, otherwise only told slender (above 42 eps) or not.
    for (const auto& [kind, n, ss] : {std::tuple{"rolled", 3.0, Rolled}, {"welded", 2.0, Welded}}) {
        const std::string box = std::string(kind) + " box ";
        const auto flange = [n, ss](double r) { return Section(9, {12 * r + 12 * n, 100, 8, 12}, ss); };
        limits.push_back({box + "flange without bending", flange, AboutY(UniformCompression), false, 42, 1, 4});
        addSteps(box + "flange in bending", flange, AboutY(MostlyCompressed), false, internal);
        const auto web = [n, ss](double r) { return Section(9, {100, 8 * r + 12 * n, 8, 12}, ss); };
        addSteps(box + "web", web, AboutY(MostlyCompressed), false, WebLimits(MostlyCompressed));
        const auto sideWall = [n, ss](double r) { return Section(9, {100, 8 * r + 8 * n, 8, 12}, ss); };
        limits.push_back({box + "side wall without bending about z", sideWall, AboutZ(UniformCompression), true, 42,
                          1, 4});
        const auto topWall = [n, ss](double r) { return Section(9, {12 * r + 8 * n, 100, 8, 12}, ss); };
        addSteps(box + "top wall about z", topWall, AboutZ(PureBending), true, WebLimits(PureBending));
    }
    // Rounded tube: d3 top and bottom walls, d4 side walls, d5 inner radius; three thicknesses off each wall
    // when the corners are round (radius above 0.001) or the tube is rolled, two when welded with sharp corners.
    for (const auto& [kind, n, ss, ri] : {std::tuple{"rolled sharp", 3.0, Rolled, 0.0},
                                          {"welded sharp", 2.0, Welded, 0.0},
                                          {"welded radius 0.002", 3.0, Welded, 0.002}}) {
        const std::string tube = std::string(kind) + " rounded tube ";
        limits.push_back({tube + "top wall", [n, ss, ri](double r) {
            return Section(13, {8 * r + 8 * n, 100, 8, 12, ri, 0, 0, 0}, ss);
        }, AboutY(UniformCompression), false, 42, 1, 4});
        addSteps(tube + "side wall", [n, ss, ri](double r) {
            return Section(13, {100, 12 * r + 8 * n, 8, 12, ri, 0, 0, 0}, ss);
        }, AboutY(PureBending), false, WebLimits(PureBending));
        addSteps(tube + "top wall about z", [n, ss, ri](double r) {
            return Section(13, {8 * r + 12 * n, 100, 8, 12, ri, 0, 0, 0}, ss);
        }, AboutZ(MostlyCompressed), true, WebLimits(MostlyCompressed));
        limits.push_back({tube + "side wall about z", [n, ss, ri](double r) {
            return Section(13, {100, 12 * r + 12 * n, 8, 12, ri, 0, 0, 0}, ss);
        }, AboutZ(UniformCompression), true, 42, 1, 4});
    }

    // Circular tube: d/t against 50, 70, 90 eps², exclusive.
    addSteps("circular tube", [](double r) { return Section(11, {10 * r, 10}); }, AboutY(UniformCompression), false,
             {50, 70, 90}, 2);

    for (const TLimit& k : limits)
        CheckBothSides(k);
}

// Exactly at a limit: the internal-element and outstand limits include it (a plate at a limit keeps one class
// about both axes), the tube limits do not.
TEST_F(SectionClassification, WhichLimitsIncludeTheirValue)
{
    const TCase cases[] = {
        {"I web at 33", Section(4, {100, 360, 10, 10}), AboutY(UniformCompression), 1, 1},
        {"rolled outstand at 11", Section(4, {220, 200, 10, 10}), AboutY(UniformCompression), 2, 2},
        {"welded outstand at 14", Section(4, {310, 200, 10, 10}, Welded), AboutY(UniformCompression), 3, 3},
        {"channel flange at 10", Section(8, {100, 200, 10, 10}), AboutY(UniformCompression), 1, 1},
        {"Z outstand at 15", Section(7, {10, 200, 150, 10, 50, 10}), AboutY(UniformCompression), 3, 3},
        {"general outstand at 9", Section(5, {10, 200, 90, 30, 30, 30, 10, 10, 10, 10}, Welded),
         AboutY(UniformCompression), 1, 1},
        {"T stem at 15", Section(2, {10, 150, 100, 10}), AboutY(UniformCompression), 3, 3},
        {"angle legs at 11.5", Section(6, {115, 115, 10}), AboutY(UniformCompression), 3, 3},
        {"angle leg at 15", Section(6, {150, 50, 10}), AboutY(UniformCompression), 3, 3},
        {"box flange at 42", Section(9, {450, 100, 10, 10}), AboutY(UniformCompression), 1, 3},
        {"circular tube at 50", Section(11, {500, 10}), AboutY(UniformCompression), 2, 2},
        {"circular tube at 90", Section(11, {900, 10}), AboutY(UniformCompression), 4, 4},
        // Pure bending gives alpha = 0.5 exactly, which takes the 456/(13 alpha - 1) = 82.91 limit for class
        // 2, not 41.5/alpha = 83: a web of 82.95 is class 3.
        {"I web at 82.95 in pure bending", Section(4, {100, 444.75, 5, 10}), AboutY(PureBending), 3, 1},
        // About z at alpha = 0.5: the I's web counts as compressed (d/tw 35, class 2), the symmetric general
        // shape's web as half in tension (class 1).
        {"I web 35 in pure bending about z", Section(4, {100, 380, 10, 10}), AboutZ(PureBending), 1, 2},
        {"general web 35 in pure bending about z", Section(5, {10, 370, 30, 30, 30, 30, 10, 10, 10, 10}, Welded),
         AboutZ(PureBending), 1, 1},
    };
    for (const TCase& k : cases)
        Check(k);
}

// The Z's bottom outstand lies in tension under a moment about y that outweighs the compression: only the top
// one and the web count then; about z both outstands count.
TEST_F(SectionClassification, ZCountsTheOutstandsThatAreCompressed)
{
    const auto slenderBottom = Section(7, {10, 200, 50, 10, 200, 10});
    const auto slenderTop = Section(7, {10, 200, 200, 10, 50, 10});
    const TCase cases[] = {
        {"bottom slender, pure bending", slenderBottom, AboutY(PureBending), 1, 1},
        {"bottom slender, bending outweighs compression", slenderBottom, {-4e5, 1e8, 0}, 1, 4},
        {"bottom slender, compression outweighs bending", slenderBottom, {-4e5, 3e7, 0}, 4, 4},
        {"bottom slender, compression", slenderBottom, AboutY(UniformCompression), 4, 4},
        {"top slender, pure bending", slenderTop, AboutY(PureBending), 4, 1},
        {"top slender, bending with tension", slenderTop, {2e5, 1e8, 0}, 4, 1},
        {"top slender, about z", slenderTop, AboutZ(PureBending), 1, 4},
    };
    for (const TCase& k : cases)
        Check(k);
}

// Triangular tube, base C, walls t, inner radius r: height h = (C + 2 (sqrt 3 - 1)(r + t)) sqrt 3 / 2; the base
// flat C - n t over t acts as a flange about y and as a web about z; the inclined walls, measured in height
// (h - n t) over their horizontal thickness t / cos 30, act as webs about y.
TEST_F(SectionClassification, TriangularTubeWalls)
{
    // Rolled, C = 450, t = 10, r = 10: base (450 - 30)/10 = 42.0, height h = 415.070, inclined walls
    // (h - 30) cos 30/10 = 33.35 (class 2 in compression). C = 451: base 42.1 (slender), inclined 33.42.
    const double h450 = (450 + 2 * (std::sqrt(3.0) - 1) * 20) * std::sqrt(3.0) / 2;
    ASSERT_NEAR(h450, 415.0704, 1e-3);
    ASSERT_NEAR((h450 - 30) * std::cos(3.14159265358979 / 6) / 10, 33.348, 1e-3);
    const TCase cases[] = {
        // About z the base is a web (42: class 3), the inclined walls flanges (32.9: not slender).
        {"rolled base 42", Section(20, {450, 10, 10}), AboutY(UniformCompression), 2, 3},
        {"rolled base 42.1", Section(20, {451, 10, 10}), AboutY(UniformCompression), 4, 4},
        // Welded: two thicknesses; (430 - 20)/10 = 41 and inclined (h - 20) cos 30/10 = 32.71: class 1 about y.
        {"welded base 41", Section(20, {430, 10, 10}, Welded), AboutY(UniformCompression), 1, 3},
        // C = 800 in pure bending about y: the inclined walls (59.6) are class 1 as webs, but the base (77),
        // a flange of a bent axis, is classified as an internal element in compression: class 4.
        {"rolled C 800, bending about y", Section(20, {800, 10, 10}), AboutY(PureBending), 4, 1},
        // The same about z: the base as a web in pure bending, 77 between 72 and 82.9 (class 2), the inclined
        // walls (h - 30/cos 30) cos 30/10 = 59.2 as flanges of the bent axis: class 4.
        {"rolled C 800, bending about z", Section(20, {800, 10, 10}), AboutZ(PureBending), 1, 4},
        // C = 560 (base 53, inclined walls 41.6 and 41.2): about z in pure bending the base is class 1 (53 <= 72) and
        // the inclined walls class 3 (38 < 41.3 <= 42).
        {"rolled C 560, bending about z", Section(20, {560, 10, 10}), AboutZ(PureBending), 1, 3},
        // C = 568: h = 517.26; the inclined walls as flanges about z, their height less three thicknesses
        // measured along them, (h - 30/cos 30) cos 30/10 = 41.80: class 3, not slender.
        {"rolled C 568, bending about z", Section(20, {568, 10, 10}), AboutZ(PureBending), 1, 3},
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
    // Routines that answer with classes of their own and record what they were given.
    struct TRecordingRoutines : ISteelSectionRoutinesEN {
        bool ComputeSectionClassesEN(const TFixedSectionRecord&, const TSectionPosition& Position,
                                     const TSectionForces& Forces, TSectionClasses& Classes,
                                     bool UseSecondGradeTable) override
        {
            ++Calls;
            H = Position.H;
            N = Forces.N;
            Second = UseSecondGradeTable;
            Classes = {4, 3};
            return true;
        }
        int Calls = 0;
        double H = 0, N = 0;
        bool Second = true;
    } routines;
    SteelCheckCode = 9;
    const auto rec = MakeSteelRecord(Section(4, {100, 360, 10, 10}));
    // Without routines installed nothing is computed and the classes stay as given.
    TSectionClasses classes{2, 2};
    EXPECT_FALSE(ComputeSectionClasses(rec, {}, {1e5, 0, 0}, classes));
    EXPECT_EQ(classes.ClassY, 2);
    ISteelSectionRoutinesEN* previous = SetSteelSectionRoutinesEN(&routines);
    EXPECT_TRUE(ComputeSectionClasses(rec, {true, 250, 0}, {1e5, 0, 0}, classes, true));
    SetSteelSectionRoutinesEN(previous);
    EXPECT_EQ(routines.Calls, 1);
    EXPECT_EQ(routines.H, 250);
    EXPECT_EQ(routines.N, 1e5);
    EXPECT_FALSE(routines.Second); // the EN routines read their own grade tables
    EXPECT_EQ(classes.ClassY, 4);
    EXPECT_EQ(classes.ClassZ, 3);
}

} // namespace
} // namespace veltrik
