#pragma once
// The question whether to save the changed project: OK saves, "Nee" goes on without saving, "Terug",
// Escape or closing the window goes back (nothing happens).

#include "base/forms/TMyDialog.h"

class QKeyEvent;

namespace veltrik {

class TDlgID_10000 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_10000(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    void FormCreate();
};

// Shows the dialog modally over the active window; its modal result (OK 1, No 7, Retry 4, closed 2).
int ShowDlgID_10000();
// Makes AskSaveChanges ask with this dialog.
void InstallSaveChangesDialog();

} // namespace veltrik
