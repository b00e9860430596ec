#pragma once
// "Toon gegevens": which data the structure views (targets 1..3) and the fourth display target (the
// print flags) show, and the sizes of the largest drawn load and reaction and of the drawn sections.
// The three sizes take effect while typed; Cancel puts every setting back as it was.

#include <array>
#include <cstdint>
#include <memory>

#include "base/forms/TMyDialog.h"

class QCheckBox;
class QComboBox;

namespace veltrik {

class TInstellingen;

class TDlgID_400 : public TMyDialog {
    Q_OBJECT
public:
    // Flags: the working copy of the caller's display flags (3 * flag + view - 1).
    TDlgID_400(uint8_t Mode, const uint8_t (&Flags)[40], QWidget* parent = nullptr);
    ~TDlgID_400() override;

    const std::array<uint8_t, 40>& WorkingFlags() const { return FFlags; }
    int Target() const { return FTarget; }

protected:
    void done(int result) override;

private:
    void LoadFlags();
    void StoreFlags();
    void ShowSizeRow();
    void TargetChanged(int index);
    void Behandel(int itemNr);
    void SizeTyped(int itemNr);
    void FullDrawingToggled();

    uint8_t FMode;
    std::array<uint8_t, 40> FFlags{};
    std::array<uint8_t, 40> FSavedFlags{};
    std::array<uint8_t, 40> FSavedFourth{};
    std::unique_ptr<TInstellingen> FSavedSettings;
    int32_t FSavedLoadSize = 0, FSavedReactionSize = 0;
    int FTarget = 1;
    bool FReady = false;
    bool FBusy = false;
    bool FAccepted = false;
};

// Shows the dialog for Flags; after OK Flags holds the choice and every structure window takes it.
int ShowDataDisplayDialog(uint8_t Mode, uint8_t (&Flags)[40]);

} // namespace veltrik
