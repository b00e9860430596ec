#pragma once
// The model block: the stored image of one structure (view state, nodes and bars with their load chains,
// load-group tables and types, design and print settings, the blocks of the combinations, the model
// object, the results and the settings object, and the design data). Written always in the layout of
// FileVersion; read from every version from 250 on.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/FileState.h"

namespace veltrik {

class BlockFile;

// The oldest version this reader takes; older blocks belong to the older model file format.
constexpr int32_t OldestModelBlockVersion = 250;

// How a read ended, and whether the caller may go on reading the file behind the block.
enum class TModelBlockStatus {
    Read,       // the model holds the block; the file stands right behind it
    Incomplete, // the model holds what the block allowed (a repaired or partly read structure), but the
                // file position is not at the block's end: the caller stops reading the file
    Failed,     // the block was refused or could not be read; a message was shown (or its text handed
                // back), the live model is as it was before the call, and the caller stops reading the file
};

// A block whose content cannot be taken: a count or index outside what the model can hold, or member-check
// results of a check class the class table cannot make. The reader shows the text and rolls back.
class EModelBlockError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the live structure at the current position of F. WithResults keeps the analysis and design
// results with the block; InProject leaves out the print settings (a project keeps its own). A failed
// write raises EInOutError; what was written stays in the file.
void WriteModelBlock(BlockFile& F, bool WithResults, bool InProject);
// What a read changed in the combinations of the block: the load groups whose kind combinations the program
// had made for another kind did not follow (they follow it now), and whether results read with them were set
// aside for it.
struct TKindsFollowedOnRead {
    std::vector<int32_t> Groups;
    bool ResultsSetAside = false;
};

// Reads one block from the current position of F into the live structure (see TModelBlockStatus). A
// refused block is reported with a message; with FailureText, its text is handed back there instead, for a
// caller that reports the failure in a message of its own. With KindsFollowed, what the read brought in line
// with the load groups' kinds is handed back there (the caller says so); without it nothing is said.
TModelBlockStatus ReadModelBlock(BlockFile& F, std::string* FailureText = nullptr,
                                 TKindsFollowedOnRead* KindsFollowed = nullptr);

} // namespace veltrik
