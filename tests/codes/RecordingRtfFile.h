#pragma once
// An RTF target that records every operation as one readable line.

#include <string>
#include <vector>

#include "base/RtfFile.h"

namespace veltrik::test {

class TRecordingRtfFile : public TRtfFile {
public:
    void WriteText(const std::string& Text) override { Log.push_back(Text == "\t" ? "TAB" : "text:" + Text); }
    void NewParagraph() override { Log.push_back("PAR"); }
    void ResetParagraph() override { Log.push_back("RESET"); }
    void SetTabs(const std::vector<TRtfTab>& Tabs) override { Log.push_back("tabs:" + std::to_string(Tabs.size())); }
    double TextWidth() const override { return 16.0; }
    void SetFont(int Kind, int) override { Log.push_back("font:" + std::to_string(Kind)); }
    void WriteBold(const std::string& Text, double) override { Log.push_back("bold:" + Text); }
    void WriteUnderlined(const std::string& Text, double) override { Log.push_back("underline:" + Text); }
    void WriteSubscript(const std::string& Text) override { Log.push_back("sub:" + Text); }
    void WriteSuperscript(const std::string& Text, double) override { Log.push_back("sup:" + Text); }
    void WritePicture(const TDeviceBitmap&, int) override { Log.push_back("picture"); }
    void WriteHeading(const std::string& Text, int Style, int) override
    {
        Log.push_back("heading" + std::to_string(Style) + ":" + Text);
    }
    std::vector<std::string> Log;
};

} // namespace veltrik::test
