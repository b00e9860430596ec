#pragma once
// The file-open dialog with a preview area beside the file list. When the selected file changes, OnPaint
// draws its preview once on PaintBoxCanvas; the picture is kept, so that later repaints of the same file
// show it without drawing it again. A preview that fails is crossed out.

#include <QFileDialog>
#include <QPixmap>

#include <functional>
#include <memory>

#include "platform/Canvas.h"

class QFrame;
class QPainter;

namespace veltrik {

class TPreviewOpenDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TPreviewOpenDialog(QWidget* parent = nullptr);
    ~TPreviewOpenDialog() override;

    bool ShowCrossOnException = true;
    // The preview's canvas and width, for OnPaint.
    ICanvas* PaintBoxCanvas() { return FCanvas.get(); }
    std::function<void(TPreviewOpenDialog* sender)> OnPaint;

    // The file selected now.
    QString FileName() const { return FSelected; }
    // Shows the dialog; true when the user chose a file.
    bool Execute();

    // The paint step of the preview box.
    void PaintPreview();
    QWidget* PaintBox() const { return FPaintBox; }

private:
    TColor FPaintBoxColor = clWindow;
    int FPaintBoxHeight = 165;
    QString FLastFileName;
    QString FSelected;
    QFrame* FPanel;
    QFrame* FPaintPanel;
    QWidget* FPaintBox;
    QPixmap FPreview;
    std::unique_ptr<ICanvas> FCanvas;
};

} // namespace veltrik
