#pragma once
// The two small dialogs of the section library editor that ask for a group name: "Nieuwe groep :" for a
// new group and "Nieuwe groepsnaam" for a rename. A name is held to 10 characters while it is typed, so
// that the name tested against the library's groups is the name stored; a name another group has already
// (letter case aside) is refused and the dialog stays open; an empty name does nothing.

#include "base/forms/TMyDialog.h"

#include <string>

namespace veltrik {

class TSektieBibliotheek;

class TGroupNameDialog : public TMyDialog {
    Q_OBJECT
public:
    const std::string& GroupName() const { return FName; }

protected:
    // EditItem: the dialog's name field.
    TGroupNameDialog(int editItem, QWidget* parent);
    void BuildButtons(QLayout* layout);
    void Behandel(int itemNr);
    void done(int result) override;
    void SetName(const std::string& name);

    const TSektieBibliotheek* FLibrary = nullptr;
    int FOwnGroup = 0; // the group being renamed (1-based), 0 for a new group
    int FEditItem;
    std::string FName;
    bool FMayClose = false;
    bool FAccepted = false;
};

class TDlgID_391 : public TGroupNameDialog {
    Q_OBJECT
public:
    explicit TDlgID_391(QWidget* parent = nullptr);
    void SetLibrary(const TSektieBibliotheek& library) { FLibrary = &library; }
};

class TDlgID_392 : public TGroupNameDialog {
    Q_OBJECT
public:
    explicit TDlgID_392(QWidget* parent = nullptr);
    // The library and the group being renamed (1-based): the field starts with its name.
    void SetLibrary(const TSektieBibliotheek& library, int group);
};

} // namespace veltrik
