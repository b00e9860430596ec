#pragma once
// What the result-dialog tests do with a dialog: read a ratio label, type into a length field, record the
// note drawn, and (with VELTRIK_SCREENSHOT_DIR set) save a picture of the dialog.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstdlib>
#include <string>

#include "codes/forms/TCheckResultForm.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {

inline std::string Label(TCheckResultForm& f, const std::string& name)
{
    return f.RatioLabels[name]->text().toStdString();
}
inline void Type(QLineEdit* e, const std::string& text)
{
    e->selectAll();
    QTest::keyClicks(e, QString::fromStdString(text));
}
inline std::string Note(TCheckResultForm& f)
{
    TRecordingCanvas canvas;
    f.PaintNote(canvas, 420, 460);
    return canvas.Log();
}
inline void Shot(QWidget& w, const char* name)
{
    if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR")) {
        QApplication::processEvents();
        w.grab().save(QString::fromUtf8(shots) + "/" + name + ".png");
    }
}

} // namespace veltrik::test
