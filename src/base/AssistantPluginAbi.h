#pragma once
// What a structure assistant plug-in ("<name>wiz.so" in the program folder) exports to the program. The
// plug-in owns every block it hands out; the program gives each back through FreeAssMemory.
//
// A plug-in whose VeltrikAssistantAbi differs from VELTRIK_ASSISTANT_ABI, or that lacks GetAssName or
// GetAssPicture, is not listed.

#include <stddef.h>

#define VELTRIK_ASSISTANT_ABI 1

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*TVeltrikAssistantAbi)(void);
// The display name in Language (1..6), UTF-8, zero-terminated.
typedef const char* (*TGetAssName)(int Language);
// The picture as PNG bytes; *Size receives their number.
typedef const unsigned char* (*TGetAssPicture)(size_t* Size);
typedef void (*TFreeAssMemory)(const void* Block);

#ifdef __cplusplus
}
#endif
