#pragma once
// Small services the whole program shares: program-wide values, block-wise file copy, folders, memory
// blocks, message boxes with captions of the program's choosing and opening documents on the desktop.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {

// The program's version as the version dialog and printed reports show it: 201 shows as 2.0.
inline constexpr int32_t ProgramVersion = 201;
// Block size of CopyFileContents, in bytes.
inline constexpr int32_t CopyBufferSize = 8192;

// Copies Source to Dest in blocks of CopyBufferSize bytes. Dest is replaced in one step when the copy is
// complete, so a failed copy leaves it as it was. Raises EInOutError: "Cannot open <Source>",
// "Cannot create file in <Dest>", or the code of a failed read or write.
void CopyFileContents(const std::string& Source, const std::string& Dest);

// Full path of the program file.
std::string ModuleFileName();

bool FolderExists(const std::string& Path);
// Creates Path and every missing folder above it; true when the folder exists afterwards. The root
// counts as existing. An empty Path raises EInOutError "Unable to create directory".
bool ForceFolder(const std::string& Path);

// An uninitialised block of Size bytes (std::bad_alloc when there is no memory), and its release: P is
// freed when set and becomes null.
void* AllocMemBlock(int32_t Size);
void FreeMemAndNil(void*& P, int32_t Size);
template <typename T> void FreeMemAndNil(T*& P, int32_t Size)
{
    void* p = P;
    FreeMemAndNil(p, Size);
    P = nullptr;
}

// A modal message box of DlgType showing each kind in Buttons once; the button of kind Buttons[k]
// carries Captions[k] (the standard caption when Captions holds no entry k). Caption is the box's title,
// also when empty. Returns the modal result of the button pressed (OK 1, Yes 6, No 7). Buttons size to
// their captions, so there is no last button to widen.
int32_t MessageDlgCaptions(const std::string& Msg, const std::string& Caption, TMsgDlgType DlgType,
                           const std::vector<TMsgDlgBtn>& Buttons, const std::vector<std::string>& Captions,
                           int32_t HelpContext, bool WidenLastButton = false);
// MessageDlgCaptions with the single button OK captioned "&OK".
int32_t MessageDlgOK(const std::string& Msg, const std::string& Caption, TMsgDlgType DlgType);

// Opens a document, a web address or a "mailto:" link with the desktop; a failure is shown in a message
// box titled "Error ExploreWeb".
void ExploreWeb(const std::string& Target);

} // namespace veltrik
