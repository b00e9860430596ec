#pragma once
// The help viewer: opens a help file at its contents or at a topic named by its context string. The
// program installs a viewer for its HTML help pages; tests install TRecordingHelpViewer and see what
// would have been opened.

#include <string>
#include <vector>

namespace veltrik {

class IHelpViewer {
public:
    virtual ~IHelpViewer() = default;
    // False when the viewer cannot show the file or the topic.
    virtual bool ShowContents(const std::string& helpFile) = 0;
    virtual bool ShowTopic(const std::string& helpFile, const std::string& topic) = 0;
};

// The viewer in force; without one installed, nothing opens and every request fails.
IHelpViewer& HelpViewer();
// Installs a viewer (not owned); nullptr restores the one that opens nothing. Returns the previous one.
IHelpViewer* SetHelpViewer(IHelpViewer* viewer);

class TRecordingHelpViewer : public IHelpViewer {
public:
    TRecordingHelpViewer();           // installs itself
    ~TRecordingHelpViewer() override; // restores the previous viewer
    TRecordingHelpViewer(const TRecordingHelpViewer&) = delete;
    TRecordingHelpViewer& operator=(const TRecordingHelpViewer&) = delete;

    bool ShowContents(const std::string& helpFile) override;
    bool ShowTopic(const std::string& helpFile, const std::string& topic) override;

    struct TRequest {
        std::string File;
        std::string Topic; // empty for the contents
    };
    std::vector<TRequest> Requests;
    bool Answer = true;       // what every request answers
    bool ThrowOnOpen = false; // the viewer fails with an error instead

private:
    IHelpViewer* FPrevious;
};

} // namespace veltrik
