#include "input/forms/TDlgID_393.h"

#include <QLabel>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "base/DialogItems.h"
#include "input/forms/ViewDialogHelpers.h"
#include "library/SectionDialogRules.h"
#include "model/StructureTables.h"
#include "model/TSectie.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 393;
constexpr int kNameEdit = 3, kNameBox = 6;
constexpr size_t kMaxNames = 100;
constexpr int kNameLength = 20;

// A bar whose section was made in the model (parametric or polygon, without a library group).
bool MadeInModel(int32_t Bar)
{
    const std::string group = RecordGroupName(BarTable[Bar]->Section);
    return group == "@P@" || group == "@S@";
}

} // namespace

TDlgID_393::TDlgID_393(QWidget* parent) : TMyDialog(parent)
{
    setObjectName("DlgID_393");
    setWindowTitle("Sektie uit projekt toevoegen :");
    auto* box = new QComboBox(this);
    box->setObjectName(DialogItemName(kNameBox));
    auto* grid = new QGridLayout;
    grid->addWidget(box, 0, 0, 1, 2);
    grid->addWidget(AddItemLabel(this, 4, "Naam van de nieuwe sektie :"), 1, 0);
    grid->addWidget(AddItemEdit(this, kNameEdit), 1, 1);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(AddOkCancelRow(this, false));
    main->setSizeConstraint(QLayout::SetFixedSize);
    connect(qobject_cast<QPushButton*>(DialogItem(1)), &QPushButton::clicked, this, [this] { Behandel(1); });
    connect(qobject_cast<QPushButton*>(DialogItem(2)), &QPushButton::clicked, this, [this] { Behandel(2); });

    DialogTextItems = MakeDialogItemSet({0, 1, 2, 4});
    SetTaalStrings(kTextGroup);
    for (int32_t b = 1; b <= BarCount && FNames.size() < kMaxNames; ++b) {
        if (!BarTable[b] || !MadeInModel(b))
            continue;
        const std::string name = RecordSectionName(BarTable[b]->Section);
        if (std::find(FNames.begin(), FNames.end(), name) == FNames.end())
            FNames.push_back(name);
    }
    for (const std::string& name : FNames)
        box->addItem(QString::fromStdString(name));
    if (!FNames.empty()) {
        box->setCurrentIndex(0);
        SetATItem(kNameEdit, FNames.front());
    }
    connect(box, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && static_cast<size_t>(index) < FNames.size()) {
            SetATItem(kNameEdit, FNames[static_cast<size_t>(index)]);
            SelectDialogItemText(kNameEdit);
        }
    });
    SelectDialogItemText(kNameEdit);
    FReady = true;
}

void TDlgID_393::Behandel(int itemNr)
{
    if (!FReady || FBusy)
        return;
    FBusy = true;
    int result = 0;
    if (itemNr == 2) {
        result = mrCancel;
    } else if (itemNr == 1) {
        GetATItem(kNameEdit, FNewName);
        const int index = qobject_cast<QComboBox*>(DialogItem(kNameBox))->currentIndex();
        FChosen = index >= 0 && static_cast<size_t>(index) < FNames.size() ? FNames[static_cast<size_t>(index)]
                                                                           : std::string();
        result = mrOk;
    }
    FBusy = false;
    if (result != 0)
        done(result);
}

bool TDlgID_393::TakeChosenSection(TSectie& Section) const
{
    if (FChosen.empty() && FNames.empty())
        return false;
    bool found = false;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!BarTable[b] || !MadeInModel(b) || RecordSectionName(BarTable[b]->Section) != FChosen)
            continue;
        const TSectie* object = BarTable[b]->SectionObject;
        if (object && object->GetShape() == shape::kUserPolygon)
            Section.Assign(object);
        else
            Section.FromFixedRecord(BarTable[b]->Section);
        found = true; // the last such bar wins
    }
    if (found)
        Section.SetName(QString::fromStdString(FNewName).left(kNameLength).toStdString());
    return found;
}

bool ChooseProjectSection(TSectie& Section)
{
    TDlgID_393 dialog(QApplication::activeWindow());
    if (dialog.exec() != mrOk)
        return false;
    TSectie work;
    if (!dialog.TakeChosenSection(work))
        return false;
    Section.Assign(&work);
    return true;
}

} // namespace veltrik
