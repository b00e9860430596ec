#include "base/forms/TPreviewOpenDialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

#include "platform/forms/QtCanvas.h"

namespace veltrik {

namespace {

// The paint box: shows the kept preview and asks the dialog for a new one when the file changed.
class TPreviewBox : public QWidget {
public:
    TPreviewBox(TPreviewOpenDialog* dialog, QWidget* parent) : QWidget(parent), FDialog(dialog) {}
    void SetPicture(const QPixmap* picture) { FPicture = picture; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        FDialog->PaintPreview();
        QPainter painter(this);
        if (FPicture && !FPicture->isNull())
            painter.drawPixmap(0, 0, *FPicture);
    }

private:
    TPreviewOpenDialog* FDialog;
    const QPixmap* FPicture = nullptr;
};

} // namespace

TPreviewOpenDialog::TPreviewOpenDialog(QWidget* parent) : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog, true); // the preview lives inside the dialog
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);

    FPanel = new QFrame(this);
    FPanel->setObjectName("Panel");
    FPanel->setFrameStyle(QFrame::NoFrame);
    auto* panelLayout = new QVBoxLayout(FPanel);
    panelLayout->setContentsMargins(5, 5, 5, 5);
    FPaintPanel = new QFrame(FPanel);
    FPaintPanel->setObjectName("PaintPanel");
    FPaintPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FPaintPanel->setLineWidth(2);
    FPaintPanel->setAutoFillBackground(true);
    QPalette pal = FPaintPanel->palette();
    pal.setColor(QPalette::Window, ToQColor(FPaintBoxColor));
    FPaintPanel->setPalette(pal);
    FPaintPanel->setFixedHeight(FPaintBoxHeight);
    FPaintPanel->setMinimumWidth(153);
    auto* paintLayout = new QVBoxLayout(FPaintPanel);
    paintLayout->setContentsMargins(2, 2, 2, 2);
    auto* box = new TPreviewBox(this, FPaintPanel);
    box->setObjectName("PaintBox");
    box->SetPicture(&FPreview);
    FPaintBox = box;
    paintLayout->addWidget(FPaintBox);
    panelLayout->addWidget(FPaintPanel);
    panelLayout->addStretch();
    // Beside the standard controls: a new column of the dialog's grid.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(FPanel, 0, grid->columnCount(), grid->rowCount(), 1);

    connect(this, &QFileDialog::currentChanged, this, [this](const QString& path) {
        FSelected = path;
        FPaintBox->update();
    });
    connect(this, &QDialog::finished, this, [] { QToolTip::hideText(); });
}

TPreviewOpenDialog::~TPreviewOpenDialog() = default;

bool TPreviewOpenDialog::Execute()
{
    return exec() == QDialog::Accepted;
}

void TPreviewOpenDialog::PaintPreview()
{
    if (!OnPaint || FSelected == FLastFileName)
        return;
    FLastFileName = FSelected;
    FPreview = QPixmap(FPaintBox->size());
    FPreview.fill(ToQColor(FPaintBoxColor));
    QPainter painter(&FPreview);
    FCanvas = std::make_unique<TQtCanvas>(painter);
    try {
        OnPaint(this);
    } catch (...) {
        if (ShowCrossOnException) {
            FCanvas->SetPenColor(clBlack);
            FCanvas->SetPenWidth(3);
            const int w = FPaintPanel->width(), h = FPaintPanel->height();
            const int a = w / 8, b = h / 8;
            FCanvas->MoveTo(a, b);
            FCanvas->LineTo(w - a, h - b);
            FCanvas->MoveTo(w - a, b);
            FCanvas->LineTo(a, h - b);
        }
    }
    FCanvas.reset();
}

} // namespace veltrik
