#include "files/TKeptProject.h"

#include <filesystem>

#include "base/BlockFile.h"
#include "files/ModelMaterials.h"
#include "files/NewModel.h"
#include "files/OpenCommands.h"
#include "files/ProjectFile.h"
#include "files/StructureCaptions.h"
#include "model/FileState.h"
#include "model/UndoSnapshot.h"
#include "platform/Folders.h"
#include "project/TKeptStructureUndoSteps.h"

namespace veltrik {

TKeptProject::TKeptProject()
    : FFile(MakeTempFile("kept-", ".tmp")), FName(CurrentFileName), FHasName(HasFileName), FChanged(ModelChanged)
{
    try {
        WriteProjectContainerFile(FFile, true);
    } catch (...) {
        std::error_code ec;
        std::filesystem::remove(FFile, ec);
        throw;
    }
    FUndo = std::make_unique<TKeptUndoStep>(0);
    FOtherSteps = std::make_unique<TKeptStructureUndoSteps>();
}

TKeptProject::~TKeptProject()
{
    // Not restored: what was read over the project replaced it, and its steps with it.
    if (FUndo)
        FUndo->Release();
    if (FOtherSteps)
        FOtherSteps->Release();
    std::error_code ec;
    std::filesystem::remove(FFile, ec);
}

void TKeptProject::Restore(const std::string& Name)
{
    FreeModelTables(true);
    ResetModelState();
    BlockFile F;
    F.OpenRead(FFile);
    // The project comes back as it was kept: its materials were settled with the library when it was read.
    const TPreviewReadScope settled;
    const TKeptDesignReadScope asItWas;
    ReadProjectContainer(F, false, false);
    F.Close();
    CurrentFileName = Name;
    HasFileName = FHasName;
    ModelChanged = FChanged;
    FileMenuLink().SetSaveItemEnabled(FChanged);
    if (FUndo)
        FUndo->PutBack();
    if (FOtherSteps)
        FOtherSteps->PutBack();
    UpdateStructureCaptions();
    RefreshAfterRead(true);
}

} // namespace veltrik
