#pragma once
// The notes of the American codes in tests: the ANSI/AISC 360-10 writer (code 12) and the NSR-10 writer (code
// 13), which writes the same pages with the NSR-10 clauses, as recorded canvas runs.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AISCFixtures.h"
#include "base/UnitTable.h"
#include "codes/NSR10Norm.h"
#include "codes/PrintAISCNorm.h"
#include "codes/PrintNSR10Norm.h"
#include "codes/SteelCheckRun.h"
#include "model/TInstellingen.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {

// The American notes of code 12 and of code 13, which writes the same pages with the NSR-10 clauses.
class AmericanNoteTest : public AISCFixture {
protected:
    void SetUp() override
    {
        AISCFixture::SetUp();
        SetDefaultUnits();
        LoadUnitLabels();
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        Instellingen->LokaleAs().Defaults();
    }
    void TearDown() override
    {
        Instellingen->LokaleAs().Defaults();
        AISCFixture::TearDown();
    }
    bool Nsr() const { return Code == scNSR10; }
    // The check object of the code for the bar.
    std::unique_ptr<TAISCNorm> Check(int32_t bar) const
    {
        if (Nsr())
            return std::make_unique<TNSR10Norm>(bar);
        return std::make_unique<TAISCNorm>(bar);
    }
    // A check object of a bar of the section, nothing checked.
    std::unique_ptr<TAISCNorm> Object(const TFixedSectionRecord& section)
    {
        ResetStructureModel();
        const int32_t b = Member(5000, section);
        return Check(b);
    }
    // The golden file of the code: aisc_<name> or nsr10_<name>.
    std::string Golden(const std::string& name) const { return (Nsr() ? "nsr10_" : "aisc_") + name; }
    // The texts, style switches and pictures of the canvas, one a line.
    static std::string Calls(const TRecordingCanvas& canvas)
    {
        std::ostringstream out;
        for (const TCanvasCall& call : canvas.Calls)
            if (call.Kind == TCanvasCall::TextOut || call.Kind == TCanvasCall::SetFontStyle ||
                call.Kind == TCanvasCall::StretchBitmap)
                out << call.Describe() << "\n";
        return out.str();
    }
    // The writer of the code for the object, on the canvas.
    static std::unique_ptr<TPrintAISCNorm> Writer(TSteelCheckCode Code, TAISCNorm& norm, TRecordingCanvas& canvas,
                                                  int32_t left)
    {
        if (Code == scNSR10)
            return std::make_unique<TPrintNSR10Norm>(&norm, &canvas, 1.0, 420, 460, left, 0, 0, 0, "MS Sans Serif", 11);
        return std::make_unique<TPrintAISCNorm>(&norm, &canvas, 1.0, 420, 460, left, 0, 0, 0, "MS Sans Serif", 11);
    }
    // Note n as the writer of the code writes it; Written, when given, receives what the note returned.
    static std::string NoteAs(TSteelCheckCode Code, TAISCNorm& norm, int n, bool* Written = nullptr)
    {
        TRecordingCanvas canvas;
        const std::unique_ptr<TPrintAISCNorm> w = Writer(Code, norm, canvas, 0);
        const bool written = w->PrintNote(n);
        if (Written)
            *Written = written;
        return Calls(canvas);
    }
    // The notes as the writer of the code (Code) writes them.
    static std::string RecordAs(TSteelCheckCode Code, TAISCNorm& norm, const std::vector<int>& notes,
                                const std::string& title = {})
    {
        std::ostringstream out;
        for (int n : notes) {
            bool written = false;
            const std::string calls = NoteAs(Code, norm, n, &written);
            out << "== " << title << "note " << n << (written ? "" : " (none)") << "\n" << calls;
        }
        return out.str();
    }
    std::string Record(TAISCNorm& norm, const std::vector<int>& notes, const std::string& title = {}) const
    {
        return RecordAs(Code, norm, notes, title);
    }
    static bool Contains(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
    static std::string Quoted(int Code, double V)
    {
        return FormatQuantity(Code, V) + " " + UnitTable[Code - 10000].Label;
    }
    // The equation reference as the code's note writes it: the AISC equation or the NSR-10 clause.
    std::string Eq(const std::string& aisc, const std::string& nsr) const { return "   (" + (Nsr() ? nsr : aisc) + ")"; }

    TSteelCheckCode Code = scAISC360;
};

} // namespace veltrik::test
