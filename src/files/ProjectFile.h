#pragma once
// The project file: every structure of the project (its model block, name, window block and settings
// block) followed by the project's print settings, in one binary container. The save and open commands,
// the swap file and the restart file all hold it.

#include <cstdint>
#include <functional>
#include <string>

namespace veltrik {

class BlockFile;
class TProjectReadProgress;

// The container version written.
constexpr int32_t ProjectContainerVersion = 107;
// The oldest container version with window and settings blocks, with a print block, with results that
// need no re-analysis, with the last byte of the project report options, and with reinforcement records.
constexpr int32_t ContainerStructureBlocksAbove = 100;
constexpr int32_t ContainerPrintBlockFrom = 102;
constexpr int32_t ContainerCurrentResultsFrom = 103;
constexpr int32_t ContainerReinforcementRecordsFrom = 107;

enum class TProjectReadResult {
    Read,       // every structure the file holds (at most MaxStructures) was read
    Incomplete, // a model block was read only in part (repaired); reading stopped behind it, so the
                // project holds the structures up to that one and the print block was not read
};

// Set by ReadProjectContainer when combinations of a structure read did not follow their load groups' kinds and
// were brought in line (said once, after the read): the project no longer is what the file holds.
extern bool CombinationsFollowedKindsOnRead;

// Writes the whole project at the current position of F (open for writing). A failed write raises
// EInOutError; the structure that was active is live again either way.
void WriteProjectContainer(BlockFile& F, bool WithResults);
// Run before a project is written: the main window has the live views keep the part of the world each
// shows as its world window, so that the file keeps the zoom with the part it frames.
extern std::function<void()> BeforeProjectWriteHook;
// Reads a project into the live model, which the caller has reduced to one empty structure. A failure
// raises EInOutError, or EModelBlockError when a model block was refused (its message already shown, the
// error's text empty), after the progress window was closed; the project then holds what was read.
TProjectReadResult ReadProjectContainer(BlockFile& F, bool NoRecalculation, bool PreviewOnly);
// Held while a project that was set aside comes back as it was (the open dialog's swap file, a project
// kept while another was read): the read runs no design after reading, so that the member checks and the
// reinforcement come back as the file holds them, neither computed anew nor made where there were none.
class TKeptDesignReadScope {
public:
    TKeptDesignReadScope();
    ~TKeptDesignReadScope();
    TKeptDesignReadScope(const TKeptDesignReadScope&) = delete;
    TKeptDesignReadScope& operator=(const TKeptDesignReadScope&) = delete;

private:
    bool FWas;
};
// A failed write raises EInOutError; true otherwise.
// Writes the project as the whole content of a new file at Path. Raises EInOutError.
void WriteProjectContainerFile(const std::string& Path, bool WithResults);
bool WriteProjectPrintBlock(BlockFile& F);
// False, with the error shown and the report settings as they were, when the block cannot be read whole.
bool ReadProjectPrintBlock(BlockFile& F, int32_t ContainerVersion);

// Re-analysis of a structure from a container older than version 103, and the design runs after reading.
void ReanalyseAfterRead(TProjectReadProgress& Progress);
// True when the member re-check ran and could not check for want of an ultimate combination (it said so).
bool RecheckSteelAndTimberAfterRead(TProjectReadProgress& Progress);
// UltimateTold: the member re-check said already that there is no ultimate combination; the design,
// which would fail for the same want, then does not run and says nothing more.
void RecheckConcreteAfterRead(TProjectReadProgress& Progress, bool UltimateTold = false);

} // namespace veltrik
