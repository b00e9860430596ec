#include "files/ModelBlockRegions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "ModelBlockTestSupport.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "concrete/ConcreteDesignSettings.h"
#include "model/LoadGroupFlags.h"
#include "model/StructureModel.h"

namespace veltrik {
namespace {

class ModelBlockRegions : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        ResetNationalCodeDefaults();
        ResetModelBlockSettings();
    }
    void TearDown() override
    {
        ResetNationalCodeDefaults();
        ResetModelBlockSettings();
        FreeModelTables();
        FinalizeStructureModel();
    }
    // Writes with Write, then reads the file back with Read.
    template <typename W, typename R> void RoundTrip(W write, R read)
    {
        {
            BlockFile f;
            f.OpenWrite(Dir.File("region.bin"));
            write(f);
        }
        BlockFile f;
        f.OpenRead(Dir.File("region.bin"));
        read(f);
        EXPECT_EQ(f.Remaining(), 0);
    }
    test::TTempFolder Dir;
};

TEST_F(ModelBlockRegions, BarsAndTheirLoadsAreRepairedOnReading)
{
    test::BuildSampleModel();
    TBarRecord& b = *BarTable[1]; // 6 m long
    b.LateralLengthPositive = 0.0;
    b.LateralLengthNegative = 2.5;
    b.LateralLength = std::numeric_limits<double>::quiet_NaN();
    b.TieRod = 1;
    b.AxialRelease[0] = 0.0;
    b.ShearReleaseZ[1] = 10.0;
    test::SetSteelSection(b, shape::kRectangularHollowRounded, 400);
    byteimage::PutReal48(b.Section.Bytes, TFixedSectionRecord::kDimensions + 6 * 6, DoubleToReal48(250.0));
    b.Tapered = 1;
    BarTable[3]->LateralLength = 1e-11;
    FreeChain(b.LoadChain[1]);
    struct Item {
        char kind;
        double position, expected;
    } items[] = {{'P', 0.0, -1.0}, {'p', 7.0, -1.0}, {'m', 2e-5, 2e-5}, {'M', 6.0, 6.0}, {'z', 0.0, 0.0}};
    for (const Item& i : items)
        AppendToChain(b.LoadChain[1], test::BarItem(i.kind, 1.0, i.position, 9.0));

    RoundTrip([](BlockFile& f) { WriteModelRecords(f); },
              [](BlockFile& f) {
                  FreeModelTables();
                  ReadModelRecords(f, 523);
              });
    const TBarRecord& r = *BarTable[1];
    EXPECT_EQ(r.LateralLengthPositive, -1.0);
    EXPECT_EQ(r.LateralLengthNegative, 2.5);
    EXPECT_EQ(r.LateralLength, 0.0);
    EXPECT_EQ(BarTable[3]->LateralLength, 0.0);
    for (double s : {r.AxialRelease[0], r.AxialRelease[1], r.ShearReleaseY[0], r.ShearReleaseZ[1]})
        EXPECT_EQ(s, RigidEndSpring);
    EXPECT_EQ(r.TaperStart, 400.0);
    EXPECT_EQ(r.TaperEnd, 250.0);
    const TBarLoadItem* item = r.LoadChain[1];
    for (const Item& i : items) {
        SCOPED_TRACE(std::string(1, i.kind) + " at " + std::to_string(i.position));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Real48ToDouble(item->Value2), Real48ToDouble(DoubleToReal48(i.expected)));
        EXPECT_EQ(Real48ToDouble(item->Value5), 9.0);
        item = item->Next;
    }
}

TEST_F(ModelBlockRegions, TheFifthValueOfLoadsIsDroppedOnlyInTwoVersions)
{
    for (int32_t V : {484, 485, 486, 487}) {
        SCOPED_TRACE(V);
        for (char kind : {'y', 'P', 'm'}) {
            TBarLoadItemData item = test::BarItem(kind, 1.0, 2.0, 0.5);
            RepairBarLoadItem(item, V, 6.0);
            const bool dropped = (V == 485 || V == 486) && kind == 'y';
            EXPECT_EQ(Real48ToDouble(item.Value5), dropped ? 0.0 : 0.5) << kind;
        }
    }
    // Before fifty load groups no item is repaired at all.
    TBarLoadItemData early = test::BarItem('P', 1.0, 0.0);
    RepairBarLoadItem(early, 411, 6.0);
    EXPECT_EQ(Real48ToDouble(early.Value2), 0.0);
}

TEST_F(ModelBlockRegions, CheckCodesEncodeAndDecode)
{
    struct Case {
        uint8_t code;
        int32_t country;
        uint8_t stored;
        uint8_t readCode;
        int32_t readCountry;
    } cases[] = {
        {9, 5, 255, 9, 5}, {9, 2, 109, 11, 2}, {11, 2, 111, 11, 2}, {13, 2, 113, 13, 2},
        {9, 1, 59, 9, 1},  {0, 0, 0, 0, 0},    {3, 0, 3, 3, 0},
        // A choice left over from code 9 keeps the code readable instead of wrapping into another one.
        {4, 5, 254, 4, 5}, {8, 5, 8, 8, 0},    {10, 5, 10, 10, 0}, {5, 5, 5, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.stored));
        EXPECT_EQ(EncodeCheckCode(c.code, c.country), c.stored);
        uint8_t code = 0;
        int32_t country = 0;
        DecodeCheckCode(c.stored, code, country);
        EXPECT_EQ(code, c.readCode);
        EXPECT_EQ(country, c.readCountry);
    }
    const uint8_t ids[14] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 13, 5, 14};
    for (uint8_t code = 0; code <= 13; ++code)
        EXPECT_EQ(CodeIdOfCheckCode(code), ids[code]) << int(code);
}

TEST_F(ModelBlockRegions, OlderCheckCodeRegionsDeriveTheFamilyAndTheStandard)
{
    for (int f = 0; f < DesignCodeFamilyCount; ++f) {
        LastCC* table = f < LoadGroupDefaultTableCount ? LoadGroupDefaultTables[f] : LoadGroupSpareTable;
        table[1].SetName("family " + std::to_string(f));
        DefaultLoadGroupTypes[f][1] = static_cast<int16_t>(f);
    }
    struct Case {
        const char* name;
        int32_t V;
        uint8_t stored, storedId;
        uint8_t code, codeId;
        int32_t standard;
    } cases[] = {
        {"465, code 8", 465, 8, 0, 8, 9, 1},
        {"502, family 7 stored", 502, 7, 7, 7, 7, 2},
        {"502, family 4 stored", 502, 4, 4, 4, 4, 1},
        {"465, code 12 uses family 5", 465, 12, 0, 12, 5, 1},
        {"465, code 13 is family 14", 465, 13, 0, 13, 14, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoundTrip(
            [&](BlockFile& f) {
                WriteByteToFile(f, c.stored);
                if (c.V >= 466)
                    WriteByteToFile(f, c.storedId);
            },
            [&](BlockFile& f) { ReadCheckCode(f, c.V); });
        EXPECT_EQ(SteelCheckCode, c.code);
        EXPECT_EQ(SteelCodeId, c.codeId);
        EXPECT_EQ(SeismicCode, c.standard);
        const int family = c.codeId == 14 ? 5 : c.codeId;
        EXPECT_EQ(LoadGroupTable[1].GetName(), "family " + std::to_string(family));
        EXPECT_EQ(LoadGroupKinds[1], family);
    }
}

TEST_F(ModelBlockRegions, DefinitionTablesOfEveryLayoutWithTheirCategories)
{
    test::BuildSampleModel();
    LastCC* table = LoadGroupDefaultTables[4];
    table[6].GammaFavourable = 0.5;
    table[7].GammaFavourable = 0.51;
    table[8].Option = 13;
    table[9].PathData1 = {1.0};
    table[9].PathData2 = {2.0};
    table[9].PathData3 = {3.0};
    for (int32_t V : {505, 523}) {
        SCOPED_TRACE(V);
        LastCC read[LoadGroupTableSize];
        RoundTrip(
            [&](BlockFile& f) {
                if (V >= 506)
                    return WriteDefinitionTable(f, table);
                for (int g = 0; g < LoadGroupTableSize; ++g) {
                    WriteBlockChecked(f, 316, static_cast<const TLastCCData*>(&table[g]));
                    WriteIntegerToFile(f, static_cast<int32_t>(table[g].PathData1.size()));
                    for (size_t k = 0; k < table[g].PathData1.size(); ++k)
                        for (double d : {table[g].PathData1[k], table[g].PathData2[k], table[g].PathData3[k]})
                            WriteDoubleToFile(f, d);
                }
            },
            [&](BlockFile& f) { ReadDefinitionTable(f, V, read); });
        EXPECT_EQ(read[6].Option, 2);
        EXPECT_EQ(read[7].Option, 0);
        EXPECT_EQ(read[8].Option, 0); // derived, whatever was stored
        EXPECT_EQ(read[9].PathData3, std::vector<double>{3.0});
        EXPECT_EQ(read[9].GetName(), "F4 G9");
    }
}

TEST_F(ModelBlockRegions, AHugeSeriesCountInATableIsRefusedAndTheTableKept)
{
    test::BuildSampleModel();
    LastCC* table = LoadGroupDefaultTables[0];
    {
        BlockFile f;
        f.OpenWrite(Dir.File("t.bin"));
        WriteBlockChecked(f, 336, static_cast<const TLastCCData*>(&table[0]));
        WriteIntegerToFile(f, 0x40000000);
    }
    BlockFile f;
    f.OpenRead(Dir.File("t.bin"));
    LastCC read[LoadGroupTableSize];
    read[0].SetName("kept");
    EXPECT_THROW(ReadDefinitionTable(f, 523, read), EInOutError);
    EXPECT_EQ(read[0].GetName(), "kept");
}

TEST_F(ModelBlockRegions, PlotOptionsAreBroughtIntoRangeOnEveryRead)
{
    PlotOptions.SetW(6, -1);
    PlotOptions.SetW(42, -1);  // group 36: -1 becomes 0
    PlotOptions.SetW(114, -7); // group 108: any negative value becomes 0
    PlotOptions.SetW(258, -7); // group 252: unchanged
    PlotOptions.SetW(354, 0);  // group 348: 0 becomes -1
    PlotOptions.SetW(498, 5);  // group 492: kept
    PlotOptions.SetW(24, 0);
    PlotOptions.SetW(40, 0);
    NormaliseReadPlotOptions();
    struct Case {
        size_t offset;
        int16_t expected;
    } cases[] = {{0, 1},   {2, 1},    {4, 1},    {6, 0},   {8, 1},   {24, 1}, {42, 0},
                 {114, 0}, {258, -7}, {354, -1}, {498, 5}, {496, 1}, {40, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(PlotOptions.W(c.offset), c.expected) << c.offset;
}

TEST_F(ModelBlockRegions, AHundredDesignTypesAreTakenAHundredAndOneMarkADamagedBlock)
{
    for (int k : {100, 101}) {
        SCOPED_TRACE(k);
        MemberDesignSettings.DesignTypes.assign(static_cast<size_t>(k), TDesignTypeRecord{});
        MemberDesignSettings.DesignTypes.back().TypeNumber = 77;
        bool complete = false;
        {
            BlockFile f;
            f.OpenWrite(Dir.File("m.bin"));
            WriteMemberSettings(f);
        }
        BlockFile f;
        f.OpenRead(Dir.File("m.bin"));
        complete = ReadMemberSettings(f, 523);
        EXPECT_EQ(complete, k == 100);
        EXPECT_EQ(MemberDesignSettings.DesignTypes.size(), 100u);
        // A damaged block leaves the records beyond the hundredth unread.
        EXPECT_EQ(f.Remaining(), k == 100 ? 0 : 28);
    }
}

// Region 13 up to the design types written out byte by byte, every field a value of its own: two fields
// swapped in the template that both directions share, a wrong width or the variant's version limit moved by
// one fails. An empty list of design types closes it.
std::string HandBuiltMemberSettings(bool withVariant)
{
    std::string b;
    const auto byte = [&](int v) { b.push_back(static_cast<char>(v)); };
    const auto le = [&](uint64_t v, int width) {
        for (int i = 0; i < width; ++i)
            byte(static_cast<int>((v >> (8 * i)) & 0xFF));
    };
    const auto real = [&](double v) { le(std::bit_cast<uint64_t>(v), 8); };
    for (int i = 0; i < 8; ++i)
        real(100.5 + i); // timber
    for (int i = 0; i < 9; ++i)
        real(-200.25 - i); // concrete, first part
    le(0x0102, 2);         // design code number
    if (withVariant)
        le(0x0304, 2); // design code variant
    for (int i = 0; i < 5; ++i)
        real(3000.125 * (i + 1)); // concrete, second part
    for (int flag : {1, 0, 1, 1})
        byte(flag); // the stress limits: rare on, not after creep; quasi-permanent on, after creep
    byte(0);        // the slender-column check off
    le(0x0506, 2);  // crack class
    le(0x0708, 2);      // member group count
    le(0, 2);           // no design types
    return b;
}

void FillMemberSettings()
{
    TMemberDesignSettings& s = MemberDesignSettings;
    for (int i = 0; i < 8; ++i)
        s.Timber[static_cast<size_t>(i)] = 100.5 + i;
    // The concrete settings written are those in force, in the order of the region: fck, gamma c, fyk,
    // fywk, gamma s, Ecm, rho min, rho max, cover; eccentricity, creep, shear share, the two stress limits.
    TConcreteSettingValues v;
    double* first[9] = {&v.Fck, &v.PartialFactor, &v.Fyk, &v.ShearFyk, &v.SteelPartialFactor,
                        &v.Modulus, &v.MinRatio, &v.MaxRatio, &v.Cover};
    for (int i = 0; i < 9; ++i)
        *first[i] = -200.25 - i;
    double* second[5] = {&v.Eccentricity, &v.Creep, &v.ShearContribution, &v.StressRare, &v.StressQuasiPermanent};
    for (int i = 0; i < 5; ++i)
        *second[i] = 3000.125 * (i + 1);
    v.LimitRare = true;
    v.RareAfterCreep = false;
    v.LimitQuasiPermanent = v.QuasiPermanentAfterCreep = true;
    v.CheckEccentricity = false;
    v.Crack = 0x0506;
    PutConcreteSettings(v);
    const TStoredConcreteSettings stored = StoredConcreteSettings(v);
    s.ConcreteA = stored.A;
    s.ConcreteB = stored.B;
    s.ConcreteFlags = stored.Flags;
    s.ConcreteFlag5 = stored.Flag5;
    s.ConcreteSetting = stored.Setting;
    s.MemberGroupCount = 0x0708;
    s.DesignTypes.clear();
    DesignCodeNumber = 0x0102;
    DesignCodeVariant = 0x0304;
}

TEST_F(ModelBlockRegions, MemberSettingsSitAtTheirByteOffsets)
{
    FillMemberSettings();
    const TMemberDesignSettings written = MemberDesignSettings;
    {
        BlockFile f;
        f.OpenWrite(Dir.File("w.bin"));
        WriteMemberSettings(f);
    }
    EXPECT_EQ(test::ReadFileBytes(Dir.File("w.bin")), HandBuiltMemberSettings(true));

    for (const int32_t version : {521, 522, 523}) {
        SCOPED_TRACE(version);
        const bool withVariant = version >= 522;
        test::WriteFileBytes(Dir.File("r.bin"), HandBuiltMemberSettings(withVariant) + "X");
        ResetNationalCodeDefaults();
        ResetModelBlockSettings();
        DesignCodeVariant = 9;
        BlockFile f;
        f.OpenRead(Dir.File("r.bin"));
        EXPECT_TRUE(ReadMemberSettings(f, version));
        EXPECT_EQ(f.Remaining(), 1) << "the region ends where its design types end";
        EXPECT_EQ(MemberDesignSettings, written);
        EXPECT_EQ(DesignCodeNumber, 0x0102);
        EXPECT_EQ(DesignCodeVariant, withVariant ? 0x0304 : 1);
    }
    ResetConcreteDesignSettings();
}

// Region 11 behind the grade table written out byte by byte: the fields the two directions share through one
// template, each a value of its own. The grade table and the plot-option record are byte images of their own
// and stand as the model holds them.
std::string HandBuiltSteelSettings()
{
    std::string b(reinterpret_cast<const char*>(SteelGradeTable), sizeof(SteelGradeTable));
    const auto byte = [&](int v) { b.push_back(static_cast<char>(v)); };
    const auto le = [&](uint64_t v, int width) {
        for (int i = 0; i < width; ++i)
            byte(static_cast<int>((v >> (8 * i)) & 0xFF));
    };
    const auto real = [&](double v) { le(std::bit_cast<uint64_t>(v), 8); };
    le(0x0102, 2); // default steel grade
    real(1.05);    // partial factors 0..2
    real(1.15);
    real(1.25);
    le(0x0304, 2); // sway denominator
    le(0x0506, 2); // columns per storey
    le(0x0708, 2); // storeys
    real(0.0045);  // sway imperfection
    byte(0x51);    // sway enabled
    byte(0x52);    // second switch
    real(0.875);   // checked stress share
    le(0x090A, 2); // design run setting
    byte(0x61);    // true perspective
    b.append(reinterpret_cast<const char*>(PlotOptions.Bytes.data()), TPlotOptions::kSize);
    return b;
}

void FillSteelSettings()
{
    TSteelDesignSettings& s = SteelDesignSettings;
    s.DefaultSteelGrade = 0x0102;
    SteelPartialFactors[0] = 1.05;
    SteelPartialFactors[1] = 1.15;
    SteelPartialFactors[2] = 1.25;
    s.SwayDenominator = 0x0304;
    s.SwayColumnsPerStorey = 0x0506;
    s.SwayStoreys = 0x0708;
    s.SwayImperfection = 0.0045;
    s.SwayEnabled = 0x51;
    s.SwaySecondSwitch = 0x52;
    s.CheckedStressShare = 0.875;
    s.DesignRunSetting = 0x090A;
    TruePerspective = 0x61;
    // A record that the read's normalisation leaves as it is.
    NormaliseReadPlotOptions();
}

TEST_F(ModelBlockRegions, SteelSettingsSitAtTheirByteOffsets)
{
    FillSteelSettings();
    const TSteelDesignSettings written = SteelDesignSettings;
    const TPlotOptions plot = PlotOptions;
    const std::string bytes = HandBuiltSteelSettings();
    {
        BlockFile f;
        f.OpenWrite(Dir.File("w.bin"));
        WriteSteelSettings(f);
    }
    EXPECT_EQ(test::ReadFileBytes(Dir.File("w.bin")), bytes);

    test::WriteFileBytes(Dir.File("r.bin"), bytes + "X");
    ResetModelBlockSettings();
    PlotOptions = plot;
    TruePerspective = 0;
    std::fill(std::begin(SteelPartialFactors), std::end(SteelPartialFactors), 0.0);
    BlockFile f;
    f.OpenRead(Dir.File("r.bin"));
    ReadSteelSettings(f, 523);
    EXPECT_EQ(f.Remaining(), 1) << "the region ends where the plot options end";
    EXPECT_EQ(SteelDesignSettings, written);
    EXPECT_EQ(SteelPartialFactors[0], 1.05);
    EXPECT_EQ(SteelPartialFactors[1], 1.15);
    EXPECT_EQ(SteelPartialFactors[2], 1.25);
    EXPECT_EQ(TruePerspective, 0x61);
    EXPECT_EQ(PlotOptions, plot);
}

// Region 14 written out byte by byte: the links, the result flags and the exclusions, each a run of one byte
// per load group (21 groups before fifty groups came, 51 since), every byte a value of its own.
std::string HandBuiltLoadGroupFlags(int groups)
{
    std::string b;
    for (int array = 1; array <= 3; ++array)
        for (int g = 0; g < groups; ++g)
            b.push_back(static_cast<char>(array * 64 + g));
    return b;
}

TEST_F(ModelBlockRegions, LoadGroupFlagsSitAtTheirByteOffsets)
{
    uint8_t* const arrays[] = {LoadGroupLinks, LoadGroupResultFlags, LoadGroupExcluded};
    for (int a = 0; a < 3; ++a)
        for (int g = 0; g < LoadGroupTableSize; ++g)
            arrays[a][g] = static_cast<uint8_t>((a + 1) * 64 + g);
    {
        BlockFile f;
        f.OpenWrite(Dir.File("w.bin"));
        WriteLoadGroupFlags(f);
    }
    EXPECT_EQ(test::ReadFileBytes(Dir.File("w.bin")), HandBuiltLoadGroupFlags(51));

    for (const int32_t version : {411, 412, 523}) {
        SCOPED_TRACE(version);
        const int groups = version >= 412 ? 51 : 21;
        test::WriteFileBytes(Dir.File("r.bin"), HandBuiltLoadGroupFlags(groups) + "X");
        for (uint8_t* flags : arrays)
            std::fill(flags, flags + LoadGroupTableSize, uint8_t{0xFF});
        BlockFile f;
        f.OpenRead(Dir.File("r.bin"));
        ReadLoadGroupFlags(f, version);
        EXPECT_EQ(f.Remaining(), 1) << "the region ends with the exclusions";
        for (int a = 0; a < 3; ++a)
            for (int g = 0; g < LoadGroupTableSize; ++g)
                EXPECT_EQ(arrays[a][g], g < groups ? (a + 1) * 64 + g : 0) << a << " " << g;
    }
}

// Region 10 written out value by value (int16, little-endian): the live load types (21 before fifty groups,
// 51 since), then the types of families 0 to 8 from 490 on and of family 9 from 512 on. Family f, group g
// holds 1000 * (f + 1) + g, the live types 500 + g.
std::string HandBuiltLoadTypes(int32_t version)
{
    std::string b;
    const auto int16 = [&](int v) {
        b.push_back(static_cast<char>(v & 0xFF));
        b.push_back(static_cast<char>((v >> 8) & 0xFF));
    };
    const int groups = version >= 412 ? 51 : 21;
    for (int g = 0; g < groups; ++g)
        int16(500 + g);
    const int families = version >= 512 ? 10 : version >= 490 ? 9 : 0;
    for (int f = 0; f < families; ++f)
        for (int g = 0; g < 51; ++g)
            int16(1000 * (f + 1) + g);
    return b;
}

TEST_F(ModelBlockRegions, LoadTypesSitAtTheirByteOffsets)
{
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        LoadGroupKinds[g] = static_cast<int16_t>(500 + g);
        for (int f = 0; f <= 9; ++f)
            DefaultLoadGroupTypes[f][g] = static_cast<int16_t>(1000 * (f + 1) + g);
    }
    {
        BlockFile f;
        f.OpenWrite(Dir.File("w.bin"));
        WriteLoadTypes(f);
    }
    EXPECT_EQ(test::ReadFileBytes(Dir.File("w.bin")), HandBuiltLoadTypes(523));

    for (const int32_t version : {411, 412, 489, 490, 511, 512, 523}) {
        SCOPED_TRACE(version);
        test::WriteFileBytes(Dir.File("r.bin"), HandBuiltLoadTypes(version) + "X");
        for (int g = 0; g < LoadGroupTableSize; ++g) {
            LoadGroupKinds[g] = -3;
            for (int f = 0; f < DesignCodeFamilyCount; ++f)
                DefaultLoadGroupTypes[f][g] = -7;
        }
        BlockFile f;
        f.OpenRead(Dir.File("r.bin"));
        ReadLoadTypes(f, version);
        EXPECT_EQ(f.Remaining(), 1) << "the region ends with the last family it holds";
        const int groups = version >= 412 ? 51 : 21;
        for (int g = 0; g < LoadGroupTableSize; ++g) {
            const int live = g < groups ? 500 + g : 1;
            EXPECT_EQ(LoadGroupKinds[g], live) << g;
            for (int fam = 0; fam <= 9; ++fam) {
                // Before 490 every family takes the live types; family 9 is kept before 512.
                const int expected = version < 490 ? live : fam == 9 && version < 512 ? -7 : 1000 * (fam + 1) + g;
                EXPECT_EQ(DefaultLoadGroupTypes[fam][g], expected) << fam << " " << g;
            }
        }
    }
}

// Region 16 written out byte by byte: the check code with its country (code + 50 x country), the code id
// from 466 on and the seismic standard (int32) from 503 on.
std::string HandBuiltCheckCode(int32_t version)
{
    std::string b;
    b.push_back(static_cast<char>(3 + 50 * 1)); // code 3, country 1
    if (version >= 466)
        b.push_back(static_cast<char>(6)); // code id
    if (version >= 503)
        b.append("\x0D\x0C\x0B\x0A", 4); // seismic standard 0x0A0B0C0D
    return b;
}

TEST_F(ModelBlockRegions, CheckCodeSitsAtItsByteOffsets)
{
    SteelCheckCode = 3;
    SteelCheckCountry = 1;
    SteelCodeId = 6;
    SeismicCode = 0x0A0B0C0D;
    {
        BlockFile f;
        f.OpenWrite(Dir.File("w.bin"));
        WriteCheckCode(f);
    }
    EXPECT_EQ(test::ReadFileBytes(Dir.File("w.bin")), HandBuiltCheckCode(523));

    for (const int32_t version : {465, 466, 502, 503, 523}) {
        SCOPED_TRACE(version);
        test::WriteFileBytes(Dir.File("r.bin"), HandBuiltCheckCode(version) + "X");
        SteelCheckCode = 0;
        SteelCheckCountry = 0;
        SteelCodeId = 0;
        SeismicCode = 0;
        BlockFile f;
        f.OpenRead(Dir.File("r.bin"));
        ReadCheckCode(f, version);
        EXPECT_EQ(f.Remaining(), 1) << "the region ends where its last field ends";
        EXPECT_EQ(SteelCheckCode, 3);
        EXPECT_EQ(SteelCheckCountry, 1);
        const uint8_t codeId = version >= 466 ? 6 : CodeIdOfCheckCode(3);
        EXPECT_EQ(SteelCodeId, codeId);
        // Before 503 the standard follows from the code id: 2 for ids 3, 7 and 8, otherwise 1.
        const int32_t derived = codeId == 3 || codeId == 7 || codeId == 8 ? 2 : 1;
        EXPECT_EQ(SeismicCode, version >= 503 ? 0x0A0B0C0D : derived);
    }
}

} // namespace
} // namespace veltrik
