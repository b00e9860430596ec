#pragma once
// The load combinations of the live structure: the static ones (kinds 0..3) that the static analysis,
// the limit-state envelopes and the member checks run, the dynamic ones (time-dependent factors), the
// multimodal ones (response-spectrum parameters) and the vector ones the analysis makes for itself.
// Every index is counted from 1. A combination belongs to exactly one container, which frees it.

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/StructureTables.h"
#include "model/TCombinatie.h"

namespace veltrik {

class BlockFile;

// Numbered texts of the combinations.
constexpr int MsgCombinationIndexOutOfRange = 172;
constexpr int MsgCombinationsOutOfMemory = 173;
constexpr int MsgDuplicateCombination = 221;
constexpr int MsgDuplicateCombinationCaption = 222;
constexpr int MsgAnswerYes = 223;
constexpr int MsgAnswerNo = 224;
constexpr int MsgCombinationWithoutName = 293;
constexpr int MsgCombinationWithoutNameCaption = 294;
constexpr int MsgCombinationWithoutNameButton = 227;
// The message for a combination that does not exist.
extern const char* const NoCombinationMessage;

// Captions of the combinations the containers make themselves.
extern const char* const DefaultMultimodalName; // "Auto generated combination"

class TCombinaties {
public:
    TCombinaties();
    ~TCombinaties();
    TCombinaties(const TCombinaties&) = delete;
    TCombinaties& operator=(const TCombinaties&) = delete;

    // A deep copy: shares no combination with Source.
    void Assign(const TCombinaties& Source);

    // Static combinations.
    int32_t Count() const { return static_cast<int32_t>(StaticCombinations.size()); }
    int32_t CountFundamental() const { return CountOf(ckUltimate, lsFundamental); }
    int32_t CountSeismic() const { return CountOf(ckUltimate, lsSeismic); }
    int32_t CountCharacteristic() const { return CountOf(ckServiceability, lsCharacteristic); }
    // Out of range: nullptr, with message 172 unless there is no static combination at all.
    TCombinatie* GetCombination(int32_t Index) const;
    // Sets the number of places of the static array (new places empty); false with message 173 when
    // the memory runs out.
    bool SetCapacity(int32_t N);
    // Takes ownership of Comb (freeing what stood at Index).
    void SetCombination(int32_t Index, std::unique_ptr<TCombinatie> Comb);
    // Gives Comb a name no other static combination has (ignoring case), and files it by its kind.
    // A duplicate (unless the user keeps it) or, when asked, an incompatible combination is freed and
    // gives false.
    bool AddCombination(std::unique_ptr<TCombinatie> Comb, bool AskOnDuplicate, bool CheckDuplicates,
                        bool CheckIncompatible);
    // Appends " (1)", " (2)", ... to the name of Comb while another static combination has its name
    // (compared without regard to case).
    void MakeNameUnique(TCombinatie& Comb) const;
    // Another static combination than Except has Name (compared without regard to case).
    bool NameTaken(const std::string& Name, const TCombinatie* Except) const;
    // Frees the static and dynamic combinations, and the multimodal ones when asked.
    void Clear(bool AlsoMultimodal);
    void DeleteCombination(int32_t Index);
    static void ResetCombination(TCombinatie& Comb);

    // Groups that carry loads (and are not excluded); group 0 always.
    void UpdateUsedLoadGroups();
    bool IsLoadGroupUsed(int32_t G) const { return G >= 0 && G < LoadGroupTableSize && UsedLoadGroups[G]; }
    // False when two active groups of Comb may not act together.
    bool CheckIncompatible(const TCombinatie& Comb) const;
    // A static combination other than the one at Skip (0: none) with the same kind, limit state and
    // products of factor and psi for every used group.
    bool DuplicateExists(const TCombinatie* Comb, int32_t Skip) const;
    // A static combination with exactly the same factors and modes.
    bool IsExactDuplicate(const TCombinatie& Comb) const;
    // That combination (other than Comb itself; the first one), or nullptr.
    TCombinatie* ExactDuplicate(const TCombinatie& Comb) const;
    // The one load group 0..50 with a factor in Comb (|MaxFactor| above 0.001); -1 when none or several.
    static int32_t SingleLoadGroup(const TCombinatie& Comb);
    // A combination of kind 3 the way AddLoadGroupCombinations makes it: one load group, and called after
    // that group as it is named now. Any other combination of kind 3 was made or named by the engineer.
    static bool IsOwnLoadGroupCombination(const TCombinatie& Comb);

    // One combination per used load group.
    void AddLoadGroupCombinations();
    // Counts the variable actions of a limit state (1 fundamental, else serviceability) into
    // VariableGroups.
    int32_t CountVariableGroups(int32_t Which);
    // The number of variants of favourable and unfavourable values that Comb gives.
    int32_t PatternVariantCount(const TCombinatie& Comb) const;
    // No load acts in Comb: no group that is used (UpdateUsedLoadGroups) and carries a load (the self
    // weight only where a bar weighs something) has a factor and a psi above the activity tolerance.
    bool IsEmptyCombination(const TCombinatie& Comb) const;
    // Load group Group taken in every static combination as a group of kind Kind takes it when the
    // combinations are generated: kind 1 (and 8) always together, at the unfavourable factor, with the
    // favourable value as a combination of its own beside it; kind 2 each load at either factor, the
    // favourable one being the load-group table's minimum of the combination's limit state; kind 3 the
    // loads one at a time. Other kinds, and a combination whose byte of the group asks for a seismic,
    // dynamic or moving-load run, are left alone. True when a combination changed or was added.
    // With CodeMadeOnly only the combinations the program made (a generated name, a load group's own
    // combination) are brought in line: the engineer's own keep how they take each group.
    bool ApplyLoadGroupKind(int32_t Group, int16_t Kind, bool CodeMadeOnly = false);
    // ApplyLoadGroupKind for every load group by its kind in LoadGroupKinds, over the combinations the
    // program made; the groups whose combinations changed.
    std::vector<int32_t> ApplyLoadGroupKinds();
    // The kinds ApplyLoadGroupKind brings the combinations in line with.
    static bool IsStaticLoadGroupKind(int16_t Kind) { return (Kind >= 1 && Kind <= 3) || Kind == 8; }
    // Some static combination gives Group a factor; Modes, when given, is set when one of them takes it
    // in a seismic, dynamic or moving-load way.
    bool GroupActs(int32_t Group, bool* Modes = nullptr) const;
    // The number of load cases the analysis will make (A, -1 when too many to count) and the number
    // of loads it will take one at a time (B).
    void CountSubCases(int32_t& A, int32_t& B) const;

    // Dynamic combinations.
    int32_t DynamicCount() const { return static_cast<int32_t>(DynamicList.size()); }
    TCombinatie* GetDynamic(int32_t Index) const;
    void DeleteDynamic(int32_t Index);
    double MaxDynamicDuration() const;

    // Multimodal combinations.
    int32_t MultimodalListCount() const { return static_cast<int32_t>(MultimodalList.size()); }
    int32_t MultimodalCount() const;
    TCombinatie* GetMultimodal(int32_t Index) const;
    TCombinatie* FirstMultimodal() const;
    void DeleteMultimodal(int32_t Index);
    void AddDefaultMultimodal();

    // Vector combinations.
    int32_t VectorCount() const { return static_cast<int32_t>(VectorList.size()); }
    TCombinatie* GetVector(int32_t Index) const;
    void ClearVectorList() { VectorList.clear(); }
    void MakeVectorCombinations(int32_t N);

    bool UsesSeismicGroup() const;
    // The factor test of a project read: false when an ultimate combination lets the self weight act (a
    // factor and a psi above 0.001, as a whole or in a pattern) with no minimum factor (|MinFactor[0]| at most
    // 0.001), the mark of factors made from a load-group table without the self weight's. A combination that
    // leaves the self weight out (the group switched off, or given no factor) or takes it one load at a time
    // passes: its results are what the engineer asked for. True without combinations.
    bool UltimateFactorsValid() const;

    // The combinations block of the model file and of the combination file: written at FileVersion,
    // read at any version up to it. StaticOnly stops after the static combinations. False when a record
    // without a name was met: the message is shown, the static combinations are dropped and the rest of
    // the block is read past; a reader of a file of its own refuses the file on false.
    void WriteToFile(BlockFile& F) const;
    bool ReadFromFile(BlockFile& F, int32_t Version, bool StaticOnly);

    // Combinations met by the last file or text reading, per limit state: fundamental, seismic, fire,
    // quasi-permanent, frequent, characteristic.
    std::array<int32_t, 6> ReadCounts{};
    std::vector<std::unique_ptr<TCombinatie>> StaticCombinations;
    std::vector<std::unique_ptr<TCombinatie>> DynamicList;
    std::vector<std::unique_ptr<TCombinatie>> MultimodalList;
    std::vector<std::unique_ptr<TCombinatie>> VectorList;
    std::array<bool, LoadGroupTableSize> UsedLoadGroups{};
    std::bitset<56> VariableGroups;
    // Groups that UpdateUsedLoadGroups counts as used though they carry no load (unless excluded): the
    // seismic groups while the American rules are generated.
    std::bitset<LoadGroupTableSize> AlsoUsedGroups;

    // Adds one to ReadCounts for the limit state of Comb.
    void CountRead(const TCombinatie& Comb);
    // Deletes every static combination of kind 4, from the last to the first.
    void DeleteStaticVectors();

private:
    int32_t CountOf(uint8_t kind, uint8_t limitState) const;
};

// The combinations of the live structure. Each structure of a project owns its own list; while a structure
// is live this pointer shares that list with it, so taking the live model into the structure never parts the
// structure from its combinations. Created by InitializeStructureModel.
extern std::shared_ptr<TCombinaties> CurrentCombinaties;

// The numbered text N of the program's language in force (an English stand-in without a main window).
std::string CombinationText(int N);

} // namespace veltrik
