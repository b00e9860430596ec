#include "input/forms/TDlgID_201.h"

#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdlib>

#include "base/DialogItems.h"
#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/NumberFieldText.h"
#include "files/Preferences.h"
#include "input/forms/ViewDialogHelpers.h"
#include "platform/Messages.h"
#include "platform/ScreenFonts.h"
#include "views/ViewText.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 201;
constexpr int kFontBox = 5, kSize = 7;
constexpr int kSmallest = 5, kLargest = 24;
constexpr int kNotAnInteger = 128;
constexpr int kSizeOutOfRange = 131;
constexpr int kLineSpacing = 5;

} // namespace

TDlgID_201::TDlgID_201(QWidget* parent) : TMyDialog(parent)
{
    setObjectName("DlgID_201");
    setWindowTitle("Lettertype");
    auto* fonts = new QComboBox(this);
    fonts->setObjectName(DialogItemName(kFontBox));
    for (const std::string& name : ScreenFonts())
        fonts->addItem(QString::fromStdString(name));
    auto* grid = new QGridLayout;
    grid->addWidget(AddItemLabel(this, 4, "Lettertype :"), 0, 0);
    grid->addWidget(fonts, 0, 1);
    grid->addWidget(AddItemLabel(this, 6, "Grootte :"), 1, 0);
    grid->addWidget(AddItemEdit(this, kSize), 1, 1);
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addLayout(AddOkCancelRow(this, false));
    main->setSizeConstraint(QLayout::SetFixedSize);
    connect(qobject_cast<QPushButton*>(DialogItem(1)), &QPushButton::clicked, this, [this] { Behandel(1); });
    connect(qobject_cast<QPushButton*>(DialogItem(2)), &QPushButton::clicked, this, [this] { Behandel(2); });

    DialogTextItems = MakeDialogItemSet({0, 1, 2, 4, 6});
    SetTaalStrings(kTextGroup);
    if (Prefs.ScreenFont >= 0 && Prefs.ScreenFont < fonts->count())
        fonts->setCurrentIndex(Prefs.ScreenFont);
    SetAnIItem(kSize, Prefs.ScreenFontSize);
    SelectDialogItemText(kSize);
    FReady = true;
}

void TDlgID_201::Behandel(int itemNr)
{
    if (!FReady || FBusy)
        return;
    FBusy = true;
    int result = 0;
    if (itemNr == 2) {
        result = mrCancel;
    } else if (itemNr == 1) {
        std::string text;
        GetATItem(kSize, text);
        const int size = TextToInteger(text);
        if (text.empty() || !IsIntegerText(text))
            ShowErrorNr(kNotAnInteger);
        else if (size < kSmallest || size > kLargest)
            ShowErrorNr(kSizeOutOfRange);
        else
            result = mrOk;
        SelectDialogItemText(kSize);
    }
    FBusy = false;
    if (result == mrOk)
        Store();
    if (result != 0)
        done(result);
}

void TDlgID_201::Store()
{
    int size = 0;
    GetAnIItem(kSize, size);
    Prefs.ScreenFont = qobject_cast<QComboBox*>(DialogItem(kFontBox))->currentIndex();
    Prefs.ScreenFontSize = size;
    CurrentFontIndex = Prefs.ScreenFont;
    CurrentFontSize = Prefs.ScreenFontSize;
    if (DeviceCanvas) {
        DevSetFont(CurrentFontIndex);
        DevSetFontSize(CurrentFontSize);
        TextLineHeight = std::abs(DeviceCanvas->TextExtent("Xg").Cy) + kLineSpacing;
    }
    MainWindowLink().RedrawAllWindows();
}

int ShowDlgID_201(QWidget* parent)
{
    TDlgID_201 dialog(parent);
    return dialog.exec();
}

} // namespace veltrik
