#include "platform/HelpViewer.h"

#include <stdexcept>

namespace veltrik {

namespace {

class TNoHelpViewer : public IHelpViewer {
public:
    bool ShowContents(const std::string&) override { return false; }
    bool ShowTopic(const std::string&, const std::string&) override { return false; }
};

IHelpViewer* g_HelpViewer = nullptr;

} // namespace

IHelpViewer& HelpViewer()
{
    static TNoHelpViewer none;
    return g_HelpViewer ? *g_HelpViewer : none;
}

IHelpViewer* SetHelpViewer(IHelpViewer* viewer)
{
    IHelpViewer* previous = g_HelpViewer;
    g_HelpViewer = viewer;
    return previous;
}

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
