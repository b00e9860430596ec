// The solid renderer on a plain buffer: scan conversion, the depth test, holes and the flat shading.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "views/TRendering.h"

namespace veltrik {
namespace {

using namespace rendering;

constexpr uint32_t kBlank = 0xFF123456; // not a grey the renderer writes

class Renderer : public ::testing::Test {
protected:
    static constexpr int W = 20, H = 16;
    void SetUp() override
    {
        FPixels.assign(W * H, kBlank);
        FBitmap = {W, H, W, FPixels.data()};
        R.SetBitmap(&FBitmap);
        R.SetLightDirection({0, 0, 1});
    }
    // A face over screen corners with one depth, lying in the world plane z = 0 (normal ±z).
    static TPolygoon Face(std::initializer_list<TPoint> pts, double depth, int32_t holeOf = 0)
    {
        TPolygoon p;
        p.Points = pts;
        p.Depths.assign(p.Points.size(), depth);
        for (const TPoint& s : p.Points)
            p.Coordinates.push_back({double(s.X), double(-s.Y), 0});
        p.HoleOf = holeOf;
        return p;
    }
    bool Painted(int x, int y) const { return FBitmap.Pixel(y - 1, x - 1) != kBlank; } // scan coordinates
    uint8_t Grey(int x, int y) const { return FBitmap.Pixel(y - 1, x - 1) & 0xFF; }

    std::vector<uint32_t> FPixels;
    TRenderBitmap FBitmap;
    TRendering R;
};

TEST_F(Renderer, SquareWithASquareHoleLeavesTheHoleUntouched)
{
    TPolygonen list{Face({{2, 2}, {12, 2}, {12, 12}, {2, 12}}, 5), Face({{5, 5}, {9, 5}, {9, 9}, {5, 9}}, 5, 1)};
    R.RenderPolygons(list, false);
    EXPECT_TRUE(Painted(3, 3));
    EXPECT_TRUE(Painted(2, 2));
    EXPECT_TRUE(Painted(12, 12));
    EXPECT_TRUE(Painted(5, 7)); // the hole's edge is part of the face's spans
    EXPECT_FALSE(Painted(7, 7));
    EXPECT_FALSE(Painted(6, 6));
    EXPECT_EQ(R.StoredDepth(7, 7), -1e200);
    EXPECT_EQ(R.StoredDepth(3, 3), 5);
    EXPECT_FALSE(Painted(13, 7));
}

TEST_F(Renderer, EqualDepthsKeepTheFirstFaceAndNearerFacesWin)
{
    TPolygonen first{Face({{2, 2}, {10, 2}, {10, 10}, {2, 10}}, 3)};
    R.RenderPolygons(first, false);
    const uint8_t lit = Grey(5, 5);
    // The same square, shaded darker (flipped normal), at the same depth: nothing changes.
    R.RenderPolygons(first, true);
    EXPECT_EQ(Grey(5, 5), lit);
    // Farther: stays behind; nearer: wins.
    TPolygonen farther{Face({{2, 2}, {10, 2}, {10, 10}, {2, 10}}, 2)};
    R.RenderPolygons(farther, true);
    EXPECT_EQ(Grey(5, 5), lit);
    TPolygonen nearer{Face({{2, 2}, {10, 2}, {10, 10}, {2, 10}}, 4)};
    R.RenderPolygons(nearer, true);
    EXPECT_NE(Grey(5, 5), lit);
    EXPECT_EQ(R.StoredDepth(5, 5), 4);
}

TEST_F(Renderer, ZeroDepthsReadAsEmptySoPlaneViewsDrawInOrder)
{
    TPolygonen a{Face({{2, 2}, {10, 2}, {10, 10}, {2, 10}}, 0)};
    R.RenderPolygons(a, false);
    const uint8_t first = Grey(5, 5);
    EXPECT_EQ(R.StoredDepth(5, 5), -1e200);
    R.RenderPolygons(a, true);
    EXPECT_NE(Grey(5, 5), first);
}

TEST_F(Renderer, LastRowAndColumnStayUnpainted)
{
    TPolygonen all{Face({{-5, -5}, {40, -5}, {40, 40}, {-5, 40}}, 1)};
    R.RenderPolygons(all, false);
    for (int c = 0; c < W; ++c)
        EXPECT_EQ(FBitmap.Pixel(H - 1, c), kBlank) << c;
    for (int r = 0; r < H; ++r)
        EXPECT_EQ(FBitmap.Pixel(r, W - 1), kBlank) << r;
    EXPECT_NE(FBitmap.Pixel(0, 0), kBlank);
    EXPECT_NE(FBitmap.Pixel(H - 2, W - 2), kBlank);
}

TEST_F(Renderer, CollinearFaceTakesItsFirstDepthAndAMinimumVertexPaintsOnePixel)
{
    TPolygoon line;
    line.Points = {{2, 4}, {6, 4}, {12, 4}};
    line.Depths = {7, 1, 3};
    R.RenderPolygons({line}, false);
    EXPECT_EQ(R.StoredDepth(2, 4), 7);
    EXPECT_EQ(R.StoredDepth(6, 4), 7);
    EXPECT_EQ(R.StoredDepth(12, 4), 7);
    // A triangle pointing down: its lowest vertex row paints exactly that pixel.
    TPolygonen tri{Face({{4, 8}, {10, 8}, {7, 12}}, 1)};
    R.RenderPolygons(tri, false);
    EXPECT_TRUE(Painted(7, 12));
    EXPECT_FALSE(Painted(6, 12));
    EXPECT_FALSE(Painted(8, 12));
}

TEST_F(Renderer, DepthFollowsTheFacesPlane)
{
    TPolygoon p = Face({{2, 2}, {12, 2}, {12, 12}, {2, 12}}, 0);
    p.Depths = {1, 11, 11, 1}; // depth = x − 1
    R.RenderPolygons({p}, false);
    EXPECT_DOUBLE_EQ(R.StoredDepth(7, 5), 6);
    EXPECT_DOUBLE_EQ(R.StoredDepth(12, 9), 11);
}

TEST_F(Renderer, GreyIsLinearInTheAngleToTheLight)
{
    // Corners (0,1,0), (0,0,0), (1,0,0): u = C3 − C2 = x, v = C1 − C2 = y, normal x × y = +z.
    const TLijstRuimteCoordinaten c{{0, 1, 0}, {0, 0, 0}, {1, 0, 0}};
    EXPECT_EQ(R.ShadeColour(c, 100, 220, false), 220);
    EXPECT_EQ(R.ShadeColour(c, 100, 220, true), 100);
    R.SetLightDirection({1, 0, 0}); // 90°: halfway
    EXPECT_EQ(R.ShadeColour(c, 100, 220, false), 160);
    R.SetLightDirection({1, 0, 1}); // 45°: 220 − 120/4
    EXPECT_EQ(R.ShadeColour(c, 100, 220, false), 190);
    // Degenerate faces are dark.
    EXPECT_EQ(R.ShadeColour({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 100, 220, false), 100);
    EXPECT_EQ(R.ShadeColour({{0, 0, 0}, {1, 0, 0}}, 100, 220, false), 100);
    EXPECT_DOUBLE_EQ(TRendering::AngleBetween({0, 0, 0}, {1, 0, 0}), std::numbers::pi);
}

TEST_F(Renderer, EveryRendererStartsWithAnEmptyGrid)
{
    // The grid's memory goes from one renderer to the next: what the one before wrote must not stay.
    TPolygonen square{Face({{2, 2}, {12, 2}, {12, 12}, {2, 12}}, 7)};
    R.RenderPolygons(square, false);
    R.RenderFace(square[0].Points.data(), square[0].Depths.data(), square[0].Coordinates.data(), 4, false);
    for (int w : {W, W - 3, W + 5}) {
        SCOPED_TRACE(w);
        std::vector<uint32_t> pixels(static_cast<size_t>(w) * H, kBlank);
        TRenderBitmap bitmap{w, H, w, pixels.data()};
        {
            TRendering next;
            next.SetBitmap(&bitmap);
            for (int y = 1; y < H; ++y)
                for (int x = 1; x < w; ++x)
                    ASSERT_EQ(next.StoredDepth(x, y), -1e200) << x << "," << y;
            // A farther face than the one before still paints.
            TPolygonen farther{Face({{2, 2}, {12, 2}, {12, 12}, {2, 12}}, 1)};
            next.RenderPolygons(farther, false);
            EXPECT_NE(pixels[static_cast<size_t>(w) * 4 + 4], kBlank);
        }
        R.SetBitmap(&FBitmap); // the fixture's renderer starts again too
        EXPECT_EQ(R.StoredDepth(5, 5), -1e200);
        R.RenderPolygons(square, false);
    }
}

TEST_F(Renderer, OneFaceFromArraysIsAListOfOne)
{
    const TPolygoon face = Face({{3, 2}, {14, 5}, {9, 13}, {2, 9}}, 2);
    TPolygonen list{face};
    list[0].Depths = {2, 3, 4, 2.5};
    R.RenderPolygons(list, false);
    const std::vector<uint32_t> fromList = FPixels;
    std::vector<double> depths;
    for (int y = 1; y < H; ++y)
        for (int x = 1; x < W; ++x)
            depths.push_back(R.StoredDepth(x, y));
    FPixels.assign(W * H, kBlank);
    R.SetBitmap(&FBitmap);
    R.RenderFace(face.Points.data(), list[0].Depths.data(), face.Coordinates.data(), 4, false);
    EXPECT_EQ(FPixels, fromList);
    size_t k = 0;
    for (int y = 1; y < H; ++y)
        for (int x = 1; x < W; ++x)
            EXPECT_EQ(R.StoredDepth(x, y), depths[k++]);
}

TEST_F(Renderer, WithoutABitmapNothingHappens)
{
    TRendering none;
    TPolygonen list{Face({{2, 2}, {10, 2}, {10, 10}, {2, 10}}, 3)};
    none.RenderPolygons(list, false);
    EXPECT_EQ(FPixels[W * 4 + 4], kBlank);
}

} // namespace
} // namespace veltrik
