#include "platform/Printer.h"

#include <stdexcept>

#include "platform/ServiceSlot.h"

namespace veltrik {

namespace {

class TNoPrinter : public IPrinter {
public:
    bool PageSize(int32_t&, int32_t&) override { return false; }
    int32_t DotsPerInchX() override { return 0; }
    TSize MeasureText(const TFontSpec& font, int inch, const std::string& text) override
    {
        return EstimateTextExtent(font, inch, text);
    }
    bool PrintDialog(const TPrintDialogOptions&, TPrintChoice&) override { return false; }
    bool SetupDialog() override { return false; }
    ICanvas& BeginDoc(const std::string&) override { throw std::runtime_error("No printer is installed."); }
    ICanvas& NewPage() override { throw std::runtime_error("No printer is installed."); }
    void EndDoc() override {}
    void AbortDoc() override {}
    void DrawMetafile(const TMetafile&, const TRect&) override {}
};

TServiceSlot<IPrinter, TNoPrinter> Slot;
} // namespace

IPrinter& Printer() { return Slot.Get(); }

IPrinter* SetPrinter(IPrinter* printer) { return Slot.Set(printer); }

} // namespace veltrik
