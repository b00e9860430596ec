#pragma once
// What the dialogs that edit a table of named definitions (the printed lists' and the printed graphs')
// have in common: a name box choosing the current definition, New (a copy of the current one under a
// name asked), Delete, Rename, the current definition's own controls, OK writing the working copy back
// and Cancel leaving the stored table as it was. The table is any TNamedRecordTable; the dialog says
// which items are which, shows and stores its own controls and handles its own further buttons.

#include <QComboBox>
#include <QSignalBlocker>
#include <QString>

#include <functional>
#include <optional>
#include <string>

#include "base/forms/TMyDialog.h"
#include "platform/Messages.h"

namespace veltrik {

template <class TTable>
class TDefinitionTableDialog : public TMyDialog {
public:
    void Behandel(int ItemNr)
    {
        if (FBusy)
            return;
        FBusy = true;
        if (ItemNr == FItems.New) {
            if (FTable.Count() >= TTable::MaxItems)
                MessageUi().Beep();
            else {
                StoreChecks();
                if (const std::string name = AskName(FItems.AskNew); !name.empty() && FTable.AddCopyOfCurrent(name)) {
                    FillBox();
                    ShowChecks();
                }
            }
        } else if (ItemNr == FItems.Delete) {
            if (!FTable.DeleteCurrent())
                MessageUi().Beep();
            else {
                FillBox();
                ShowChecks();
            }
        } else if (ItemNr == FItems.Rename) {
            if (const std::string name = AskName(FItems.AskRename); !name.empty()) {
                FTable.RenameCurrent(name);
                FillBox();
            }
        } else if (ItemNr == 1) {
            StoreChecks();
            FAccepted = true;
            FBusy = false;
            done(mrOk);
            return;
        } else if (ItemNr == 2) {
            FBusy = false;
            done(mrCancel);
            return;
        } else
            BehandelOther(ItemNr);
        FBusy = false;
    }

    const TTable& Working() const { return FTable; }

    // Asks a name with the dialog of this number (ItemNumbers AskNew or AskRename); empty for Cancel
    // (tests replace it).
    std::function<std::string(int Number)> AskName;

protected:
    struct TItemNumbers {
        int NameBox, New, Delete, Rename; // the dialog's items
        int AskNew, AskRename;            // the name dialogs' numbers
    };

    TDefinitionTableDialog(QWidget* parent, TItemNumbers Items) : TMyDialog(parent), FItems(Items) {}

    // Once the controls stand: shows Table and follows the name box.
    void StartTable(TTable Table)
    {
        FTable = std::move(Table);
        FillBox();
        ShowChecks();
        auto* box = qobject_cast<QComboBox*>(DialogItem(FItems.NameBox));
        connect(box, &QComboBox::currentIndexChanged, this, [this](int i) {
            if (FBusy || i < 0)
                return;
            StoreChecks();
            FTable.Current = i + 1;
            ShowChecks();
        });
    }

    // The current definition's own controls: from the working copy and back into it.
    virtual void ShowChecks() = 0;
    virtual void StoreChecks() = 0;
    // A further item of the dialog (never 1, 2 or the table's buttons).
    virtual void BehandelOther(int /*ItemNr*/) {}
    // Writes the working copy back (OK).
    virtual void StoreTable(const TTable& Table) = 0;

    void done(int result) override
    {
        const bool accepted = FAccepted && result == mrOk;
        FAccepted = false;
        if (accepted)
            StoreTable(FTable);
        TMyDialog::done(accepted ? mrOk : mrCancel);
    }

    TTable FTable;

private:
    void FillBox()
    {
        auto* box = qobject_cast<QComboBox*>(DialogItem(FItems.NameBox));
        const QSignalBlocker block(box);
        box->clear();
        for (const std::string& name : FTable.Names())
            box->addItem(QString::fromStdString(name));
        box->setCurrentIndex(FTable.Current - 1);
    }

    TItemNumbers FItems;
    bool FBusy = false;
    bool FAccepted = false;
};

// The name dialog of such a table: a new name (its edit empty) or another name for the current
// definition (Current given: its edit holds that name and "^0" in the caption is replaced by it). OK
// takes a text that is not empty and that Taken does not refuse; anything else beeps and keeps the
// dialog open.
class TDefinitionNameDialog : public TMyDialog {
    Q_OBJECT
public:
    const std::string& Name() const { return FName; }
    void Behandel(int ItemNr);

protected:
    TDefinitionNameDialog(QWidget* parent, int Number, const QString& Caption, int MaxLength,
                          std::function<bool(const std::string&)> Taken, const std::optional<std::string>& Current);

private:
    std::function<bool(const std::string&)> FTaken;
    std::string FName;
};

} // namespace veltrik
