#pragma once
// The help viewer of the program: one help window with a browser of the HTML help pages, opened at the
// topic's anchor. A topic that the page does not hold counts as a failure, so that the caller says so.

#include <QPointer>
#include <QTextBrowser>

#include "platform/HelpViewer.h"

namespace veltrik {

class TQtHelpViewer : public IHelpViewer {
public:
    ~TQtHelpViewer() override;
    bool ShowContents(const std::string& helpFile) override;
    bool ShowTopic(const std::string& helpFile, const std::string& topic) override;

    // The help window, created on first use.
    QTextBrowser* Window();

private:
    bool Open(const std::string& helpFile, const QString& topic);
    QPointer<QTextBrowser> FBrowser;
};

} // namespace veltrik
