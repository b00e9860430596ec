#include "files/ModelBlock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ModelBlockTestSupport.h"
#include "base/ReaderTexts.h"
#include "codes/CheckFixtures.h"
#include "files/DesignData.h"
#include "model/ByteImage.h"
#include "model/TFixedSectionRecord.h"
#include "codes/AISCNorm.h"
#include "codes/AMSNorm.h"
#include "codes/NSR10Norm.h"
#include "files/MemberCheckBlock.h"
#include "codes/TEC5Norm.h"
#include "codes/TimberResultBlock.h"
#include "model/ModelBlockSettings.h"
#include "base/Real48.h"
#include "concrete/ConcreteDesignSettings.h"
#include "model/DesignTypes.h"
#include "model/LoadGroupFlags.h"
#include "model/NationalCodeDefaults.h"
#include "model/TFixedMaterialRecord.h"
#include "model/TPlotOptions.h"
#include "library/LibraryFiles.h"
#include "TestEnvironment.h"
#include "model/StructureModel.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "model/TCombinaties.h"
#include "base/LanguageTable.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/TSectie.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {
namespace {

using test::BuildSampleModel;
using test::ModelFingerprint;
using test::WriteBlockAsVersion;

// Blocks before 401 end after the check code, 401 to 403 after the combinations; from 488 on the model
// object's block has the layout an empty model writes today.
constexpr int32_t kOlderVersions[] = {250, 300, 320, 400, 403, 489, 500, 502, 505, 515, 517, 521, 522, 523};

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The offset of the first byte where A and B differ, or -1 when they are equal (short failure output).
int64_t FirstDifference(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<int64_t>(i);
    return a.size() == b.size() ? -1 : static_cast<int64_t>(n);
}

void PutFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class ModelBlock : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
    }
    void TearDown() override
    {
        ResetAll();
        FinalizeStructureModel();
        ResetLanguageTable();
        ClearPreferenceFolder();
    }
    static void ResetAll()
    {
        ResetStructureModel();
        ResetNationalCodeDefaults();
        ResetModelBlockSettings();
        ResetReportSettings();
        CurrentLoadGroup = 1;
        MemberChecksDone = false;
        ReinforcementDesignDone = false;
        ModelJustRead = false;
        FinalizeModelResults();
        FreeResultWorkArrays();
        CurrentResultSeries = nullptr;
        ResultsAvailable = false;
        ResultsFromFile = false;
    }

    std::string WriteAsVersion(int32_t V, const std::string& name = "block.tv3")
    {
        BlockFile f;
        f.OpenWrite(Dir.File(name));
        WriteBlockAsVersion(f, V);
        return Dir.File(name);
    }
    TModelBlockStatus ReadFrom(const std::string& path)
    {
        BlockFile f;
        f.OpenRead(path);
        const TModelBlockStatus status = ReadModelBlock(f);
        ReadEndedAt = f.Position();
        return status;
    }
    // Reading Path must fail with a message and leave the live model exactly as it was.
    void ExpectRefusedAndUnchanged(const std::string& path)
    {
        const std::string before = ModelFingerprint(Dir.File("before.bin"));
        Ui.Clear();
        EXPECT_EQ(ReadFrom(path), TModelBlockStatus::Failed);
        EXPECT_FALSE(Ui.Shown.empty());
        EXPECT_EQ(ModelFingerprint(Dir.File("after.bin")), before);
    }

    test::TTempFolder Dir;
    TRecordingMessageUi Ui;
    int64_t ReadEndedAt = 0;
};

double Real(const Real48& r)
{
    return Real48ToDouble(r);
}

TEST_F(ModelBlock, OlderBlocksReadAsTheirVersionGives)
{
    for (int32_t V : kOlderVersions) {
        SCOPED_TRACE(V);
        ResetAll();
        BuildSampleModel();
        // Values an older block has no room for.
        BarTable[1]->AxialRelease[0] = 5000.0;
        BarTable[1]->ShearReleaseY[0] = 6000.0;
        const std::string path = WriteAsVersion(V);
        ResetAll();
        // What a block that does not store a field leaves alone.
        ModelViewState.MaxLoadPoints = 77;
        for (int f : {0, 1, 3, 9, 10})
            LoadGroupDefaultTables[f][f == 0 ? 0 : 7].SetName("kept");
        DesignCodeVariant = 5;

        ASSERT_EQ(ReadFrom(path), TModelBlockStatus::Read);
        EXPECT_EQ(ReadEndedAt, static_cast<int64_t>(FileBytes(path).size()));
        EXPECT_TRUE(ModelJustRead);

        // Nodes: the fields behind the stored image are zero.
        ASSERT_EQ(NodeCount, 3);
        EXPECT_EQ(NodeTable[3]->Z, 0.5);
        EXPECT_EQ(NodeTable[1]->Support[1], SupportRestrained);
        EXPECT_EQ(NodeTable[1]->OneSided[2], V >= 321 ? 1 : 0);
        EXPECT_EQ(NodeTable[3]->Mass, V >= 416 ? 250.0 : 0.0);
        // Chains: twenty load groups before 412.
        EXPECT_EQ(ChainLength(NodeTable[2]->LoadChain[0]), 2);
        EXPECT_EQ(ChainLength(NodeTable[2]->LoadChain[19]), 1);
        EXPECT_EQ(ChainLength(NodeTable[3]->LoadChain[29]), V >= 412 ? 1 : 0);
        EXPECT_EQ(ChainLength(BarTable[3]->LoadChain[44]), V >= 412 ? 1 : 0);
        EXPECT_EQ(Real(BarTable[1]->LoadChain[0]->Next->Value2), 2.0);

        // Bars: the older part converted, its missing fields at their defaults after the conversion.
        ASSERT_EQ(BarCount, 3);
        const TBarRecord& b1 = *BarTable[1];
        EXPECT_EQ(+b1.AxialRelease[0], V >= 321 ? 5000.0 : RigidEndSpring);
        EXPECT_EQ(+b1.ShearReleaseY[0], V >= 403 ? 6000.0 : RigidEndSpring);
        EXPECT_EQ(+BarTable[3]->OrientationPoint[2], V >= 420 ? 1.0 : 0.0);
        EXPECT_EQ(+b1.BucklingLengthY, 6.0);
        EXPECT_EQ(byteimage::GetShortString(b1.Section.Bytes, TFixedSectionRecord::kName, 20), "IPE 300");
        // The lateral length was a length before 502 and one value before 517.
        const double lateral = V >= 502 ? 2.5 : 6.0 / 2.5;
        EXPECT_DOUBLE_EQ(b1.LateralLength, lateral);
        EXPECT_DOUBLE_EQ(b1.LateralLengthPositive, V >= 517 ? 2.5 : lateral);
        for (double s : {BarTable[2]->AxialRelease[1], BarTable[2]->ShearReleaseZ[0]})
            EXPECT_EQ(s, RigidEndSpring); // tie rod
        EXPECT_EQ(CurrentLoadGroup, 3);

        // Load-group tables by version, with their category bytes derived.
        const LastCC* t0 = LoadGroupDefaultTables[0];
        EXPECT_EQ(t0[0].GetName(), V >= 301 ? "F0 G0" : "kept");
        EXPECT_EQ(t0[3].GetName(), "F0 G3");
        EXPECT_EQ(t0[21].GetName(), V >= 412 ? "F0 G21" : "");
        EXPECT_EQ(t0[5].PathData1.size(), V >= 505 ? 2u : 0u);
        EXPECT_EQ(t0[3].Option, 2); // gamma 0.5
        EXPECT_EQ(t0[4].Option, 0); // gamma 1.5
        EXPECT_EQ(LoadGroupDefaultTables[1][7].GetName(), V >= 251 ? "F1 G7" : "kept");
        EXPECT_EQ(LoadGroupDefaultTables[2][7].GetName(), V >= 301 ? "F2 G7" : "F0 G7");
        EXPECT_EQ(LoadGroupDefaultTables[3][7].GetName(), V >= 468 ? "F3 G7" : "kept");
        EXPECT_EQ(LoadGroupDefaultTables[9][7].GetName(), V >= 512 ? "F9 G7" : "kept");

        // Load types: before 490 every family takes the live array.
        EXPECT_EQ(DefaultLoadGroupTypes[12][3], V >= 490 ? 1 : DefaultLoadGroupTypes[0][3]);
        EXPECT_EQ(LoadGroupKinds[30], V >= 412 ? LoadGroupKinds[30] : 1);

        // Settings.
        EXPECT_EQ(ModelViewState.MaxLoadPoints, V >= 487 ? 40 : 77);
        EXPECT_EQ(ModelViewState.DataWindowKind, 3);
        EXPECT_EQ(SteelGradeTable[2].GetName(), "G2");
        EXPECT_EQ(SteelGradeTable[2].Fu2, 342.0);
        EXPECT_EQ(SteelDesignSettings.SwayImperfection, 0.0035);
        EXPECT_EQ(DesignCodeNumber, 10);
        EXPECT_EQ(DesignCodeVariant, V >= 522 ? 2 : 1);
        EXPECT_EQ(MemberDesignSettings.DesignTypes.size(), 2u);
        EXPECT_EQ(LoadGroupExcluded[50], V >= 412 ? 1 : 0);
        EXPECT_EQ(LoadGroupLinks[4], 1);

        // The check code, and the family it makes live.
        EXPECT_EQ(SteelCheckCode, V >= 251 ? 9 : 0);
        EXPECT_EQ(SteelCodeId, V >= 251 ? 10 : 0);
        const int family = SteelCodeId;
        EXPECT_EQ(LoadGroupTable[7].GetName(), LoadGroupDefaultTables[family][7].GetName());
        EXPECT_EQ(LoadGroupKinds[9], DefaultLoadGroupTypes[family][9]);
        EXPECT_EQ(SeismicCode, 1);
        EXPECT_FALSE(MemberChecksDone);
    }
}

TEST_F(ModelBlock, AReadEndsWithTheModelsMaterialsInTheLibrary)
{
    BuildSampleModel();
    const std::string path = WriteAsVersion(FileVersion);
    ResetAll();
    const std::string library = Dir.File("lib.tvm");
    std::string empty = std::string("\x0b\x02", 2) + std::string(64, '\0') + std::string(2, '\0');
    PutFileBytes(library, empty);
    MaterialLibraryFileName = library;
    Ui.Clear();
    EXPECT_EQ(ReadFrom(path), TModelBlockStatus::Read);
    EXPECT_TRUE(Ui.Shown.empty());
    const std::string bytes = FileBytes(library);
    ASSERT_GE(bytes.size(), 68u + 47u);
    EXPECT_NE(bytes.find(std::string("\x04S235", 5)), std::string::npos);
    ResetLibraryFiles();
}

TEST_F(ModelBlock, ABlockOfANewerVersionIsRefusedAndTheModelStaysAsItWas)
{
    BuildSampleModel();
    std::string bytes(256, '\0');
    bytes += std::string("\x0c\x02", 2); // 524
    bytes += std::string(4000, '\x01');
    PutFileBytes(Dir.File("newer.tv3"), bytes);
    ExpectRefusedAndUnchanged(Dir.File("newer.tv3"));
    EXPECT_TRUE(Ui.TextWasShown(ReaderText(rtNewerVersion, {Dir.File("newer.tv3"), "524"})));
}

// An old block laid out field by field from the older generation's layout: two nodes 5 m apart (the first
// restrained, with a force in load group 1), one bar between them with a lateral length of 2.5 m and a line
// load, and the tail; what grew with the versions follows them.
struct TOldBlock {
    int32_t V = 211;
    int16_t Nodes = 2, Bars = 1, BarEnd = 2, DesignTypes = 2;
    double BarLength = 5;
    std::string Bytes;

    template <typename T> void Put(T v) { Bytes.append(reinterpret_cast<const char*>(&v), sizeof v); }
    void Zeros(size_t n) { Bytes.append(n, '\0'); }
    void Real(double v)
    {
        const Real48 r = DoubleToReal48(v);
        Bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
    void Text(const std::string& t, size_t n)
    {
        Put<uint8_t>(static_cast<uint8_t>(t.size()));
        Bytes += t;
        Zeros(n - t.size());
    }
    std::string Build()
    {
        Bytes.assign(256, '\0');
        Put<int16_t>(static_cast<int16_t>(V));
        Zeros(40);
        Put<int16_t>(3);            // largest displacement in points
        Put<int16_t>(2);            // data window kind
        Zeros(12 + 3 + 48 + 6);
        for (int16_t k : {10, 20, 30, 99, 99, 40, 50, 60, 99, 99})
            Put(k);                 // the scroll positions of the three views, two dropped each
        Zeros(576 + 72 + 144 + 72 + 384 + 18);
        Put(Nodes);
        Put(Bars);
        for (int n = 0; n < Nodes; ++n) {
            Put(n == 0 ? 0.0 : BarLength), Put(0.0), Put(0.0);
            Zeros(48 + 24 + 12);
            Put<uint8_t>(1);
            Zeros(4 + 1);
            for (int k = 0; k < 6; ++k)
                Put(n == 0 ? -1.0 : 0.0);
            if (V >= 107)
                Put<int16_t>(33);
            if (n == 0) {
                Put<uint8_t>(1);
                Put<uint8_t>('p');
                Real(1), Real(2), Real(3);
                Put<int16_t>(-7);
                Put<uint8_t>(0);
                Zeros(19);
            } else {
                Zeros(20);
            }
        }
        for (int b = 0; b < Bars; ++b) {
            Put<int16_t>(1), Put<int16_t>(BarEnd);
            Put<uint8_t>(1), Put<uint8_t>(0);
            Zeros(4);
            for (int k = 0; k < 6; ++k)
                Put(0.0); // hinges at both ends
            Zeros(1);
            Put<int16_t>(0);
            Zeros(1 + 16);
            Put<int16_t>(4), Put<int16_t>(1); // member, design type
            if (V > 210)
                Put<int16_t>(1), Put<int16_t>(8), Put<int16_t>(9), Put<int16_t>(10);
            Zeros(12);
            Put(-1.0), Put(-1.0);
            Put<int16_t>(15), Put<int16_t>(0), Put<int16_t>(-25), Put<int16_t>(0);
            Put(0.25);
            std::string section(266, '\0');
            section[11] = 3, section[12] = 'R', section[13] = '3', section[14] = '0';
            section[33] = 1;
            const Real48 d1 = DoubleToReal48(300);
            std::memcpy(section.data() + 35, &d1, sizeof d1);
            section[260] = 2;
            Bytes += section;
            Zeros(4);
            Put(4.0), Put(5.0), Put(2.5), Put(1.0), Put(1.0);
            Put<uint8_t>(1);
            Put<uint8_t>('Y');
            Real(0), Real(5), Real(-2), Real(-2), Real(0);
            Put<int16_t>(0);
            Put<uint8_t>(0);
            Zeros(19);
        }
        Put<int16_t>(1); // current load group
        for (int g = 0; g < 21; ++g) {
            Put<uint8_t>(1);
            Text(g == 1 ? "Floor" : "", 15);
            for (int k = 0; k < 7; ++k)
                Put(g == 1 ? 1.5 : 0.0);
        }
        for (int g = 0; g < 21; ++g) {
            if (V < 200)
                Put<uint8_t>(g == 1 ? 1 : 0);
            else
                Put<int16_t>(g == 1 ? 3 : 1);
        }
        for (int k = 0; k < 5; ++k) {
            Text(k == 0 ? "S235" : "", 10);
            for (int16_t v : {235, 360, 215, 340})
                Put(v);
        }
        Put<int16_t>(1);
        Put(1.0), Put(1.0), Put(1.25);
        Put<int16_t>(200), Put<int16_t>(1), Put<int16_t>(1);
        Put(0.005);
        Put<uint8_t>(1), Put<uint8_t>(0);
        Put(0.8);
        Put<int16_t>(4);
        Put<uint8_t>(1);
        for (int slot = 1; slot <= 19; ++slot) {
            if ((slot == 16 || slot == 17) && V <= 109)
                continue;
            if (slot >= 18 && V <= 200)
                continue;
            for (int k = 0; k < 5; ++k)
                Put<int16_t>(static_cast<int16_t>(slot));
            Put(0.0);
            Put<int16_t>(0);
            if (slot <= 3)
                Put<int16_t>(0), Put(250.0);
            else if (slot >= 16)
                Put(7.0);
        }
        if (V > 107) {
            for (double t : {0.8, 1.3, 14.0, 21.0, 24.0, 2.5, 11000.0, 690.0})
                Put(t);
            for (double c : {30.0, 1.5, 500.0, 400.0, 1.15, 33000.0, 0.0015, 0.04, 35.0})
                Put(c);
            Put<int16_t>(10);
            for (double c : {20.0, 2.0, 100.0, 18.0, 13.5, 0.0})
                Put(c);
            Put<uint8_t>(1), Put<uint8_t>(0), Put<uint8_t>(1), Put<uint8_t>(0);
            Put<uint8_t>(1);
            Put<int16_t>(1);
        }
        if (V > 199) {
            Put<int16_t>(0);
            Put(DesignTypes);
            for (int t = 0; t < DesignTypes; ++t) {
                Text(t == 0 ? "Beams" : "Columns", 20);
                Put<int16_t>(static_cast<int16_t>(t + 2));
                Zeros(1);
            }
        }
        if (V > 201)
            for (int table = 0; table < 3; ++table)
                for (int g = 0; g < 21; ++g)
                    Put<uint8_t>(g == 2 && table == 2 ? 1 : 0);
        return Bytes;
    }
};

TEST_F(ModelBlock, OlderBlocksAreReadAsTheirVersionLaysThemOut)
{
    for (int32_t V : {106, 150, 199, 200, 202, 209, 210, 211}) {
        SCOPED_TRACE(V);
        ResetAll();
        TPlotOptions marked = PlotOptions;
        marked.SetW(396, 77);
        PlotOptions = marked;
        TOldBlock old;
        old.V = V;
        PutFileBytes(Dir.File("old.tv3"), old.Build());
        Ui.Clear();
        ASSERT_EQ(ReadFrom(Dir.File("old.tv3")), TModelBlockStatus::Read) << (Ui.Shown.empty() ? "" : Ui.Shown[0].Text);
        EXPECT_TRUE(Ui.Shown.empty());
        EXPECT_EQ(ReadEndedAt, static_cast<int64_t>(old.Bytes.size())) << "the whole block, nothing more";
        ASSERT_EQ(NodeCount, 2);
        ASSERT_EQ(BarCount, 1);
        EXPECT_EQ(NodeTable[2]->X, 5);
        EXPECT_EQ(NodeTable[1]->Support[5], -1);
        EXPECT_EQ(NodeTable[1]->WorkCounter, V >= 107 ? 33 : 0);
        const TNodeLoadItem* force = NodeTable[1]->LoadChain[0];
        ASSERT_NE(force, nullptr);
        EXPECT_EQ(force->Kind, 'p');
        EXPECT_EQ(Real48ToDouble(force->ValueY), 2);
        EXPECT_EQ(force->Tag, -7);
        EXPECT_EQ(force->Next, nullptr);
        const TBarRecord& bar = *BarTable[1];
        EXPECT_EQ(bar.MemberNumber, 4);
        EXPECT_EQ(bar.DesignType, 1);
        EXPECT_EQ(bar.InsertionPoint, V > 210 ? 1 : 5);
        EXPECT_EQ(bar.Reserved104[0], V > 210 ? 8 : 0);
        EXPECT_EQ(+bar.EccentricityY, 15);
        EXPECT_EQ(+bar.EccentricityZ, -25);
        EXPECT_EQ(+bar.RotationAngle, 0.25);
        EXPECT_EQ(+bar.LateralLength, 0.5) << "2.5 m on a 5 m bar";
        EXPECT_EQ(+bar.BucklingLengthY, 4);
        for (int e = 0; e < 2; ++e) {
            EXPECT_EQ(bar.BendingReleaseY[e], 0);
            EXPECT_EQ(+bar.AxialRelease[e], RigidEndSpring);
            EXPECT_EQ(+bar.ShearReleaseZ[e], RigidEndSpring);
        }
        using R = TFixedSectionRecord;
        EXPECT_EQ(byteimage::GetShortString(bar.Section.Bytes, R::kName, R::kNameLength), "R30");
        EXPECT_EQ(byteimage::Get<int16_t>(bar.Section.Bytes, R::kShape), 1);
        EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(bar.Section.Bytes, R::kDimensions)), 300);
        EXPECT_EQ(byteimage::Get<int16_t>(bar.Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind), 2);
        for (size_t at : {288u, 294u, 312u})
            EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(bar.Section.Bytes, at)), -1) << at;
        ASSERT_NE(bar.LoadChain[0], nullptr);
        EXPECT_EQ(bar.LoadChain[0]->Kind, 'Y');
        EXPECT_EQ(Real48ToDouble(bar.LoadChain[0]->Value3), -2);

        EXPECT_EQ(+ModelViewState.ScrollHorizontal[2], 30);
        EXPECT_EQ(+ModelViewState.ScrollVertical[0], 40);
        EXPECT_EQ(CurrentLoadGroup, 1);
        EXPECT_EQ(LoadGroupTable[1].GetName(), "Floor");
        EXPECT_EQ(+LoadGroupTable[1].Psi2, 1.5);
        EXPECT_EQ(LoadGroupTable[30].GetName(), "");
        EXPECT_EQ(LoadGroupKinds[1], V < 200 ? 1 : 3);
        EXPECT_EQ(LoadGroupKinds[2], V < 200 ? 2 : 1) << "a zero byte was kind 2";
        EXPECT_EQ(LoadGroupKinds[40], 1);
        EXPECT_EQ(SteelDesignSettings.SwayDenominator, 200);
        EXPECT_EQ(SteelPartialFactors[2], 1.25);
        EXPECT_EQ(SteelCheckCode, 0);
        EXPECT_EQ(PlotOptions.W(396), V > 109 ? 16 : 77) << "slot 16 of older blocks keeps its value";
        EXPECT_EQ(PlotOptions.W(0), 1);
        if (V > 107) {
            EXPECT_EQ(MemberDesignSettings.Timber[0], 0.8);
            EXPECT_EQ(DesignCodeNumber, 10);
            EXPECT_NEAR(ConcreteFck, 30, 1e-12);
            EXPECT_EQ(CreepCoefficient, 2.0);
            EXPECT_TRUE(LimitConcreteStressRare);
            EXPECT_FALSE(LimitConcreteStressQuasiPermanent) << "the old order of the four flags";
            EXPECT_TRUE(RareStressAfterCreep);
        }
        EXPECT_EQ(MemberDesignSettings.DesignTypes.size(), V > 199 ? 2u : 0u);
        if (V > 199) {
            EXPECT_EQ(DesignTypeNameOf(MemberDesignSettings.DesignTypes[1]), "Columns");
        }
        EXPECT_EQ(LoadGroupExcluded[2], V > 201 ? 1 : 0);
    }
}

// Counts beyond the tables, a bar on a node the block does not hold, too many design types or a block cut
// short: a message, and the open model as it was.
TEST_F(ModelBlock, AnOlderBlockThatCannotBeTakenLeavesTheModelAsItWas)
{
    BuildSampleModel();
    TOldBlock nodes;
    nodes.Nodes = 16001;
    TOldBlock end;
    end.BarEnd = 3;
    TOldBlock types;
    types.DesignTypes = 101;
    for (TOldBlock* b : {&nodes, &end, &types}) {
        PutFileBytes(Dir.File("old.tv3"), b->Build());
        ExpectRefusedAndUnchanged(Dir.File("old.tv3"));
        EXPECT_TRUE(Ui.WasShown(1110));
    }
    TOldBlock whole;
    const std::string bytes = whole.Build();
    for (size_t cut = 256 + 2; cut < bytes.size(); cut += 97) {
        SCOPED_TRACE(cut);
        PutFileBytes(Dir.File("old.tv3"), bytes.substr(0, cut));
        ExpectRefusedAndUnchanged(Dir.File("old.tv3"));
    }
    // A zero-length bar keeps no lateral length.
    TOldBlock zero;
    zero.BarLength = 0;
    PutFileBytes(Dir.File("old.tv3"), zero.Build());
    ASSERT_EQ(ReadFrom(Dir.File("old.tv3")), TModelBlockStatus::Read);
    EXPECT_EQ(+BarTable[1]->LateralLength, 0);
}

TEST_F(ModelBlock, ABlockCutAtAnyByteIsRefusedAndLeavesTheModelAsItWas)
{
    BuildSampleModel();
    const std::string whole = FileBytes(WriteAsVersion(403));
    const std::string before = ModelFingerprint(Dir.File("before.bin"));
    // Every byte from the counts through the records and chains, a stride through the rest.
    constexpr size_t kRecordsFrom = 258 + 1515;
    constexpr size_t kRecordsTo = kRecordsFrom + 1200;
    std::vector<size_t> cuts;
    for (size_t cut = 0; cut < whole.size(); cut += (cut >= kRecordsFrom && cut < kRecordsTo) ? 1 : 53)
        cuts.push_back(cut);
    cuts.push_back(whole.size() - 1);
    const TNodeRecord* firstNode = NodeTable[1];
    const TBarRecord* lastBar = BarTable[3];
    // From the longest cut to the shortest, so that each cut only shortens the file.
    PutFileBytes(Dir.File("cut.tv3"), whole);
    std::reverse(cuts.begin(), cuts.end());
    for (size_t i = 0; i < cuts.size(); ++i) {
        const size_t cut = cuts[i];
        SCOPED_TRACE(cut);
        std::filesystem::resize_file(Dir.File("cut.tv3"), cut);
        Ui.Clear();
        ASSERT_EQ(ReadFrom(Dir.File("cut.tv3")), TModelBlockStatus::Failed);
        ASSERT_FALSE(Ui.Shown.empty());
        // The very records come back; the whole model is compared at every seventh cut (it is slow).
        ASSERT_EQ(NodeCount, 3);
        ASSERT_EQ(NodeTable[1], firstNode);
        ASSERT_EQ(BarTable[3], lastBar);
        if (i % 7 == 0) {
            ASSERT_EQ(ModelFingerprint(Dir.File("after.bin")), before);
        }
    }
}

TEST_F(ModelBlock, CountsAndIndexesOutsideTheModelAreRefused)
{
    BuildSampleModel();
    const std::string whole = FileBytes(WriteAsVersion(400));
    constexpr size_t kCounts = 258 + 1515; // behind the view state of a block before 487
    struct Case {
        const char* name;
        size_t offset;
        int32_t value;
    } patches[] = {
        {"huge node count", kCounts, 0x7FFFFFFF}, {"node count above the table", kCounts, MaxNodes + 1},
        {"negative node count", kCounts, -1},     {"huge bar count", kCounts + 4, 0x7FFFFFFF},
        {"negative bar count", kCounts + 4, -5},
    };
    for (const Case& c : patches) {
        SCOPED_TRACE(c.name);
        std::string bytes = whole;
        std::memcpy(bytes.data() + c.offset, &c.value, 4);
        PutFileBytes(Dir.File("bad.tv3"), bytes);
        ExpectRefusedAndUnchanged(Dir.File("bad.tv3"));
    }

    // Values written into the live model before the block is written, then put back.
    struct ModelCase {
        const char* name;
        void (*spoil)();
        void (*mend)();
    } models[] = {
        {"bar end node beyond the nodes", [] { BarTable[2]->EndNode = 99; }, [] { BarTable[2]->EndNode = 3; }},
        {"bar start node 0", [] { BarTable[1]->StartNode = 0; }, [] { BarTable[1]->StartNode = 1; }},
        {"load group 51", [] { CurrentLoadGroup = 51; }, [] { CurrentLoadGroup = 3; }},
        {"negative load group", [] { CurrentLoadGroup = -2; }, [] { CurrentLoadGroup = 3; }},
        {"check code 14", [] { SteelCheckCode = 14, SteelCheckCountry = 0; },
         [] { SteelCheckCode = 9, SteelCheckCountry = 5; }},
        {"design type count negative",
         [] { MemberDesignSettings.DesignTypes.resize(static_cast<size_t>(0x10000 - 3)); },
         [] { MemberDesignSettings.DesignTypes.resize(2); }},
    };
    for (const ModelCase& c : models) {
        SCOPED_TRACE(c.name);
        c.spoil();
        const std::string path = WriteAsVersion(400, "spoilt.tv3");
        c.mend();
        ExpectRefusedAndUnchanged(path);
    }
}

TEST_F(ModelBlock, MoreThanAHundredDesignTypesRepairTheModelAndStopTheRead)
{
    BuildSampleModel();
    test::SetSteelSection(*BarTable[3], shape::kUserPolygon, 150);
    BarTable[1]->DesignType = 101;
    MemberDesignSettings.DesignTypes.resize(101);
    const std::string path = WriteAsVersion(400);
    ResetAll();
    EXPECT_EQ(ReadFrom(path), TModelBlockStatus::Incomplete);
    EXPECT_TRUE(Ui.TextWasShown("more than 100 design types"));
    EXPECT_EQ(MemberDesignSettings.DesignTypes.size(), 100u);
    EXPECT_EQ(BarTable[1]->DesignType, 0);
    using R = TFixedSectionRecord;
    const auto& polygon = BarTable[3]->Section.Bytes;
    EXPECT_EQ(byteimage::GetShortString(polygon, R::kGroupName, 10), PolygonSectionGroupName);
    EXPECT_EQ(byteimage::GetShortString(polygon, R::kName, 20), "?");
    EXPECT_EQ(byteimage::Get<int16_t>(polygon, R::kShape), 0);
    EXPECT_EQ(Real48ToDouble(byteimage::GetReal48(polygon, R::kDimensions + 6)), 0.0);
    // The bar of another shape keeps its section.
    EXPECT_EQ(byteimage::Get<int16_t>(BarTable[1]->Section.Bytes, R::kShape), 4);
    EXPECT_EQ(SteelCheckCode, 0);
    EXPECT_EQ(SteelCodeId, 0);
    EXPECT_EQ(LoadGroupTable[7].GetName(), LoadGroupDefaultTables[0][7].GetName());
    EXPECT_EQ(LoadGroupLinks[4], 0);
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

TEST_F(ModelBlock, AModelSurvivesWriteReadWriteByteForByte)
{
    BuildSampleModel();
    ASSERT_NE(BarTable[1]->SectionObject, nullptr);
    const auto write = [&](const std::string& name) {
        BlockFile f;
        f.OpenWrite(Dir.File(name));
        WriteModelBlock(f, false, true);
        return Dir.File(name);
    };
    const std::string first = write("first.tv3");
    ResetAll();
    Ui.Clear();
    ASSERT_EQ(ReadFrom(first), TModelBlockStatus::Read);
    EXPECT_EQ(ReadEndedAt, static_cast<int64_t>(FileBytes(first).size()));
    EXPECT_EQ(NodeCount, 3);
    EXPECT_EQ(ChainLength(BarTable[3]->LoadChain[44]), 1);
    ASSERT_NE(BarTable[1]->SectionObject, nullptr);
    EXPECT_EQ(BarTable[1]->SectionObject->GetName(), "IPE 300");
    EXPECT_EQ(SteelCheckCode, 9);
    EXPECT_EQ(SteelCheckCountry, 5);
    EXPECT_EQ(LoadGroupTable[7].GetName(), "F10 G7");
    const std::string second = write("second.tv3");
    EXPECT_EQ(FirstDifference(FileBytes(second), FileBytes(first)), -1);
}

TEST_F(ModelBlock, CombinationsSurviveSaveAndOpenAndAFailedOpenKeepsThem)
{
    BuildSampleModel();
    auto s = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*s);
    s->Name = "UGT 1";
    s->Kind = ckUltimate;
    s->LimitState = lsFundamental;
    s->MaxFactor[0] = 1.35;
    s->MinFactor[0] = 1.0;
    CurrentCombinaties->AddCombination(std::move(s), false, false, false);
    auto d = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*d);
    d->Name = "Dyn";
    d->Kind = ckDynamic;
    d->DynamicCoefficients[1].AddInterval(2.0, 1.0, 0.0);
    CurrentCombinaties->AddCombination(std::move(d), false, false, false);
    CurrentCombinaties->AddDefaultMultimodal();
    const auto write = [&](const std::string& name) {
        BlockFile f;
        f.OpenWrite(Dir.File(name));
        WriteModelBlock(f, false, true);
        return Dir.File(name);
    };
    const std::string first = write("first.tv3");
    ResetAll();
    ASSERT_EQ(CurrentCombinaties->Count(), 0);
    ASSERT_EQ(ReadFrom(first), TModelBlockStatus::Read);
    ASSERT_EQ(CurrentCombinaties->Count(), 1);
    EXPECT_EQ(CurrentCombinaties->GetCombination(1)->MaxFactor[0], 1.35);
    EXPECT_EQ(CurrentCombinaties->DynamicCount(), 1);
    EXPECT_EQ(CurrentCombinaties->MultimodalCount(), 1);
    EXPECT_EQ(FirstDifference(FileBytes(write("second.tv3")), FileBytes(first)), -1);

    // A file cut inside the combinations leaves the combinations as they were.
    const std::string whole = FileBytes(first);
    PutFileBytes(Dir.File("cut.tv3"), whole.substr(0, whole.size() - 30));
    CurrentCombinaties->DeleteDynamic(1);
    Ui.Clear();
    EXPECT_EQ(ReadFrom(Dir.File("cut.tv3")), TModelBlockStatus::Failed);
    EXPECT_EQ(CurrentCombinaties->Count(), 1);
    EXPECT_EQ(CurrentCombinaties->DynamicCount(), 0);
}

TEST_F(ModelBlock, TheBlockOfAnEmptyModelReadsBackEmpty)
{
    {
        BlockFile f;
        f.OpenWrite(Dir.File("empty.tv3"));
        WriteModelBlock(f, false, true);
    }
    const std::string bytes = FileBytes(Dir.File("empty.tv3"));
    ASSERT_GT(bytes.size(), 1789u);
    EXPECT_EQ(bytes.substr(0, 256), std::string(256, '\0'));
    EXPECT_EQ(bytes.substr(256, 2), std::string("\x0b\x02", 2));                      // 523
    EXPECT_EQ(bytes.substr(1777, 12), std::string("\x09\0\0\0\0\0\0\0\0\0\0\0", 12)); // spare 9, no nodes, no bars
    BuildSampleModel();
    EXPECT_EQ(ReadFrom(Dir.File("empty.tv3")), TModelBlockStatus::Read);
    EXPECT_EQ(NodeCount, 0);
    EXPECT_EQ(BarCount, 0);
}

// Results of the sample structure (3 bars, 3 nodes): a load case, two combinations, an envelope and a mode,
// every value of a series its own number.
void FillSampleResults(TResultaten& r, double offset)
{
    const auto series = [&](const std::string& name, double value) {
        auto s = std::make_unique<TResultatenReeks>(name, false);
        s->SetBarCount(3);
        s->SetNodeCount(3);
        for (int32_t b = 1; b <= 3; ++b) {
            auto bar = std::make_unique<TResultatenStaaf>();
            for (int q = 0; q < TResultatenStaaf::QuantityCount; ++q)
                for (int st = 1; st <= TResultatenStaaf::StationCount; ++st)
                    bar->At(q, st) = offset + value + 0.01 * b + 0.001 * q + 0.0001 * st;
            s->SetBar(b, std::move(bar));
        }
        auto node = std::make_unique<TResultatenKnoop>();
        node->SetReactionY(offset + value * 10.0);
        s->SetNode(1, std::move(node));
        return s;
    };
    r.LoadCaseResults().SetCount(1, true);
    r.LoadCaseResults().SetSeries(1, series("Eigen gewicht", 1.0));
    r.CombinationResults().SetCount(2, true);
    r.CombinationResults().SetSeries(1, series("UGT 1", 2.0));
    r.CombinationResults().SetSeries(2, series("UGT 2", 3.0));
    auto envelope = series("ULS fundamental", 2.0);
    envelope->MergeEnvelope(*series("", 3.0));
    r.LimitStateResults().SetCount(1, true);
    r.LimitStateResults().SetSeries(1, std::move(envelope));
    r.LimitStateResults().SetFlags(false, false, false, true, false);
    r.LimitStateResults().SetSlot(1, 1, 2);
    r.DynamicResults().SetModeCount(1);
    r.DynamicResults().SetModeSeries(1, series("Mode 1", 0.5));
    r.DynamicResults().SetFrequency(1, 3.75);
    r.SetHasResults();
}

// The sample structure with the two combinations whose results the model keeps, and those results.
TResultaten& BuildSampleModelWithResults()
{
    BuildSampleModel();
    EXPECT_TRUE(CurrentCombinaties->SetCapacity(2));
    for (int32_t i = 1; i <= 2; ++i) {
        auto c = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*c);
        c->Name = "UGT " + std::to_string(i);
        c->Kind = ckUltimate;
        c->LimitState = lsFundamental;
        CurrentCombinaties->SetCombination(i, std::move(c));
    }
    TResultaten& results = InitializeModelResults();
    FillSampleResults(results, 0.0);
    return results;
}

std::string ResultsFingerprint()
{
    test::TTempFolder dir;
    {
        BlockFile f;
        f.OpenWrite(dir.File("r.bin"));
        ModelResults->SaveToFile(f, true);
    }
    return FileBytes(dir.File("r.bin"));
}

TEST_F(ModelBlock, AModelWithResultsSavesAndReopensWithTheSameNumbersAndNames)
{
    PreferenceFolder = Dir.Path;
    BuildSampleModelWithResults();
    ModalDampingRatios = {0.02, 0.035};
    MemberChecksDone = true;
    ReinforcementDesignDone = true;
    {
        BlockFile f;
        f.OpenWrite(Dir.File("r.tv3"));
        WriteModelBlock(f, true, true);
    }
    const std::string stored = ResultsFingerprint();
    // The member-check results cannot be stored with the results yet: their flag is written clear. The
    // reinforcement flag stands; the model has no concrete bar, so no values follow it.
    const std::string bytes = FileBytes(Dir.File("r.tv3"));
    EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string("\0\1", 2));
    EXPECT_EQ(bytes.substr(bytes.size() - 2 - 20, 20), std::string("\x02\0\0\0", 4) + std::string(
        reinterpret_cast<const char*>(ModalDampingRatios.data()), 16));

    ResetAll();
    ModalDampingRatios.clear();
    ASSERT_EQ(ReadFrom(Dir.File("r.tv3")), TModelBlockStatus::Read);
    EXPECT_EQ(ReadEndedAt, static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(ResultsFingerprint(), stored);
    EXPECT_EQ(ModalDampingRatios, (std::vector<double>{0.02, 0.035}));
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_TRUE(ResultsFromFile);
    EXPECT_EQ(ModelResults->CombinationResults().GetSeries(2, false)->GetName(), "UGT 2");
    EXPECT_EQ(ModelResults->CombinationResults().GetSeries(2, false)->GetBar(3)->GetMz(11), 3.0 + 0.03 + 0.008 + 0.0011);
    // The names the views offer: the envelope first; the envelope is shown.
    ASSERT_EQ(AnalyseModel->SeriesNameCount(), 3);
    EXPECT_EQ(AnalyseModel->GetSeriesName(1), "ULS fundamental");
    EXPECT_EQ(AnalyseModel->GetSeriesName(3), "UGT 2");
    EXPECT_EQ(CurrentResultSeries, ModelResults->LimitStateResults().GetSeries(1, false));
    ASSERT_NE(BarResultBlock(2), nullptr);
    EXPECT_DOUBLE_EQ(BarResultBlock(2)[-1 + 11 * 1 + 1], 3.0 + 0.02 + 0.003 + 0.0001); // N maximum, station 1
    EXPECT_FALSE(MemberChecksDone);
    EXPECT_TRUE(ReinforcementDesignDone);
    // The next modal analysis offers the model's number of modes.
    EXPECT_EQ(TIniFile(Dir.File("Halbek.ini")).ReadInteger("Options calculation engine", "Number of eigenvectors", 0), 1);

    // Written again, the block is the same byte for byte.
    {
        BlockFile f;
        f.OpenWrite(Dir.File("again.tv3"));
        WriteModelBlock(f, true, true);
    }
    EXPECT_EQ(FirstDifference(FileBytes(Dir.File("again.tv3")), bytes), -1);
}

// The mode count goes to the program ini file for the next modal analysis. An ini file that cannot be
// written (here a folder stands in its place) must not stop the results of a model read whole from being
// installed, nor turn the read into a failure after the model is in place.
TEST_F(ModelBlock, ResultsAreInstalledWhenTheProgramIniFileCannotBeWritten)
{
    PreferenceFolder = Dir.Path;
    BuildSampleModelWithResults();
    {
        BlockFile f;
        f.OpenWrite(Dir.File("r.tv3"));
        WriteModelBlock(f, true, true);
    }
    const std::string stored = ResultsFingerprint();
    ResetAll();
    std::filesystem::create_directories(Dir.File("Halbek.ini"));
    TModelBlockStatus status = TModelBlockStatus::Failed;
    ASSERT_NO_THROW(status = ReadFrom(Dir.File("r.tv3")));
    EXPECT_EQ(status, TModelBlockStatus::Read);
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_EQ(ResultsFingerprint(), stored);
    EXPECT_EQ(CurrentResultSeries, ModelResults->LimitStateResults().GetSeries(1, false));
    EXPECT_EQ(BarCount, 3);
}

TEST_F(ModelBlock, TheReinforcementOfConcreteBarsSavesAndReopensBitForBit)
{
    PreferenceFolder = Dir.Path;
    BuildSampleModel();
    // Bar 3 becomes a concrete rectangle; bars 1 and 2 stay steel and store nothing.
    namespace bi = byteimage;
    using R = TFixedSectionRecord;
    bi::Put(BarTable[3]->Section.Bytes, R::kShape, int16_t{1});
    bi::Put(BarTable[3]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{2});
    ASSERT_TRUE(IsConcreteBar(*BarTable[3]));
    FillSampleResults(InitializeModelResults(), 0.0);
    if (!BarResultBlock(3))
        AllocateResultWorkArrays(BarCount);
    double* block = BarResultBlock(3);
    ASSERT_NE(block, nullptr);
    // Values whose every bit counts, the marker among them.
    std::vector<double> stored;
    for (int row : {60, 61, 62, 63, 66, 67, 68, 69, 72, 73, 74, 75})
        for (int s = 1; s <= 11; ++s) {
            const double v = s == 4 && row == 68 ? -1.0 : std::ldexp(1.0 + row / 97.0 + s / 1013.0, row % 7);
            block[11 * row + s - 1] = v;
            stored.push_back(v);
        }
    ReinforcementDesignDone = true;
    {
        BlockFile f;
        f.OpenWrite(Dir.File("c.tv3"));
        WriteModelBlock(f, true, true);
    }
    const std::string bytes = FileBytes(Dir.File("c.tv3"));
    // The values close the block: face by face, the three groups, eleven stations each.
    ASSERT_GT(bytes.size(), 132u * 8);
    double first = 0;
    std::memcpy(&first, bytes.data() + bytes.size() - 132 * 8, 8);
    EXPECT_EQ(first, block[11 * 60]);
    double secondGroup = 0;
    std::memcpy(&secondGroup, bytes.data() + bytes.size() - 132 * 8 + 11 * 8, 8);
    EXPECT_EQ(secondGroup, block[11 * 66]);

    auto readBack = [&] {
        std::vector<double> values;
        const double* b = BarResultBlock(3);
        for (int row : {60, 61, 62, 63, 66, 67, 68, 69, 72, 73, 74, 75})
            for (int s = 1; s <= 11; ++s)
                values.push_back(b[11 * row + s - 1]);
        return values;
    };
    ResetAll();
    ASSERT_EQ(ReadFrom(Dir.File("c.tv3")), TModelBlockStatus::Read);
    EXPECT_EQ(ReadEndedAt, static_cast<int64_t>(bytes.size()));
    EXPECT_TRUE(ReinforcementDesignDone);
    ASSERT_NE(BarResultBlock(3), nullptr);
    const std::vector<double> read = readBack();
    ASSERT_EQ(read.size(), stored.size());
    EXPECT_EQ(std::memcmp(read.data(), stored.data(), stored.size() * sizeof(double)), 0);
    {
        BlockFile f;
        f.OpenWrite(Dir.File("again.tv3"));
        WriteModelBlock(f, true, true);
    }
    EXPECT_EQ(FirstDifference(FileBytes(Dir.File("again.tv3")), bytes), -1);

    // Cut inside the values: the flag goes, the rest of the model is read.
    PutFileBytes(Dir.File("cut.tv3"), bytes.substr(0, bytes.size() - 100));
    ResetAll();
    EXPECT_EQ(ReadFrom(Dir.File("cut.tv3")), TModelBlockStatus::Read);
    EXPECT_FALSE(ReinforcementDesignDone);
    EXPECT_EQ(BarCount, 3);

    // A concrete bar that the design left out never reads back as a valid zero.
    ResetAll();
    ASSERT_EQ(ReadFrom(Dir.File("c.tv3")), TModelBlockStatus::Read);
    BarTable[3]->RebarState = 255 - 32;
    {
        BlockFile f;
        f.OpenWrite(Dir.File("skipped.tv3"));
        WriteModelBlock(f, true, true);
    }
    ResetAll();
    ASSERT_EQ(ReadFrom(Dir.File("skipped.tv3")), TModelBlockStatus::Read);
    for (int row = 60; row <= 77; ++row)
        EXPECT_EQ(BarResultBlock(3)[11 * row + 5], -1.0) << row;
}

TEST_F(ModelBlock, AResultsBlockCutAnywhereOrWithAHugeCountLeavesTheModelAsItWas)
{
    BuildSampleModel();
    FillSampleResults(InitializeModelResults(), 0.0);
    {
        BlockFile f;
        f.OpenWrite(Dir.File("whole.tv3"));
        WriteModelBlock(f, true, true);
    }
    const std::string whole = FileBytes(Dir.File("whole.tv3"));
    const size_t resultsAt = whole.find(std::string("\x6b\0\0\0\x01\x01\0\0\0", 9));
    ASSERT_NE(resultsAt, std::string::npos);

    // The open model: the same structure with results of its own.
    ResetAll();
    BuildSampleModel();
    FillSampleResults(InitializeModelResults(), 100.0);
    ResultsAvailable = true;
    InitializeModelResults().AllocateWorkArrays(false);
    const TResultaten* live = ModelResults.get();
    const std::string liveResults = ResultsFingerprint();
    const std::string before = ModelFingerprint(Dir.File("before.bin"));

    const auto expectUnchanged = [&] {
        ASSERT_EQ(ModelResults.get(), live);
        ASSERT_EQ(ResultsFingerprint(), liveResults);
        ASSERT_EQ(ModelFingerprint(Dir.File("after.bin")), before);
        ASSERT_TRUE(ResultsAvailable);
        ASSERT_NE(BarResultBlock(1), nullptr);
    };
    for (size_t cut = resultsAt; cut < whole.size(); cut += cut - resultsAt < 40 ? 1 : 211) {
        SCOPED_TRACE(cut);
        PutFileBytes(Dir.File("cut.tv3"), whole.substr(0, cut));
        Ui.Clear();
        ASSERT_EQ(ReadFrom(Dir.File("cut.tv3")), TModelBlockStatus::Failed);
        ASSERT_FALSE(Ui.Shown.empty());
        expectUnchanged();
    }
    // The load-case count, the name length and bar count of its series, and the combination count.
    for (size_t at : {resultsAt + 5, resultsAt + 10, resultsAt + 27, resultsAt + 3583}) {
        SCOPED_TRACE(at - resultsAt);
        std::string corrupt = whole;
        corrupt.replace(at, 4, std::string("\xff\xff\xff\x7f", 4));
        PutFileBytes(Dir.File("corrupt.tv3"), corrupt);
        Ui.Clear();
        EXPECT_EQ(ReadFrom(Dir.File("corrupt.tv3")), TModelBlockStatus::Failed);
        EXPECT_FALSE(Ui.Shown.empty());
        expectUnchanged();
    }
}

TEST_F(ModelBlock, ACurrentBlockCutAnywhereIsNeverTakenAsComplete)
{
    BuildSampleModel();
    {
        BlockFile f;
        f.OpenWrite(Dir.File("whole.tv3"));
        WriteModelBlock(f, false, true);
    }
    const std::string whole = FileBytes(Dir.File("whole.tv3"));
    const std::string before = ModelFingerprint(Dir.File("before.bin"));
    std::filesystem::copy_file(Dir.File("whole.tv3"), Dir.File("cut.tv3"));
    // From the end of the block back through the embedded blocks byte by byte, then a stride.
    for (size_t cut = whole.size() - 1; cut > 0; cut -= std::min<size_t>(cut, cut + 3000 > whole.size() ? 1 : 41)) {
        SCOPED_TRACE(cut);
        std::filesystem::resize_file(Dir.File("cut.tv3"), cut);
        Ui.Clear();
        const TModelBlockStatus status = ReadFrom(Dir.File("cut.tv3"));
        ASSERT_NE(status, TModelBlockStatus::Read);
        ASSERT_FALSE(Ui.Shown.empty());
        if (status == TModelBlockStatus::Failed) {
            ASSERT_EQ(NodeCount, 3);
        }
        if (status == TModelBlockStatus::Incomplete) {
            // A connection library cut short: the structure is kept without what follows it.
            EXPECT_TRUE(Ui.TextWasShown("connection library"));
            ResetAll();
            BuildSampleModel();
        }
    }
    EXPECT_EQ(ModelFingerprint(Dir.File("after.bin")), before);
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

TEST_F(ModelBlock, SharedSectionsThatDisagreeWithTheirBarsAreRefilledWithOneMessage)
{
    BuildSampleModel();
    for (int i = 0; i < 4; ++i) {
        auto* b = new TBarRecord();
        b->StartNode = 1;
        b->EndNode = 3;
        BarTable[++BarCount] = b;
    }
    // Bars 3 and 7 carry the same stored section and share one object.
    test::SetSteelSection(*BarTable[3], 4, 240);
    test::SetSteelSection(*BarTable[7], 4, 240);
    TSectie* shared = AnalyseModel->BarSection(3, true, false);
    ASSERT_NE(shared, nullptr);
    ASSERT_EQ(AnalyseModel->BarSection(7, true, false), shared);
    Ui.Clear();
    ResyncBarSectionCopies();
    EXPECT_TRUE(Ui.Shown.empty()); // everything agrees

    shared->SetDimension(2, 250.0);
    ResyncBarSectionCopies();
    ASSERT_EQ(Ui.Shown.size(), 1u);
    EXPECT_NE(Ui.Shown[0].Text.find("3 en 7"), std::string::npos) << Ui.Shown[0].Text;
    EXPECT_EQ(Ui.Shown[0].Caption, "Opgelet");
    EXPECT_EQ(shared->GetDimension(2), 240.0);
    EXPECT_FALSE(shared->GetOutlineMade());
}


// The design results of a model checked with its code: check objects, station values and result records.
class ModelBlockWithChecks : public ModelBlock {
protected:
    void SetUp() override
    {
        ModelBlock::SetUp();
        PreferenceFolder = Dir.Path;
        BuildSampleModelWithResults().AllocateWorkArrays(true);
        SteelCheckCode = 9;
        SetSteelCheckClassOverride(9, &test::TestNormClass);
        // Bars 1 (an I section) and 2 (a rectangle) are checkable steel bars; bar 3 is not steel.
        for (int32_t b = 1; b <= 2; ++b) {
            auto c = std::make_unique<test::TTestNorm>(b);
            c->GoverningRatio[0] = 0.25 * b;
            c->GoverningCaption[0] = "UGT " + std::to_string(b);
            c->GoverningRatio[5] = 0.125;
            c->L1Neg = 1234.5 + b;
            c->SectionGoverningForce[4][6] = 1e8 * b;
            BarCheckList.push_back(std::move(c));
        }
        SteelDesign.SteelResultTable = std::make_unique<TSteelResultTable>();
        auto block = std::make_unique<TSteelResultBlock>();
        block->DesignYieldStrength = 235;
        block->TensionGroup.Ratio = 0.5;
        block->TensionGroup.Station = 3;
        block->TensionGroup.Combination = 2;
        block->LtbInteractionGroup.Values.MzRd = 17.5;
        (*SteelDesign.SteelResultTable)[1] = std::move(block);
        // The station section ratio of station 4 and a value of steel group 4, series 4, station 11.
        BarResultBlock(1)[663] = 0.75;
        BarResultBlock(2)[846 + 44 + 11] = -2;
        MemberChecksDone = true;
    }
    void TearDown() override
    {
        SetSteelCheckClassOverride(9, nullptr);
        ClearSteelDesignResults();
        ModelBlock::TearDown();
    }
    std::string Write(const std::string& name)
    {
        BlockFile f;
        f.OpenWrite(Dir.File(name));
        WriteModelBlock(f, true, true);
        f.Close();
        return FileBytes(Dir.File(name));
    }
};

TEST_F(ModelBlockWithChecks, AModelCheckedWithItsCodeWritesReadsAndWritesAgainBitForBit)
{
    const std::string bytes = Write("checked.tv3");
    ResetAll();
    ClearSteelDesignResults();
    ASSERT_EQ(ReadFrom(Dir.File("checked.tv3")), TModelBlockStatus::Read);
    EXPECT_EQ(ReadEndedAt, static_cast<int64_t>(bytes.size()));
    EXPECT_TRUE(MemberChecksDone);
    ASSERT_EQ(BarCheckList.size(), 2u);
    const TCheckNorm* second = FindBarCheck(2);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->ClassName(), "TTestNorm");
    EXPECT_EQ(second->GoverningRatio[0], 0.5);
    EXPECT_EQ(second->GoverningCaption[0], "UGT 2");
    EXPECT_EQ(second->GoverningRatio[5], 0.125);
    EXPECT_EQ(second->GoverningRatio[4], NotChecked);
    EXPECT_EQ(second->L1Neg, 1236.5);
    EXPECT_EQ(second->SectionGoverningForce[4][6], 2e8);
    ASSERT_TRUE(SteelDesign.SteelResultTable);
    ASSERT_TRUE((*SteelDesign.SteelResultTable)[1]);
    ASSERT_TRUE((*SteelDesign.SteelResultTable)[2]);
    EXPECT_EQ((*SteelDesign.SteelResultTable)[1]->TensionGroup.Combination, 2);
    EXPECT_EQ(double((*SteelDesign.SteelResultTable)[1]->LtbInteractionGroup.Values.MzRd), 17.5);
    EXPECT_EQ(*(*SteelDesign.SteelResultTable)[2], TSteelResultBlock{});
    EXPECT_EQ(BarResultBlock(1)[663], 0.75);
    EXPECT_EQ(BarResultBlock(2)[846 + 44 + 11], -2);
    EXPECT_EQ(FirstDifference(Write("again.tv3"), bytes), -1);
}

// Two bars checked to AISC-LRFD (1993): their blocks (1114 bytes each after the base part at version 523,
// the reserved bytes belonging to version 571 on) read back into objects of the class and write again
// bit for bit.
TEST_F(ModelBlockWithChecks, AnLRFDModelWritesReadsAndWritesAgainBitForBit)
{
    BarCheckList.clear();
    // The Dutch national choice is left over from code 9: it must not turn code 5 into another code.
    SteelCheckCode = 5;
    SteelCheckCountry = 5;
    for (int32_t b = 1; b <= 2; ++b) {
        auto c = std::make_unique<TAMSNorm>(b);
        c->GoverningRatio[21] = 0.5 * b;
        c->GovLTB.Position = static_cast<uint8_t>(4 + b);
        c->GovLTB.X2 = 2.6e-4 * b;
        c->GovBuckBiax.Lz = 3.5;
        c->GovTorFlex.Pn = 1.5e6;
        c->Zs = 150.0 + b;
        BarCheckList.push_back(std::move(c));
    }
    const std::string bytes = Write("lrfd.tv3");
    ResetAll();
    ClearSteelDesignResults();
    ASSERT_EQ(ReadFrom(Dir.File("lrfd.tv3")), TModelBlockStatus::Read);
    EXPECT_EQ(ReadEndedAt, static_cast<int64_t>(bytes.size()));
    ASSERT_EQ(BarCheckList.size(), 2u);
    const TAMSNorm* second = AsAMSNorm(FindBarCheck(2));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GoverningRatio[21], 1.0);
    EXPECT_EQ(second->GovLTB.Position, 6);
    EXPECT_EQ(second->GovLTB.X2, 5.2e-4);
    EXPECT_EQ(second->GovBuckBiax.Lz, 3.5);
    EXPECT_EQ(second->GovTorFlex.Pn, 1.5e6);
    EXPECT_EQ(second->Zs, 152.0);
    EXPECT_EQ(FirstDifference(Write("lrfd-again.tv3"), bytes), -1);
}

TEST_F(ModelBlockWithChecks, ResultsThatCannotAllBeStoredAreWrittenWithTheFlagClear)
{
    // Saved without results: the flag alone.
    {
        BlockFile f;
        f.OpenWrite(Dir.File("plain.tv3"));
        WriteModelBlock(f, false, true);
    }
    const std::string plain = FileBytes(Dir.File("plain.tv3"));
    EXPECT_EQ(plain.substr(plain.size() - 2), std::string("\x01\0", 2));
    // A checkable bar without its object: nothing of the checks is stored.
    BarCheckList.pop_back();
    const std::string bytes = Write("partial.tv3");
    EXPECT_EQ(bytes.substr(bytes.size() - 2), std::string("\0\0", 2));
}

// A model checked to ANSI/AISC 360-10 (code 12) or to NSR-10 (code 13, the same block): the reader makes
// the code's own class again and the model writes again bit for bit.
TEST_F(ModelBlockWithChecks, AModelCheckedToAISC360WritesReadsAndWritesAgainBitForBit)
{
    for (uint8_t code : {uint8_t{12}, uint8_t{13}}) {
        SCOPED_TRACE(int(code));
        SteelCheckCode = code;
        BarCheckList.clear();
        for (int32_t b = 1; b <= 2; ++b) {
            std::unique_ptr<TAISCNorm> c = code == 13 ? std::make_unique<TNSR10Norm>(b) : std::make_unique<TAISCNorm>(b);
            c->CheckAllPositions("ULS 1");
            BarCheckList.push_back(std::move(c));
        }
        const TAISCNorm& first = static_cast<const TAISCNorm&>(*FindBarCheck(1));
        const TAISCBendingY bending = first.GovBendY;
        const double ratio = first.GoverningRatio[2];
        const std::string name = "american" + std::to_string(code);
        const std::string bytes = Write(name + ".tv3");
        ResetAll();
        ClearSteelDesignResults();
        ASSERT_EQ(ReadFrom(Dir.File(name + ".tv3")), TModelBlockStatus::Read)
            << (Ui.Shown.empty() ? "" : Ui.Shown.back().Text);
        EXPECT_EQ(ReadEndedAt, static_cast<int64_t>(bytes.size()));
        for (int32_t b = 1; b <= 2; ++b) {
            EXPECT_EQ(AsAISCNorm(FindBarCheck(b)) != nullptr, code == 12) << b;
            EXPECT_EQ(AsNSR10Norm(FindBarCheck(b)) != nullptr, code == 13) << b;
        }
        const auto* back = static_cast<const TAISCNorm*>(FindBarCheck(1));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->GoverningRatio[2], ratio);
        EXPECT_EQ(back->GovBendY.Mn1, bending.Mn1);
        EXPECT_EQ(back->GovBendY.Position, bending.Position);
        EXPECT_EQ(FirstDifference(Write(name + "_again.tv3"), bytes), -1);
    }
}

TEST_F(ModelBlockWithChecks, ABlockOfCheckCode10ReadsItsCheckDataCompletelyAndDropsIt)
{
    SteelCheckCode = 10;
    SteelCheckCountry = 0;
    SetSteelCheckClassOverride(10, &test::TestNormClass);
    const std::string bytes = Write("code10.tv3");
    ResetAll();
    ClearSteelDesignResults();
    ASSERT_EQ(ReadFrom(Dir.File("code10.tv3")), TModelBlockStatus::Read) << (Ui.Shown.empty() ? "" : Ui.Shown.back().Text);
    SetSteelCheckClassOverride(10, nullptr);
    EXPECT_EQ(ReadEndedAt, static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(SteelCheckCode, 10);
    EXPECT_FALSE(MemberChecksDone);
    EXPECT_FALSE(ReinforcementDesignDone);
    EXPECT_TRUE(BarCheckList.empty());
    EXPECT_FALSE(SteelDesign.SteelResultTable);
}

TEST_F(ModelBlockWithChecks, BlocksBefore518HoldOnlyTheStationSectionAndStabilityRatios)
{
    // Bar 1's part of such a block: its object, 11 section and 11 stability ratios, and no more; bar 2's
    // the same; then the two result records.
    {
        BlockFile f;
        f.OpenWrite(Dir.File("old.bin"));
        for (int32_t b = 1; b <= 2; ++b) {
            FindBarCheck(b)->SaveToStream(f, 517, true);
            for (int i = 0; i < 22; ++i)
                WriteDoubleToFile(f, 100.0 * b + i);
        }
        const TSteelResultRecordImage image = SteelResultRecordImage(*(*SteelDesign.SteelResultTable)[1]);
        for (int b = 1; b <= 2; ++b)
            WriteBlockChecked(f, static_cast<int32_t>(image.size()), image.data());
    }
    TReadMemberChecks data;
    {
        BlockFile f;
        f.OpenRead(Dir.File("old.bin"));
        ReadMemberCheckData(f, 517, data);
        EXPECT_EQ(f.Remaining(), 0);
    }
    BarResultBlock(2)[846 + 44 + 11] = 5; // not in such a block: left alone
    InstallMemberChecks(&data);
    ASSERT_EQ(BarCheckList.size(), 2u);
    EXPECT_EQ(BarResultBlock(1)[660], 100);
    EXPECT_EQ(BarResultBlock(2)[670], 210);
    EXPECT_EQ(BarResultBlock(2)[681], 221);
    EXPECT_EQ(BarResultBlock(2)[846 + 44 + 11], 5);
    EXPECT_EQ((*SteelDesign.SteelResultTable)[2]->TensionGroup.Combination, 2);
}

// Bar 3 made a C24 rectangle: a timber bar with its check object, station values and result block.
class ModelBlockWithTimber : public ModelBlockWithChecks {
protected:
    void SetUp() override
    {
        ModelBlockWithChecks::SetUp();
        using R = TFixedSectionRecord;
        test::SetSteelSection(*BarTable[3], 1, 240);
        byteimage::PutShortString(BarTable[3]->Section.Bytes, R::kMaterial, 20, "C24");
        byteimage::Put(BarTable[3]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, int16_t{3});
        MemberDesignSettings.Timber = {0.8, 1.3, 14.5, 21, 24, 4.0, 11e6, 690e3};
        auto check = std::make_unique<TEC5Norm>(3);
        check->GoverningRatio[0] = 0.375;
        check->GoverningCaption[0] = "Combinatie 2";
        check->StabilityGoverningForce[0][4] = -60e3;
        check->StabilityGoverningForce[4][2] = 5e6;  // M_y and M_z (Nmm) that governed station 2
        check->StabilityGoverningForce[5][2] = 1.5e6;
        BarCheckList.push_back(std::move(check));
        TimberDesign.TimberResultTable = std::make_unique<TTimberResultTable>();
        auto block = std::make_unique<TTimberResultBlock>();
        TTimberCheckGroup& ltb = block->Group[tgLateralTorsional];
        ltb.Ratio = 0.8;
        ltb.Station = 4;
        ltb.Combination = 2;
        ltb.Value[timber::vLtbKcZ] = 0.5;
        block->Group[tgFlexuralBuckling].Value[timber::vBuckKcZ] = 0.25;
        block->Group[tgTension].Ratio = 0.125;
        (*TimberDesign.TimberResultTable)[3] = std::move(block);
        BarResultBlock(3)[747 + 5] = 3.14;  // C1, stored
        BarResultBlock(3)[824 + 11] = -6.5; // M_y of the buckling case, stored
        BarResultBlock(3)[857 + 2] = 7;     // M_z of the buckling case, not stored
        BarResultBlock(3)[802 + 2] = 6;     // M_y of the lateral-torsional case, not stored
    }
    void TearDown() override
    {
        MemberDesignSettings.Timber = {};
        ModelBlockWithChecks::TearDown();
    }
};

TEST_F(ModelBlockWithTimber, TimberBarsKeepTheirObjectsStationValuesAndBlocks)
{
    const TTimberResultBlock written = *(*TimberDesign.TimberResultTable)[3];
    const std::string bytes = Write("timber.tv3");
    ResetAll();
    ClearSteelDesignResults();
    ASSERT_EQ(ReadFrom(Dir.File("timber.tv3")), TModelBlockStatus::Read) << (Ui.Shown.empty() ? "" : Ui.Shown.back().Text);
    EXPECT_EQ(ReadEndedAt, static_cast<int64_t>(bytes.size()));
    EXPECT_TRUE(MemberChecksDone);
    ASSERT_EQ(BarCheckList.size(), 3u);
    const TCheckNorm* timber = FindBarCheck(3);
    ASSERT_NE(timber, nullptr);
    EXPECT_STREQ(timber->ClassName(), "TEC5Norm");
    EXPECT_EQ(timber->GoverningRatio[0], 0.375);
    EXPECT_EQ(timber->GoverningCaption[0], "Combinatie 2");
    EXPECT_EQ(timber->StabilityGoverningForce[0][4], -60e3);
    ASSERT_TRUE(TimberDesign.TimberResultTable);
    ASSERT_TRUE((*TimberDesign.TimberResultTable)[3]);
    EXPECT_EQ(*(*TimberDesign.TimberResultTable)[3], written);
    EXPECT_EQ(BarResultBlock(3)[747 + 5], 3.14);
    EXPECT_EQ(BarResultBlock(3)[824 + 11], -6.5);
    // Not stored: taken from the forces that governed the station's stability in the check object.
    EXPECT_EQ(BarResultBlock(3)[857 + 2], 1.5);
    EXPECT_EQ(BarResultBlock(3)[802 + 2], 5.0);
    EXPECT_EQ(BarResultBlock(3)[857 + 3], 0.0);
    // The design strengths follow from the settings read: f_m,d = 0.8 x 24 / 1.3.
    EXPECT_DOUBLE_EQ(TimberDesign.TimberDesignStrengths.Fmd, 0.8 * 24 / 1.3);
    EXPECT_EQ(FirstDifference(Write("again.tv3"), bytes), -1);
}

TEST_F(ModelBlockWithTimber, ABlockOfVersion522TakesTheLateralTorsionalFillIn)
{
    {
        BlockFile f;
        f.OpenWrite(Dir.File("v522.bin"));
        for (int32_t b = 1; b <= 2; ++b) {
            FindBarCheck(b)->SaveToStream(f, 522, true);
            for (int i = 0; i < MemberCheckStationValueCount; ++i)
                WriteDoubleToFile(f, 0.0);
        }
        const TSteelResultRecordImage steel = SteelResultRecordImage(*(*SteelDesign.SteelResultTable)[1]);
        for (int b = 1; b <= 2; ++b)
            WriteBlockChecked(f, static_cast<int32_t>(steel.size()), steel.data());
        FindBarCheck(3)->SaveToStream(f, 522, true);
        for (int i = 0; i < TimberStationValueCount; ++i)
            WriteDoubleToFile(f, i);
        const TTimberResultRecordImage image = TimberResultRecordImage(*(*TimberDesign.TimberResultTable)[3]);
        WriteBlockChecked(f, static_cast<int32_t>(TimberResultRecordSizeBefore523), image.data());
    }
    TReadMemberChecks data;
    {
        BlockFile f;
        f.OpenRead(Dir.File("v522.bin"));
        ReadMemberCheckData(f, 522, data);
        EXPECT_EQ(f.Remaining(), 0);
    }
    ASSERT_TRUE(data.TimberTable);
    const TTimberResultBlock& read = *(*data.TimberTable)[3];
    EXPECT_EQ(read.Group[tgTension].Ratio, 0.125);
    EXPECT_EQ(read.Group[tgLateralTorsional].Ratio, (*TimberDesign.TimberResultTable)[3]->Group[tgLateralTorsional].Ratio);
    // k_c,z of the lateral-torsional group is not in such a block: it takes the flexural-buckling one.
    EXPECT_EQ(read.Group[tgLateralTorsional].Value[timber::vLtbKcZ], 0.25);
    InstallMemberChecks(&data);
    // Series 1 to 5 in order: the section ratios, the stability ratios, C1, N and M_y of the buckling case.
    EXPECT_EQ(BarResultBlock(3)[659 + 1], 0);
    EXPECT_EQ(BarResultBlock(3)[670 + 11], 21);
    EXPECT_EQ(BarResultBlock(3)[747 + 1], 22);
    EXPECT_EQ(BarResultBlock(3)[824 + 11], 54);
}

} // namespace
} // namespace veltrik
