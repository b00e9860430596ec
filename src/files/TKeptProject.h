#pragma once
// The open project kept in a private file while something is read over it, so that a read that fails can
// put the project back as it was: its structures, name, saved-under-its-name flag and changed flag, and
// the undo step of every structure, which the file does not hold.

#include <memory>
#include <string>

namespace veltrik {

class TKeptUndoStep;
class TKeptStructureUndoSteps;

class TKeptProject {
public:
    // Writes the project with results into a new private file. Raises when it cannot: then nothing may
    // be read over the open project.
    TKeptProject();
    // Removes the private file.
    ~TKeptProject();
    TKeptProject(const TKeptProject&) = delete;
    TKeptProject& operator=(const TKeptProject&) = delete;

    // Frees the model and reads the kept project back under Name, with its flags and undo steps. Raises
    // when it cannot.
    void Restore(const std::string& Name);
    // The name the project had when it was kept.
    const std::string& Name() const { return FName; }

private:
    std::string FFile;
    std::string FName;
    bool FHasName;
    bool FChanged;
    // Set aside once the project is kept; they go with it when it is not restored.
    std::unique_ptr<TKeptUndoStep> FUndo;
    std::unique_ptr<TKeptStructureUndoSteps> FOtherSteps;
};

} // namespace veltrik
