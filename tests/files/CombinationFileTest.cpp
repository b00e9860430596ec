#include "files/CombinationFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "files/ModelBlock.h"
#include "files/PreferenceDefaults.h"
#include "model/CombinationTextForm.h"
#include "model/LoadGroupFlags.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TCombinationGenerator.h"
#include "model/TableEditing.h"
#include "model/TCombinaties.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CombinationFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        FOldCode = SteelCodeId;
        std::fill(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), int16_t{1});
        for (int32_t g = 0; g < 4; ++g)
            LoadGroupTable[g].SetName(std::string(1, "GQSW"[g]));
    }
    void TearDown() override
    {
        SteelCodeId = FOldCode;
        ResetStructureModel();
    }
    static std::unique_ptr<TCombinatie> Make(const std::string& name, uint8_t kind, uint8_t ls)
    {
        auto c = std::make_unique<TCombinatie>();
        TCombinaties::ResetCombination(*c);
        c->Name = name;
        c->Kind = kind;
        c->LimitState = ls;
        return c;
    }
    // Static combinations of every limit state, factors at two decimals, a pattern and a separate group.
    static void Fill(TCombinaties& c)
    {
        auto a = Make("UGT 1", ckUltimate, lsFundamental);
        a->MaxFactor = {};
        a->MaxFactor[0] = 1.35;
        a->MinFactor[0] = 1.0;
        a->GroupModes[0] = gmPattern;
        a->MaxFactor[1] = a->MinFactor[1] = 1.5;
        a->PsiFactor[2] = 0.5;
        a->MaxFactor[2] = 1.5;
        a->MinFactor[2] = 0.0;
        a->GroupModes[2] = gmSeparate;
        // A group with no maximum factor that acts with its minimum: written as not acting it came back
        // without the minimum.
        a->MaxFactor[3] = 0.0;
        a->MinFactor[3] = 0.9;
        a->GroupModes[3] = gmPattern;
        c.AddCombination(std::move(a), false, false, false);
        const struct {
            const char* name;
            uint8_t kind, ls;
        } others[] = {{"GGT ZC 1", ckServiceability, lsCharacteristic}, {"GGT QP 1", ckServiceability, lsQuasiPermanent},
                      {"GGT FC 1", ckServiceability, lsFrequent},       {"UGT AC 1", ckUltimate, lsSeismic},
                      {"UGT FI 1", ckUltimate, lsFire},                 {"W", ckLoadGroup, lsCharacteristic}};
        double f = 1.0;
        for (const auto& o : others) {
            auto k = Make(o.name, o.kind, o.ls);
            k->MaxFactor[0] = k->MinFactor[0] = f;
            k->MaxFactor[3] = k->MinFactor[3] = 0.25;
            k->PsiFactor[3] = 0.6;
            f += 0.05;
            c.AddCombination(std::move(k), false, false, false);
        }
    }
    // Max·psi and min·psi of every group of every combination agree to the two decimals of the text.
    static void ExpectSame(const TCombinaties& a, const TCombinaties& b)
    {
        ASSERT_EQ(a.Count(), b.Count());
        for (int32_t i = 1; i <= a.Count(); ++i) {
            const TCombinatie& x = *a.GetCombination(i);
            const TCombinatie& y = *b.GetCombination(i);
            SCOPED_TRACE(x.Name);
            EXPECT_EQ(x.Name, y.Name);
            EXPECT_EQ(x.Kind, y.Kind);
            if (x.Kind != ckLoadGroup) {
                EXPECT_EQ(x.LimitState, y.LimitState);
            }
            for (int32_t g = 0; g < 4; ++g) {
                EXPECT_NEAR(x.MaxFactor[g] * x.PsiFactor[g], y.MaxFactor[g] * y.PsiFactor[g], 0.006) << g;
                EXPECT_NEAR(x.MinFactor[g] * x.PsiFactor[g], y.MinFactor[g] * y.PsiFactor[g], 0.006) << g;
                if (x.MaxFactor[g] != 0 && x.PsiFactor[g] != 0) {
                    EXPECT_EQ(x.GroupModes[g], y.GroupModes[g]) << g;
                }
            }
        }
    }
    test::TTempFolder dir;
    uint8_t FOldCode = 0;
};

TEST_F(CombinationFileTest, TvcRoundTripsByteForByteAndRefusesANewerVersion)
{
    TCombinaties c;
    Fill(c);
    c.AddDefaultMultimodal();
    const std::string path = dir.File("set.tvc");
    SaveCombinationFile(path, c);
    TCombinaties r;
    auto dyn = Make("dynamic before", ckDynamic, 0);
    r.AddCombination(std::move(dyn), false, false, false);
    ASSERT_TRUE(ReadCombinationFile(path, r));
    EXPECT_EQ(r.DynamicCount(), 0);
    EXPECT_EQ(r.Count(), c.Count());
    const std::string again = dir.File("again.tvc");
    r.AddDefaultMultimodal();
    SaveCombinationFile(again, r);
    EXPECT_EQ(Contents(again), Contents(path));

    // A newer file version is refused and nothing changes.
    {
        BlockFile f;
        f.OpenWrite(dir.File("newer.tvc"));
        WriteIntegerToFile(f, FileVersion + 1);
        WriteIntegerToFile(f, 0);
    }
    TRecordingMessageUi ui;
    EXPECT_FALSE(ReadCombinationFile(dir.File("newer.tvc"), r));
    EXPECT_TRUE(ui.TextWasShown("newer version"));
    EXPECT_EQ(r.Count(), c.Count());
    // A truncated one too.
    {
        BlockFile f;
        f.OpenWrite(dir.File("short.tvc"));
        WriteIntegerToFile(f, FileVersion);
        WriteIntegerToFile(f, 0x7fffffff);
    }
    ui.Clear();
    EXPECT_FALSE(ReadCombinationFile(dir.File("short.tvc"), r));
    EXPECT_EQ(r.Count(), c.Count());
    // It says what is wrong with the file, not a bare error number.
    ASSERT_EQ(ui.Shown.size(), 1u);
    EXPECT_EQ(ui.Shown[0].Number, 33857);
    EXPECT_EQ(ui.Shown[0].Text.find("Error"), std::string::npos) << ui.Shown[0].Text;
}

TEST_F(CombinationFileTest, TextFormRoundTripsUnderEuropeanAndAmericanCodes)
{
    for (uint8_t code : {uint8_t{0}, uint8_t{5}}) {
        SCOPED_TRACE(int{code});
        SteelCodeId = code;
        TCombinaties c;
        Fill(c);
        // The American cells leave psi out (the rules generate psi 1), and its captions name the
        // strength, service and extraordinary combinations only.
        if (code == 5) {
            for (int32_t i = c.Count(); i >= 1; --i) {
                const TCombinatie& k = *c.GetCombination(i);
                if (k.LimitState == lsQuasiPermanent || k.LimitState == lsFrequent || k.LimitState == lsSeismic)
                    c.DeleteCombination(i);
            }
            for (auto& k : c.StaticCombinations)
                k->PsiFactor.fill(1.0);
        }
        const std::vector<int32_t> shown{0, 1, 2, 3};
        const std::string path = dir.File("set.txt");
        SaveCombinationText(path, c, shown);
        TCombinaties r;
        ASSERT_TRUE(ReadCombinationText(path, r, shown));
        ExpectSame(c, r);
        EXPECT_EQ(r.ReadCounts[0], 1);
        EXPECT_EQ(r.ReadCounts[1], code == 5 ? 0 : 1);
    }
}

// Every member of a combination comes back from the text file as it went, also at a factor of 0: a group
// without psi (a quasi-permanent wind, psi2 = 0), a group at 0 in a pattern or taken separately, a group at
// 0 with its psi, and factors of more than two decimals. Under a European code and an American one (whose
// cells leave psi out where it is 1).
TEST_F(CombinationFileTest, TheTextFileKeepsTheMembersAtAFactorOfZero)
{
    struct TMember {
        int32_t Group;
        double Psi, Max, Min;
        uint8_t Mode;
    };
    const TMember members[] = {
        {0, 1.0, 1.35, 1.35, gmWhole},
        {1, 0.0, 1.5, 1.5, gmWhole},   // psi 0: the factor is 0, the member stays
        {2, 0.7, 0.0, 0.0, gmPattern}, // a pattern at 0 with its psi
        {3, 1.0, 0.0, 0.0, gmSeparate},
    };
    const TMember exact[] = {
        {0, 1.0, 1.125, 1.0 / 3.0, gmPattern},
        {1, 0.35, 0.0, 0.0, gmWhole},
    };
    for (uint8_t code : {uint8_t{0}, uint8_t{5}}) {
        SCOPED_TRACE(int{code});
        SteelCodeId = code;
        TCombinaties c;
        for (const auto& set : {std::vector<TMember>(std::begin(members), std::end(members)),
                                std::vector<TMember>(std::begin(exact), std::end(exact))}) {
            auto k = Make("QP " + std::to_string(c.Count() + 1), ckServiceability, lsQuasiPermanent);
            if (code == 5)
                k = Make("S " + std::to_string(c.Count() + 1), ckServiceability, lsCharacteristic);
            for (const TMember& m : set) {
                k->PsiFactor[m.Group] = m.Psi;
                k->MaxFactor[m.Group] = m.Max;
                k->MinFactor[m.Group] = m.Min;
                k->GroupModes[m.Group] = m.Mode;
            }
            c.AddCombination(std::move(k), false, false, false);
        }
        const std::vector<int32_t> shown{0, 1, 2, 3};
        const std::string path = dir.File("members.txt");
        SaveCombinationText(path, c, shown);
        TCombinaties r;
        ASSERT_TRUE(ReadCombinationText(path, r, shown)) << Contents(path);
        ASSERT_EQ(r.Count(), c.Count());
        for (int32_t i = 1; i <= c.Count(); ++i) {
            const TCombinatie& x = *c.GetCombination(i);
            const TCombinatie& y = *r.GetCombination(i);
            SCOPED_TRACE(x.Name);
            for (int32_t g = 0; g < 4; ++g) {
                SCOPED_TRACE(g);
                EXPECT_NEAR(y.PsiFactor[g], x.PsiFactor[g], 1e-9);
                EXPECT_NEAR(y.MaxFactor[g], x.MaxFactor[g], 1e-9);
                EXPECT_NEAR(y.MinFactor[g], x.MinFactor[g], 1e-9);
                EXPECT_EQ(y.GroupModes[g], x.GroupModes[g]);
            }
        }
    }
    // The grid keeps showing what it showed: a group without psi reads "0.00".
    EXPECT_EQ(FactorCellText(0.0, 1.5, 1.5, gmWhole, 0), "0.00");
    EXPECT_EQ(FactorCellText(0.0, 1.5, 1.5, gmWhole, 0, true), "0.00 x 1.50");
    EXPECT_EQ(FactorCellText(1.0, 0.0, 0.0, gmWhole, 0, true), "0.00");
}

TEST_F(CombinationFileTest, TextCellsAndHeader)
{
    EXPECT_EQ(FactorCellText(0.5, 1.5, 1.5, gmWhole, 0), "0.50 x 1.50");
    EXPECT_EQ(FactorCellText(1.0, 1.35, 1.0, gmPattern, 0), "1.00 x (1.35 ~ 1.00)");
    EXPECT_EQ(FactorCellText(1.0, 1.5, 0.0, gmSeparate, 0), "1.00 x (1.50 ~ 0.00)*");
    EXPECT_EQ(FactorCellText(1.0, 1.5, 0.0, gmTrainLoad, 0), "1.00 x (1.50 ~ 0.00)\xC2\xB0\xC2\xB0");
    EXPECT_EQ(FactorCellText(0.0, 1.5, 1.5, gmWhole, 0), "0.00");
    EXPECT_EQ(FactorCellText(1.0, 1.2, 1.2, gmWhole, 5), "1.20");
    EXPECT_EQ(FactorCellText(1.0, 1.2, 0.9, gmWhole, 14), "(1.20 ~ 0.90)");
    // No maximum factor: not acting only without a minimum factor too.
    EXPECT_EQ(FactorCellText(1.0, 0.0, 0.0, gmWhole, 0), "0.00");
    EXPECT_EQ(FactorCellText(1.0, 0.0, 0.9, gmPattern, 0), "1.00 x (0.00 ~ 0.90)");
    EXPECT_EQ(FactorCellText(1.0, 0.0, -0.5, gmPattern, 5), "(0.00 ~ -0.50)");
    EXPECT_EQ(FactorCellText(0.0, 0.0, 0.9, gmPattern, 0), "0.00");

    // Header cells match whole and with case; the first three never.
    std::array<double, 52> columns{};
    BelastingsgevallenAfleiden("\tName\tLimit state\tW\tq\tQ\tG", columns, {0, 1, 2, 3});
    EXPECT_EQ(columns[0], 3);
    EXPECT_EQ(columns[1], -1);
    EXPECT_EQ(columns[2], 1);
    EXPECT_EQ(columns[3], 0);

    // An empty set writes one line of empty cells after the header, and reads back as nothing.
    TCombinaties empty;
    std::ostringstream out;
    SchrijfNaarTxtBestand(out, empty, {0, 1});
    const std::string text = out.str();
    EXPECT_EQ(text.substr(text.find("\r\n") + 2), "\t\t\t\t\r\n");
    std::istringstream in(text);
    TRecordingMessageUi ui;
    LeesVanTxtBestand(in, 523, empty, {0, 1});
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_TRUE(ui.Shown.empty());
}

TEST_F(CombinationFileTest, TextWithANumberThatIsNoneIsRefused)
{
    TRecordingMessageUi ui;
    const std::string path = dir.File("bad.txt");
    std::ofstream(path) << "523\n\tName\tLimit state\tG\n1\tA\tULS fundamental\t1.00 x abc\n";
    TCombinaties c;
    c.AddCombination(Make("kept", ckUltimate, lsFundamental), false, false, false);
    EXPECT_FALSE(ReadCombinationText(path, c, {0}));
    EXPECT_EQ(c.Count(), 1);
    EXPECT_FALSE(ui.Shown.empty());
}

// A combination without a name refuses the whole file, in both forms: the message says the combinations
// were not read, the reader answers false and the window keeps the three it had (not none).
TEST_F(CombinationFileTest, ANamelessCombinationRefusesTheFileAndKeepsTheWindowsCombinations)
{
    const std::string reproducers = std::string(VELTRIK_FIXTURES) + "/../../fuzz/reproducers/";
    const struct {
        const char* name;
        std::string path;
        bool text;
    } inputs[] = {{"combination file", reproducers + "combination_file/nameless-combination.tvc", false},
                  {"combination text", reproducers + "combination_text/nameless-combination.txt", true}};
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.name);
        ASSERT_TRUE(std::ifstream(input.path).good()) << input.path;
        TCombinaties window;
        for (const char* name : {"UGT 1", "UGT 2", "GGT 1"})
            window.AddCombination(Make(name, ckUltimate, lsFundamental), false, false, false);
        TRecordingMessageUi ui;
        const bool read = input.text ? ReadCombinationText(input.path, window, {0, 1, 2, 3})
                                     : ReadCombinationFile(input.path, window);
        EXPECT_FALSE(read);
        EXPECT_TRUE(ui.WasShown(MsgCombinationWithoutName));
        ASSERT_EQ(window.Count(), 3);
        EXPECT_EQ(window.GetCombination(1)->Name, "UGT 1");
        EXPECT_EQ(window.GetCombination(3)->Name, "GGT 1");
    }
}

// The text form has a column for every group whose factor a combination uses, so what the program writes it
// reads back: into the list that wrote it and into an emptied one. A seismic group carries no loads of its
// own and still acts by its factor; a group that carries loads always has its column; one that is switched
// off, or that no combination can use, gets none.
TEST_F(CombinationFileTest, EveryGroupACombinationUsesHasAColumnAndReadsBack)
{
    struct TGroupsBack {
        ~TGroupsBack()
        {
            std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
            for (int32_t g = 4; g <= 6; ++g)
                LoadGroupTable[g].SetName("");
        }
    } back;
    AddModelNode(0, 0, 0);
    TNodeLoadItemData load{};
    load.Kind = 'p';
    AppendToChain(NodeTable[1]->LoadChain[0], load); // group 1 carries a load
    const char* const seismic[] = {"Seismic X", "Seismic Y", "Seismic Z"};
    for (int32_t g = 4; g <= 6; ++g) {
        LoadGroupTable[g].SetName(seismic[g - 4]);
        LoadGroupKinds[g] = 4;
    }
    LoadGroupExcluded[6] = 1;

    // ULS seismic: G 1.00, Q 0.30 x 1.00, S 1.00, Seismic X 1.00, Seismic Z 1.00.
    TCombinaties c;
    auto k = Make("ULS seismic", ckUltimate, lsSeismic);
    for (int32_t g : {0, 1, 2, 4, 6})
        k->MaxFactor[g] = k->MinFactor[g] = 1.0;
    k->PsiFactor[1] = 0.3;
    for (int32_t g : {4, 6})
        k->GroupModes[g] = gmSeismic;
    c.AddCombination(std::move(k), false, false, false);

    const struct {
        int32_t Group;
        const char* Case;
        bool Column;
        double ReadBack; // max x psi
    } cases[] = {
        {0, "self weight", true, 1.0},
        {1, "a group that carries loads", true, 0.3},
        {2, "an ordinary group without loads", false, 0.0},
        {4, "a seismic group the combination uses", true, 1.0},
        {5, "a seismic group no combination uses", false, 0.0},
        {6, "a seismic group switched off", false, 0.0},
    };
    const std::vector<int32_t> shown = CollectShownGroups(c);
    const std::vector<std::string> header = CombinationGridRows(c, shown).front();
    for (const auto& t : cases) {
        SCOPED_TRACE(t.Case);
        const bool column = std::find(header.begin(), header.end(), LoadGroupTable[t.Group].GetName()) != header.end();
        EXPECT_EQ(column, t.Column);
        EXPECT_EQ(std::find(shown.begin(), shown.end(), t.Group) != shown.end(), t.Column);
    }

    const std::string path = dir.File("seismic.txt");
    SaveCombinationText(path, c, shown);
    EXPECT_NE(Contents(path).find("\tSeismic X"), std::string::npos);
    for (const bool emptied : {false, true}) {
        SCOPED_TRACE(emptied ? "read into an emptied list" : "read into the list that wrote it");
        TCombinaties r;
        if (!emptied)
            r.Assign(c);
        ASSERT_TRUE(ReadCombinationText(path, r, CollectShownGroups(r)));
        ASSERT_EQ(r.Count(), 1);
        const TCombinatie& back = *r.GetCombination(1);
        EXPECT_EQ(back.Kind, ckUltimate);
        EXPECT_EQ(back.LimitState, lsSeismic);
        for (const auto& t : cases) {
            SCOPED_TRACE(t.Case);
            EXPECT_NEAR(back.MaxFactor[t.Group] * back.PsiFactor[t.Group], t.ReadBack, 1e-9);
        }
        EXPECT_EQ(back.GroupModes[4], gmSeismic);
        // The list read has the seismic column again, so a second export writes the same text.
        const std::string again = dir.File("again.txt");
        SaveCombinationText(again, r, CollectShownGroups(r));
        EXPECT_EQ(Contents(again), Contents(path));
    }
}

// Whatever the generator makes from the default load-group table of any combination code passes the factor
// test of an opening, so a project keeps its results when it is opened again: with the self weight in
// force, and switched off (then it has no factor in any combination).
TEST_F(CombinationFileTest, GeneratedCombinationsOfEveryCodePassTheFactorTestOfAnOpening)
{
    struct TBack {
        ~TBack() { ResetLoadGroupDefaults(); }
    } back;
    ResetLoadGroupDefaults();
    AddModelNode(0, 0, 0);
    for (int32_t g = 1; g <= 8; ++g) {
        TNodeLoadItemData load{};
        load.Kind = 'p';
        AppendToChain(NodeTable[1]->LoadChain[static_cast<size_t>(g - 1)], load);
    }
    std::vector<int> codes;
    for (int k = 0; k < LoadGroupDefaultTableCount; ++k)
        codes.push_back(k);
    codes.push_back(14); // the NSR-10 rules, on the table of code 5
    for (const int code : codes) {
        for (const bool selfWeightOff : {false, true}) {
            for (const uint8_t eq : {uint8_t{0}, uint8_t{1}}) {
                SCOPED_TRACE("code " + std::to_string(code) + (selfWeightOff ? ", self weight off" : "") + ", EqFlag " +
                             std::to_string(eq));
                SteelCodeId = static_cast<uint8_t>(code);
                std::copy(LoadGroupDefaultTables[code == 14 ? 5 : code],
                          LoadGroupDefaultTables[code == 14 ? 5 : code] + LoadGroupTableSize, LoadGroupTable);
                LoadGroupExcluded[0] = selfWeightOff ? 1 : 0;
                TCombinaties c;
                c.AddDefaultMultimodal();
                TGenerationOptions options;
                options.Frequent = options.Seismic = true;
                options.EqFlag = eq;
                TCombinationGenerator(c).Generate(options);
                ASSERT_GT(c.CountFundamental(), 0);
                EXPECT_TRUE(c.UltimateFactorsValid());
            }
        }
    }
    LoadGroupExcluded[0] = 0;
}

} // namespace
} // namespace veltrik
