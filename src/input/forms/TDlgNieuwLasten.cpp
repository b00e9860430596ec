#include "input/forms/TDlgNieuwLasten.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/forms/DialogItemMaker.h"
#include "base/forms/TMyDialog.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "input/forms/LoadDialogParts.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {
const char* const kFormName = "DlgNieuwLasten";
}

TDlgNieuwLasten::TDlgNieuwLasten(QWidget* parent) : TMyDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Nieuw materiaal");
    auto* grid = new QGridLayout;
    const char* labels[] = {"Benaming", "@10023", "@10015"};
    for (int r = 0; r < 3; ++r) {
        auto* label = new QLabel(labels[r], this);
        label->setObjectName(DialogItemName(3 + r));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(DialogItemName(6 + r));
        if (r > 0) {
            edit->setAlignment(Qt::AlignRight);
            const int item = 6 + r;
            connect(edit, &QLineEdit::textEdited, this, [this, item] { WeightChanged(item); });
        }
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
    }
    grid->setColumnMinimumWidth(1, 180);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(MakeOkCancelHelp(this, kFormName, [this](int item) { done(item == 1 ? mrOk : mrCancel); }).Row);
    qobject_cast<QPushButton*>(DialogItem(1))->setDefault(true);
    DialogUnitItems = MakeDialogItemSet({4, 5});
    SetEenhedenItems();
}

void TDlgNieuwLasten::Prepare(bool New, const TLastendalingLijstItem& Item)
{
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 3});
    SetTaalStrings(New ? 801 : 802);
    if (New) {
        SetATItem(6, "");
        SetATItem(7, "0");
        SetATItem(8, "0");
    } else {
        SetATItem(6, Item.Name);
        SetARItemE(7, kVolumeWeightCode, Item.VolumeWeight);
        SetARItemE(8, kSurfaceWeightCode, Item.SurfaceWeight);
    }
    SelectDialogItemText(6);
}

TLastendalingLijstItem TDlgNieuwLasten::Item() const
{
    TLastendalingLijstItem item;
    GetATItem(6, item.Name);
    GetARItemE(7, kVolumeWeightCode, item.VolumeWeight);
    GetARItemE(8, kSurfaceWeightCode, item.SurfaceWeight);
    return item;
}

void TDlgNieuwLasten::WeightChanged(int itemNr)
{
    if (FBusy)
        return;
    FBusy = true;
    std::string text;
    GetATItem(itemNr, text);
    if (text.empty() || !IsRealTextShort(text)) {
        SystemBeep(5);
        SetATItem(itemNr, "0");
    }
    FBusy = false;
}

} // namespace veltrik
