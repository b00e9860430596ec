#pragma once
// The surroundings of the editing tests: a main-window link that holds crane-runway paths per load group
// and records discards and redraws, a plane front view of known scale (u = x, v = y, 0.01 m per pixel),
// and loads with load-descent entries that name their items.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/MainWindowLink.h"
#include "base/ViewLink.h"
#include "model/BarLoadTransfer.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"

namespace veltrik::test {

struct TTestPath {
    std::vector<int32_t> Nodes;
    std::vector<int32_t> Bars;
};

class TPathWindowLink : public IMainWindowLink {
public:
    TPathWindowLink() { FPrevious = SetMainWindowLink(this); }
    ~TPathWindowLink() override { SetMainWindowLink(FPrevious); }
    TPathWindowLink(const TPathWindowLink&) = delete;
    TPathWindowLink& operator=(const TPathWindowLink&) = delete;

    void RemoveCraneRunwayPath(int32_t bar, int32_t group) override
    {
        auto& paths = Paths[group];
        for (auto it = paths.begin(); it != paths.end(); ++it)
            if (std::find(it->Bars.begin(), it->Bars.end(), bar) != it->Bars.end()) {
                paths.erase(it);
                return;
            }
    }
    int32_t CraneRunwayPathCount(int32_t group) override { return static_cast<int32_t>(Paths[group].size()); }
    bool PathContainsBar(int32_t bar, int32_t index, int32_t group) override
    {
        if (index < 0 || index >= CraneRunwayPathCount(group))
            return false;
        const auto& bars = Paths[group][index].Bars;
        return std::find(bars.begin(), bars.end(), bar) != bars.end();
    }
    void LowerCraneRunwayPathBars(int32_t bar) override
    {
        for (int g = 1; g < LoadGroupTableSize; ++g)
            for (auto& p : Paths[g])
                for (auto& b : p.Bars)
                    if (b > bar)
                        --b;
    }
    void LowerCraneRunwayPathNodes(int32_t node) override
    {
        for (int g = 1; g < LoadGroupTableSize; ++g)
            for (auto& p : Paths[g])
                for (auto& n : p.Nodes)
                    if (n > node)
                        --n;
    }
    void DiscardResults(int mode, int32_t count) override { Discards.push_back({mode, count}); }
    void RedrawWindow(int window) override { Redraws.push_back(window); }
    void RedrawAllWindows() override { Redraws.push_back(0); }

    std::vector<TTestPath> Paths[LoadGroupTableSize];
    std::vector<std::pair<int, int32_t>> Discards;
    std::vector<int> Redraws;

private:
    IMainWindowLink* FPrevious;
};

// A front view: u = x, v = y; Scale m per pixel, pixel y downwards from Origin.
class TFrontViewLink : public IViewLink {
public:
    TFrontViewLink() { FPrevious = SetViewLink(this); }
    ~TFrontViewLink() override { SetViewLink(FPrevious); }
    TFrontViewLink(const TFrontViewLink&) = delete;
    TFrontViewLink& operator=(const TFrontViewLink&) = delete;

    TPoint2D ProjectToViewPlane(int, const TVector3& w) override { return {w.x, w.y}; }
    void ViewPlaneToScreen(int, const TPoint2D& p, TPoint& pixel) override
    {
        pixel = {static_cast<int32_t>(std::nearbyint(p.x / Scale)) + Origin.X,
                 Origin.Y - static_cast<int32_t>(std::nearbyint(p.y / Scale))};
    }
    void ScreenToViewPlane(int, const TPoint& pixel, TPoint2D& p) override
    {
        p = {(pixel.X - Origin.X) * Scale, (Origin.Y - pixel.Y) * Scale};
    }
    double ViewScale(int) override { return Scale; }

    double Scale = 0.01;
    TPoint Origin{100, 500};

private:
    IViewLink* FPrevious;
};

inline TBarLoadItemData BarItem(char kind, double v1, double v2, double v3, double v4 = 0, double v5 = 0,
                                int32_t tag = 0)
{
    TBarLoadItemData item{};
    item.Kind = kind;
    SetLoadValue(item, 1, v1);
    SetLoadValue(item, 2, v2);
    SetLoadValue(item, 3, v3);
    SetLoadValue(item, 4, v4);
    SetLoadValue(item, 5, v5);
    item.Tag = tag;
    return item;
}

inline TNodeLoadItemData NodeItem(char kind, double x, double y, double z)
{
    TNodeLoadItemData item{};
    item.Kind = kind;
    item.ValueX = DoubleToReal48(x);
    item.ValueY = DoubleToReal48(y);
    item.ValueZ = DoubleToReal48(z);
    return item;
}

// Appends a bar load with a load-descent entry whose one record is named after Tag.
inline void AddBarLoad(int32_t bar, int32_t group, const TBarLoadItemData& item)
{
    AppendToChain(BarTable[bar]->LoadChain[group - 1], item);
    Tlastenklasse& store = AnalyseModel->LoadDescent();
    store.SyncBars(-1, -1, -1);
    auto entry = std::make_unique<TLastendaling>();
    entry->SetCount(1);
    TBelastingLastendaling r;
    r.Name = "item " + std::to_string(item.Tag);
    entry->SetRecord(r, 1);
    store.SetBarEntry(bar, group, ChainLength(BarTable[bar]->LoadChain[group - 1]), std::move(entry));
}

inline std::vector<TBarLoadItemData> BarLoads(int32_t bar, int32_t group)
{
    std::vector<TBarLoadItemData> items;
    for (const TBarLoadItem* i = BarTable[bar]->LoadChain[group - 1]; i; i = i->Next)
        items.push_back(*i);
    return items;
}

// Every item of every bar has a load-descent entry named after its tag.
inline void ExpectLoadDescentWithItems()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        for (int32_t g = 1; g <= LoadGroupChainCount; ++g) {
            int32_t k = 0;
            for (const TBarLoadItem* i = BarTable[b]->LoadChain[g - 1]; i; i = i->Next) {
                ++k;
                const TLastendaling* e = AnalyseModel->LoadDescent().BarEntry(b, g, k);
                ASSERT_NE(e, nullptr) << "bar " << b << " group " << g << " item " << k;
                TBelastingLastendaling r;
                e->GetRecord(1, r);
                EXPECT_EQ(r.Name, "item " + std::to_string(i->Tag)) << "bar " << b << " group " << g << " item " << k;
            }
        }
}

class EditingFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        MemberGroupCounter() = 0;
        std::copy(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), std::begin(FKinds));
        std::fill(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), int16_t{2});
    }
    void TearDown() override
    {
        ResetStructureModel();
        MemberGroupCounter() = 0;
        std::copy(std::begin(FKinds), std::end(FKinds), std::begin(LoadGroupKinds));
    }
    static int32_t NewBar(int32_t a, int32_t b, int32_t tmpl = 0)
    {
        int32_t nb = 0;
        EXPECT_TRUE(AddBar(a, b, tmpl, nb, false));
        return nb;
    }

    TRecordingMessageUi Messages;
    TPathWindowLink Window;
    TFrontViewLink View;

private:
    int16_t FKinds[LoadGroupTableSize] = {};
};

} // namespace veltrik::test
