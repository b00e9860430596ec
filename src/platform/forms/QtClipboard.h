#pragma once
// The clipboard: one set of formats placed at once, replacing whatever the clipboard held.

#include <QByteArray>
#include <QImage>

#include <optional>
#include <string>

namespace veltrik {

// The picture as an image (offered as PNG) and as SVG, and the text when given (as it stands).
void PutPictureOnClipboard(const QImage& Picture, const QByteArray& Svg, const std::optional<std::string>& Text);

} // namespace veltrik
