#pragma once
// The file dialogs of the running program: Qt file dialogs, the open dialog with the project preview for
// the Open command.

#include <functional>

#include "platform/FileDialogs.h"

namespace veltrik {

class TPreviewOpenDialog;

class TQtFileDialogs : public IFileDialogs {
public:
    bool Execute(TFileDialogRequest& Request) override;
    // Draws the preview of the file selected in the open dialog with preview (the main window's).
    std::function<void(TPreviewOpenDialog*)> PreviewPaint;
};

} // namespace veltrik
