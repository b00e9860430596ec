#pragma once
// The captions of the message boxes' standard buttons (OK, Cancel, Yes, No ...) where a request gives none:
// the layer that shows boxes asks the source installed here, which answers in the user's language (empty:
// the toolkit's own caption, which is English). The language lives above this layer, so the program
// installs the source at start-up.

#include <functional>
#include <string>

#include "platform/Messages.h"

namespace veltrik {

using TButtonCaptionSource = std::function<std::string(TMsgDlgBtn)>;

// Installs Source (an empty function removes it); returns the previous one.
TButtonCaptionSource SetStandardButtonCaptions(TButtonCaptionSource Source);
// The caption the installed source gives Button; empty without a source.
std::string StandardButtonCaption(TMsgDlgBtn Button);

} // namespace veltrik
