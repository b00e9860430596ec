#include "model/FileState.h"

#include "model/TopologySerial.h"
#include "model/UndoSnapshot.h"
#include "platform/ServiceSlot.h"

namespace veltrik {

std::string CurrentFileName;
bool HasFileName = false;
bool ModelChanged = false;
bool ViewChangedSinceSave = false;
std::vector<std::string> RecentFiles;
bool ModelJustRead = false;
bool MemberChecksDone = false;

namespace {
TServiceSlot<IFileMenuLink> Slot;
} // namespace

IFileMenuLink& FileMenuLink()
{
    return Slot.Get();
}

IFileMenuLink* SetFileMenuLink(IFileMenuLink* Link)
{
    return Slot.Set(Link);
}

void MarkModelChanged()
{
    ModelChanged = true;
    RaiseTableContentSerial();
    DropRedoStep();
    FileMenuLink().SetSaveItemEnabled(true);
}

void MarkViewChanged()
{
    ViewChangedSinceSave = true;
    FileMenuLink().SetSaveItemEnabled(true);
}

bool SaveItemWanted()
{
    return ModelChanged || ViewChangedSinceSave;
}

void ResetFileState()
{
    ViewChangedSinceSave = false;
    CurrentFileName.clear();
    HasFileName = false;
    ModelChanged = false;
    RecentFiles.clear();
}

} // namespace veltrik
