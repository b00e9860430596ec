// The exchange section: the outline of each shape, the properties computed from it against independent
// values (closed forms, the EN 10365 table, the parallel-axis rule, Roark, Bredt), and its XML.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "connections/ExchangeFixtures.h"
#include "connections/exchange/TSection.h"
#include "platform/Messages.h"
#include "platform/XmlValues.h"

namespace veltrik {
namespace {

using test::WrittenText;

void SetShape(TSection& s, int32_t Code, std::initializer_list<double> Dimensions)
{
    s.Clear();
    s.SetSectionType(Code);
    int32_t i = 1;
    for (double d : Dimensions)
        s.SetDimension(i++, d);
}

double OutlineArea(const TListTriangle& Triangles)
{
    return std::accumulate(Triangles.begin(), Triangles.end(), 0.0,
                           [](double sum, const TTriangle& t) { return sum + TriangleArea(t.P1, t.P2, t.P3); });
}

// The area of an arc of N chords of Step radians inscribed in radius R, as a fraction of R²: the polygon
// the outline takes for a circle.
double Inscribed(int N, double StepDegrees) { return 0.5 * N * std::sin(StepDegrees * M_PI / 180); }

TEST(TSectionOutlineTest, TrianglesAndAreaOfEachShape)
{
    const double quarter = Inscribed(30, 3); // a quarter circle of radius 1, as chords
    struct TCase {
        const char* Name;
        int32_t Code;
        std::initializer_list<double> Dimensions;
        size_t Triangles;
        double Area;
    };
    const TCase cases[] = {
        {"rectangle", 1, {100, 200, 100, 200}, 2, 20000},
        {"rectangle without its second dimensions", 1, {100, 200}, 0, 0},
        {"T flange on top", 2, {10, 200, 100, 15, 200}, 4, 10 * 185 + 100 * 15},
        {"T flange below", 3, {10, 200, 100, 15, 200}, 4, 10 * 185 + 100 * 15},
        // Flanges, web and four fillets r² - (inscribed quarter circle).
        {"I 100/200/8/12/10", 4, {100, 200, 8, 12, 10, 200}, 126,
         2 * 100 * 12 + 8 * 176 + 4 * (100 - 100 * quarter)},
        {"I with a second height 201", 4, {100, 200, 8, 12, 10, 201}, 0, 0},
        {"I of four outstands", 5, {10, 300, 40, 50, 60, 70, 12, 14, 16, 18, 300}, 10,
         10 * 300 + 40 * 12 + 50 * 14 + 60 * 16 + 70 * 18},
        {"sharp angle", 6, {100, 150, 10, 0, 0, 150}, 98, 2400},
        {"angle with radii", 6, {100, 150, 10, 12, 5, 150}, 98,
         2400 + (144 - 144 * quarter) - 2 * (25 - 25 * quarter)},
        {"Z", 7, {8, 200, 60, 10, 70, 12, 200}, 6, 8 * 200 + 60 * 10 + 70 * 12},
        {"channel", 8, {80, 200, 6, 10, 9, 200}, 66, 2 * 80 * 10 + 6 * 180 + 2 * (81 - 81 * quarter)},
        {"box", 9, {80, 120, 5, 6, 120}, 8, 80 * 120 - 70 * 108},
        {"round bar D 100", 10, {100, 100}, 120, 7850.39},
        {"circular tube", 11, {100, 5, 100}, 240, Inscribed(120, 3) * (50 * 50 - 45 * 45)},
        {"triangular tube", 12, {200, 8, 10, 200}, 186, 0},
        {"rectangular tube", 13, {100, 200, 10, 10, 5, 15, 200, 100}, 248,
         100 * 200 - 4 * (225 - 225 * quarter) - 80 * 180 + 4 * (25 - 25 * quarter)},
        {"I of unequal flanges", 16, {200, 120, 300, 8, 14, 10, 12, 6, 300}, 126,
         200 * 14 + 120 * 10 + 8 * 276 + 2 * (144 - 144 * quarter) + 2 * (36 - 36 * quarter)},
        {"lipped channel", 24, {60, 150, 150, 2, 20, 3}, 250,
         2 * 140 + 2 * 2 * 50 + 2 * 2 * 15 + 4 * quarter * (25 - 9)},
        {"trapezoid narrowing", 25, {100, 60, 11}, 2, 880},
        {"trapezoid widening", 25, {100, 200, 11}, 2, 1650},
        // The stem runs through the flange: the overlap counts twice.
        {"stem on a trapezoidal flange", 26, {300, 200, 20, 150, 170}, 4, 20 * 170 + 250 * 20},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSection s;
        SetShape(s, c.Code, c.Dimensions);
        TListTriangle t;
        s.BuildTriangles(t);
        EXPECT_EQ(t.size(), c.Triangles);
        if (c.Area > 0) {
            EXPECT_NEAR(OutlineArea(t), c.Area, 0.01);
        }
    }
}

TEST(TSectionOutlineTest, ShapesWithoutOutlineGiveNoTriangles)
{
    for (int32_t code : {14, 15, 17, 18, 19, 20, 21, 22, 23, 0, 99, 27, -1}) {
        SCOPED_TRACE(code);
        TSection s;
        SetShape(s, code, {100, 200, 10, 12, 10, 200, 200, 100, 10, 10, 200});
        TListTriangle t{TTriangle{}};
        s.BuildTriangles(t);
        EXPECT_TRUE(t.empty());
    }
}

// EN 10365 (2017), IPE 200: h 200, b 100, tw 5.6, tf 8.5, r 12.
TEST(TSectionPropertiesTest, RolledIpe200AgreesWithTheProductTable)
{
    TSection s;
    SetShape(s, 4, {100, 200, 5.6, 8.5, 12, 200});
    s.ComputeProperties();
    ASSERT_TRUE(s.GetPropertyCalculated());
    const TSectionProperties& p = *s.GetProperties(0);
    const double tolerance = 0.002;
    EXPECT_NEAR(p.Surface / 28.48e2, 1, tolerance);
    EXPECT_NEAR(p.Iy / 1943e4, 1, tolerance);
    EXPECT_NEAR(p.Iz / 142.4e4, 1, tolerance);
    EXPECT_NEAR(p.Wply / 220.6e3, 1, tolerance);
    EXPECT_NEAR(p.Wyu / 194.3e3, 1, tolerance);
    // EN 1993-1-1 6.2.6(3)a: A - 2 b tf + (tw + 2 r) tf, 14.00 cm² in the table.
    EXPECT_NEAR(p.Avz / 14.00e2, 1, tolerance);
    EXPECT_NEAR(p.Avy, 2 * 100 * 8.5, 1e-9);
    // Doubly symmetric: centroid and both plastic axes at mid-height and mid-width, principal axes the
    // section's own.
    EXPECT_NEAR(p.Zs, 100, 1e-6);
    EXPECT_NEAR(p.Ys, 50, 1e-6);
    EXPECT_NEAR(p.Zplyz, 100, 1e-4);
    EXPECT_NEAR(p.Yplyz, 50, 1e-4);
    EXPECT_EQ(p.alpha, 0);
    EXPECT_EQ(p.Ipsi, p.Iy);
    EXPECT_EQ(p.Wplpsi, p.Wply);

    s.SetRolled(false); // welded: web h·tw only
    s.ComputeProperties();
    EXPECT_NEAR(s.GetProperties(0)->Avz, 200 * 5.6, 1e-9);
}

// A sharp L 150 × 100 × 10 as two rectangles, its heel at the origin: the vertical leg 10 × 150, the
// horizontal leg 90 × 10 beside it.
TEST(TSectionPropertiesTest, SharpAngleByTheParallelAxisRule)
{
    struct TRect {
        double x0, y0, w, h;
    };
    const TRect legs[] = {{0, 0, 10, 150}, {10, 0, 90, 10}};
    double A = 0, Sx = 0, Sy = 0;
    for (const TRect& r : legs) {
        A += r.w * r.h;
        Sx += r.w * r.h * (r.x0 + r.w / 2);
        Sy += r.w * r.h * (r.y0 + r.h / 2);
    }
    const double xc = Sx / A, yc = Sy / A; // 23.75, 48.75
    double Iy = 0, Iz = 0, Iyz = 0;
    for (const TRect& r : legs) {
        const double a = r.w * r.h, dx = r.x0 + r.w / 2 - xc, dy = r.y0 + r.h / 2 - yc;
        Iy += r.w * r.h * r.h * r.h / 12 + a * dy * dy;
        Iz += r.h * r.w * r.w * r.w / 12 + a * dx * dx;
        Iyz += a * dx * dy; // each rectangle has no product of inertia about its own centroid
    }
    const double alpha = 0.5 * std::atan(2 * Iyz / (Iz - Iy));
    const double mean = (Iy + Iz) / 2, radius = std::hypot((Iy - Iz) / 2, Iyz);
    ASSERT_NEAR(Iyz, -1.96875e6, 1e-6);
    ASSERT_NEAR(alpha, 0.418552, 1e-6);

    TSection s;
    SetShape(s, 6, {100, 150, 10, 0, 0, 150});
    s.ComputeProperties();
    const TSectionProperties& p = *s.GetProperties(0);
    EXPECT_NEAR(p.Surface, A, 1e-9);
    EXPECT_NEAR(p.Ys, xc, 1e-9);
    EXPECT_NEAR(p.Zs, yc, 1e-9);
    EXPECT_NEAR(p.Iy, Iy, 1e-3);
    EXPECT_NEAR(p.Iz, Iz, 1e-3);
    EXPECT_NEAR(p.Iyz, Iyz, 1e-3);
    EXPECT_NEAR(p.alpha, alpha, 1e-9);
    EXPECT_NEAR(p.Ipsi, mean + radius, 0.5);   // 6.452024e6
    EXPECT_NEAR(p.Izetha, mean - radius, 0.5); // 1.150476e6
    EXPECT_NEAR(p.Ipsi, 6.452024e6, 1);
    EXPECT_NEAR(p.Izetha, 1.150476e6, 1);
    // The turned branch: the moduli about psi from the extreme fibres of the turned outline.
    EXPECT_GT(p.Wpsiu, 0);
    EXPECT_GT(p.Wzethau, 0);
    // Plastic axis for bending about y: half the area, 1200, lies below it: the horizontal leg's 900 and
    // 10 mm of vertical leg per mm of height, so z = 30. The modulus: the vertical leg above (1200 at 60),
    // the horizontal leg (900 at 25) and the vertical leg below (300 at 15).
    EXPECT_NEAR(p.Zplyz, 30, 1e-4);
    EXPECT_NEAR(p.Wply, 1200 * 60 + 900 * 25 + 300 * 15, 0.05);
}

TEST(TSectionPropertiesTest, EqualLegAnglePrincipalAxesAtFortyFiveDegrees)
{
    TSection s;
    SetShape(s, 6, {100, 100, 10, 0, 0, 100});
    s.ComputeProperties();
    EXPECT_EQ(s.GetProperties(0)->alpha, M_PI / 4);
}

// The rectangle 100 × 200 against closed forms; torsion by Roark (Formulas for Stress and Strain, table
// 10.7 case 4, half sides a = 100, b = 50): K = a b³ (16/3 - 3.36 b/a (1 - b⁴ / (12 a⁴))).
TEST(TSectionPropertiesTest, SolidRectangleClosedForms)
{
    TSection s;
    SetShape(s, 1, {100, 200, 100, 200});
    s.ComputeProperties();
    const TSectionProperties& p = *s.GetProperties(0);
    const double b = 100, h = 200, a = 100, c = 50;
    const double roark = a * c * c * c * (16.0 / 3 - 3.36 * c / a * (1 - std::pow(c, 4) / (12 * std::pow(a, 4))));
    struct TValue {
        const char* Name;
        double Got, Want;
    };
    const TValue values[] = {
        {"Surface", p.Surface, b * h},        {"Ys", p.Ys, b / 2},
        {"Zs", p.Zs, h / 2},                  {"Sy", p.Sy, b * h * h / 2},
        {"Sz", p.Sz, h * b * b / 2},          {"Iy", p.Iy, b * h * h * h / 12},
        {"Iz", p.Iz, h * b * b * b / 12},     {"Iyz", p.Iyz, 0},
        {"Wyu", p.Wyu, b * h * h / 6},        {"Wyb", p.Wyb, b * h * h / 6},
        {"Wzl", p.Wzl, h * b * b / 6},        {"Wzr", p.Wzr, h * b * b / 6},
        {"ry", p.ry, h / std::sqrt(12.0)},    {"rz", p.rz, b / std::sqrt(12.0)},
        {"Wply", p.Wply, b * h * h / 4},      {"Wplz", p.Wplz, h * b * b / 4},
        {"Zplyz", p.Zplyz, h / 2},            {"Yplyz", p.Yplyz, b / 2},
        {"Avz", p.Avz, b * h},                {"Avy", p.Avy, b * h},
        {"IT", p.IT, roark},                  {"Iw", p.Iw, 0},
        {"Ipsi", p.Ipsi, b * h * h * h / 12}, {"Wzethau", p.Wzethau, b * h * h / 6},
        {"Wpsiu", p.Wpsiu, h * b * b / 6},    {"Wplpsi", p.Wplpsi, b * h * h / 4},
    };
    for (const TValue& v : values) {
        SCOPED_TRACE(v.Name);
        EXPECT_NEAR(v.Got, v.Want, 1e-6 * std::max(1.0, std::fabs(v.Want)));
    }
    EXPECT_NEAR(p.IT, 4.5776e7, 1e3);
}

// T with its flange on top, tw 10, h 200, b 100, tf 15: area 3350, half of it 1675 lies in the web below
// z = 1675 / 10 = 167.5; Wpl = 1675·83.75 + 175·8.75 + 1500·25.
TEST(TSectionPropertiesTest, TeePlasticNeutralAxisInTheWeb)
{
    TSection s;
    SetShape(s, 2, {10, 200, 100, 15, 200});
    s.ComputeProperties();
    const TSectionProperties& p = *s.GetProperties(0);
    EXPECT_NEAR(p.Zplyz, 167.5, 0.00002);
    EXPECT_NEAR(p.Wply, 1675 * 83.75 + 175 * 8.75 + 1500 * 25.0, 0.01);
    EXPECT_NEAR(p.Wply, 179312.5, 0.01);
    EXPECT_NEAR(p.Avz, 10 * 200, 1e-9);
    EXPECT_NEAR(p.Avy, 100 * 15, 1e-9);
}

// Hollow boxes: Bredt's thin-walled formula IT = 4 Am² / ∮ds/t on the wall mid-lines.
TEST(TSectionPropertiesTest, BoxTorsionByBredt)
{
    auto bredt = [](double b, double h, double tSides, double tTopBottom) {
        const double bm = b - tSides, hm = h - tTopBottom;
        return 4 * (bm * hm) * (bm * hm) / (2 * bm / tTopBottom + 2 * hm / tSides);
    };
    // SHS 80 × 80 × 5 without radii: t (b - t)³; EN 10210-2 gives 217 cm⁴ with its corner radii.
    TSection shs;
    SetShape(shs, 9, {80, 80, 5, 5, 80});
    shs.ComputeProperties();
    EXPECT_NEAR(shs.GetProperties(0)->IT, 5 * 75.0 * 75 * 75, 1e-6);
    EXPECT_NEAR(shs.GetProperties(0)->IT, 2.109375e6, 1e-6);
    EXPECT_NEAR(shs.GetProperties(0)->IT / 217e4, 1, 0.03);

    // Code 9 takes the side walls from dimension 3, code 13 from dimension 4.
    TSection box;
    SetShape(box, 9, {100, 200, 13, 11, 200});
    box.ComputeProperties();
    EXPECT_NEAR(box.GetProperties(0)->IT, bredt(100, 200, 13, 11), 1e-3);

    TSection rhs;
    SetShape(rhs, 13, {100, 200, 11, 13, 0, 0, 200, 100});
    rhs.ComputeProperties();
    const TSectionProperties& p = *rhs.GetProperties(0);
    EXPECT_NEAR(p.Surface, 6828, 1e-6);
    EXPECT_NEAR(p.IT, bredt(100, 200, 13, 11), 1e-3);
    EXPECT_NEAR(p.IT, 2.40892e7, 1e2);
    EXPECT_NEAR(p.Avz, 6828 * 200.0 / 300, 1e-6);
    EXPECT_NEAR(p.Avy, 6828 * 100.0 / 300, 1e-6);
    EXPECT_NEAR(p.Iy, (100 * std::pow(200, 3) - 74 * std::pow(178, 3)) / 12, 1e-3);
}

TEST(TSectionPropertiesTest, TubesAndBars)
{
    TSection chs;
    SetShape(chs, 11, {100, 5, 100});
    chs.ComputeProperties();
    const TSectionProperties& t = *chs.GetProperties(0);
    EXPECT_NEAR(t.IT, M_PI / 2 * (std::pow(50, 4) - std::pow(45, 4)), 1e-6);
    // 0.6 A kept for the connection program (EN 1993-1-1 6.2.6(3)g would give 2A/π).
    EXPECT_NEAR(t.Avz, 0.6 * t.Surface, 1e-9);
    EXPECT_NEAR(t.Avy, 0.6 * t.Surface, 1e-9);
    // The regular N-gon inscribed in radius R, about a diameter: N R⁴ sin θ (2 + cos θ) / 24, θ = 2π/N
    // (half its polar moment, summed over the N triangles from the centre); the ring is two of them.
    const double theta = 2 * M_PI / 120;
    const double polygon = 120 * std::sin(theta) * (2 + std::cos(theta)) / 24 * (std::pow(50, 4) - std::pow(45, 4));
    EXPECT_NEAR(t.Iy, polygon, polygon * 1e-9);
    EXPECT_NEAR(t.Iz, t.Iy, 1e-6);

    TSection bar;
    SetShape(bar, 10, {100, 100});
    bar.ComputeProperties();
    EXPECT_NEAR(bar.GetProperties(0)->Surface, 7850.39, 0.005);
    EXPECT_NEAR(bar.GetProperties(0)->IT, M_PI / 2 * std::pow(50, 4), 1e-6);
    EXPECT_NEAR(bar.GetProperties(0)->Avz, bar.GetProperties(0)->Surface, 1e-9);
}

TEST(TSectionPropertiesTest, AngleWithRadiiKeepsItsKnownValues)
{
    TSection s;
    SetShape(s, 6, {100, 150, 10, 12, 5, 150});
    s.ComputeProperties();
    const TSectionProperties& p = *s.GetProperties(0);
    EXPECT_NEAR(p.Surface, 2420.21, 0.005);
    EXPECT_NEAR(p.Iyz, -1.93278058e6, 5);
    EXPECT_NEAR(p.alpha, 0.41362, 0.00001);
    EXPECT_NEAR(p.Ipsi, 6.40175986e6, 5);
    EXPECT_NEAR(p.Izetha, 1.15010483e6, 5);
    EXPECT_NEAR(p.Wpsiu, 62339.55, 0.05);
    EXPECT_NEAR(p.Wzethau, 21639.41, 0.05);
    EXPECT_NEAR(p.Yplpsizetha, 64.24, 0.005);
    EXPECT_NEAR(p.Zplpsizetha, 39.52, 0.005);
}

TEST(TSectionPropertiesTest, ShapeWithoutOutlineLeavesTheSetUncalculated)
{
    TSection s;
    SetShape(s, 99, {100, 200});
    s.ComputeProperties();
    EXPECT_EQ(s.PropertyCount(), 1);
    EXPECT_EQ(s.GetSurface(0), 0);
    EXPECT_FALSE(s.GetPropertyCalculated());

    // Known codes without an outline still have shear areas.
    SetShape(s, 14, {100, 200, 10});
    double avz = -1, avy = -1;
    s.ShearAreas(avz, avy);
    EXPECT_EQ(avz, 200 * 10);
    EXPECT_EQ(avy, 2 * 100 * 10);
}

// ---- data and XML

TEST(TSectionTest, LifecycleDimensionsAndPropertySets)
{
    TSection s;
    EXPECT_FALSE(s.GetRolled());
    EXPECT_FALSE(s.GetActive());
    EXPECT_EQ(s.GetUpperCover(), 0);
    s.Clear();
    EXPECT_TRUE(s.GetRolled());
    EXPECT_TRUE(s.GetActive());
    EXPECT_EQ(s.GetLeftCover(), 35);

    s.SetDimension(5, 7.5);
    EXPECT_EQ(s.DimensionCount(), 5);
    EXPECT_EQ(s.GetDimension(4), 0);
    EXPECT_EQ(s.GetDimension(5), 7.5);
    EXPECT_EQ(s.GetDimension(0), 0);
    EXPECT_EQ(s.GetDimension(6), 0);
    s.SetDimension(0, 1);
    EXPECT_EQ(s.DimensionCount(), 5);

    EXPECT_EQ(s.GetIy(0), 0);
    s.PropertiesForWriting(1).Iy = 3;
    EXPECT_EQ(s.PropertyCount(), 2);
    s.EnsurePropertyRecord(0);
    EXPECT_EQ(s.PropertyCount(), 2);
    EXPECT_EQ(s.GetIy(1), 3);
    EXPECT_EQ(s.GetIy(2), 0);
    EXPECT_EQ(s.GetIy(-1), 0);

    // A copy from a section with fewer sets keeps the sets beyond them.
    TSection one;
    one.PropertiesForWriting(0).Iy = 9;
    s.Assign(one);
    EXPECT_EQ(s.PropertyCount(), 2);
    EXPECT_EQ(s.GetIy(0), 9);
    EXPECT_EQ(s.GetIy(1), 3);
    EXPECT_FALSE(s.IsEqual(one));

    TSection a(&s), b(&one);
    SetShape(a, 4, {100, 200, 8, 12, 10, 200});
    b.Assign(a);
    EXPECT_TRUE(a.IsEqual(b)); // the owner is not compared
    b.SetDimension(3, 8 + 1e-12);
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(TSectionTest, WritesItsElementsInOrder)
{
    TSection made; // by construction: not active
    const std::string text = WrittenText("SECTION", [&](pugi::xml_node n) { made.WriteToXMLDoc(n); });
    EXPECT_NE(text.find("<SECTION><DEFINED>False</DEFINED><SECTIONNAME></SECTIONNAME><GROUPNAME></GROUPNAME>"
                        "<SECTIONTYPE>0</SECTIONTYPE><ROLLED>False</ROLLED><COOL>False</COOL>"
                        "<PROPERTYCALCULATED>False</PROPERTYCALCULATED><UPPERCOVER>0</UPPERCOVER>"
                        "<LOWERCOVER>0</LOWERCOVER><RIGHTCOVER>0</RIGHTCOVER><LEFTCOVER>0</LEFTCOVER>"
                        "<ACTIVE>False</ACTIVE></SECTION>"),
              std::string::npos)
        << text;

    TSection s;
    SetShape(s, 1, {100, 200, 100, 200});
    s.ComputeProperties();
    const std::string full = WrittenText("SECTION", [&](pugi::xml_node n) { s.WriteToXMLDoc(n); });
    EXPECT_NE(full.find("<CROSS-SECTION_DIMENSION><DIMENSION>100</DIMENSION><DIMENSION>200</DIMENSION>"),
              std::string::npos);
    EXPECT_NE(full.find("<LIST_OF_PROPERTIES><PROPERTIES><SURFACE>20000</SURFACE><SY>2000000</SY>"), std::string::npos);
    EXPECT_NE(full.find("<WPLPSI>1000000</WPLPSI><SECTIONCLASS>0</SECTIONCLASS></PROPERTIES>"), std::string::npos);
    EXPECT_EQ(full.find("<ACTIVE>"), std::string::npos); // active: nothing written
}

TEST(TSectionTest, ReadsBackAndTakesDefaults)
{
    TSection s;
    SetShape(s, 4, {100, 200, 8, 12, 10, 200});
    s.SetSectionName("HE 200 A <\"&'>");
    s.SetGroupName("Łódź");
    s.SetDefined(true);
    s.SetCool(true);
    s.SetUpperCover(20);
    s.SetRightCover(-2.5e-3);
    s.PropertiesForWriting(0).Avy = 2400; // shear areas both 0 would be filled in from the shape
    TSectionProperties& p = s.PropertiesForWriting(1);
    p.Surface = 3893.98;
    p.alpha = -0.418552;
    p.Avz = 1829.98;
    p.SectionClass = 2;
    s.SetPropertyCalculated(true);
    const std::string text = WrittenText("SECTION", [&](pugi::xml_node n) { s.WriteToXMLDoc(n); });
    pugi::xml_document doc;
    ASSERT_TRUE(LoadXmlText(doc, text));
    TSection back;
    back.ReadFromXMLDoc(doc.document_element());
    EXPECT_TRUE(back.IsEqual(s)) << text;

    // An empty node: every default.
    pugi::xml_document empty;
    ASSERT_TRUE(LoadXmlText(empty, "<section/>"));
    TSection d;
    d.ReadFromXMLDoc(empty.document_element());
    EXPECT_EQ(d.GetSectionType(), 99);
    EXPECT_TRUE(d.GetRolled());
    EXPECT_TRUE(d.GetActive());
    EXPECT_EQ(d.GetRightCover(), 35);
    EXPECT_EQ(d.DimensionCount(), 0);
    EXPECT_EQ(d.PropertyCount(), 1);
    EXPECT_FALSE(d.GetPropertyCalculated());
}

TEST(TSectionTest, ReadingPropertySets)
{
    TRecordingMessageUi messages;
    struct TCase {
        const char* Name;
        const char* Xml;
        int32_t Sets;
        bool Calculated;
        double Avz, Avy, Iy;
        int32_t SectionClass;
    };
    const TCase cases[] = {
        // Shear areas left at 0 are filled in from the shape: a rectangle's are its area.
        {"missing shear areas", "<s><sectiontype>1</sectiontype><cross-section_dimension><d>100</d><d>200</d>"
                                "<d>100</d><d>200</d></cross-section_dimension><propertycalculated>yes"
                                "</propertycalculated><list_of_properties><item><surface>20000</surface>"
                                "<iy>6,5E7</iy></item></list_of_properties></s>",
         1, true, 20000, 20000, 6.5e7, 4},
        {"sets ignored when not calculated", "<s><PropertyCalculated>False</PropertyCalculated><List_of_properties>"
                                             "<p><Iy>5</Iy></p><p/></List_of_properties></s>",
         1, false, 0, 0, 0, 0},
        {"calculated without a list", "<s><PropertyCalculated>True</PropertyCalculated></s>", 1, false, 0, 0, 0, 0},
        {"two sets", "<s><PropertyCalculated>T</PropertyCalculated><List_of_properties><p><Avz>1</Avz><Iy>2</Iy>"
                     "<SectionClass>3</SectionClass></p><p/></List_of_properties></s>",
         2, true, 1, 0, 2, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        pugi::xml_document doc;
        ASSERT_TRUE(LoadXmlText(doc, c.Xml));
        TSection s;
        s.ReadFromXMLDoc(doc.document_element());
        EXPECT_EQ(s.PropertyCount(), c.Sets);
        EXPECT_EQ(s.GetPropertyCalculated(), c.Calculated);
        const TSectionProperties& p = *s.GetProperties(0);
        EXPECT_EQ(p.Avz, c.Avz);
        EXPECT_EQ(p.Avy, c.Avy);
        EXPECT_EQ(p.Iy, c.Iy);
        EXPECT_EQ(p.SectionClass, c.SectionClass);
    }
    EXPECT_TRUE(messages.Shown.empty());
}

} // namespace
} // namespace veltrik
