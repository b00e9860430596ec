#pragma once
// The printer the print and report tests put in place of the real one: a page of A4 at 600 dots per inch
// and no text measured. What it does with the document and its dialog is each test's own.

#include <cstdint>
#include <string>

#include "platform/Printer.h"

namespace veltrik::test {

class TA4Printer : public IPrinter {
public:
    bool PageSize(int32_t& w, int32_t& h) override
    {
        w = 4960;
        h = 7016;
        return true;
    }
    int32_t DotsPerInchX() override { return 600; }
    TSize MeasureText(const TFontSpec&, int, const std::string&) override { return {}; }
};

} // namespace veltrik::test
