#pragma once
// "Kies een design type :": the design types (named colours that group bars). Lists, creates, renames,
// recolours and deletes types in place and assigns the chosen one to every selected bar on OK; Cancel
// puts the table back as it was. "Nieuw type :" (601) asks the name of a new type.

#include "base/forms/TMyDialog.h"
#include "model/ModelBlockSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace veltrik {

class TDlgID_601 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_601(QWidget* parent = nullptr);
    // OK: an empty text keeps the dialog open, an existing name shows error 139 and keeps it open.
    void Behandel(int ItemNr);
    std::string Name() const { return FName; }

private:
    std::string FName;
};

class TDlgID_600 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_600(QWidget* parent = nullptr);

    void Behandel(int ItemNr);
    // A click on type Row of the list (0 "<nihil>").
    void ChooseType(int Row);
    void NameEditLeft();
    int32_t CurrentType() const { return FCurrent; }

    // Asks the name of a new type with dialog 601; empty for Cancel (tests replace it).
    std::function<std::string()> AskName;

protected:
    void done(int result) override;

private:
    void FillList();
    void ShowTypeItems(bool Shown);
    void SelectCurrent();

    std::vector<TDesignTypeRecord> FSaved;
    std::vector<int32_t> FDeleted;
    int32_t FCurrent = 0;
    bool FBusy = false;
    bool FAccepted = false;
};

int ShowDesignTypeWindow();

} // namespace veltrik
