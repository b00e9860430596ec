#pragma once
// What a structure assistant plug-in ("<name>wiz.so" in the program folder) exports to the program. The
// plug-in owns every block it hands out; the program gives each back through FreeAssMemory.
//
// A plug-in whose VeltrikAssistantAbi differs from VELTRIK_ASSISTANT_ABI, or that lacks GetAssName or
// GetAssPicture, is not listed.

#include <stddef.h>

#define VELTRIK_ASSISTANT_ABI 1

// The two files a finished wizard leaves in the run folder: the structure ("ass.tmp", Windows-1252) and
// the section libraries of its section slots ("bib.tmp").
#define VELTRIK_ASSISTANT_STRUCTURE_FILE "ass.tmp"
#define VELTRIK_ASSISTANT_SECTION_FILE "bib.tmp"

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*TVeltrikAssistantAbi)(void);
// The display name in Language (1..6), UTF-8, zero-terminated.
typedef const char* (*TGetAssName)(int Language);
// The picture as PNG bytes; *Size receives their number.
typedef const unsigned char* (*TGetAssPicture)(size_t* Size);
typedef void (*TFreeAssMemory)(const void* Block);
// Runs the wizard modally. HideIntermediateNodes: 1 leaves the inner nodes of a continuous beam out;
// Reserved is ignored; Language is the program's language number; the two lists are the choices of steel
// grade and fabrication kind, each item followed by "|" (the plug-in copies them); the length and angle
// units with their decimals; SectionPageFlag 1 lets the wizard go on to its section page. When the user
// finishes, the plug-in writes "bib.tmp" and then "ass.tmp" into RunFolder (a private folder the program
// made for this run, with a trailing '/') and returns 1; 0 when the user cancelled or the wizard failed.
typedef int (*TStartAss2)(void* AppHandle, int HideIntermediateNodes, int Reserved, int Language,
                          const char* SteelGradeList, const char* FabricationKindList, int LengthUnit,
                          int LengthDecimals, int AngleUnit, int AngleDecimals, unsigned char SectionPageFlag,
                          const char* RunFolder);
// The older entry, without lists, units and section page; the files go into the current folder. The
// program does not call it.
typedef int (*TStartAss)(void* AppHandle, int HideIntermediateNodes, int Reserved, int Language);

#ifdef __cplusplus
}
#endif
