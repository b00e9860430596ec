#include "mainwindow/FileState.h"

namespace veltrik {

std::string CurrentFileName;
bool HasFileName = false;
bool ModelChanged = false;
std::vector<std::string> RecentFiles;

namespace {
IFileMenuLink DefaultFileMenuLink;
IFileMenuLink* InstalledFileMenuLink = nullptr;
} // namespace

IFileMenuLink& FileMenuLink()
{
    return InstalledFileMenuLink ? *InstalledFileMenuLink : DefaultFileMenuLink;
}

IFileMenuLink* SetFileMenuLink(IFileMenuLink* Link)
{
    IFileMenuLink* previous = InstalledFileMenuLink;
    InstalledFileMenuLink = Link;
    return previous;
}

void ResetFileState()
{
    CurrentFileName.clear();
    HasFileName = false;
    ModelChanged = false;
    RecentFiles.clear();
}

} // namespace veltrik
