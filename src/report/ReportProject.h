#pragma once
// What the printed report and the material estimate need of the structures of a project: their number and
// settings, and making one of them the live model for a moment. The project installs the real one; the
// stand-in has no structures.

#include <cstdint>
#include <string>

namespace veltrik {

struct TReportStructureInfo {
    std::string Name;
    int32_t StructureKind = 1; // 1 single, 2 repeating, 3 concrete slab
    int32_t RepeatCount = 1;
    double RepeatSpacing = 0; // m: the width a concrete slab stands for
    bool HasResults = false;
};

class IReportProject {
public:
    virtual ~IReportProject() = default;
    virtual int32_t Count() const { return 0; }
    virtual TReportStructureInfo Info(int32_t /*Index*/) const { return {}; }
    virtual int32_t ActiveIndex() const { return -1; }
    // The number only: the main window is not switched.
    virtual void SetActiveIndex(int32_t /*Index*/) {}
    // Structure Index into the live model with its window's view settings.
    virtual void Restore(int32_t /*Index*/) {}
    // The live model back into structure Index with the view settings into its window.
    virtual void Store(int32_t /*Index*/) {}
};

IReportProject& ReportProject();
// Installs Project (not owned; nullptr brings the stand-in back); returns the one it replaces.
IReportProject* SetReportProject(IReportProject* Project);

// Structure Index live for the report; the destructor stores it back and makes the active structure live
// again, also when the report item failed.
class TReportStructureSwap {
public:
    TReportStructureSwap(IReportProject& Project, int32_t Index, bool ChangeActive = true);
    ~TReportStructureSwap();
    TReportStructureSwap(const TReportStructureSwap&) = delete;
    TReportStructureSwap& operator=(const TReportStructureSwap&) = delete;

private:
    IReportProject& FProject;
    int32_t FIndex;
    int32_t FActive;
    bool FChangeActive;
};

} // namespace veltrik
