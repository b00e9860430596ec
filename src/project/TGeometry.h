#pragma once
// One structure of a project. While another structure is live it holds the structure's nodes and bars
// (as node and bar objects with their loads), their undo copies and its design types; while it is live
// the global tables hold them and the copies here are stale. The per-structure settings (name, structure
// kind, repetition, deflection limit, bar groups) stay here always.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/GeometryMath.h"
#include "model/StructureTables.h"

namespace veltrik {

class BlockFile;
class TNode;
class TBeam;
class TCombinaties;
class TResultaten;
class TStavenGroeperenDoorbuiging;
struct TLoadGroupState;

enum TStructureKind : int32_t {
    SingleStructure = 1,
    RepeatingStructure = 2,
    ConcreteSlab = 3,
};

struct TGeometryDesignType {
    std::string Name;
    int32_t Value1 = 0; // stored as an int16
    int32_t Value2 = 0;
};

// The undo step of a structure that is not live, taken out of it whole: the snapshot's nodes and bars, the
// action with its flags, the counts of the changes of the results and the design when it was taken and as
// the structure stands, and the load-group states of a load-group step.
struct TGeometryUndoStep {
    TGeometryUndoStep();
    ~TGeometryUndoStep();
    TGeometryUndoStep(TGeometryUndoStep&&) noexcept;
    TGeometryUndoStep& operator=(TGeometryUndoStep&&) noexcept;

    std::vector<std::unique_ptr<TNode>> Nodes;
    std::vector<std::unique_ptr<TBeam>> Bars;
    int32_t Action = 0;
    bool Available = false;
    bool Swapped = false;
    int32_t StructureKind = 0;
    uint32_t ResultsChanges = 0;
    uint32_t DesignChanges = 0;
    uint32_t StructureResultsChanges = 0;
    uint32_t StructureDesignChanges = 0;
    std::unique_ptr<TLoadGroupState> LoadGroups;
    std::unique_ptr<TLoadGroupState> LoadGroupsLeft;
};

class TGeometry {
public:
    explicit TGeometry(bool OwnsObjects);
    ~TGeometry();
    TGeometry(const TGeometry&) = delete;
    TGeometry& operator=(const TGeometry&) = delete;

    void Clear();
    void FreeContents();
    // Copies the structure (nodes, bars, design types, settings) but not its results, combinations or
    // undo state.
    void Assign(const TGeometry& Source);

    // Takes the live model into this snapshot / makes this snapshot the live model.
    void StoreFromModel();
    void RestoreToModel();
    // Takes the live model's nodes, bars and flags into the snapshot of the structure that stays live.
    void UpdateFromModel();
    // The undo step this snapshot keeps (of a structure that is not live), taken out: the snapshot keeps
    // none then. Put gives a snapshot (of a structure not live) the step it is to keep.
    TGeometryUndoStep TakeUndoStep();
    void PutUndoStep(TGeometryUndoStep Step);

    const std::string& GetName() const;
    void SetName(const std::string& Name);
    int32_t NodeCount() const;
    int32_t BarCount() const;
    TVector3 GetNodePosition(int32_t Index) const;
    const TBeam* GetBar(int32_t Index) const;

    bool HasResults() const;
    // The structure's results container and its combinations (while the structure is live, also
    // ModelResults and CurrentCombinaties: the live model shares them with the structure). Both change
    // hands by pointer, never by copy or move, so a store of the live structure leaves the live model its
    // objects; a snapshot that owns its objects starts with empty ones of its own.
    TResultaten* Results() const;
    const std::shared_ptr<TResultaten>& SharedResults() const;
    void SetResultaten(std::shared_ptr<TResultaten> Results);
    const TCombinaties* StoredCombinations() const;
    TCombinaties* Combinaties() const;
    void SetCombinaties(std::shared_ptr<TCombinaties> Combinations);
    // The serviceability combination of the deflection check: 0 characteristic, 1 quasi-permanent.
    void SetDeflectionCombination(uint8_t Kind);
    // The bar groups of the deflection check and the buckling members.
    TStavenGroeperenDoorbuiging& BarGroups() const;
    // The limit-state series get their names in the current language. With FormerGroupNames (the names
    // the load groups had before they were renamed), every load-group combination (one group with a
    // factor) that was called after its group takes the group's name now, and its result series too; a
    // name the engineer typed stays. Without them no combination is renamed.
    void RefreshSeriesNames(const std::array<std::string, LoadGroupTableSize>* FormerGroupNames = nullptr);
    bool HasReinforcementResults() const;
    bool HasMemberCheckResults() const;
    bool HasSteelBars() const;
    bool HasTimberBars() const;
    // Whether a stored bar's section has material kind Kind (1 steel, 2 concrete, 3 timber).
    bool HasBarOfMaterialKind(int32_t Kind) const;
    // The material kinds of the stored bars, bit k for kind k (worked out once per stored state).
    uint32_t MaterialKindBits() const;

    // 1 y constant, 2 only y varies, 3 x and y vary; true when the z extent is at most 1e-5.
    bool ComputeOrientation();
    int32_t GetOrientation();

    int32_t StructureKind = SingleStructure;
    int32_t RepeatCount = 2;
    double RepeatSpacing = 5.0; // m
    double DeflectionLimit = 200.0;
    bool DeflectionOK = true;
    uint8_t DeflectionCombination = 0;

    // The structure-settings block of the project file: version 102, kind, repeat count, repeat spacing,
    // deflection limit, deflection OK (the last two only read from versions above 100).
    void WriteDesignSettings(BlockFile& F) const;
    void ReadDesignSettings(BlockFile& F);

private:
    struct TContents;
    std::unique_ptr<TContents> FContents;
};

} // namespace veltrik
