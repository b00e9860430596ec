#pragma once
// What the section library "libprofbank.so" (beside the program) exports: the modal section-choice dialog
// over the section libraries of a folder, for the program's design dialogs and for the assistant plug-ins.
//
// Across this boundary:
// - Texts are UTF-8 and zero-terminated. Every block that crosses is allocated with malloc and released with
//   free, by the side that the export names.
// - A section crosses as the bytes of its section record in the section-library module's form (version
//   113: with further outlines, fire-resistance data and lists), never as an object, so that nothing of
//   the library outlives it once it is unloaded.
// - AppHandle is the native id (QWidget::winId) of the caller's window: the dialog is modal over it (0: over
//   the caller's active window). Language: 1 Dutch, 2 French, 3 German, 4 English, 5 Spanish, 6 Polish; 0
//   stands for 1. Folder holds the section libraries and ends in '/'.
// - Material kinds: 1 steel, 2 concrete, 3 timber, 4 other; 0 on input: not known.
//
// A section-choice export returns the dialog's result: 1 when the user confirmed a section, 2 when the
// user cancelled or there was nothing to choose. No error leaves an export as an exception: an error
// returns 0 and puts its text (malloc'ed, the caller frees it) into *Error; the outputs are then not
// written. A caller shows it as "DLL error : " followed by the text.
//
// A caller keeps the library mapped once loaded (RTLD_NODELETE): its dialog leaves Qt holding pointers into
// the library's data, which an unload would leave dangling.
//
// A caller first checks ProfbankAbiVersion against VELTRIK_PROFBANK_ABI and treats a library of another
// version as missing.

#include <stddef.h>
#include <stdint.h>

#define VELTRIK_PROFBANK_ABI 1

#ifdef __cplusplus
extern "C" {
#endif

// A section record in and out. On entry Bytes (may be null) preselects the dialog with the section's group
// name, name and material kind; Profbank frees it in every case. On return, unless an error was reported,
// Bytes holds a new block that the caller frees: the chosen section on result 1, else a default section.
typedef struct TProfbankSection {
    unsigned char* Bytes;
    size_t Size;
} TProfbankSection;

typedef int32_t (*TProfbankAbiVersion)(void);

// Group, Name: in and out. When both are non-null on entry they and *MaterialKind preselect the dialog,
// and Profbank frees both (also on an error); otherwise there is no preselection and neither is freed. On
// result 1 Group, Name and LibraryName (out only; its entry value is ignored) receive new texts that the
// caller frees, and *MaterialKind the chosen section's material kind. A null output pointer is skipped.
typedef int32_t (*TDLLKiesSectieUitBibliotheek)(uintptr_t AppHandle, uint8_t Language, const char* Folder,
                                                char** Group, char** Name, char** LibraryName,
                                                int32_t* MaterialKind, char** Error);
// As above, with the steel-grade and fabrication-kind lists for the steel tab's two choice boxes (every
// entry followed by '|'; an empty list hides its box; copied, left to the caller). With a preselection
// *SteelGrade (1-based) and *FabricationKind (0-based) preselect the boxes. On result 1 they receive the
// chosen values (0 and 0 on the other tabs).
typedef int32_t (*TDLLKiesSectieUitBibliotheekStaalKwaliteit)(uintptr_t AppHandle, uint8_t Language,
                                                              const char* Folder, char** Group, char** Name,
                                                              char** LibraryName, int32_t* MaterialKind,
                                                              int32_t* SteelGrade, int32_t* FabricationKind,
                                                              const char* SteelGradeList,
                                                              const char* FabricationKindList, char** Error);
typedef int32_t (*TDLLKiesSectieUitBibliotheekEx)(uintptr_t AppHandle, uint8_t Language, const char* Folder,
                                                  TProfbankSection* Section, char** Error);
// Fixed non-zero: only the library FixedLibraryName (without extension, in Folder; the ".mvl" when there is
// one, else the ".tvs").
typedef int32_t (*TDLLKiesSectieUitBibliotheekExFixedBibName)(uintptr_t AppHandle, uint8_t Language,
                                                              const char* Folder, uint8_t Fixed,
                                                              const char* FixedLibraryName,
                                                              TProfbankSection* Section, char** Error);
// An input section also preselects the two boxes with its steel grade and fabrication kind.
typedef int32_t (*TDLLKiesSectieUitBibliotheekExStaalKwaliteit)(uintptr_t AppHandle, uint8_t Language,
                                                                const char* Folder, TProfbankSection* Section,
                                                                const char* SteelGradeList,
                                                                const char* FabricationKindList, char** Error);
// MaterialKind not 0: only sections of that kind are offered.
typedef int32_t (*TDLLKiesSectieUitBibliotheekExFixedMaterial)(uintptr_t AppHandle, uint8_t Language,
                                                               const char* Folder, int32_t MaterialKind,
                                                               TProfbankSection* Section, char** Error);
// Shows Text in a plain message box with an OK button.
typedef void (*TShowIets)(const char* Text);

#ifdef __cplusplus
}
#endif
