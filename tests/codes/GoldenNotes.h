#pragma once
// The golden files of the calculation notes: recorded canvas runs kept under fixtures/notes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/RecordingCanvas.h"

namespace veltrik::test {

// Text compared with the golden file notes/<name>.txt (VELTRIK_UPDATE_GOLDEN=1 writes it anew).
inline void ExpectGoldenNote(const std::string& name, const std::string& text)
{
    const std::string path = std::string(VELTRIK_FIXTURES) + "/notes/" + name + ".txt";
    if (std::getenv("VELTRIK_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, golden) << name;
}

// The texts a note wrote and the style switches between them, one call a line: what the golden files hold.
inline std::string RecordedNoteCalls(const TRecordingCanvas& canvas)
{
    std::ostringstream out;
    for (const TCanvasCall& call : canvas.Calls)
        if (call.Kind == TCanvasCall::TextOut || call.Kind == TCanvasCall::SetFontStyle)
            out << call.Describe() << "\n";
    return out.str();
}

} // namespace veltrik::test
