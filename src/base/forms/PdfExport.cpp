#include "base/forms/PdfExport.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

#include "base/TNetwerkSaveOpenObject.h"
#include "platform/forms/QtMetafile.h"

namespace veltrik {

namespace {

QPageLayout::Orientation OrientationOf(const TMetafile& page)
{
    return page.Height < page.Width ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

void WritePagesAsPdf(const TAdvList<TMetafile>& pages, const std::string& FileName)
{
    std::string name = FileName;
    TNetwerkSaveOpenObject save(name, TSaveRoute::InPlace);
    {
        QPdfWriter writer(QString::fromStdString(name));
        writer.setCreator("Veltrik");
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // The document's resolution is that of its pages, which were all made for one printer.
        if (pages.Count() > 0) {
            writer.setResolution(pages[0]->Inch);
            writer.setPageOrientation(OrientationOf(*pages[0]));
        }
        QPainter painter;
        if (!painter.begin(&writer))
            throw std::runtime_error("The PDF file could not be started.");
        for (int32_t i = 0; i < pages.Count(); ++i) {
            const TMetafile& page = *pages[i];
            if (i > 0) {
                writer.setPageOrientation(OrientationOf(page));
                if (!writer.newPage())
                    throw std::runtime_error("The PDF file could not take another page.");
            }
            StretchDrawMetafile(painter, page, QRectF(0, 0, writer.width(), writer.height()));
        }
        painter.end();
    }
    save.Finish(name);
}

} // namespace veltrik
