#pragma once
// "Sektie uit projekt toevoegen :": picks one of the sections made in the model (group "@P@" or "@S@")
// that bars use and names it for the section library.

#include <string>
#include <vector>

#include "base/forms/TMyDialog.h"

namespace veltrik {

class TSectie;

class TDlgID_393 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_393(QWidget* parent = nullptr);

    const std::vector<std::string>& Names() const { return FNames; }
    // After OK: Section := the chosen section under the new name; false when no bar carries it.
    bool TakeChosenSection(TSectie& Section) const;

private:
    void Behandel(int itemNr);

    std::vector<std::string> FNames;
    std::string FChosen;
    std::string FNewName;
    bool FReady = false;
    bool FBusy = false;
};

// Shows the dialog; true when a section was chosen and confirmed (Section then holds it).
bool ChooseProjectSection(TSectie& Section);

} // namespace veltrik
