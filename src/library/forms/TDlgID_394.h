#pragma once
// "Wijzig sektie bibliotheek :": the groups and sections of the current section library. Groups are
// added, renamed and deleted; sections are made and changed through the section dialog, taken from the
// project, drawn in the outside section tool or deleted; the library goes to and comes from its text
// form. The library changes at once (the opener saves it only after OK); the bars of the live structure
// change only on OK: they follow renamed groups and sections and, one question per differing library
// section, take the library's data.

#include "base/forms/TMyDialog.h"

#include <functional>
#include <memory>

#include "library/SectionLibraryEditing.h"
#include "model/TFixedSectionRecord.h"

class QListWidget;
class QRadioButton;

namespace veltrik {

class TSektieBibliotheek;
class TSectie;

class TDlgID_394 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_394(QWidget* parent = nullptr);

    void SetReadOnly();
    void SetLibrary(TSektieBibliotheek& library);

    int CurrentLibraryGroup() const { return FCurrentLibraryGroup; }
    int CurrentLibrarySection() const { return FCurrentLibrarySection; }

    // The section dialog the editor opens (OpenSectionDialog unless a test replaces it).
    std::function<bool(TFixedSectionRecord&)> EditSectionRecord;

protected:
    void done(int result) override;
    // F1: the help of this form.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildLayout();
    void Behandel(int itemNr);
    void RefreshGroupList();
    void RefreshSectionList();
    void GroupClicked();
    void SectionClicked();
    void NewGroup();
    void RenameGroup();
    void DeleteGroup();
    void NewSection();
    void SectionFromProject();
    void ChangeSection();
    void DeleteSection();
    void PolygonSection();
    void StoreEditedSection(TSectie& section);
    void SelectCurrentSection();
    void ExportText();
    void ImportText();
    void ConfirmBars();

    TSektieBibliotheek* FLibrary = nullptr;
    int FCurrentLibraryGroup = 0;
    int FCurrentLibrarySection = 0;
    bool FAppendMode = true;
    bool FReady = false;
    bool FMayClose = false;
    bool FConfirmed = false;
    bool FSectionAdded = false;
    std::unique_ptr<TSectionLibraryBarUpdate> FBarUpdate;
    QListWidget* FGroups = nullptr;
    QListWidget* FSections = nullptr;
};

// The editor on Library, modal; true when it closed with OK.
bool EditSectionLibraryDialog(TSektieBibliotheek& library, bool readOnly);

} // namespace veltrik
