#pragma once
// The surroundings of the tests of the EA-95, CM 66 and CM 66 - AD 80 check classes: S235 with gamma 1, a
// member along x, hand-set forces of one position, and the stored block of an object written, read into a
// fresh object and written again.

#include "GoldenNotes.h"
#include "RolledSections.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/TInstellingen.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {

class CodeClassTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        std::copy(std::begin(SteelPartialFactors), std::end(SteelPartialFactors), FFactors);
        SteelPartialFactors[0] = SteelPartialFactors[1] = SteelPartialFactors[2] = 1.0;
    }
    void TearDown() override
    {
        std::copy(std::begin(FFactors), std::end(FFactors), SteelPartialFactors);
        CheckFixture::TearDown();
    }
    // A member of the given length (m) along x.
    int32_t Member(double length, const TFixedSectionRecord& section)
    {
        AddModelNode(0, 0, 0);
        AddModelNode(length, 0, 0);
        return Bar(1, 2, section);
    }
    // Forces of one position in N and Nmm; the moments about y and z constant along the member unless the
    // end and middle moments are set afterwards.
    template <class Check> static void Set(Check& c, double N, double My, double Mz = 0, double Vy = 0, double Vz = 0)
    {
        c.N = N, c.My = My, c.Mz = Mz, c.Vy = Vy, c.Vz = Vz;
        c.MyStart = c.MyMid = c.MyEnd = My;
        c.MzStart = c.MzMid = c.MzEnd = Mz;
        c.PreparePosition();
    }
    // The block after the base part as written, the size of the base part in BaseSize.
    template <class Check> std::vector<uint8_t> Written(Check& c, const std::string& name, int64_t& BaseSize)
    {
        BlockFile f;
        f.OpenWrite(FFolder.File(name));
        c.SaveBaseToStream(f, 523, true);
        BaseSize = f.Position();
        f.Close();
        f.OpenWrite(FFolder.File(name));
        c.SaveToStream(f, 523, true);
        f.Close();
        return FileBytes(FFolder.File(name));
    }
    // Reads the file written by Written into Back; true when it read every byte.
    template <class Check> bool ReadBack(Check& Back, const std::string& name)
    {
        BlockFile f;
        f.OpenRead(FFolder.File(name));
        Back.LoadFromStream(f, 523);
        return f.Remaining() == 0;
    }

    std::string FFolderFile(const std::string& name) { return FFolder.File(name); }

private:
    double FFactors[3] = {};
    TTempFolder FFolder;
};

// The notes of a code class as recorded canvas runs: units and axis names at their defaults.
class CodeNoteTest : public CodeClassTest {
protected:
    void SetUp() override
    {
        CodeClassTest::SetUp();
        SetDefaultUnits();
        LoadUnitLabels();
        if (!Instellingen)
            Instellingen = std::make_unique<TInstellingen>();
        Instellingen->LokaleAs().Defaults();
    }
    void TearDown() override
    {
        Instellingen->LokaleAs().Defaults();
        CodeClassTest::TearDown();
    }
    static std::string Calls(const TRecordingCanvas& canvas)
    {
        std::ostringstream out;
        for (const TCanvasCall& call : canvas.Calls)
            if (call.Kind == TCanvasCall::TextOut || call.Kind == TCanvasCall::SetFontStyle)
                out << call.Describe() << "\n";
        return out.str();
    }
    // The notes Notes of a writer of type Writer on Check, each on its own canvas.
    template <class Writer> static std::string Record(TCheckNorm& Check, const std::vector<int>& Notes)
    {
        std::ostringstream out;
        for (int n : Notes) {
            TRecordingCanvas canvas;
            Writer w(&Check, &canvas, 1.0, 420, 460, 0, 0, 0, 0, "MS Sans Serif", 11);
            const bool written = w.PrintNote(n);
            out << "== note " << n << (written ? "" : " (none)") << "\n" << Calls(canvas);
        }
        return out.str();
    }
    // Both summaries of a writer of type Writer, one after the other.
    template <class Writer> static std::string Summaries(TCheckNorm& Check, long double& Strength, long double& Stability)
    {
        TRecordingCanvas canvas;
        Writer w(&Check, &canvas, 1.0, 420, 460, 10, 0, 0, 0, "MS Sans Serif", 11);
        Strength = w.PrintStrengthSummary();
        w.NewLine();
        Stability = w.PrintStabilitySummary();
        return Calls(canvas);
    }
    static std::vector<int> AllNotes()
    {
        std::vector<int> notes(CheckCount);
        for (int k = 0; k < CheckCount; ++k)
            notes[static_cast<size_t>(k)] = k;
        return notes;
    }
    static bool Contains(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
    // A value as a note writes it after its equals sign.
    static std::string Quoted(int Code, double V)
    {
        return " = " + FormatQuantity(Code, V) + " " + UnitTable[Code - 10000].Label + "\"";
    }
};

} // namespace veltrik::test
