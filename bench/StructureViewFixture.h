#pragma once
// The structure views of the benchmarks: the largest model (LargeModel.h) in view 1 of a full-HD structure
// window, drawn off screen as the window composes it. Qt runs on the offscreen platform; the application
// object is made once per program.

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdlib>

#include "LargeModel.h"
#include "OffscreenApplication.h"
#include "base/DrawingDevice.h"
#include "files/Preferences.h"
#include "model/StructureModel.h"
#include "platform/forms/QtCanvas.h"
#include "views/ProgramWindows.h"
#include "views/StructureDrawing.h"
#include "views/SupportSymbols.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"
#include "views/ViewZoom.h"

namespace veltrik::bench {

constexpr int kViewWidth = 1920, kViewHeight = 1080;
// The picture of view 1: the window less its two scroll bars.
constexpr int kPictureWidth = kViewWidth - 15, kPictureHeight = kViewHeight - 15;

// With VELTRIK_BENCH_PICTURES naming a folder, a benchmark leaves its last picture there as Name.png, so
// that a change made for speed can be checked to give the same pixels.
inline void KeepPicture(const QImage& Picture, const QString& Name)
{
    const QByteArray folder = qgetenv("VELTRIK_BENCH_PICTURES");
    if (folder.isEmpty())
        return;
    Picture.save(QString::fromUtf8(folder) + "/" + Name + ".png");
}

// The large model with fresh views; view 1, of projection Type, fills the window. Display options and
// sections set afterwards count once FitView1 has run.
inline void SetUpLargeModelViews(int Type)
{
    OffscreenApplication();
    BuildLargeModel();
    InitializeStructureModel();
    ResetProgramWindows();
    SetViewDefaults();
    InstallViewLink();
    RegisterSymbolPictures();
    StartDrawingDevice();
    WindowRects[1] = WindowRects[2] = WindowRects[3] = {0, 0, kViewWidth, kViewHeight};
    CurrentView = 1;
    SetViewProjectionType(1, Type);
    SetUpViewTransform(1);
    // The margins of a fit count in text lines. The window measures a line before its first fit; so does
    // this set-up, or the first one of a program would fit without margins and every later one with them.
    if (TextLineHeight == 0) {
        QImage scratch(8, 8, QImage::Format_RGB32);
        QPainter painter(&scratch);
        TQtCanvas canvas(painter);
        DevSetCanvas(&canvas);
        if (Prefs.ScreenFontSize > 0) { // the views' font, as the redraw takes it
            CurrentFontIndex = Prefs.ScreenFont;
            CurrentFontSize = Prefs.ScreenFontSize;
        }
        DevSetFont(CurrentFontIndex);
        DevSetFontSize(CurrentFontSize);
        TextLineHeight = std::abs(canvas.TextExtent("Xg").Cy) + 5;
        DeviceCanvas = nullptr;
    }
}

// Zooms view 1 so that the whole structure fits the window.
inline void FitView1()
{
    ZoomAll(1, false, 1);
    ZoomToFit(1, false, 1);
}

// Composes view 1 as the structure window does: on white, then the passes.
inline void Redraw(QImage& Picture)
{
    Picture.fill(Qt::white);
    QPainter painter(&Picture);
    TQtCanvas canvas(painter);
    DevSetCanvas(&canvas);
    TStructureViewPass pass;
    pass.Rect = {0, 0, kViewWidth, kViewHeight};
    DrawStructureView(pass);
    DeviceCanvas = nullptr;
}

} // namespace veltrik::bench
