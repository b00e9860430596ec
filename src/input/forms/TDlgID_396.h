#pragma once
// "Staaf selekteren": asks for a bar number (bar mode) or a node number (node mode) within the model.

#include <cstdint>

#include "base/forms/TMyDialog.h"

namespace veltrik {

class TDlgID_396 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_396(QWidget* parent = nullptr);

    void SetMode(bool Bar);
    int32_t Number() const { return FNumber; }

private:
    void Behandel(int itemNr);

    bool FBar = true;
    bool FReady = false;
    bool FBusy = false;
    int32_t FNumber = 0;
};

// N: the number after OK, 0 after Cancel; true after OK.
bool AskNumberForm(bool Bar, int32_t& N);

} // namespace veltrik
