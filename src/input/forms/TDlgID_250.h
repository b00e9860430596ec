#pragma once
// "Knoop": the coordinates x, y and z of one node, retyped. Each is shown with the decimals it has (at
// least the length unit's). OK with three numbers moves the node under one undo snapshot and repairs the
// model around it (merges, zero-length bars, splits).

#include <array>
#include <string>

#include "base/forms/TMyDialog.h"

namespace veltrik {

class TDlgID_250 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_250(int32_t Node, QWidget* parent = nullptr);

protected:
    void done(int result) override;

private:
    void BuildLayout();
    void FormCreate();
    // OK (1), Cancel (2), or a change of the fields 3..5.
    void Behandel(int itemNr);
    void CloseWithApply();
    // The typed position in the global axes.
    std::array<double, 3> TypedPosition();
    // True (after saying so) when the typed position is the other end of one of the node's bars.
    bool RefuseOntoOwnBar();

    int32_t FNode;
    // The coordinates as shown at the start (x, y, z in the user's axes): a field left as it was keeps the
    // stored coordinate on OK, not the number read back from its text.
    std::array<double, 3> FShownValue{};
    std::array<std::string, 3> FShownText;
    bool FReady = false;
    bool FBusy = false;
    bool FAccepted = false;
};

// Shows the node dialog for N modally; the modal result (1 OK).
int ShowNodeDialog(int32_t N);

} // namespace veltrik
