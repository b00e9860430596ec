#pragma once
// Model blocks for the tests: a sample structure that exercises every region, a writer of the layouts
// older programs wrote (the program itself writes only the current one), and a fingerprint of the live
// model to tell whether a read changed it.

#include <array>
#include <cstring>
#include <string>

#include "base/BlockFile.h"
#include "files/ModelBlock.h"
#include "files/ModelBlockRegions.h"
#include "model/ModelBlockSettings.h"
#include "files/ModelObjectBlock.h"
#include "files/OldModelBlock.h"
#include "files/ResultsBlock.h"
#include "files/ReportSettings.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TInstellingen.h"
#include "model/TSectie.h"

namespace veltrik::test {

inline TNodeLoadItemData NodeItem(char kind, double a, double b, double c)
{
    TNodeLoadItemData d{};
    d.Kind = kind;
    d.ValueX = DoubleToReal48(a);
    d.ValueY = DoubleToReal48(b);
    d.ValueZ = DoubleToReal48(c);
    return d;
}

inline TBarLoadItemData BarItem(char kind, double v1, double v2, double v5 = 0.0)
{
    TBarLoadItemData d{};
    d.Kind = kind;
    d.Value1 = DoubleToReal48(v1);
    d.Value2 = DoubleToReal48(v2);
    d.Value3 = DoubleToReal48(v1 / 2);
    d.Value5 = DoubleToReal48(v5);
    return d;
}

inline void SetSteelSection(TBarData& bar, int16_t shape, double height)
{
    namespace bi = byteimage;
    using R = TFixedSectionRecord;
    bi::PutShortString(bar.Section.Bytes, R::kGroupName, 10, "IPE");
    bi::PutShortString(bar.Section.Bytes, R::kName, 20, "IPE " + std::to_string(static_cast<int>(height)));
    bi::Put(bar.Section.Bytes, R::kShape, shape);
    for (int k = 1; k <= 10; ++k)
        bi::PutReal48(bar.Section.Bytes, R::kDimensions + 6 * (k - 1), DoubleToReal48(k == 2 ? height : 10.0 * k));
    bi::PutShortString(bar.Section.Bytes, R::kMaterial, 20, "S235");
    bi::Put(bar.Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{1});
}

// Fills the live model with three nodes, three bars, load chains in low and high load groups, the
// load-group tables of every family, and settings in every region, all in the form a read leaves them.
inline void BuildSampleModel()
{
    const double xyz[3][3] = {{0, 0, 0}, {6, 0, 0}, {6, 4, 0.5}};
    for (const auto& p : xyz) {
        auto* n = new TNodeRecord();
        n->X = p[0];
        n->Y = p[1];
        n->Z = p[2];
        NodeTable[++NodeCount] = n;
    }
    NodeTable[1]->Support[0] = NodeTable[1]->Support[1] = SupportRestrained;
    NodeTable[1]->OneSided[2] = 1;
    NodeTable[3]->Support[5] = 1500.0;
    NodeTable[3]->Mass = 250.0;
    AppendToChain(NodeTable[2]->LoadChain[0], NodeItem('p', 1, -10, 0));
    AppendToChain(NodeTable[2]->LoadChain[0], NodeItem('m', 0, 0, 4));
    AppendToChain(NodeTable[2]->LoadChain[19], NodeItem('p', 0, -2, 0));
    AppendToChain(NodeTable[3]->LoadChain[29], NodeItem('p', 3, 0, 0));

    const int32_t ends[3][2] = {{1, 2}, {2, 3}, {1, 3}};
    for (const auto& e : ends) {
        auto* b = new TBarRecord();
        b->StartNode = e[0];
        b->EndNode = e[1];
        BarTable[++BarCount] = b;
    }
    SetSteelSection(*BarTable[1], 4, 300);
    SetSteelSection(*BarTable[2], 1, 200);
    BarTable[1]->LateralLengthPositive = 2.5;
    BarTable[1]->LateralLengthNegative = 2.5;
    BarTable[1]->LateralLength = 2.5;
    BarTable[1]->BucklingLengthY = 6.0;
    BarTable[1]->MemberNumber = 1;
    BarTable[1]->DesignType = 2;
    BarTable[2]->TieRod = 1;
    BarTable[2]->RotationAngle = 0.5;
    BarTable[3]->OrientationPoint[2] = 1.0;
    BarTable[3]->LateralLength = 1.25;
    BarTable[3]->LateralLengthPositive = BarTable[3]->LateralLengthNegative = 1.25;
    // Bars 1 and 2 share their sections through the model object.
    if (AnalyseModel)
        for (int32_t b : {1, 2})
            AnalyseModel->BarSection(b, true, false);
    AppendToChain(BarTable[1]->LoadChain[0], BarItem('z', -5, 0));
    AppendToChain(BarTable[1]->LoadChain[0], BarItem('P', -20, 2.0, 1.0));
    AppendToChain(BarTable[1]->LoadChain[0], BarItem('M', 3, 4.0));
    AppendToChain(BarTable[1]->LoadChain[19], BarItem('y', -1, 0, 0.5));
    AppendToChain(BarTable[3]->LoadChain[44], BarItem('x', 2, 0));
    CurrentLoadGroup = 3;

    for (int f = 0; f < DesignCodeFamilyCount; ++f) {
        LastCC* table = f < LoadGroupDefaultTableCount ? LoadGroupDefaultTables[f] : LoadGroupSpareTable;
        for (int g = 0; g < LoadGroupTableSize; ++g) {
            FillLoadGroupRecord(table[g], "F" + std::to_string(f) + " G" + std::to_string(g), 1.35, g % 3 ? 1.5 : 0.5,
                                1.0, 0.0, 0.7, 0.5, 0.3);
            table[g].Flag = static_cast<uint8_t>(g % 4);
            // The block stores the types of families 0 to 9; the others keep the preferences' value.
            DefaultLoadGroupTypes[f][g] = f <= 9 ? static_cast<int16_t>(1 + (f + g) % 5) : int16_t{1};
        }
        table[5].PathData1 = {0.0, 1.0};
        table[5].PathData2 = {2.0, 3.0};
        table[5].PathData3 = {4.0, 5.0};
        DeriveLoadGroupCategories(table);
    }
    std::memcpy(LoadGroupKinds, DefaultLoadGroupTypes[10], sizeof(LoadGroupKinds));

    ModelViewState.DisplayOptions[4] = 1;
    ModelViewState.MaxDisplacementPoints = 60;
    ModelViewState.MaxLoadPoints = 40;
    ModelViewState.MaxReactionPoints = 30;
    ModelViewState.DataWindowKind = 3;
    ModelViewState.SimpleGridOn = 1;
    ModelViewState.GridStep[0] = 0.5;
    ModelViewState.ViewProjectionTypes[0] = 1;
    ModelViewState.ViewProjectionTypes[1] = 2;
    ModelViewState.Scale[7] = 0.01;
    ModelViewState.ViewTransform[2][15] = 1.0;
    ModelViewState.Spare = ViewStateSpareValue;

    for (int i = 0; i < SteelGradeCount; ++i)
        FillSteelGradeRecord("G" + std::to_string(i), SteelGradeTable[i], 235 + i, 360 + i, 215 + i, 340 + i);
    SteelPartialFactors[0] = 1.05;
    SteelDesignSettings.SwayDenominator = 200;
    SteelDesignSettings.SwayImperfection = 0.0035;
    SteelDesignSettings.SwayEnabled = 1;
    SteelDesignSettings.CheckedStressShare = 0.8;
    TruePerspective = 1;
    for (size_t i = 0; i < TPlotOptions::kSize; i += 2)
        PlotOptions.SetW(i, static_cast<int16_t>(i % 7));
    NormaliseReadPlotOptions();

    MemberDesignSettings.Timber = {0.8, 1.3, 14, 21, 24, 2.5, 11000, 690};
    MemberDesignSettings.ConcreteA[0] = 30;
    MemberDesignSettings.ConcreteB[4] = 500;
    MemberDesignSettings.ConcreteFlags[1] = 1;
    MemberDesignSettings.MemberGroupCount = 2;
    for (int t = 1; t <= 2; ++t) {
        TDesignTypeRecord r{};
        r.Name[0] = 5;
        std::memcpy(r.Name + 1, t == 1 ? "Beams" : "Posts", 5);
        r.TypeNumber = static_cast<int16_t>(t);
        r.Colour = 0x00FF00 * t;
        MemberDesignSettings.DesignTypes.push_back(r);
    }
    DesignCodeNumber = 10;
    DesignCodeVariant = 2;
    LoadGroupLinks[4] = 1;
    LoadGroupResultFlags[7] = 1;
    LoadGroupExcluded[50] = 1;
    NationalCodeMode = NationalModeEN;
    SteelCheckCode = 9;
    SteelCheckCountry = 5;
    SteelCodeId = 10;
    SeismicCode = 1;
}

// The live model in bytes (records, tables, types and settings), to tell whether a read changed it.
inline std::string ModelFingerprint(const std::string& path)
{
    {
        BlockFile f;
        f.OpenWrite(path);
        WriteViewState(f);
        WriteModelRecords(f);
        WriteDefinitionTable(f, LoadGroupTable);
        WriteDefinitionTable(f, LoadGroupDefaultTables[0]);
        WriteLoadTypes(f);
        WriteSteelSettings(f);
        WriteMemberSettings(f);
        WriteLoadGroupFlags(f);
        WriteFamilyTables(f);
        WriteCheckCode(f);
        WriteByteToFile(f, NationalCodeMode);
        if (Instellingen)
            Instellingen->WriteToFile(f, FileVersion, true);
    }
    BlockFile f;
    f.OpenRead(path);
    std::string bytes(static_cast<size_t>(f.Size()), '\0');
    f.ReadExact(bytes.data(), f.Size());
    return bytes;
}

// The bar part of an older block: the 576-byte layout cut to the size of its version.
inline std::array<uint8_t, 576> OldBarPart(const TBarData& bar)
{
    std::array<uint8_t, 576> old{};
    const auto* b = reinterpret_cast<const uint8_t*>(&bar);
    std::memcpy(old.data(), b, 140);
    std::memcpy(old.data() + 156, b + 156, 448 - 156);
    std::memcpy(old.data() + 448, b + 498, 116);
    std::memcpy(old.data() + 468, &bar.LateralLength, 8);
    return old;
}

// Writes the live model as the program of version V wrote it. Blocks below 401 end after the check code;
// 401 to 403 after the combinations; later ones hold the model object's block as an empty model writes it.
inline void WriteBlockAsVersion(BlockFile& F, int32_t V)
{
    const std::array<uint8_t, 256> zeros{};
    WriteBlockChecked(F, 256, zeros.data());
    WriteSmallIntToFile(F, static_cast<int16_t>(V));
    {
        const auto* view = reinterpret_cast<const uint8_t*>(&ModelViewState);
        TModelViewState image = ModelViewState;
        image.Spare = ViewStateSpareValue;
        view = reinterpret_cast<const uint8_t*>(&image);
        if (V >= 487) {
            WriteBlockChecked(F, sizeof image, view);
        } else {
            WriteBlockChecked(F, 44, view);
            WriteBlockChecked(F, sizeof image - 52, view + 52);
        }
    }
    const TStoredRecordLayout layout = StoredRecordLayout(V);
    WriteIntegerToFile(F, NodeCount);
    WriteIntegerToFile(F, BarCount);
    const auto writeChains = [&](auto& chains, size_t itemSize) {
        for (int32_t g = 0; g < layout.ChainCount; ++g) {
            WriteByteToFile(F, chains[g] ? 1 : 0);
            for (auto* item = chains[g]; item; item = item->Next) {
                WriteBlockChecked(F, static_cast<int32_t>(itemSize), item);
                WriteByteToFile(F, item->Next ? 1 : 0);
            }
        }
    };
    for (int32_t i = 1; i <= NodeCount; ++i) {
        WriteBlockChecked(F, layout.NodeImageSize, &NodeTable[i]->Data());
        writeChains(NodeTable[i]->LoadChain, sizeof(TNodeLoadItemData));
    }
    for (int32_t i = 1; i <= BarCount; ++i) {
        if (layout.ConvertBarImage) {
            const auto old = OldBarPart(BarTable[i]->Data());
            WriteBlockChecked(F, layout.BarImageSize, old.data());
        } else {
            WriteBlockChecked(F, sizeof(TBarData), &BarTable[i]->Data());
        }
        writeChains(BarTable[i]->LoadChain, sizeof(TBarLoadItemData));
    }
    WriteIntegerToFile(F, CurrentLoadGroup);

    const auto writeTable = [&](const LastCC* table) {
        if (V >= 506)
            return WriteLoadGroupEntries(F, table);
        if (V < 301) {
            for (int g = 0; g < 21; ++g) {
                std::array<uint8_t, 76> e{};
                e[0] = table[g].Flag;
                byteimage::PutShortString(e, 1, 18, table[g].GetName());
                std::memcpy(e.data() + 20, &table[g].GammaUnfavourable, 56);
                WriteBlockChecked(F, 76, e.data());
            }
            return;
        }
        const int entries = V >= 412 ? 51 : 21;
        for (int g = 0; g < entries; ++g) {
            WriteBlockChecked(F, 316, static_cast<const TLastCCData*>(&table[g]));
            if (V == 505) {
                WriteIntegerToFile(F, static_cast<int32_t>(table[g].PathData1.size()));
                for (size_t k = 0; k < table[g].PathData1.size(); ++k) {
                    WriteDoubleToFile(F, table[g].PathData1[k]);
                    WriteDoubleToFile(F, table[g].PathData2[k]);
                    WriteDoubleToFile(F, table[g].PathData3[k]);
                }
            }
        }
    };
    writeTable(LoadGroupDefaultTables[0]);

    WriteBlockChecked(F, V >= 412 ? 102 : 42, LoadGroupKinds);
    if (V >= 490)
        for (int f = 0; f <= (V >= 512 ? 9 : 8); ++f)
            WriteBlockChecked(F, 102, DefaultLoadGroupTypes[f]);

    if (V >= 464) {
        WriteSteelGradeTable(F);
    } else {
        for (const TSteelGradeRecord& g : SteelGradeTable) {
            std::array<uint8_t, 20> e{};
            byteimage::PutShortString(e, 0, 10, g.GetName());
            const int16_t v[4] = {static_cast<int16_t>(g.Fy1), static_cast<int16_t>(g.Fu1), static_cast<int16_t>(g.Fy2),
                                  static_cast<int16_t>(g.Fu2)};
            std::memcpy(e.data() + 12, v, sizeof v);
            WriteBlockChecked(F, 20, e.data());
        }
    }
    {
        // The rest of the steel region has not changed since the oldest version.
        const std::string path = F.FileName() + ".steel";
        BlockFile s;
        s.OpenWrite(path);
        WriteSteelSettings(s);
        s.Close();
        s.OpenRead(path);
        std::string bytes(static_cast<size_t>(s.Size()), '\0');
        s.ReadExact(bytes.data(), s.Size());
        WriteBlockChecked(F, static_cast<int32_t>(bytes.size() - 240), bytes.data() + 240);
    }
    if (V == 500) {
        WriteByteToFile(F, PrintWithCurrentPlotOptions);
        WriteByteArrays(F, PlotSelections.data(), PlotSelectionCount);
        WriteByteArrays(F, PrintSelections.data(), PrintSelectionCount);
        WriteGeneralReportOptions(F, GeneralReportOptions, false);
        WriteBlockChecked(F, TPlotOptions::kSize, PrintPlotOptions.Bytes.data());
        WriteBlockChecked(F, DisplayOptionBytes, PrintDisplayOptions.data());
    }
    {
        const TMemberDesignSettings& s = MemberDesignSettings;
        for (double v : s.Timber)
            WriteDoubleToFile(F, v);
        for (double v : s.ConcreteA)
            WriteDoubleToFile(F, v);
        WriteSmallIntToFile(F, DesignCodeNumber);
        if (V >= 522)
            WriteSmallIntToFile(F, DesignCodeVariant);
        for (double v : s.ConcreteB)
            WriteDoubleToFile(F, v);
        WriteBlockChecked(F, 4, s.ConcreteFlags.data());
        WriteByteToFile(F, s.ConcreteFlag5);
        WriteSmallIntToFile(F, s.ConcreteSetting);
        WriteSmallIntToFile(F, s.MemberGroupCount);
        WriteSmallIntToFile(F, static_cast<int16_t>(s.DesignTypes.size()));
        for (const auto& t : s.DesignTypes)
            WriteBlockChecked(F, sizeof t, &t);
    }
    const int32_t groups = V >= 412 ? 51 : 21;
    WriteBlockChecked(F, groups, LoadGroupLinks);
    WriteBlockChecked(F, groups, LoadGroupResultFlags);
    WriteBlockChecked(F, groups, LoadGroupExcluded);
    if (V >= 251)
        writeTable(LoadGroupDefaultTables[1]);
    if (V >= 301)
        writeTable(LoadGroupDefaultTables[2]);
    if (V >= 468)
        for (int f = 3; f <= 8; ++f)
            writeTable(LoadGroupDefaultTables[f]);
    if (V >= 512)
        writeTable(LoadGroupDefaultTables[9]);
    if (V >= 523)
        writeTable(LoadGroupDefaultTables[10]);
    if (V >= 251)
        WriteByteToFile(F, EncodeCheckCode(SteelCheckCode, SteelCheckCountry));
    if (V >= 466)
        WriteByteToFile(F, SteelCodeId);
    if (V >= 503)
        WriteIntegerToFile(F, SeismicCode);
    if (V <= 400)
        return;
    WriteIntegerToFile(F, 0);
    if (V >= 482)
        WriteIntegerToFile(F, 0);
    if (V >= 487)
        WriteIntegerToFile(F, 0);
    if (V <= 403)
        return;
    WriteModelObjectBlock(F, true);
    WriteResultsBlock(F, false);
    Instellingen->WriteToFile(F, V, true);
    if (V > 512)
        WriteByteToFile(F, 0);
    if (V > 513)
        WriteByteToFile(F, 0);
}

} // namespace veltrik::test
