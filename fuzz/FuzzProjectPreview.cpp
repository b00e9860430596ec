// The preview branch of the project reader: the container target read with the preview flag.
#define VELTRIK_FUZZ_PREVIEW
#include "FuzzProjectContainer.cpp"
