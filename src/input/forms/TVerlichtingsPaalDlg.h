#pragma once
// "Lichtmast": the section of a tubular lighting column, circular or octagonal, closed or with a door
// opening of type 1 to 5, for the lighting-column check. The dialog only moves values: the fields to and
// from a TLightingPoleInput, refused input named in a message with the dialog left open; the pole itself
// is made by BuildLightingPoleSection and gets the steel of the current material library that bears the
// name of the code's first steel grade.

#include <QDialog>

#include <map>
#include <memory>
#include <string>

#include "model/LightingPoleSection.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace veltrik {

class TSectie;

class TVerlichtingsPaalDlg : public QDialog {
    Q_OBJECT
public:
    explicit TVerlichtingsPaalDlg(QWidget* parent = nullptr);
    ~TVerlichtingsPaalDlg() override;

    // Shows a pole made by this dialog (group "@S@", shape 12) for editing; any other section leaves the
    // fields as they are.
    void SetSection(const TSectie& Section);
    // The pole after a confirmed close; nullptr before.
    const TSectie* Section() const { return FSection.get(); }
    std::unique_ptr<TSectie> TakeSection();

    // Opens the dialog on Pole (none: a new pole); true, with Pole the new pole, when confirmed.
    static bool Edit(std::unique_ptr<TSectie>& Pole, QWidget* parent = nullptr);

    // The field keys: "q", "R", "t", "N", "tw", "dw", "n", "mox", "moy", "Ae"; the edit of key K is named
    // "Edit" + K.
    QLineEdit* Field(const std::string& Key) const;

protected:
    void done(int result) override;

private:
    void UpdateEnabledStates();
    int OpeningType() const; // -1 closed, 1..5
    // The typed values; false, after the message and with the field focused, when one is refused.
    bool ReadInput(TLightingPoleInput& In, std::string& Name);

    QLineEdit* FName = nullptr;
    QRadioButton* FCircle = nullptr;
    QRadioButton* FOctagon = nullptr;
    QRadioButton* FOpening[6] = {}; // "Gesloten", "Type 1" .. "Type 5"
    QCheckBox* FConnected = nullptr;
    std::map<std::string, QLineEdit*> FFields;
    std::unique_ptr<TSectie> FSection;
};

} // namespace veltrik
