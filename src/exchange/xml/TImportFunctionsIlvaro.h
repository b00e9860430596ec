#pragma once
// The import of a structure from another program's XML model file (root "PROJECT"): nodes with
// supports, bars with springs, eccentricities, buckling lengths, sections and materials, design types,
// load groups with their loads, combinations and the design-code choice, added to the live structure.
//
// The caller empties the model first and puts the project back when ImportXmlModel returns false: the
// whole document is parsed before anything is touched, so a file that is missing, not XML or cut short
// changes nothing. Past that point a missing element takes its default; a step that fails (an error while
// reading the bars, say) ends the reading, and the file is refused as a whole with one message naming the
// file and the step. The material library takes the file's materials only once the import is accepted.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include <pugixml.hpp>

#include "model/LoadGroupFactors.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

class TMateriaal;
class TMateriaalBibliotheek;
class TSectie;
struct TBarRecord;
struct TNodeRecord;

// What the import needs of the material-library handling above its layer; the file commands pass theirs.
struct TXmlImportLibraryHooks {
    // True when the current material-library file exists (the user may be led to make or find one).
    std::function<bool()> EnsureMaterialLibraryFile;
    // Matches the record's E-modulus against the current material library and takes that entry's values.
    std::function<void(TFixedMaterialRecord&, const TMateriaal*)> MatchCurrentLibrary;
    // The same against the library the import has loaded (the last match wins; Material takes it too).
    std::function<void(TFixedMaterialRecord&, TMateriaal*, const TMateriaalBibliotheek&)> MatchInLibrary;
};

// The name of the section mapping file in the program folder.
inline constexpr char SectionMappingFileName[] = "MappingSections_Ilvaro.map";

// One line of the mapping file that matched a section of the structure file.
struct TSectionMapping {
    bool Found = false;
    std::string LibraryGroup;
    std::string LibrarySection;
    std::string LibraryFile;
};
// The first line of FileName whose first two fields equal Group and Name (letters a to z without
// regard to case); empty lines and lines beginning with "!" are skipped. Without a match the library
// group and section are Group and Name and the file empty.
TSectionMapping FindSectionMapping(const std::string& FileName, const std::string& Group, const std::string& Name);

// The direct child elements of Node, in document order (none for an empty node).
std::vector<pugi::xml_node> XmlElementChildren(pugi::xml_node Node);

// The windows-colour value of three parts from 0 to 1 (each rounded half to even).
int32_t ImportColourValue(double Red, double Green, double Blue);

// ImportProgressStep: the position s + (e - s) * i / n of item i of n; the window moves only when the
// whole part of Position grows.
void ImportProgressStep(int Item, int Count, int Start, int End, double& Position);

// The language texts of the import.
constexpr int kXmlStandardTypeFirstText = 1077; // 1077..1083: the seven standard element types
constexpr int kXmlLogHeadText = 1086;
constexpr int kXmlLogOneBarText = 1087;
constexpr int kXmlLogBarsText = 1088;
// Bars of the structure that bars of the file were given to (group 0).
constexpr int kXmlBarsJoinedText = 33604;
// Messages of the import that have no number of their own in the main window's texts: group 3121.
constexpr int kXmlMessageGroup = 3121;
constexpr int kXmlFileUnreadableText = 1;
constexpr int kXmlLoadCasesBeyondTablesText = 2;
constexpr int kXmlBarPointMissingText = 3;
constexpr int kXmlDesignTypesFullText = 4;
constexpr int kXmlLogNotWrittenText = 5;
constexpr int kXmlValueUnusableText = 6;
constexpr int kXmlPointOutOfBoundsText = 7;
constexpr int kXmlTablesFullText = 8;
constexpr int kXmlBarWithoutAreaText = 9;
constexpr int kXmlDefaultMaterialText = 10;
constexpr int kXmlDefaultFactorsText = 11;
constexpr int kXmlPermanentText = 12, kXmlVariableText = 13;
constexpr int kXmlNoCodeFactorsText = 14;
// The log line of a load the file files under its first load case, the self-weight group, which carries no
// loads (main window texts): %s the node or bar, %s the kind of load, %s the load case.
constexpr int kXmlSelfWeightLoadText = 32402;
constexpr int kXmlNodeText = 32403, kXmlBarText = 32404;
constexpr int kXmlPointLoadText = 32405, kXmlLineLoadText = 32406, kXmlTemperatureLoadText = 32407;
// The refusal of a file whose reading failed in a step (main window texts): %s the file, %s the step,
// %s what went wrong.
constexpr int kXmlStepFailedText = 31000;

// Thrown by a step that failed, after it noted itself, so that the steps around it end too.
class EXmlImportStepFailed : public std::runtime_error {
public:
    EXmlImportStepFailed() : std::runtime_error("XML import step failed") {}
};

class TImportFunctionsIlvaro {
public:
    explicit TImportFunctionsIlvaro(TXmlImportLibraryHooks Hooks = {});
    ~TImportFunctionsIlvaro();
    TImportFunctionsIlvaro(const TImportFunctionsIlvaro&) = delete;
    TImportFunctionsIlvaro& operator=(const TImportFunctionsIlvaro&) = delete;

    // Parses the file and reads it into the live structure; false (after one message) when the file is
    // missing, empty, not well-formed XML, cut short, holds a value the model cannot take or a step of
    // the reading failed; then the caller puts its model back, and the material library file is as it
    // was. The log is shown afterwards when it has lines.
    bool ReadFile(const std::string& FileName);
    // Reads a parsed document. A step below that fails notes itself (FailedStep) and throws
    // EXmlImportStepFailed, which ends the steps around it; ReadProject ends there.
    void ReadProject(pugi::xml_node Root);
    void ReadModel(pugi::xml_node Model);
    void ReadStructure(pugi::xml_node Structure);
    void ReadElementTypes(pugi::xml_node List);
    void ReadLevelManager(pugi::xml_node Element);
    // The number of the design type of that name and colour, the last such when several; a new one when
    // none (0 once the table of 100 is full, with one message per import).
    int32_t FindOrAddDesignType(const std::string& Name, double Red, double Green, double Blue);

    // Sections and materials.
    void ReadSection(TSectie& S, pugi::xml_node E, bool& Tapered, double& OwnHeight, double& OtherHeight,
                     bool& Recognised);
    int32_t AddImportedSection(const TSectie& S, bool Tapered, bool Recognised, double OwnHeight,
                               double OtherHeight);
    bool MapSection(TSectie& S);
    void KeepParametricProperties(TSectie& S);
    void ReadMaterial(TMateriaal& M, pugi::xml_node E);
    int32_t AddImportedMaterial(TMateriaal& M);
    bool AssignSectionToBar(int32_t Index, TFixedSectionRecord& Record, int32_t Bar);
    bool AssignMaterialToBar(int32_t Index, TFixedSectionRecord& Record, int32_t Bar);
    // A bar whose section came without a material (no "materials", or an index outside them) takes a
    // named material of the section's kind: the first of that kind in the import's material library, else
    // the program's standard one. The log lists the bars.
    void GiveDefaultMaterial(TFixedSectionRecord& Record, int32_t Bar, int32_t SectionIndex);

    // Load cases, loads and combinations.
    void ReadAllLoadCases(pugi::xml_node E);
    void ReadLoadCase(pugi::xml_node E);
    void ReadPointLoadGroups(TNodeRecord& N, pugi::xml_node P);
    void ReadNodeLoads(TNodeRecord& N, int32_t Group, pugi::xml_node L);
    void ReadBarLoadGroups(TBarRecord& B, pugi::xml_node E, double L, bool Reversed, bool M0);
    void ReadBarLoads(TBarRecord& B, int32_t Group, double L, bool Reversed, bool M0, pugi::xml_node E);
    void ReadAllCombinations(pugi::xml_node E);
    void ReadCombination(pugi::xml_node E);
    int32_t FindLoadGroupOfCase(int32_t Case, int32_t Sub) const;
    int32_t CountLoadGroupsOfCase(int32_t Case) const;
    int32_t NthLoadGroupOfCase(int32_t Case, int32_t N) const;

    // Points and bars.
    void ReadPoint(pugi::xml_node P);
    void ReadBar(pugi::xml_node B);
    void MakeRigidLink(int32_t Bar);
    int32_t FindMemberEnd(int32_t Bar, bool FromStart) const;
    void SplitMemberLineLoads();
    void SplitMemberTaper();

    // The log lines of the sections that could not be reproduced, of the bars that were skipped and of the
    // loads that were not taken.
    std::vector<std::string> LogLines() const;

    // The first step that failed ("" while none did), and what went wrong in it.
    const std::string& FailedStep() const { return FFailedStep; }

    // What the import has read (tests).
    int32_t SectionCount() const { return static_cast<int32_t>(FSections.size()); }
    const TSectie& Section(int32_t I) const { return *FSections[static_cast<size_t>(I)]; }
    int32_t MaterialCount() const { return static_cast<int32_t>(FMaterials.size()); }
    const TMateriaal& Material(int32_t I) const { return *FMaterials[static_cast<size_t>(I)]; }

private:
    struct TTaper {
        bool Tapered = false;
        double OwnHeight = 0;
        double OtherHeight = 0;
    };
    struct TCaseGroup {
        int32_t Case = 0;
        int32_t Sub = 0;
        int32_t Group = 0;
    };

    void Progress(int Position);
    // Notes Step as the first that failed (E the error in it) and throws EXmlImportStepFailed.
    [[noreturn]] void StepFailed(const char* Step, const std::exception& E);
    void SetUpMaterialLibrary();
    void ReadLoads(pugi::xml_node Element, const std::function<void(int32_t Group, pugi::xml_node Child)>& Read);
    void NoteLoadsNotTaken(pugi::xml_node Group);
    void ReportBeyondTables();
    // A load case that gives none of its factors takes those of the code's first group of its kind of load
    // (its "LoadType" 1 permanent, 2 and 3 variable); the log says which, or that it has none.
    void GiveCodeFactors(LastCC& Group, int32_t LoadType);
    void BuildMemberIndex();
    void NoteBarWithoutArea(int32_t Bar, int32_t SectionIndex);

    TXmlImportLibraryHooks FHooks;
    std::vector<std::unique_ptr<TMateriaal>> FMaterials;
    std::vector<std::unique_ptr<TSectie>> FSections;
    std::vector<TTaper> FTapers;
    std::vector<std::vector<int32_t>> FSectionBars;
    std::vector<uint8_t> FUnrecognised;
    std::vector<std::pair<int32_t, int32_t>> FElementTypeMap;
    std::vector<TCaseGroup> FLoadCaseMap;
    std::vector<std::pair<int32_t, int32_t>> FIncompatibleCases;
    std::unique_ptr<TMateriaalBibliotheek> FLibrary;
    // The library took the file's materials: it is saved once the import is accepted.
    bool FLibraryChanged = false;
    std::string FFailedStep;
    std::string FFailedReason;
    std::vector<int32_t> FPointNodes;
    std::vector<std::string> FSkippedBars;
    std::vector<std::string> FBarsWithoutArea;
    // Per material given for want of one in the file: its name and the bars that took it.
    std::vector<std::pair<std::string, std::vector<int32_t>>> FDefaultMaterialBars;
    // The load cases that came without factors and took the code's for their kind.
    std::vector<std::string> FDefaultFactorCases;
    // The factors of the load groups in force before the load cases were read: the code's.
    std::vector<TLoadGroupFactors> FCodeGroups;
    std::vector<std::string> FLoadsNotTaken;
    // The node or bar whose loads are being read, as the log names it.
    std::string FLoadOwner;
    // The bars of each member group at each of their nodes, in table order: a walk along a member takes
    // one step per bar instead of a pass over the table.
    std::unordered_map<int64_t, std::vector<int32_t>> FMemberNodeBars;
    int32_t FBarsRead = 0;
    bool FBarTableFull = false;
    int32_t FGroupCounter = -1;
    bool FBeyondTablesReported = false;
    bool FDesignTypesFullReported = false;
    bool FNodeTableFull = false;
    // The tables as they stood before the file: the structure's nodes that points of the file took, and
    // its bars that bars of the file were given to.
    int32_t FNodesBefore = 0, FBarsBefore = 0;
    std::vector<int32_t> FJoinedNodes, FJoinedBars;
};

// The whole import with its progress window; false when the file was not read (nothing changed).
bool ImportXmlModel(const std::string& FileName, const TXmlImportLibraryHooks& Hooks = {});

} // namespace veltrik
