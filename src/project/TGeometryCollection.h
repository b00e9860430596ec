#pragma once
// The structures of a project, at most 20, and their windows. Exactly one structure is live: its data sit
// in the global model where every editing, analysis and design routine works on them. Every change of the
// live structure (switching, adding, copying, deleting, running a routine over all structures) goes
// through here.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "project/TGeometry.h"
#include "project/TStructureW.h"

namespace veltrik {

constexpr int32_t MaxStructures = 20;

class TGeometryCollection {
public:
    TGeometryCollection() = default;
    ~TGeometryCollection();
    TGeometryCollection(const TGeometryCollection&) = delete;
    TGeometryCollection& operator=(const TGeometryCollection&) = delete;

    void Clear();
    // One empty structure named by text 573 with "1", live.
    void Reset();
    void AppendStructure(const std::string& Name);
    void AddStructure(const std::string& Name);
    void SwitchTo(int32_t Index, bool KeepScreen);
    // The copy carries the source's structure and its own copy of the source's combinations (names, kinds,
    // factors); it has no results and no undo step.
    void CopyStructure(int32_t Source, int32_t Position, const std::string& Name);
    void DeleteStructure(int32_t Index);
    // Runs Proc once with each structure live, storing each back, and ends with the active one live.
    void ForEachStructure(const std::function<void()>& Proc);

    int32_t Count() const;
    // ActiveIndex when it lies in 1..Count, otherwise -1.
    int32_t ActiveIndex() const;
    void SetActiveIndex(int32_t Value);
    TGeometry* ActiveGeometry() const;
    TStructureW* ActiveWindow() const;
    TGeometry* GetGeometry(int32_t Index) const;
    TStructureW* GetWindow(int32_t Index) const;
    // Whether a structure other than structure Except (0: none) is called Name, without regard to case: the
    // print dialog and the report tell structures apart by their names.
    bool HasStructureNamed(const std::string& Name, int32_t Except = 0) const;
    bool AnyHasResults() const;
    bool AnyHasReinforcementResults() const;
    bool AnyHasMemberCheckResults() const;
    void RepaintAll();
    // Renames the load-group combinations and the result series of every structure (TGeometry::
    // RefreshSeriesNames, FormerGroupNames as there); with UseLive the live structure's combinations and
    // results are renamed too.
    void RefreshSeriesNames(bool UseLive,
                            const std::array<std::string, LoadGroupTableSize>* FormerGroupNames = nullptr);

private:
    // Points the live structure's bars at the sections its model lists for them again.
    void ReattachLiveSections();
    void StoreActive();
    void MakeLive(int32_t Index);

    std::vector<std::unique_ptr<TGeometry>> FGeometries;
    std::vector<std::unique_ptr<TStructureW>> FWindows;
    int32_t FActiveIndex = 0;
};

// The name of a new structure: language text 573 formatted with Number.
std::string DefaultStructureName(int32_t Number);
// The name of a structure added to Project: language text 573 with the first number from Count + 1 on
// that gives a name no structure of Project has (after a delete, Count + 1 may be taken).
std::string NewStructureName(const TGeometryCollection& Project);
// The name proposed for a copy of a structure called SourceName: SourceName with " (copy)", or with
// " (copy 2)", " (copy 3)", ... while a structure of Project has that name. The suffix is the same in every
// language.
std::string CopyStructureName(const TGeometryCollection& Project, const std::string& SourceName);

// The one collection of the running program (the main window's). Created by InitProjectStructures, which
// also resets it to one structure; FreeProjectStructures ends it (tests).
TGeometryCollection& GetGeometryCollection();
// The collection when there is one (nullptr before InitProjectStructures and after FreeProjectStructures).
TGeometryCollection* FindGeometryCollection();
// Whether Geometry is the live structure's snapshot (false while there is no collection).
bool IsLiveGeometry(const TGeometry* Geometry);
void InitProjectStructures();
void FreeProjectStructures();

} // namespace veltrik
