// The XML model import: hand-written documents read into the live structure, checked field by field
// against values worked out by hand from the file.

#include "exchange/xml/TImportFunctionsIlvaro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "base/FormatText.h"
#include "base/MessageTexts.h"
#include "base/ReaderTexts.h"
#include "base/LanguageTable.h"
#include "base/Real48.h"
#include "exchange/xml/XmlImportWindows.h"
#include "library/LibraryFiles.h"
#include "model/ByteImage.h"
#include "model/DesignTypes.h"
#include "model/LoadGroupFlags.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/OptionBits.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinaties.h"
#include "model/TMateriaal.h"
#include "model/TMateriaalBibliotheek.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace veltrik::test {
namespace {

constexpr double kPi = 3.1415926535898;
constexpr double kTwoPi = 6.2831853071796;

std::string Num(double v)
{
    std::ostringstream s;
    s.precision(17);
    s << v;
    return s.str();
}

std::string El(const std::string& Name, const std::string& Body)
{
    return "<" + Name + ">" + Body + "</" + Name + ">";
}

std::string Point(double X, double Y, double Z, const std::string& Extra = "")
{
    return El("point", El("Coord3D", El("X", Num(X)) + El("Y", Num(Y)) + El("Z", Num(Z))) + Extra);
}

std::string Bar(int PB, int PE, const std::string& Extra = "")
{
    return El("bar", El("PB", std::to_string(PB)) + El("PE", std::to_string(PE)) + Extra);
}

// The loads of load case Index (counted from 0 as the file counts them) in its first sub load case.
std::string LoadItem(int Index, const std::string& Group)
{
    return El("ITEM", El("Index", std::to_string(Index)) + El("List_With_Load_Group", El("ITEM", Group)));
}
std::string Loads(int Index, const std::string& Group)
{
    return El("All_loads", LoadItem(Index, Group));
}

std::string Document(const std::string& Structure, const std::string& Root = "")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PROJECT>" +
           El("Models", El("Model", El("structure", Structure))) + Root + "</PROJECT>\n";
}

std::string LoadCase(int Number, const std::string& Name, const std::string& Extra = "")
{
    return El("LoadCase", El("LoadCaseNumber", std::to_string(Number)) + El("Name", Name) + Extra);
}

double R(const Real48& r)
{
    return Real48ToDouble(r);
}

// Records what the import shows in its two windows.
class TRecordingImportWindows : public TXmlImportWindows {
public:
    TRecordingImportWindows() { FPrevious = XmlImportWindows.Set(this); }
    ~TRecordingImportWindows() override { XmlImportWindows.Set(FPrevious); }
    void OpenProgress() override { ++Opened; }
    void SetProgress(int Position) override { Positions.push_back(Position); }
    void CloseProgress() override { ++Closed; }
    void ShowLog(const std::vector<std::string>& Lines) override { Log = Lines; }

    int Opened = 0, Closed = 0;
    std::vector<int> Positions;
    std::vector<std::string> Log;

private:
    TXmlImportWindows* FPrevious;
};

class XmlModelImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        FLibraryName = MaterialLibraryFileName;
        MaterialLibraryFileName = Folder.File("MatBib.tvm");
        FSteelCode = SteelCheckCode;
        FCountry = SteelCheckCountry;
        MemberDesignSettings.DesignTypes.clear();
    }
    void TearDown() override
    {
        ResetStructureModel();
        ResetLanguageTable();
        MaterialLibraryFileName = FLibraryName;
        SteelCheckCode = FSteelCode;
        SteelCheckCountry = FCountry;
        MemberDesignSettings.DesignTypes.clear();
        SetProgramFolder(VELTRIK_DATA);
        std::fill(std::begin(LoadGroupResultFlags), std::end(LoadGroupResultFlags), uint8_t{0});
        std::fill(std::begin(LoadGroupExcluded), std::end(LoadGroupExcluded), uint8_t{0});
    }

    bool Import(const std::string& Text)
    {
        const std::string path = Folder.File("model.mvf");
        std::ofstream(path, std::ios::binary) << Text;
        return ImportXmlModel(path);
    }

    TTempFolder Folder;
    TRecordingMessageUi Messages;
    TRecordingImportWindows Windows;
    std::string FLibraryName;
    uint8_t FSteelCode = 0;
    int32_t FCountry = 0;
};

// Bars name their points by position: a point merged into an earlier node (closer than the length
// resolution) must not shift the nodes of the later points.
TEST_F(XmlModelImportTest, PointsAndBarsWithTheirEndValuesRotationAndLengths)
{
    const std::string points =
        Point(0, 0, 0,
              El("SupportkTranX", "-1") + El("SupportkTranY", "-1") + El("SupportkTranZ", "-1") +
                  El("SupportkRotX", "-1") + El("SupportkRotY", "-1") + El("SupportkRotZ", "-1")) +
        Point(0, 4, 0) + Point(6, 4, 0) + Point(6, 4.0004, 0) +
        Point(6, 0, 0, El("SupportkTranY", "2500") + El("SupportkTranYType", "1"));
    const std::string column =
        Bar(1, 2,
            El("Rotation", "0.5") + El("BeginkRotMainAxis", "-1.0005") + El("EndkRotMainAxis", "0") +
                El("EndkN", "5000") + El("BeginExcentricityY", "0.05") + El("BucklingLengthOnStrongAxis", "0.7") +
                El("BucklingLengthOnStrongAxisType", "2") + El("BucklingLengthOnWeakAxis", "-70") +
                El("BucklingLengthOnWeakAxisType", "2") + El("LateralBucklingLengthTop", "1") +
                El("LateralBucklingLengthTypeTop", "4") + El("InterLTsupportsTop", "2") +
                El("LateralBucklingLengthBottom", "0") + El("LateralBucklingLengthTypeBottom", "1"));
    // From the point at (6, 4.0004) (merged into node 3) back to node 2: stored 2 -> 3, so reversed.
    const std::string beam = Bar(4, 2,
                                 El("BeginkRotMainAxis", "0") + El("BeginConnectionClassification", "3") +
                                     El("Rotation", "0.3") + El("BucklingLengthOnStrongAxis", "0") +
                                     El("BucklingLengthOnStrongAxisType", "2"));
    // Up from (6, 0) to (6, 4), stored from node 3 down to node 4: reversed and pointing down.
    const std::string right = Bar(5, 4, El("Rotation", "0.5"));
    const std::string structure =
        El("points", points) + El("bars", column + beam + right + Bar(3, 9) + Bar(3, 4));
    ASSERT_TRUE(Import(Document(structure)));

    ASSERT_EQ(NodeCount, 4);
    ASSERT_EQ(BarCount, 3);
    const auto ends = [](int32_t b) { return std::make_pair(+BarTable[b]->StartNode, +BarTable[b]->EndNode); };
    EXPECT_EQ(ends(1), std::make_pair(1, 2));
    EXPECT_EQ(ends(2), std::make_pair(2, 3));
    EXPECT_EQ(ends(3), std::make_pair(3, 4));
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(NodeTable[1]->Support[k], -1.0);
    EXPECT_EQ(NodeTable[4]->Support[1], 2500.0);
    EXPECT_EQ(+NodeTable[4]->OneSided[2], 1);
    EXPECT_EQ(+NodeTable[4]->OneSided[3], 0);

    const TBarRecord& c = *BarTable[1];
    EXPECT_EQ(c.BendingReleaseY[0], RigidEndSpring); // -1.0005 lies within 0.001 of -1
    EXPECT_EQ(c.BendingReleaseY[1], 0.0);
    EXPECT_EQ(c.AxialRelease[1], 5000.0);
    EXPECT_EQ(c.BendingReleaseZ[0], RigidEndSpring); // missing: rigid
    EXPECT_DOUBLE_EQ(c.EccentricityY, -50.0);
    EXPECT_DOUBLE_EQ(c.RotationAngle, 0.5 - kPi + kTwoPi); // along y, pointing up
    const double L = 4.0;
    EXPECT_DOUBLE_EQ(c.BucklingLengthY, -0.7 / L);
    EXPECT_DOUBLE_EQ(c.BucklingLengthZ, -0.7);
    EXPECT_DOUBLE_EQ(c.LateralLengthPositive, -1.0 / 3.0);
    EXPECT_DOUBLE_EQ(c.LateralLengthNegative, L); // a length of 0 is the bar length
    const int32_t mask = c.LengthBasis;
    EXPECT_FALSE(IsOptionBitSet(mask, 1));
    EXPECT_FALSE(IsOptionBitSet(mask, 2));

    const TBarRecord& b = *BarTable[2];
    // The file's begin (hinged, classified 3) is the stored bar's end.
    EXPECT_EQ(b.BendingReleaseY[1], 0.0);
    EXPECT_EQ(b.BendingReleaseY[0], RigidEndSpring);
    EXPECT_EQ(b.ConnectionKind[1], 3);
    EXPECT_EQ(b.ConnectionKind[0], 0);
    EXPECT_DOUBLE_EQ(b.RotationAngle, -0.3);
    const int32_t beamMask = b.LengthBasis;
    EXPECT_DOUBLE_EQ(b.BucklingLengthY, -1.0); // 0 of type 2: the member length
    EXPECT_TRUE(IsOptionBitSet(beamMask, 1));

    EXPECT_DOUBLE_EQ(BarTable[3]->RotationAngle, kPi + 0.5); // negated (reversed), then pointing down

    // The bar on a point the file does not hold is skipped and listed.
    ASSERT_FALSE(Windows.Log.empty());
    EXPECT_NE(Windows.Log.back().find('4'), std::string::npos);
    EXPECT_EQ(Windows.Opened, 1);
    EXPECT_EQ(Windows.Closed, 1);
}

// Two bars of 4 and 6 m form one member; a line load 10 -> 20 kN/m from 1 m after its start to 2 m
// before its end is cut at the joint: by the straight line through (1, 10) and (8, 20) the value at
// x = 4 is 10 + 10 * 3 / 7 = 14.286. A taper 300 -> 500 mm over the member gives 380 at the joint.
// Two points at one place (closer than the length resolution) are one node: a support that one of them gives
// stays, whichever comes first, where the other names no value of its own; a value it names is taken.
TEST_F(XmlModelImportTest, APointMergedIntoAnEarlierNodeKeepsTheSupportGivenThere)
{
    const std::string fixedY = El("SupportkTranY", "-1");
    const struct {
        const char* Case;
        std::string First, Second;
        double X, Y, RotZ;
    } cases[] = {
        {"support first, bare point after", fixedY, "", 0, -1, 0},
        {"bare point first, support after", "", fixedY, 0, -1, 0},
        {"each point its own direction", El("SupportkTranX", "-1"), fixedY + El("SupportkRotZ", "1500"), -1, -1, 1500},
        {"the later point names a spring", fixedY, El("SupportkTranY", "2500"), 0, 2500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ResetStructureModel();
        const std::string points = Point(0, 0, 0) + Point(6, 0, 0, c.First) + Point(6.0002, 0, 0, c.Second);
        ASSERT_TRUE(Import(Document(El("points", points) + El("bars", Bar(1, 2) + Bar(1, 3)))));
        ASSERT_EQ(NodeCount, 2);
        EXPECT_EQ(BarCount, 1);
        EXPECT_EQ(NodeTable[2]->Support[0], c.X);
        EXPECT_EQ(NodeTable[2]->Support[1], c.Y);
        EXPECT_EQ(NodeTable[2]->Support[5], c.RotZ);
        EXPECT_EQ(NodeTable[1]->Support[1], 0.0);
    }
}

TEST_F(XmlModelImportTest, MemberLoadsAndTapersAreSpreadOverTheBarsOfTheMember)
{
    const std::string load = El("LinearLoads", El("ITEM", El("Axis", "y") + El("DistFromBegin", "1") +
                                                              El("DistFormEnd", "2") + El("ValueBegin", "10") +
                                                              El("ValueEnd", "20") + El("OnPhysicalMember", "True")));
    const std::string barData = El("groupPhysisch", "7") + El("SectionIndex", "0") +
                                El("SECTIONONPHYSICALMEMBER", "True") + Loads(1, load);
    const std::string section =
        El("ITEM", El("SectionName", "IPE 300") + El("SectionType", "4") +
                       El("cross-section_dimension", El("D", "150") + El("D", "300") + El("D", "7.1") +
                                                         El("D", "10.7") + El("D", "15")) +
                       El("other_cross-section_dimension", El("D", "500")));
    const std::string cases = El("List_With_LoadCases", LoadCase(1, "G") + LoadCase(2, "Q"));
    const std::string structure = El("sections", section) + El("AllLoadCases", cases) +
                                  El("points", Point(0, 0, 0) + Point(4, 0, 0) + Point(10, 0, 0)) +
                                  El("bars", Bar(1, 2, barData) + Bar(2, 3, barData));
    ASSERT_TRUE(Import(Document(structure)));
    ASSERT_EQ(BarCount, 2);

    const auto item = [](int32_t b) { return BarTable[b]->LoadChain[0]; };
    ASSERT_TRUE(item(1) && item(2));
    EXPECT_EQ(item(1)->Kind, 'Y');
    EXPECT_NEAR(R(item(1)->Value1), 1.0, 1e-9);
    EXPECT_NEAR(R(item(1)->Value2), 0.0, 1e-9);
    EXPECT_NEAR(R(item(1)->Value3), 10.0, 1e-9);
    EXPECT_NEAR(R(item(1)->Value4), 10.0 + 30.0 / 7.0, 1e-9);
    EXPECT_NEAR(R(item(2)->Value1), 0.0, 1e-9);
    EXPECT_NEAR(R(item(2)->Value2), 2.0, 1e-9);
    EXPECT_NEAR(R(item(2)->Value3), 10.0 + 30.0 / 7.0, 1e-9);
    EXPECT_NEAR(R(item(2)->Value4), 20.0, 1e-9);
    EXPECT_EQ(R(item(1)->Value5), -1.0);

    EXPECT_EQ(+BarTable[1]->Tapered, 1);
    EXPECT_DOUBLE_EQ(BarTable[1]->TaperStart, 300.0);
    EXPECT_DOUBLE_EQ(BarTable[1]->TaperEnd, 380.0);
    EXPECT_DOUBLE_EQ(BarTable[2]->TaperStart, 380.0);
    EXPECT_DOUBLE_EQ(BarTable[2]->TaperEnd, 500.0);
}

// Load case W with three sub load cases acting one at a time fills three groups that exclude each
// other; a combination that loads W becomes three, one per sub load case.
TEST_F(XmlModelImportTest, LoadCasesSubCasesAndCombinations)
{
    const std::string subs = El("List_With_SubLoadCase", El("ITEM", "t1") + El("ITEM", "t2") + El("ITEM", "t3"));
    const std::string cases = El(
        "List_With_LoadCases",
        LoadCase(1, "G", El("GammaUmin", "1.35") + El("Psi2", "1")) +
            LoadCase(2, "Q", El("ActiveLoadCase", "False")) + LoadCase(3, "W", El("LoadType", "2") + subs) +
            LoadCase(4, "S", El("List_With_Incompatible_LoadCase", El("ITEM", "1"))));
    const std::string coefficients =
        El("List_With_Load_case_Coeff", El("ITEM", El("Coeff", "1.35")) + El("ITEM", El("Coeff", "1.5")) +
                                             El("ITEM", El("Unfavorable", "1.5") + El("Favorable", "0")));
    const std::string combinations =
        El("List_With_Combinations", El("ITEM", El("Name", "ULS") + El("CombinationType", "2") +
                                                    El("limit_state", "3") + coefficients) +
                                         El("ITEM", El("Name", "SLS") + El("limit_state", "1") +
                                                    El("List_With_Load_case_Coeff", El("ITEM", El("Coeff", "1")))));
    const std::string nodeLoad =
        El("PointLoads", El("ITEM", El("LoadType", "1") + El("Value", El("X", "2") + El("Y", "-3") + El("Z", "9"))));
    const std::string structure =
        El("AllLoadCases", cases) +
        El("points", Point(0, 0, 0, El("All_loads", LoadItem(0, nodeLoad) + LoadItem(1, nodeLoad))) + Point(0, 3, 0)) +
        El("bars", Bar(1, 2)) + El("AllCombinations", combinations);
    ASSERT_TRUE(Import(Document(structure)));

    EXPECT_EQ(LoadGroupTable[0].GetName(), "G");
    EXPECT_DOUBLE_EQ(LoadGroupTable[0].GammaUnfavourable, 1.35);
    EXPECT_DOUBLE_EQ(LoadGroupTable[0].Psi2, 1.0);
    EXPECT_EQ(LoadGroupTable[1].GetName(), "Q");
    EXPECT_EQ(+LoadGroupExcluded[1], 1);
    for (int g = 2; g <= 4; ++g) {
        EXPECT_EQ(LoadGroupTable[g].GetName(), "W t" + std::to_string(g - 1));
        EXPECT_EQ(LoadGroupKinds[g], 1);
    }
    EXPECT_EQ(+LoadGroupResultFlags[2], 0);
    EXPECT_EQ(+LoadGroupResultFlags[3], 0);
    EXPECT_EQ(+LoadGroupResultFlags[4], 1); // only the last group of W
    const TDataLastengroepen& pairs = AnalyseModel->LoadGroupPairs();
    EXPECT_TRUE(pairs.Contains(3, 4));
    EXPECT_TRUE(pairs.Contains(3, 5));
    EXPECT_TRUE(pairs.Contains(4, 5));
    EXPECT_TRUE(pairs.Contains(6, 2)); // S excludes load case 2 (the file counts from 0)
    EXPECT_EQ(LoadGroupTable[5].GetName(), "S");

    // The load filed under G (group 0) has no chain; the one of Q arrives in group 1, x negated.
    const TNodeLoadItem* q = NodeTable[1]->LoadChain[0];
    ASSERT_TRUE(q);
    EXPECT_EQ(q->Kind, 'p');
    EXPECT_DOUBLE_EQ(R(q->ValueX), -2.0);
    EXPECT_DOUBLE_EQ(R(q->ValueY), -3.0);
    EXPECT_EQ(q->Next, nullptr);

    ASSERT_EQ(CurrentCombinaties->Count(), 4);
    std::vector<std::string> names;
    int expanded = 0;
    for (int i = 1; i <= CurrentCombinaties->Count(); ++i) {
        const TCombinatie& c = *CurrentCombinaties->GetCombination(i);
        names.push_back(c.Name);
        if (c.Name.rfind("ULS", 0) != 0)
            continue;
        ++expanded;
        EXPECT_EQ(c.LimitState, 2);
        EXPECT_DOUBLE_EQ(c.MaxFactor[0], 1.35);
        EXPECT_DOUBLE_EQ(c.MaxFactor[1], 1.5);
        int loaded = 0;
        for (int g = 2; g <= 4; ++g) {
            EXPECT_EQ(c.MinFactor[g], 0.0);
            loaded += c.MaxFactor[g] == 1.5 ? 1 : 0;
            EXPECT_TRUE(c.MaxFactor[g] == 1.5 || c.MaxFactor[g] == 0.0);
        }
        EXPECT_EQ(loaded, 1) << c.Name;
    }
    EXPECT_EQ(expanded, 3);
    EXPECT_NE(std::find(names.begin(), names.end(), "ULS (1)"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "ULS (2)"), names.end());
}

// The first load case fills the self-weight group, which carries no loads: a beam's line load of -5 kN/m
// and a node's point load filed there are not taken, and the log names each with its node or bar and why;
// the line load of the second load case arrives in group 1.
TEST_F(XmlModelImportTest, LoadsOfTheSelfWeightGroupAreNotTakenAndTheLogSaysSo)
{
    struct TEnglish {
        int Kept = CurrentLanguage;
        TEnglish() { CurrentLanguage = lngEnglish; }
        ~TEnglish() { CurrentLanguage = Kept; }
    } english;
    const std::string minusFive = El("ITEM", El("Axis", "z") + El("ValueBegin", "-5") + El("ValueEnd", "-5"));
    const std::string lineLoad = El("LinearLoads", minusFive);
    const std::string pointLoad = El("PointLoads", El("ITEM", El("Value", El("X", "3"))));
    const std::string cases = El("List_With_LoadCases", LoadCase(1, "G") + LoadCase(2, "Q"));
    const std::string structure =
        El("AllLoadCases", cases) +
        El("points", Point(0, 0, 0, Loads(0, pointLoad)) + Point(6, 0, 0)) +
        El("bars", Bar(1, 2, El("All_loads", LoadItem(0, El("LinearLoads", minusFive + minusFive)) + LoadItem(1, lineLoad))));
    ASSERT_TRUE(Import(Document(structure)));
    ASSERT_EQ(BarCount, 1);
    EXPECT_EQ(LoadGroupTable[0].GetName(), "G");
    // Q's line load in group 1, as given (the file's z is the model's z: value negated).
    const TBarLoadItem* q = BarTable[1]->LoadChain[0];
    ASSERT_TRUE(q);
    EXPECT_EQ(q->Kind, 'Z');
    EXPECT_DOUBLE_EQ(R(q->Value3), 5.0);
    EXPECT_EQ(q->Next, nullptr);
    for (int g = 1; g < 50; ++g) {
        EXPECT_EQ(NodeTable[1]->LoadChain[static_cast<size_t>(g)], nullptr) << g;
        EXPECT_EQ(BarTable[1]->LoadChain[static_cast<size_t>(g)], nullptr) << g;
    }
    const auto line = [](const std::string& Owner, int Kind) {
        return FormatCheckedArguments(GetLanguageText(0, kXmlSelfWeightLoadText, lngEnglish),
                                      {Owner, GetLanguageText(0, Kind, lngEnglish), "G"});
    };
    std::vector<std::string> expected = {line("Node 1", kXmlPointLoadText), line("Bar 1", kXmlLineLoadText),
                                         line("Bar 1", kXmlLineLoadText)};
    // The two load cases give no factors: the log says so first.
    ASSERT_GE(Windows.Log.size(), 3u);
    const std::vector<std::string> lastLines(Windows.Log.end() - 3, Windows.Log.end());
    EXPECT_EQ(lastLines, expected);
    EXPECT_NE(expected[1].find("line load of load case \"G\" not taken"), std::string::npos) << expected[1];
}

// A model with sections but no materials and load cases without factors: an IPE 300 given by its five
// dimensions gets its properties from them, every bar the code's usual material of its section's kind
// (from the program's own library, which lists other grades first), every load case the factors the code
// gives its kind of load, and the log lists who took what.
TEST_F(XmlModelImportTest, MissingMaterialsPropertiesAndFactorsTakeDefaultsThatTheLogNames)
{
    struct TEnglish {
        int Kept = CurrentLanguage;
        TEnglish() { CurrentLanguage = lngEnglish; }
        ~TEnglish() { CurrentLanguage = Kept; }
    } english;
    std::filesystem::copy_file(std::string(VELTRIK_DATA) + "/MatBib.tvm", MaterialLibraryFileName);
    // The code's groups as a new model of the EN family holds them: the self weight and the permanent load
    // (1.35 / 1.0, psi 1), then the imposed load (1.5 / 0, psi 0.7 / 0.5 / 0.3), all but the imposed load
    // of combination kind 1.
    const auto factors = [](int g, int16_t Kind, double Gu, double Gf, double P0, double P1, double P2) {
        LoadGroupKinds[g] = Kind;
        LoadGroupTable[g].GammaUnfavourable = Gu;
        LoadGroupTable[g].GammaFavourable = Gf;
        LoadGroupTable[g].Psi0 = P0;
        LoadGroupTable[g].Psi1 = P1;
        LoadGroupTable[g].Psi2 = P2;
    };
    factors(0, 1, 1.35, 1.0, 1.0, 1.0, 1.0);
    factors(1, 1, 1.35, 1.0, 1.0, 1.0, 1.0);
    factors(2, 2, 1.5, 0.0, 0.7, 0.5, 0.3);
    for (int g = 3; g < 6; ++g)
        factors(g, 1, 1.35, 1.0, 1.0, 1.0, 1.0);
    const std::string sections =
        El("ITEM", El("SectionName", "IPE 300") + El("SectionType", "4") +
                       El("cross-section_dimension", El("D", "150") + El("D", "300") + El("D", "7.1") +
                                                         El("D", "10.7") + El("D", "15")) +
                       El("other_cross-section_dimension", El("D", "300"))) +
        El("ITEM", El("SectionName", "300x300") + El("SectionType", "1") +
                       El("cross-section_dimension", El("D", "300") + El("D", "300")) +
                       El("other_cross-section_dimension", El("B", "300") + El("H", "300")));
    // G permanent, Q and W variable (Q where the code has its permanent load, W where it has the imposed
    // load), S gives one factor, E is a seismic case, P a variable one with sub load cases.
    const std::string cases =
        El("List_With_LoadCases",
           LoadCase(1, "G") + LoadCase(2, "Q", El("LoadType", "3")) + LoadCase(3, "W", El("LoadType", "3")) +
               LoadCase(4, "S", El("GammaUmin", "1.2")) + LoadCase(5, "E", El("LoadType", "4")) +
               LoadCase(6, "P", El("LoadType", "2") + El("List_With_SubLoadCase", El("ITEM", "a") + El("ITEM", "b"))));
    const std::string structure =
        El("sections", sections) + El("AllLoadCases", cases) +
        El("points", Point(0, 0, 0) + Point(0, 4, 0) + Point(6, 4, 0) + Point(6, 0, 0)) +
        El("bars", Bar(1, 2, El("SectionIndex", "1")) + Bar(2, 3, El("SectionIndex", "0")) +
                       Bar(3, 4, El("SectionIndex", "1")));
    ASSERT_TRUE(Import(Document(structure)));
    ASSERT_EQ(BarCount, 3);

    using F = TFixedSectionRecord;
    using M = TFixedMaterialRecord;
    const auto real = [](int32_t b, size_t offset) { return R(byteimage::GetReal48(BarTable[b]->Section.Bytes, offset)); };
    const auto text = [](int32_t b, size_t offset, size_t length) {
        return byteimage::GetShortString(BarTable[b]->Section.Bytes, offset, length);
    };
    const auto kind = [](int32_t b) { return byteimage::Get<int16_t>(BarTable[b]->Section.Bytes, F::kMaterial + M::kKind); };
    // IPE 300 by hand: 2 b tf + (h - 2 tf) tw + (4 - pi) r^2 = 3210 + 1978.06 + 193.14 = 5381.2 mm2;
    // Iy = [b h^3 - (b - tw)(h - 2 tf)^3] / 12 = 7999 cm4 for flanges and web alone, and the four root
    // fillets (each (1 - pi/4) r^2 = 48.3 mm2, its centroid 0.223 r = 3.3 mm off the flange: 136 mm from the
    // axis) add 4 x 48.3 x 136^2 = 357 cm4: 8356 cm4, as tabulated.
    EXPECT_NEAR(real(2, F::kA), 5381.2, 0.005 * 5381.2);
    const double iyWebFlanges = (150 * std::pow(300, 3) - (150 - 7.1) * std::pow(300 - 2 * 10.7, 3)) / 12;
    EXPECT_NEAR(iyWebFlanges, 7999e4, 1e4);
    EXPECT_NEAR(real(2, F::kProperties), 8356e4, 0.01 * 8356e4);
    EXPECT_EQ(text(2, F::kMaterial + M::kName, M::kNameLength), "S235");
    EXPECT_EQ(kind(2), 1);
    // The library's S235: E 210000 N/mm2, 7850 kg/m3 (76.98 kN/m3 with g = 9.80665 m/s2); the weight by hand
    // 5381.2 mm2 x 76.98 kN/m3 = 0.4143 kN/m = 41.43 daN/m.
    EXPECT_NEAR(real(2, F::kMaterial + M::kValues), 2.1e8, 1);                   // kN/m2
    EXPECT_NEAR(real(2, F::kMaterial + M::kValues + 12), 7850 * 9.80665 / 1000, 1e-3); // kN/m3
    EXPECT_NEAR(real(2, F::kG), 41.43, 0.005 * 41.43);                            // daN/m
    for (const int32_t b : {1, 3}) {
        SCOPED_TRACE(b);
        EXPECT_NEAR(real(b, F::kA), 90000, 1);
        EXPECT_EQ(text(b, F::kMaterial + M::kName, M::kNameLength), "C30/37");
        EXPECT_EQ(kind(b), 2);
        EXPECT_NEAR(real(b, F::kMaterial + M::kValues + 12), 25.0, 1e-6);
    }

    // Each case the factors of its own kind of load, wherever it stands among the groups; S keeps the
    // file's zeros beside its one factor; E has no kind the code gives factors for and keeps zeros too.
    struct TExpected {
        int Group;
        double Gu, Gf, P0, P1, P2;
    };
    const TExpected expected[] = {
        {0, 1.35, 1.0, 1.0, 1.0, 1.0}, {1, 1.5, 0.0, 0.7, 0.5, 0.3}, {2, 1.5, 0.0, 0.7, 0.5, 0.3},
        {3, 1.2, 0.0, 0.0, 0.0, 0.0},  {4, 0.0, 0.0, 0.0, 0.0, 0.0}, {5, 1.5, 0.0, 0.7, 0.5, 0.3},
        {6, 1.5, 0.0, 0.7, 0.5, 0.3},
    };
    for (const TExpected& e : expected) {
        SCOPED_TRACE(LoadGroupTable[e.Group].GetName());
        EXPECT_DOUBLE_EQ(LoadGroupTable[e.Group].GammaUnfavourable, e.Gu);
        EXPECT_DOUBLE_EQ(LoadGroupTable[e.Group].GammaFavourable, e.Gf);
        EXPECT_DOUBLE_EQ(LoadGroupTable[e.Group].Psi0, e.P0);
        EXPECT_DOUBLE_EQ(LoadGroupTable[e.Group].Psi1, e.P1);
        EXPECT_DOUBLE_EQ(LoadGroupTable[e.Group].Psi2, e.P2);
    }
    EXPECT_EQ(LoadGroupTable[6].GetName(), "P b");

    const auto logged = [this](const std::string& Fragment) {
        return std::any_of(Windows.Log.begin(), Windows.Log.end(),
                           [&](const std::string& Line) { return Line.find(Fragment) != std::string::npos; });
    };
    EXPECT_TRUE(logged("Bars 2 have no material in the file; they took the material S235"));
    EXPECT_TRUE(logged("Bars 1, 3 have no material in the file; they took the material C30/37"));
    EXPECT_TRUE(logged("Load case G gives no factors; it took those the code gives a permanent load: gamma 1.35 / 1, "
                       "psi0 1, psi1 1, psi2 1."));
    EXPECT_TRUE(logged("Load case Q gives no factors; it took those the code gives a variable load: gamma 1.5 / 0, "
                       "psi0 0.7, psi1 0.5, psi2 0.3."));
    EXPECT_TRUE(logged("Load case W gives no factors; it took those the code gives a variable load"));
    EXPECT_TRUE(logged("Load case E gives no factors, and the code has none for its kind of load; its factors are 0."));
    EXPECT_FALSE(logged("Load case S"));
    EXPECT_FALSE(logged("without area")) << "every section has its area";
}

TEST_F(XmlModelImportTest, LoadCasesBeyondTheFiftyGroupsAreLeftOutWithOneMessage)
{
    std::string cases;
    for (int c = 1; c <= 60; ++c)
        cases += LoadCase(c, "LC" + std::to_string(c));
    const std::string load = El("PointLoads", El("ITEM", El("Value", El("X", "1"))));
    const std::string structure = El("AllLoadCases", El("List_With_LoadCases", cases)) +
                                  El("points", Point(0, 0, 0, El("All_loads", LoadItem(50, load) + LoadItem(55, load))));
    ASSERT_TRUE(Import(Document(structure)));
    EXPECT_EQ(LoadGroupTable[50].GetName(), "LC51");
    int shown = 0;
    for (const TMessageRequest& m : Messages.Shown)
        shown += m.Text.find("50") != std::string::npos ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(NodeTable[1]->LoadChain[49]); // load case 51 in group 50
    int loads = 0;
    for (const TNodeLoadItem* chain : NodeTable[1]->LoadChain)
        loads += ChainLength(chain);
    EXPECT_EQ(loads, 1); // the one of load case 56 is skipped
}

TEST_F(XmlModelImportTest, SectionsMaterialsAndTheLogOfWhatCouldNotBeReproduced)
{
    const auto dims = [](std::initializer_list<double> v) {
        std::string s;
        for (double d : v)
            s += El("D", Num(d));
        return El("cross-section_dimension", s);
    };
    const std::string sections =
        El("ITEM", El("SectionName", "HEA 200") + El("SectionType", "99")) +                      // 0: unknown
        El("ITEM", El("SectionName", "T 12") + El("SectionType", "12") + dims({100, 200, 5, 9})) + // 1: shape 20
        El("ITEM", El("SectionName", "Poly") + El("SectionType", "98")) +                          // 2: outline
        El("ITEM", El("GroupName", "R") + El("SectionName", "r") + El("SectionType", "1") + dims({100, 200}) +
                       El("other_cross-section_dimension", El("B", "100") + El("H", "200"))) + // 3: same ends
        El("ITEM", El("GroupName", "R") + El("SectionName", "w") + El("SectionType", "1") + dims({100, 200}) +
                       El("other_cross-section_dimension", El("B", "120") + El("H", "200"))) + // 4: width changes
        El("ITEM", El("GroupName", "R") + El("SectionName", "h") + El("SectionType", "1") + dims({100, 200}) +
                       El("other_cross-section_dimension", El("B", "100") + El("H", "300"))) + // 5: tapered
        El("ITEM", El("GroupName", "L") + El("SectionName", "r17") + El("SectionType", "17") + dims({60, 80}) +
                       El("Rolled", "True") + El("Cool", "False"));                           // 6: rectangle 120 x 80
    const std::string materials =
        El("ITEM", El("Name", "Other") + El("MaterialType", "7") + El("Density", "78.5") + El("YoungModulus", "1000")) +
        El("ITEM", El("Name", "Steel") + El("MaterialType", "0") + El("NewMaterialType", "1"));
    const std::string bars = Bar(1, 2, El("SectionIndex", "0") + El("MaterialIndex", "0")) +
                             Bar(2, 3, El("SectionIndex", "0") + El("MaterialIndex", "1")) +
                             Bar(3, 4, El("SectionIndex", "4"));
    const std::string structure =
        El("sections", sections) + El("materials", materials) +
        El("points", Point(0, 0, 0) + Point(1, 0, 0) + Point(2, 0, 0) + Point(3, 0, 0)) + El("bars", bars);

    // Read section by section, to see what each became.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(Document(structure).c_str()));
    TImportFunctionsIlvaro importer;
    std::vector<pugi::xml_node> items;
    for (pugi::xml_node c : doc.document_element().select_node("//sections").node().children())
        items.push_back(c);
    ASSERT_EQ(items.size(), 7u);
    struct TRead {
        bool Tapered = false, Recognised = true;
        double Own = 0, Other = 0;
    };
    std::vector<TRead> read(items.size());
    std::vector<std::unique_ptr<TSectie>> s;
    for (size_t i = 0; i < items.size(); ++i) {
        s.push_back(std::make_unique<TSectie>());
        importer.ReadSection(*s[i], items[i], read[i].Tapered, read[i].Own, read[i].Other, read[i].Recognised);
    }
    EXPECT_FALSE(read[0].Recognised);
    EXPECT_EQ(s[0]->GetShape(), shape::kRectangle);
    EXPECT_EQ(s[0]->GetDimension(1), 100.0);
    EXPECT_EQ(s[0]->GetDimension(2), 100.0);
    EXPECT_EQ(s[0]->GetGroupName(), "HEA"); // a name of two words: the first is the group
    EXPECT_EQ(s[0]->GetName(), "HEA 200"); // and the section keeps its whole name
    EXPECT_EQ(s[0]->GetSS(), 1.0); // neither "Rolled" nor "Cool": cold-formed
    EXPECT_EQ(s[1]->GetShape(), shape::kTriangularHollow);
    EXPECT_EQ(s[1]->GetDimension(3), 5.0);
    EXPECT_EQ(s[1]->GetDimension(4), 0.0);
    EXPECT_EQ(s[2]->GetShape(), shape::kUserPolygon);
    EXPECT_EQ(s[2]->GetGroupName(), "@S@");
    EXPECT_TRUE(read[3].Recognised);
    EXPECT_FALSE(read[3].Tapered);
    EXPECT_FALSE(read[4].Recognised);
    EXPECT_EQ(s[4]->GetDimension(1), 100.0); // keeps its own width
    EXPECT_TRUE(read[5].Recognised);
    EXPECT_TRUE(read[5].Tapered);
    EXPECT_EQ(read[5].Own, 200.0);
    EXPECT_EQ(read[5].Other, 300.0);
    EXPECT_EQ(s[6]->GetDimension(1), 120.0);
    EXPECT_EQ(s[6]->GetDimension(2), 80.0);
    EXPECT_EQ(s[6]->GetSS(), 0.0);

    TMateriaal other;
    importer.ReadMaterial(other, doc.document_element().select_node("//materials").node().first_child());
    EXPECT_EQ(other.GetKind(), 4);
    EXPECT_EQ(other.GetColor(), 0x00FFFF); // yellow
    EXPECT_DOUBLE_EQ(other.GetValue(3), 7.85e-8);

    // The whole import: the unknown section stands in the log with its two bars.
    ASSERT_TRUE(Import(Document(structure)));
    ASSERT_GE(Windows.Log.size(), 4u);
    EXPECT_EQ(Windows.Log[1], "");
    EXPECT_NE(Windows.Log[2].find("HEA 200"), std::string::npos);
    EXPECT_NE(Windows.Log[2].find("1, 2"), std::string::npos);
    EXPECT_NE(Windows.Log[3].find("R w"), std::string::npos);
    // Seven sections move the bar at 55 + 5 i / 7: 55.7, 56.4, 57.1, 57.9, 58.6, 59.3, 60.
    const std::vector<int> expected = {5, 45, 50, 55, 56, 57, 58, 59, 60, 60};
    ASSERT_GE(Windows.Positions.size(), expected.size());
    EXPECT_EQ(std::vector<int>(Windows.Positions.begin(), Windows.Positions.begin() + 10), expected);

    // A bar given a section and a material: the material's name and values, and the weight per length
    // A x unit weight / 10000 in daN/m (the rectangle 100 x 100 mm: 1e4 mm2).
    using F = TFixedSectionRecord;
    const TFixedSectionRecord& record = BarTable[1]->Section;
    EXPECT_EQ(byteimage::GetShortString(record.Bytes, F::kMaterial, 20), "Other");
    const double stored = R(byteimage::GetReal48(record.Bytes, F::kMaterial + TFixedMaterialRecord::kValues + 12));
    const double area = R(byteimage::GetReal48(record.Bytes, F::kA));
    EXPECT_NEAR(R(byteimage::GetReal48(record.Bytes, F::kG)), area * stored / 1e4, 1e-9);
    EXPECT_EQ(byteimage::GetShortString(BarTable[2]->Section.Bytes, F::kMaterial, 20), "Steel");
}

// A rigid link needs both indexes missing; it becomes a round bar of 10 mm named "RigidLink" and a
// linked node pair of the model. With an index given the flag is ignored.
TEST_F(XmlModelImportTest, ARigidLinkIsARoundBarAndALinkedNodePair)
{
    const std::string section =
        El("ITEM", El("SectionName", "R 100") + El("SectionType", "1") +
                       El("cross-section_dimension", El("D", "100") + El("D", "200")));
    const std::string structure =
        El("sections", section) + El("points", Point(0, 0, 0) + Point(0, 0.5, 0) + Point(3, 0.5, 0)) +
        El("bars", Bar(1, 2, El("RigidLink", "True")) +
                       Bar(2, 3, El("RigidLink", "True") + El("SectionIndex", "0") +
                                     El("BeginExcentricityYPosition", "0") + El("BeginExcentricityY", "0.1")));
    ASSERT_TRUE(Import(Document(structure)));
    using F = TFixedSectionRecord;
    const TFixedSectionRecord& link = BarTable[1]->Section;
    EXPECT_EQ(byteimage::GetShortString(link.Bytes, F::kName, F::kNameLength), "RigidLink");
    EXPECT_EQ(byteimage::Get<int16_t>(link.Bytes, F::kShape), shape::kRoundBar);
    EXPECT_DOUBLE_EQ(R(byteimage::GetReal48(link.Bytes, F::kDimensions)), 10.0);
    ASSERT_EQ(AnalyseModel->LinkedNodePairCount(), 1);
    EXPECT_EQ(AnalyseModel->GetLinkedNodePair(1).Node1, 1);
    EXPECT_EQ(AnalyseModel->GetLinkedNodePair(1).Node2, 2);
    // The second bar keeps its section, by its whole name; position 0 clears the eccentricity the file gave.
    EXPECT_EQ(byteimage::GetShortString(BarTable[2]->Section.Bytes, F::kName, F::kNameLength), "R 100");
    EXPECT_EQ(BarTable[2]->EccentricityY, 0.0);
}

// A file in the code page it declares: its names arrive as the program keeps them.
TEST_F(XmlModelImportTest, AWindows1252FileKeepsItsAccents)
{
    const std::string text = "<?xml version=\"1.0\" encoding=\"windows-1252\"?><PROJECT><Models><Model><structure>"
                             "<AllLoadCases><List_With_LoadCases><L><LoadCaseNumber>1</LoadCaseNumber>"
                             "<Name>Eigengewicht St\xE4" "be</Name></L></List_With_LoadCases></AllLoadCases>"
                             "</structure></Model></Models></PROJECT>";
    ASSERT_TRUE(Import(text));
    EXPECT_EQ(LoadGroupTable[0].GetName(), "Eigengewicht St\xC3\xA4" "be");
}

TEST_F(XmlModelImportTest, ProgressOfThreeSectionsMovesTo56And58And60)
{
    double position = 55;
    for (int i = 1; i <= 3; ++i)
        ImportProgressStep(i, 3, 55, 60, position);
    EXPECT_EQ(Windows.Positions, (std::vector<int>{56, 58, 60}));
    Windows.Positions.clear();
    position = 55;
    for (int i = 1; i <= 100; ++i)
        ImportProgressStep(i, 100, 55, 60, position);
    EXPECT_EQ(Windows.Positions.size(), 5u); // every 20th section
}

TEST_F(XmlModelImportTest, SectionMappingLinesAndALibrarySectionTakingThePlaceOfTheFileSection)
{
    const std::string map = Folder.File(SectionMappingFileName);
    std::ofstream(map) << "! HEA\t200\tHE A\tHE 220 A\tLib.mvl\n"
                          "\n"
                          "hea\t200\tHE A\tHE 200 A\tLib.mvl\r\n"
                          "HEA\t200\tX\tY\tOther.mvl\n"
                          "IPE\t300\n"
                          "HEB\t100\tHE B\tHE 999 B\tLib.mvl\n";
    struct TCase {
        const char* Group;
        const char* Name;
        bool Found;
        const char* LibraryGroup;
        const char* LibrarySection;
        const char* LibraryFile;
    };
    const TCase cases[] = {
        {"HeA", "200", true, "HE A", "HE 200 A", "Lib.mvl"}, // the first matching line wins
        {"IPE", "300", true, "", "", ""},                    // two fields: no library named
        {"HEA", "220", false, "HEA", "220", ""},
        {"! HEA", "200", false, "! HEA", "200", ""}, // a comment is never a mapping
    };
    for (const TCase& c : cases) {
        const TSectionMapping m = FindSectionMapping(map, c.Group, c.Name);
        EXPECT_EQ(m.Found, c.Found) << c.Group;
        EXPECT_EQ(m.LibraryGroup, c.LibraryGroup) << c.Group;
        EXPECT_EQ(m.LibrarySection, c.LibrarySection) << c.Group;
        EXPECT_EQ(m.LibraryFile, c.LibraryFile) << c.Group;
    }

    // A library beside the program holding HE 200 A.
    TSektieBibliotheek library(CurrentLanguage);
    library.AddGroup("HE A");
    auto he = std::make_unique<TSectie>();
    he->SetGroupName("HE A");
    he->SetName("HE 200 A");
    he->SetShape(shape::kIorH);
    he->SetArea(5383);
    library.AddSection(1, std::move(he));
    library.Save(Folder.File("Lib.mvl"));
    SetProgramFolder(Folder.Path);

    TImportFunctionsIlvaro importer;
    const std::string doc =
        "<ITEM><GroupName>HEA</GroupName><SectionName>200</SectionName><SectionType>4</SectionType>"
        "<other_cross-section_dimension><H>999</H></other_cross-section_dimension></ITEM>";
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(doc.c_str()));
    TSectie s;
    bool tapered = true, recognised = false;
    double own = 0, other = 0;
    importer.ReadSection(s, d.first_child(), tapered, own, other, recognised);
    EXPECT_TRUE(recognised);
    EXPECT_FALSE(tapered);
    EXPECT_EQ(s.GetName(), "HE 200 A");
    EXPECT_EQ(s.GetArea(), 5383.0);

    // A mapped library that lacks the section: the section keeps only its names, and counts as read.
    TSectie missing;
    missing.SetGroupName("HEB");
    missing.SetName("100");
    EXPECT_TRUE(importer.MapSection(missing));
    EXPECT_EQ(missing.GetName(), "100");

    // A bar on such a section has no area, which would stop the analysis later: the import log names the
    // bar and its section.
    const std::string structure =
        El("sections", El("ITEM", El("GroupName", "HEB") + El("SectionName", "100") + El("SectionType", "4"))) +
        El("points", Point(0, 0, 0) + Point(1, 0, 0) + Point(2, 0, 0)) +
        El("bars", Bar(1, 2, El("SectionIndex", "0")) + Bar(2, 3, El("SectionIndex", "0") + El("MaterialIndex", "3")));
    ASSERT_TRUE(Import(Document(structure)));
    ASSERT_EQ(BarCount, 2);
    EXPECT_EQ(R(byteimage::GetReal48(BarTable[1]->Section.Bytes, TFixedSectionRecord::kA)), 0.0);
    const std::string text = GetLanguageText(3121, 9, CurrentLanguage);
    ASSERT_NE(text.find("%s"), std::string::npos);
    for (const char* bar : {"1", "2"}) {
        const std::string line = FormatCheckedArguments(text, {bar, "HEB 100"});
        EXPECT_NE(std::find(Windows.Log.begin(), Windows.Log.end(), line), Windows.Log.end()) << line;
    }
}

TEST_F(XmlModelImportTest, TheDesignCodeChoiceIsReadEvenWithoutAStructure)
{
    struct TCase {
        std::string Root;
        uint8_t Code;
        int32_t Country;
    };
    const TCase cases[] = {
        {El("SteelCode", "1"), 0, CountryAnnexA},
        {El("SteelCode", "2") + El("SteelNAD", "3"), 9, CountryBelgium},
        {El("steelcode", "3") + El("SteelNAD", "2"), 10, CountryAnnexB},
        {El("SteelCode", "7") + El("SteelNAD", "4"), 0, 2},
    };
    for (const TCase& c : cases) {
        ASSERT_TRUE(Import("<PROJECT>" + c.Root + "</PROJECT>"));
        EXPECT_EQ(+SteelCheckCode, +c.Code) << c.Root;
        EXPECT_EQ(SteelCheckCountry, c.Country) << c.Root;
    }
    // An empty project holds neither a structure nor a choice of codes: it is no model and is refused.
    SteelCheckCode = 9;
    EXPECT_FALSE(Import("<PROJECT></PROJECT>"));
    EXPECT_FALSE(Import("<PROJECT/>"));
    EXPECT_EQ(+SteelCheckCode, 9);
}

TEST_F(XmlModelImportTest, AFileThatIsNoWholeDocumentChangesNothing)
{
    const std::string whole = Document(El("points", Point(0, 0, 0) + Point(5, 0, 0)) + El("bars", Bar(1, 2)));
    const std::vector<std::string> bad = {"", "not xml at all", whole.substr(0, whole.size() / 2),
                                          std::string("\x00\x01\x02", 3)};
    for (const std::string& text : bad) {
        Messages.Clear();
        SteelCheckCode = 5;
        EXPECT_FALSE(Import(text));
        EXPECT_EQ(NodeCount, 0);
        EXPECT_EQ(+SteelCheckCode, 5);
        EXPECT_EQ(Messages.Shown.size(), 1u);
        EXPECT_TRUE(Messages.TextWasShown("model.mvf"));
    }
    EXPECT_EQ(Windows.Opened, Windows.Closed);
    EXPECT_FALSE(ImportXmlModel(Folder.File("absent.mvf")));
}

// A step that fails (here the match of a bar's material in the library throws) ends the reading: the file
// is refused as a whole with one message naming the file and the step, and the material library file is
// as it was, whether it was there or not. The same file read without the failure is accepted, and only
// then do its materials go into the library file.
TEST_F(XmlModelImportTest, AFailedStepRefusesTheFileAndLeavesTheMaterialLibraryFile)
{
    const std::string document = Document(
        El("sections", El("ITEM", El("GroupName", "R") + El("SectionName", "r") + El("SectionType", "1") +
                                      El("cross-section_dimension", El("D", "100") + El("D", "200")))) +
        El("materials", El("ITEM", El("Name", "Imported steel") + El("MaterialType", "1") +
                                       El("YoungModulus", "205000") + El("Density", "78.5"))) +
        El("points", Point(0, 0, 0) + Point(5, 0, 0)) +
        El("bars", Bar(1, 2, El("SectionIndex", "0") + El("MaterialIndex", "0"))));
    bool fail = true;
    TXmlImportLibraryHooks hooks;
    hooks.MatchInLibrary = [&](TFixedMaterialRecord&, TMateriaal*, const TMateriaalBibliotheek&) {
        if (fail)
            throw std::runtime_error("no match for the material");
    };
    hooks.MatchCurrentLibrary = [&](TFixedMaterialRecord&, const TMateriaal*) {
        if (fail)
            throw std::runtime_error("no match for the material");
    };
    const std::string path = Folder.File("model.mvf");
    std::ofstream(path, std::ios::binary) << document;
    const std::string library = MaterialLibraryFileName;
    const auto bytes = [&] {
        std::ifstream in(library, std::ios::binary);
        return in ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()) : "<none>";
    };
    const std::string step = "TModelBar.ReadFromXMLDoc";
    const std::string message =
        FormatCheckedArguments(GetLanguageText(0, kXmlStepFailedText, CurrentLanguage), {path, step, "no match for the material"});
    ASSERT_NE(message.find(path), std::string::npos);

    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "library present" : "no library file");
        std::filesystem::remove(library);
        if (present)
            std::filesystem::copy_file(std::string(VELTRIK_DATA) + "/MatBib.tvm", library);
        const std::string before = bytes();
        ResetStructureModel();
        Messages.Clear();
        fail = true;
        TImportFunctionsIlvaro importer(hooks);
        EXPECT_FALSE(importer.ReadFile(path));
        EXPECT_EQ(importer.FailedStep(), step);
        ASSERT_EQ(Messages.Shown.size(), 1u);
        EXPECT_EQ(Messages.Shown[0].Text, message);
        EXPECT_EQ(bytes(), before);

        ResetStructureModel();
        Messages.Clear();
        fail = false;
        EXPECT_TRUE(ImportXmlModel(path, hooks));
        EXPECT_TRUE(Messages.Shown.empty());
        EXPECT_EQ(BarCount, 1);
        // Accepted: the library file holds the imported material.
        TMateriaalBibliotheek after(CurrentLanguage);
        after.SetFileName(library);
        after.Load();
        bool found = false;
        for (int i = 1; i <= after.GetCount(); ++i)
            found = found || after.GetMaterial(i)->GetName() == "Imported steel";
        EXPECT_TRUE(found);
    }

    // A value the model cannot take, found after the materials were read, leaves the library file too.
    std::filesystem::remove(library);
    std::filesystem::copy_file(std::string(VELTRIK_DATA) + "/MatBib.tvm", library);
    const std::string before = bytes();
    std::string bad = document;
    bad.replace(bad.find("<X>5</X>"), 8, "<X>abc</X>");
    ResetStructureModel();
    fail = false;
    EXPECT_FALSE(Import(bad));
    EXPECT_EQ(bytes(), before);
}

// A file or a material library the import cannot use says why, in the chosen language, as File > Open says
// it: the file is a folder or is not there, the library is damaged, or the library cannot be written once the
// file is accepted (a folder in its place, its folder gone). Nothing is imported, and the library file stays
// as it was.
TEST_F(XmlModelImportTest, AFileOrLibraryThatCannotBeUsedSaysWhyInTheChosenLanguage)
{
    const std::string document =
        Document(El("materials", El("ITEM", El("Name", "Imported steel") + El("MaterialType", "1") +
                                                El("YoungModulus", "205000") + El("Density", "78.5"))) +
                 El("points", Point(0, 0, 0) + Point(5, 0, 0)) + El("bars", Bar(1, 2, El("MaterialIndex", "0"))));
    const std::string model = Folder.File("model.mvf");
    std::ofstream(model, std::ios::binary) << document;
    const std::string folder = Folder.File("folder.mvf");
    std::filesystem::create_directory(folder);
    TXmlImportLibraryHooks hooks;
    hooks.MatchInLibrary = [](TFixedMaterialRecord&, TMateriaal*, const TMateriaalBibliotheek&) {};
    hooks.MatchCurrentLibrary = [](TFixedMaterialRecord&, const TMateriaal*) {};
    hooks.EnsureMaterialLibraryFile = [] { return true; };
    struct TCase {
        const char* Name;
        std::string File;
        std::string Library;
        std::function<void(const std::string& Library)> Prepare;
        std::function<std::string(const std::string& File, const std::string& Library)> Reason;
    };
    const TCase cases[] = {
        {"a folder", folder, Folder.File("MatBib.tvm"), [](const std::string&) {},
         [](const std::string& File, const std::string&) { return MessageText(mtxOpenedIsAFolder, {File}); }},
        {"a file that is not there", Folder.File("absent.mvf"), Folder.File("MatBib.tvm"), [](const std::string&) {},
         [](const std::string& File, const std::string&) { return MessageText(mtxDroppedFileGone, {File}); }},
        {"a damaged library", model, Folder.File("damaged.tvm"),
         [](const std::string& Library) { std::ofstream(Library, std::ios::binary) << std::string("\x0b\x02\x00", 3); },
         [](const std::string&, const std::string& Library) { return ReaderText(rtCutShort, {Library}); }},
        {"a folder in the library's place", model, Folder.File("folder.tvm"),
         [](const std::string& Library) { std::filesystem::create_directory(Library); },
         [](const std::string&, const std::string& Library) { return MessageText(mtxOpenedIsAFolder, {Library}); }},
        {"a library whose folder is gone", model, Folder.File("gone/MatBib.tvm"), [](const std::string&) {},
         [](const std::string&, const std::string& Library) {
             return MessageText(mtxSaveFolderMissing, {std::filesystem::path(Library).parent_path().string()});
         }},
    };
    const int kept = CurrentLanguage;
    for (const int language : {static_cast<int>(lngDutch), static_cast<int>(lngFrench)}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Name) + (language == lngDutch ? ", Dutch" : ", French"));
            CurrentLanguage = language;
            MaterialLibraryFileName = c.Library;
            c.Prepare(c.Library);
            const auto libraryBytes = [&] {
                std::ifstream in(c.Library, std::ios::binary);
                return std::filesystem::is_regular_file(c.Library)
                           ? std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())
                           : std::string("<no file>");
            };
            const std::string before = libraryBytes();
            ResetStructureModel();
            Messages.Clear();
            EXPECT_FALSE(ImportXmlModel(c.File, hooks));
            ASSERT_EQ(Messages.Shown.size(), 1u);
            const std::string reason = c.Reason(c.File, c.Library);
            EXPECT_EQ(reason.find('['), std::string::npos) << reason;
            EXPECT_NE(Messages.Shown[0].Text.find(reason), std::string::npos) << Messages.Shown[0].Text;
            EXPECT_EQ(Messages.Shown[0].Text.find("Read beyond"), std::string::npos) << Messages.Shown[0].Text;
            EXPECT_EQ(libraryBytes(), before);
        }
    }
    CurrentLanguage = kept;
}

} // namespace
} // namespace veltrik::test
