#include "platform/HelpViewer.h"

#include <stdexcept>

#include "platform/ServiceSlot.h"

namespace veltrik {

namespace {

class TNoHelpViewer : public IHelpViewer {
public:
    bool ShowContents(const std::string&) override { return false; }
    bool ShowTopic(const std::string&, const std::string&) override { return false; }
};

TServiceSlot<IHelpViewer, TNoHelpViewer> Slot;
} // namespace

IHelpViewer& HelpViewer() { return Slot.Get(); }

IHelpViewer* SetHelpViewer(IHelpViewer* viewer) { return Slot.Set(viewer); }

TRecordingHelpViewer::TRecordingHelpViewer() : FPrevious(SetHelpViewer(this)) {}

TRecordingHelpViewer::~TRecordingHelpViewer()
{
    SetHelpViewer(FPrevious);
}

bool TRecordingHelpViewer::ShowContents(const std::string& helpFile)
{
    Requests.push_back({helpFile, {}});
    if (ThrowOnOpen)
        throw std::runtime_error("help viewer failed");
    return Answer;
}

bool TRecordingHelpViewer::ShowTopic(const std::string& helpFile, const std::string& topic)
{
    Requests.push_back({helpFile, topic});
    if (ThrowOnOpen)
        throw std::runtime_error("help viewer failed");
    return Answer;
}

} // namespace veltrik
