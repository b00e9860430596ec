#pragma once
// The captions of the message boxes' standard buttons in the languages of the numbered texts.

#include <string>

#include "platform/Messages.h"

namespace veltrik {

// The caption of Button in Language, from the numbered texts; empty for a button without one (the
// toolkit's caption stands).
std::string StandardButtonText(TMsgDlgBtn Button, int Language);
// Has the message layer take the standard buttons' captions in the current language, whichever language
// is chosen when a box is shown.
void InstallStandardButtonTexts();

} // namespace veltrik
