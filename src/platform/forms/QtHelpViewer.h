#pragma once
// The help viewer of the program: one help window with a browser of the HTML help pages, opened at the
// topic's anchor. A topic that the page does not hold counts as a failure, so that the caller says so.
// Opened from a modal dialog, the help window belongs to that dialog while it is open, so that it can be
// read, scrolled and followed beside it (and stays on top with a dialog that stays on top of the other
// windows); when the dialog closes, the help window stays open on its own.

#include <QPointer>
#include <QTextBrowser>

#include "platform/HelpViewer.h"

namespace veltrik {

class THelpOwnerWatch;

class TQtHelpViewer : public IHelpViewer {
public:
    TQtHelpViewer();
    ~TQtHelpViewer() override;
    TQtHelpViewer(const TQtHelpViewer&) = delete;
    TQtHelpViewer& operator=(const TQtHelpViewer&) = delete;

    bool ShowContents(const std::string& helpFile) override;
    bool ShowTopic(const std::string& helpFile, const std::string& topic) override;

    // The help window, created on first use.
    QTextBrowser* Window();
    // The modal dialog the help window goes with (nullptr: none, it is a window of its own).
    QWidget* Owner() const;

private:
    bool Open(const std::string& helpFile, const QString& topic);
    // The help window goes with the modal dialog Owner (nullptr: a window of its own).
    void BelongTo(QWidget* Owner);

    QPointer<QTextBrowser> FBrowser;
    THelpOwnerWatch* FOwnerWatch;
};

} // namespace veltrik
