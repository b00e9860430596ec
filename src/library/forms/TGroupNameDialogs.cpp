#include "library/forms/TGroupNameDialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/forms/TMyDialog.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "model/ByteImage.h"
#include "model/TSektieBibliotheek.h"

namespace veltrik {

namespace {

constexpr int kOkItem = 1;
constexpr int kCancelItem = 2;
constexpr size_t kGroupNameLength = 10;
constexpr int kMsgGroupExists = 139;

} // namespace

TGroupNameDialog::TGroupNameDialog(int editItem, QWidget* parent) : TMyDialog(parent), FEditItem(editItem)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void TGroupNameDialog::BuildButtons(QLayout* layout)
{
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName(DialogItemName(kOkItem));
    ok->setDefault(true);
    auto* cancel = new QPushButton("Annuleer", this);
    cancel->setObjectName(DialogItemName(kCancelItem));
    connect(ok, &QPushButton::clicked, this, [this] { Behandel(kOkItem); });
    connect(cancel, &QPushButton::clicked, this, [this] { Behandel(kCancelItem); });
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    if (auto* box = qobject_cast<QBoxLayout*>(layout))
        box->addLayout(row);
    if (auto* edit = findChild<QLineEdit*>(DialogItemName(FEditItem)))
        connect(edit, &QLineEdit::textChanged, this, [this] { Behandel(FEditItem); });
}

void TGroupNameDialog::SetName(const std::string& name)
{
    FName = byteimage::ShortStringBytes(name, kGroupNameLength);
}

void TGroupNameDialog::Behandel(int itemNr)
{
    if (itemNr == FEditItem) {
        std::string text;
        GetATItem(FEditItem, text);
        SetName(text);
        return;
    }
    if (itemNr == kCancelItem) {
        FMayClose = true;
        FAccepted = false;
        done(QDialog::Rejected);
        return;
    }
    if (itemNr != kOkItem || FName.empty())
        return;
    const int found = FLibrary && FLibrary->GetGroupCount() > 0 ? FLibrary->FindGroup(FName) : -1;
    if (found != -1 && found != FOwnGroup) {
        ShowErrorNr(kMsgGroupExists);
        return;
    }
    FMayClose = true;
    FAccepted = true;
    done(QDialog::Accepted);
}

void TGroupNameDialog::done(int result)
{
    if (result == QDialog::Accepted && !FAccepted)
        return;
    if (result != QDialog::Accepted)
        FAccepted = false;
    TMyDialog::done(result);
}

TDlgID_391::TDlgID_391(QWidget* parent) : TGroupNameDialog(4, parent)
{
    setObjectName("DlgID_391");
    setWindowTitle("Nieuwe groep :");
    auto* edit = new QLineEdit(this);
    edit->setObjectName(DialogItemName(4));
    auto* main = new QVBoxLayout(this);
    main->addWidget(edit);
    BuildButtons(main);
    DialogTextItems = MakeDialogItemSet({0, 1, 2});
    SetTaalStrings(391);
    edit->clear();
    FName.clear();
    edit->setFocus();
}

TDlgID_392::TDlgID_392(QWidget* parent) : TGroupNameDialog(3, parent)
{
    setObjectName("DlgID_392");
    setWindowTitle("Nieuwe groepsnaam");
    auto* label = new QLabel("Nieuwe naam voor de groep", this);
    label->setObjectName(DialogItemName(4));
    auto* edit = new QLineEdit(this);
    edit->setObjectName(DialogItemName(3));
    auto* main = new QVBoxLayout(this);
    main->addWidget(label);
    main->addWidget(edit);
    BuildButtons(main);
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 4});
    SetTaalStrings(392);
}

void TDlgID_392::SetLibrary(const TSektieBibliotheek& library, int group)
{
    FLibrary = &library;
    FOwnGroup = group;
    const std::string name = library.GetGroupName(group);
    SetName(name);
    std::string caption;
    GetATItem(4, caption);
    SetATItem(4, caption + " " + name + " : ");
    // Setting the field stores the name as it will be kept: a longer imported name is cut here already.
    SetATItem(3, name);
}

} // namespace veltrik
