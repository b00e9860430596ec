#pragma once
// "Materiaal bibliotheek :": the materials of the current material library (MaterialRecordList, which
// the caller reads before and writes after an OK), with their four values and kind. Values and kind are
// written into the list as they are typed; new materials go in by name, deleting passes the selection to
// the material above. However the dialog closes, the bars that use a library material under its name
// with other values are offered the library's values, one question per material.

#include "base/forms/TMyDialog.h"

#include <string>

class QListWidget;

namespace veltrik {

class TDlgID_340 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_340(QWidget* parent = nullptr);
    void SetReadOnly();

    int SelectedMaterialIndex() const { return FSelected; }

protected:
    void done(int result) override;
    // F1: the help of this form.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildLayout();
    void Behandel(int itemNr);
    void ShowMaterial(int index);
    void ShowNoMaterial();
    void SetKindButtons(int kind);
    // Every value field holds a number (the Poisson field of timber, which shows none, aside); Bad the first that does not.
    bool ValuesAreNumbers(int& Bad);
    // Every material of the list has values a material can have; otherwise the first that has not is
    // shown, named and its field selected.
    bool ValuesAreSound();
    void ListClicked();
    void NewMaterial();
    void DeleteMaterial();
    void ValueChanged(int itemNr);
    void FillList();

    int FSelected = -1;
    bool FReady = false;
    bool FMayClose = false;
    bool FClosed = false;
    QListWidget* FList = nullptr;
};

class TDlgID_341 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_341(QWidget* parent = nullptr);
    // The typed name, at most 20 characters: as it will be stored.
    const std::string& NewMaterialName() const { return FName; }

protected:
    void done(int result) override;

private:
    void Behandel(int itemNr);

    std::string FName;
    bool FReady = false;
    bool FMayClose = false;
    bool FAccepted = false;
};

// The material library dialog on MaterialRecordList, modal; true when it closed with OK.
bool EditMaterialRecordsDialog(bool readOnly);

} // namespace veltrik
