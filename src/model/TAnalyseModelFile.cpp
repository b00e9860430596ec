// The model object's block of the model file. Elements follow one another without framing, each gated by
// the model file's version; reading collects everything first and installs it only when the whole block
// was read, so that a failure leaves the model as it was.
#include "model/TAnalyseModel.h"

#include <memory>
#include <utility>
#include <vector>

#include "base/BlockFile.h"
#include "model/LightingPoleSection.h"
#include "model/StructureTables.h"
#include "model/TConnectionLibrary.h"

namespace veltrik {

namespace {

// Version gates of the block's elements.
constexpr int32_t kPairsFrom = 402;        // load-group pairs when version >= this
constexpr int32_t kViewCentresAbove = 405; // view centres and screen points
constexpr int32_t kDiaphragmsAbove = 414;
constexpr int32_t kGridsAbove = 450;    // grids and WorkOnGrids
constexpr int32_t kGridsKeptFrom = 462; // older grids are discarded
constexpr int32_t kLibraryAbove = 470;
constexpr int32_t kOption2Above = 472;
constexpr int32_t kLoadDescentAbove = 487; // load descent and reinforcement records

// The smallest stored section record: its version alone already takes four bytes.
constexpr int64_t kMinSectionRecord = 4;

int32_t ReadInt(BlockFile& F)
{
    int32_t v = 0;
    ReadIntegerFromFile(F, v);
    return v;
}

} // namespace

void TAnalyseModel::WriteToFile(BlockFile& F, bool Full)
{
    RebuildSectionUsage(true);
    WriteIntegerToFile(F, FSectionList.Count());
    for (const TSectie* s : FSectionList)
        s->WriteToFile(F);
    for (int32_t i = 0; i < FSectionList.Count(); ++i) {
        const auto& bars = FSectionBars[static_cast<size_t>(i)];
        WriteIntegerToFile(F, static_cast<int32_t>(bars.size()));
        for (int32_t b : bars)
            WriteIntegerToFile(F, b);
    }
    FLoadGroupPairs.Write(F);
    for (const auto* axis : {&FViewCentreX, &FViewCentreY, &FViewCentreZ})
        for (double v : *axis)
            WriteDoubleToFile(F, v);
    for (const auto* axis : {&FViewCentreScreenX, &FViewCentreScreenY})
        for (int32_t v : *axis)
            WriteIntegerToFile(F, v);
    FDiaphragms.WriteToFile(F);
    FGrids.WriteToFile(F);
    WriteByteToFile(F, FWorkOnGrids);
    FConnectionLibrary->WriteToModelFile(F);
    WriteByteToFile(F, FModelOption2);
    if (!Full)
        return;
    FLoadDescent.Write(F);
    WriteIntegerToFile(F, ReinforcementRecordCount());
    for (const TReinforcementRecord& r : FReinforcementRecords) {
        for (int32_t v : r.Counts)
            WriteIntegerToFile(F, v);
        for (double v : r.Values)
            WriteDoubleToFile(F, v);
    }
}

void TAnalyseModel::InstallReadSections(TAdvList<TSectie>&& sections, const std::vector<std::vector<int32_t>>& lists)
{
    // The bars move to the read sections while the old ones are kept: should the usage fail to build, the
    // bars point back at the old sections and the model is as it was.
    std::vector<TSectie*> previousReferences(static_cast<size_t>(BarCount) + 1, nullptr);
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b])
            previousReferences[static_cast<size_t>(b)] = std::exchange(BarTable[b]->SectionObject, nullptr);
    TAdvList<TSectie> previous = std::move(FSectionList);
    std::vector<std::vector<int32_t>> previousBars = std::move(FSectionBars);
    FSectionList = std::move(sections);
    try {
        for (size_t i = 0; i < lists.size(); ++i)
            for (int32_t b : lists[i])
                if (b >= 1 && b <= BarCount && BarTable[b])
                    BarTable[b]->SectionObject = FSectionList.Items(static_cast<int32_t>(i));
        RebuildSectionUsage(true);
    } catch (...) {
        FSectionList = std::move(previous);
        FSectionBars = std::move(previousBars);
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b])
                BarTable[b]->SectionObject = previousReferences[static_cast<size_t>(b)];
        throw;
    }
    // The read holds: the old content goes. No bar points at an old section any more, except in the undo
    // table, which Clear sees to.
    TAdvList<TSectie> read = std::move(FSectionList);
    std::vector<std::vector<int32_t>> readBars = std::move(FSectionBars);
    FSectionList = std::move(previous);
    FSectionBars = std::move(previousBars);
    Clear(true);
    FSectionList = std::move(read);
    FSectionBars = std::move(readBars);
    // Poles of the lighting-column dialog saved by earlier builds weigh what their wall weighs again.
    bool mended = false;
    for (TSectie* s : FSectionList)
        mended = MendLightingPoleWeight(*s) || mended;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b])
            mended = MendLightingPoleRecordWeight(BarTable[b]->Section) || mended;
    if (mended)
        NoteMendedPoleWeights();
}

int32_t TAnalyseModel::ReadFromFile(BlockFile& F, int32_t Version)
{
    // 1-2. Sections: a section that cannot be read ends the block.
    const int32_t n = ReadInt(F);
    CheckReadCount(F, n, kMinSectionRecord);
    TAdvList<TSectie> sections;
    for (int32_t i = 0; i < n; ++i) {
        auto s = std::make_unique<TSectie>();
        bool ok = false;
        try {
            ok = s->ReadFromFile(F);
        } catch (const EInOutError&) {
            ok = false;
        }
        if (!ok)
            return ModelReadSectionFailed;
        sections.Add(s.release());
    }
    // 3. The bar lists.
    std::vector<std::vector<int32_t>> lists(static_cast<size_t>(n));
    for (auto& list : lists) {
        const int32_t count = ReadInt(F);
        CheckReadCount(F, count, 4);
        list.resize(static_cast<size_t>(count));
        for (int32_t& b : list)
            b = ReadInt(F);
    }
    // 4. Incompatible load groups.
    TDataLastengroepen pairs;
    const bool havePairs = Version >= kPairsFrom;
    if (havePairs)
        pairs.Read(F, Version);
    // 5-6. View centres and their screen points.
    std::array<double, 3> cx = FViewCentreX, cy = FViewCentreY, cz = FViewCentreZ;
    std::array<int32_t, 3> sx = FViewCentreScreenX, sy = FViewCentreScreenY;
    if (Version > kViewCentresAbove) {
        for (auto* axis : {&cx, &cy, &cz})
            for (double& v : *axis)
                ReadDoubleFromFile(F, v);
        for (auto* axis : {&sx, &sy})
            for (int32_t& v : *axis)
                v = ReadInt(F);
    }
    // 7. Diaphragms.
    TDiafragmaList diaphragms;
    const bool haveDiaphragms = Version > kDiaphragmsAbove;
    if (haveDiaphragms)
        diaphragms.ReadFromFile(F);
    // 8-9. Grids. A grid record has no length of its own: one that fails leaves every later element out of
    // step, so the block is refused rather than read on.
    TRasterList grids;
    uint8_t workOnGrids = 0;
    if (Version > kGridsAbove) {
        try {
            grids.ReadFromFile(F);
        } catch (const EInOutError&) {
            return ModelReadSectionFailed;
        }
        ReadByteFromFile(F, workOnGrids);
        if (Version < kGridsKeptFrom) {
            workOnGrids = 0;
            grids.ClearGrids();
        }
    }
    // 10. Connection library.
    std::unique_ptr<TConnectionLibrary> library = NewConnectionLibrary();
    if (Version > kLibraryAbove) {
        bool ok = true;
        library->ReadFromModelFile(ok, F);
        if (!ok)
            return ModelReadLibraryFailed;
    }
    // 11. Option 2.
    uint8_t option2 = FModelOption2;
    if (Version > kOption2Above)
        ReadByteFromFile(F, option2);
    // 12-13. Load descent and reinforcement records.
    Tlastenklasse descent;
    std::vector<TReinforcementRecord> reinforcement;
    const bool haveDescent = Version > kLoadDescentAbove;
    if (haveDescent) {
        descent.Read(F);
        const int32_t count = ReadInt(F);
        CheckReadCount(F, count, sizeof(TReinforcementRecord));
        reinforcement.resize(static_cast<size_t>(count));
        for (TReinforcementRecord& r : reinforcement) {
            for (int32_t& v : r.Counts)
                v = ReadInt(F);
            for (double& v : r.Values)
                ReadDoubleFromFile(F, v);
        }
    }

    // Everything was read. A parametric section read without its outline gets it now, and its properties
    // with it, before anything of the model changes.
    for (TSectie* s : sections)
        if (s->GetCompute() && s->GetOutlinePointCount() == 0)
            s->BuildOutline(true, 8, true, false);
    InstallReadSections(std::move(sections), lists);
    if (havePairs)
        FLoadGroupPairs.Assign(pairs);
    FViewCentreX = cx;
    FViewCentreY = cy;
    FViewCentreZ = cz;
    FViewCentreScreenX = sx;
    FViewCentreScreenY = sy;
    if (haveDiaphragms)
        FDiaphragms = std::move(diaphragms);
    FGrids = std::move(grids);
    FWorkOnGrids = workOnGrids;
    FConnectionLibrary = std::move(library);
    FModelOption2 = option2;
    if (haveDescent) {
        FLoadDescent.Assign(descent);
        FReinforcementRecords = std::move(reinforcement);
    }
    return ModelReadOk;
}

} // namespace veltrik
