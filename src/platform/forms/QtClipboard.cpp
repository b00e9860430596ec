#include "platform/forms/QtClipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace veltrik {

void PutPictureOnClipboard(const QImage& Picture, const QByteArray& Svg, const std::optional<std::string>& Text)
{
    auto* data = new QMimeData;
    data->setImageData(Picture);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    Picture.save(&buffer, "PNG");
    data->setData("image/png", png);
    data->setData("image/svg+xml", Svg);
    if (Text)
        data->setText(QString::fromStdString(*Text));
    // The clipboard takes the data; every format of an earlier copy goes with the old data.
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace veltrik
