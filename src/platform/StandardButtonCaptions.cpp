#include "platform/StandardButtonCaptions.h"

#include <utility>

namespace veltrik {

namespace {

TButtonCaptionSource& CaptionSource()
{
    static TButtonCaptionSource source;
    return source;
}

} // namespace

TButtonCaptionSource SetStandardButtonCaptions(TButtonCaptionSource Source)
{
    TButtonCaptionSource previous = std::move(CaptionSource());
    CaptionSource() = std::move(Source);
    return previous;
}

std::string StandardButtonCaption(TMsgDlgBtn Button)
{
    return CaptionSource() ? CaptionSource()(Button) : std::string();
}

} // namespace veltrik
