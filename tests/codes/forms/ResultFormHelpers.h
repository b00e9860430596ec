#pragma once
// What the result-dialog tests do with a dialog: set up the state it opens in, check a bar of 6 m, stand in
// for the re-check over all combinations, read a ratio label, type into a length field, record the note drawn, and (with
// VELTRIK_SCREENSHOT_DIR set) save a picture of the dialog.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/DialogTestState.h"
#include "base/UnitTable.h"
#include "codes/TCheckNorm.h"
#include "codes/forms/TCheckResultForm.h"
#include "design/SteelTimberDesignRun.h"
#include "model/NationalCodeDefaults.h"
#include "model/TInstellingen.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {

// The state a result dialog opens in: no dialog answers left from an earlier test, the default units with
// their labels, and the local axes at their defaults.
inline void PrepareResultDialog()
{
    ResetDialogState();
    SetDefaultUnits();
    LoadUnitLabels();
    if (!Instellingen)
        Instellingen = std::make_unique<TInstellingen>();
    Instellingen->LokaleAs().Defaults();
}

// The check of code Code on bar B with buckling lengths of 6 m about both axes and 6 m between lateral
// restraints, run over the fixture's one combination "C1" and added to the bars' checks.
template <class Check> Check* SixMetreCheck(int32_t B, uint8_t Code)
{
    SteelCheckCode = Code;
    auto c = std::make_unique<Check>(B);
    c->SetBucklingLengths(6000, 6000);
    c->L1Pos = c->L1Neg = 6000;
    c->CheckAllPositions("C1");
    Check* raw = c.get();
    BarCheckList.push_back(std::move(c));
    return raw;
}

// The stand-in for the re-check over all combinations: each bar the dialog hands back is recorded in
// Rechecked and its check object run over the fixture's one combination "C1". Returns the hook it replaced,
// for the test to put back.
inline TRecheckBarHook RecordRechecks(std::vector<int32_t>& Rechecked)
{
    return SetRecheckBarHook([&Rechecked](int32_t b) {
        Rechecked.push_back(b);
        if (TCheckNorm* check = FindBarCheck(b))
            check->CheckAllPositions("C1");
    });
}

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
