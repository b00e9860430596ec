#pragma once
// A small structure for the snow tests: nodes and bars entered by coordinates, supports and selection
// set per node and bar, the message layer recorded and a main-window link that records discards.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "base/MainWindowLink.h"
#include "base/Real48.h"
#include "climate/OutlineTable.h"
#include "climate/TSnowGenerator.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "platform/Messages.h"

namespace veltrik::test {

constexpr double kDeg = 3.14159265358979323846 / 180;
using TPoints = std::vector<std::pair<double, double>>;

// OutlineTable as a polyline through the points (one row per consecutive pair), as a merged outline.
inline void Outline(const TPoints& points)
{
    ResetOutlineTable(OutlineTable);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        TOutlineRow& r = OutlineTable.Row(static_cast<int32_t>(i + 1));
        r.X1 = points[i].first, r.Y1 = points[i].second;
        r.X2 = points[i + 1].first, r.Y2 = points[i + 1].second;
    }
    OutlineTable.OutlineCount = static_cast<int32_t>(points.size() - 1);
}

class TSnowWindowLink : public IMainWindowLink {
public:
    TSnowWindowLink() { FPrevious = SetMainWindowLink(this); }
    ~TSnowWindowLink() override { SetMainWindowLink(FPrevious); }
    TSnowWindowLink(const TSnowWindowLink&) = delete;
    TSnowWindowLink& operator=(const TSnowWindowLink&) = delete;
    void DiscardResults(int mode, int32_t count) override { Discards.push_back({mode, count}); }
    void RedrawWindow(int window) override { Redraws.push_back(window); }
    std::vector<std::pair<int, int32_t>> Discards;
    std::vector<int> Redraws;

private:
    IMainWindowLink* FPrevious;
};

// A generator that hands out fixed pieces, to test the base alone.
class TFixedSnowGenerator : public TSnowGenerator {
public:
    void ShowForm() override { ++Shown; }
    void Generate(int32_t, TSnowPieceRecord& Piece) override { Piece = Pieces; }
    void GenerateExtra(int32_t, TSnowPieceRecord& Piece) override { Piece = Extra; }
    TSnowPieceRecord Pieces{};
    TSnowPieceRecord Extra{};
    int Shown = 0;
};

class SnowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        ResetOutlineTable(OutlineTable);
        CurrentLoadGroup = 3;
    }
    void TearDown() override
    {
        ResetStructureModel();
        ResetOutlineTable(OutlineTable);
    }
    static int32_t NewNode(double x, double y, double z = 0, bool supported = false)
    {
        auto* n = new TNodeRecord();
        n->X = x, n->Y = y, n->Z = z;
        if (supported)
            for (int k = 0; k < 3; ++k)
                n->Support[k] = SupportRestrained;
        NodeTable[++NodeCount] = n;
        return NodeCount;
    }
    static int32_t NewBar(int32_t a, int32_t b, bool selected = true)
    {
        auto* r = new TBarRecord();
        r->StartNode = a;
        r->EndNode = b;
        r->Selected[0] = selected ? 1 : 0;
        BarTable[++BarCount] = r;
        return BarCount;
    }
    // A portal: columns of height h at x = 0 and x = span, a duopitch roof rising by rise to the ridge.
    struct TPortal {
        int32_t Left, Eave1, Ridge, Eave2, Right;
        int32_t Column1, Rafter1, Rafter2, Column2;
    };
    static TPortal NewPortal(double span, double h, double rise, double z = 0)
    {
        TPortal p{};
        p.Left = NewNode(0, 0, z, true);
        p.Eave1 = NewNode(0, h, z);
        p.Ridge = NewNode(span / 2, h + rise, z);
        p.Eave2 = NewNode(span, h, z);
        p.Right = NewNode(span, 0, z, true);
        p.Column1 = NewBar(p.Left, p.Eave1);
        p.Rafter1 = NewBar(p.Eave1, p.Ridge);
        p.Rafter2 = NewBar(p.Ridge, p.Eave2);
        p.Column2 = NewBar(p.Eave2, p.Right);
        return p;
    }
    // The bar loads of a bar in the current group: (distance from start, from end, start value, end value),
    // rounded to 1e-9 (the six-byte reals keep about 12 digits).
    static std::vector<std::array<double, 4>> Loads(int32_t bar)
    {
        const auto r = [](const Real48& v) { return std::round(Real48ToDouble(v) * 1e9) / 1e9; };
        std::vector<std::array<double, 4>> out;
        for (const TBarLoadItem* i = BarTable[bar]->LoadChain[static_cast<size_t>(CurrentLoadGroup - 1)]; i; i = i->Next)
            out.push_back({r(i->Value1), r(i->Value2), r(i->Value3), r(i->Value4)});
        return out;
    }
    static std::vector<int32_t> ChainBars(const TSnowGenerator& g)
    {
        std::vector<int32_t> bars;
        for (int32_t i = 1; i <= g.Chain().BarCount(); ++i)
            bars.push_back(g.Chain().GetBar(i));
        return bars;
    }
    static void Feed(TSnowGenerator& g)
    {
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b]->Selected[0])
                g.AddBar(b);
    }

    TRecordingMessageUi Messages;
    TSnowWindowLink Window;
};

} // namespace veltrik::test
