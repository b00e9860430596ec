#include "input/forms/TDlgID_400.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "base/ContextHelp.h"
#include "base/forms/DialogItemMaker.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "files/ReportSettings.h"
#include "input/forms/ViewDialogHelpers.h"
#include "model/ModelBlockSettings.h"
#include "model/TInstellingen.h"
#include "platform/Messages.h"
#include "project/TGeometryCollection.h"
#include "project/TStructureW.h"
#include "views/ProgramWindows.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 400;
constexpr int kTargetBox = 3;
constexpr int kFirstFlag = 5, kFlagCount = 13;
constexpr int kFullDrawing = 12;
constexpr int kLateralRestraints = 17;
constexpr int kBarAxes = 40, kLocalAxes = 41, kHiddenLines = 42, kNodeName = 43;
constexpr int kLoadSize = 19, kReactionSize = 23, kSectionHeight = 51;
constexpr int kNotAnInteger = 128;
constexpr int kBeepType = 5;
constexpr int kFourthTarget = 4;
// Bytes of the fourth target's flags beyond the 13 flags.
constexpr int kFourthNodeName = 14, kFourthBarAxes = 15, kFourthLocalAxes = 16;
const char* const kFormName = "DlgID_400";

// Digits with an optional leading sign.
bool IsNumberText(const std::string& s)
{
    size_t i = !s.empty() && (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (i >= s.size())
        return false;
    return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i), s.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

int TextValue(const std::string& s)
{
    try {
        return std::stoi(s);
    } catch (...) {
        return 0;
    }
}

} // namespace

TDlgID_400::TDlgID_400(uint8_t Mode, const uint8_t (&Flags)[40], QWidget* parent) : TMyDialog(parent), FMode(Mode)
{
    std::copy(std::begin(Flags), std::end(Flags), FFlags.begin());
    setObjectName(kFormName);
    setWindowTitle("Toon gegevens");
    auto* target = new QComboBox(this);
    target->setObjectName(DialogItemName(kTargetBox));
    const char* captions[kFlagCount] = {"Nummers",   "Scharnieren", "Steunpunten",        "Nummers",
                                        "Lengtes",   "Namen",       "Oriëntaties",        "Volledig tekenen",
                                        "Materiaal", "Staalkwaliteit", "Kniklengte in vlak", "Kniklengte uit vlak",
                                        "Kipverstevigingen"};
    auto* nodes = new QGroupBox("Knopen", this);
    auto* bars = new QGroupBox("Staven", this);
    auto* sections = new QGroupBox("Sekties :", this);
    auto* buckling = new QGroupBox("Knik van staven :", this);
    nodes->setObjectName("GroupBoxNodes");
    bars->setObjectName("GroupBoxBars");
    sections->setObjectName("GroupBoxSections");
    buckling->setObjectName("GroupBoxBuckling");
    auto* nodeBox = new QVBoxLayout(nodes);
    auto* barBox = new QVBoxLayout(bars);
    auto* sectionBox = new QVBoxLayout(sections);
    auto* bucklingBox = new QVBoxLayout(buckling);
    for (int i = 0; i < kFlagCount; ++i) {
        auto* c = new QCheckBox(captions[i], this);
        c->setObjectName(DialogItemName(kFirstFlag + i));
        QVBoxLayout* box = i < 3 ? nodeBox : i < 8 ? barBox : i < 10 ? sectionBox : bucklingBox;
        box->addWidget(c);
    }
    auto add = [this](QVBoxLayout* box, int item, const char* text) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(DialogItemName(item));
        box->addWidget(c);
        return c;
    };
    add(nodeBox, kNodeName, "Knoopnaam");
    QCheckBox* barAxes = add(barBox, kBarAxes, "Staafassen");
    add(barBox, kLocalAxes, "Lokale assen");
    QCheckBox* hidden = add(barBox, kHiddenLines, "Verborgen lijnen niet tekenen");
    auto* sizes = new QGridLayout;
    AddQuantityRow(this, sizes, 0, 18, kLoadSize, 20, "Maximale grootte lasten :", "punten");
    sizes->addWidget(AddItemLabel(this, 21, ""), 0, 3);
    AddQuantityRow(this, sizes, 1, 22, kReactionSize, 24, "Maximale grootte reakties :", "punten");
    sizes->addWidget(AddItemLabel(this, 25, ""), 1, 3);
    AddQuantityRow(this, sizes, 2, 50, kSectionHeight, 52, "Hoogte van de sekties :", "pixels");

    auto* groups = new QGridLayout;
    groups->addWidget(nodes, 0, 0);
    groups->addWidget(bars, 0, 1, 2, 1);
    groups->addWidget(sections, 1, 0);
    groups->addWidget(buckling, 2, 0);
    auto* main = new QVBoxLayout(this);
    main->addWidget(target);
    main->addLayout(groups);
    main->addLayout(sizes);
    main->addLayout(AddOkCancelRow(this, true));
    main->setSizeConstraint(QLayout::SetFixedSize);

    connect(qobject_cast<QCheckBox*>(DialogItem(kFullDrawing)), &QCheckBox::toggled, this,
            [this] { FullDrawingToggled(); });
    connect(barAxes, &QCheckBox::clicked, this, [this] { FAccepted = true; });
    connect(hidden, &QCheckBox::clicked, this, [this] { FAccepted = true; });
    for (int item : {kLoadSize, kReactionSize, kSectionHeight})
        connect(qobject_cast<QLineEdit*>(DialogItem(item)), &QLineEdit::textEdited, this,
                [this, item] { SizeTyped(item); });
    connect(qobject_cast<QPushButton*>(DialogItem(1)), &QPushButton::clicked, this, [this] { Behandel(1); });
    connect(qobject_cast<QPushButton*>(DialogItem(2)), &QPushButton::clicked, this, [this] { Behandel(2); });
    if (auto* help = findChild<QPushButton*>("SBHelp")) {
        help->setVisible(HasHelpFor(kFormName, CurrentLanguage));
        connect(help, &QPushButton::clicked, this, [] { ShowHelpFor(kFormName, CurrentLanguage); });
    }
    InstallHelpKey(this, kFormName);

    DialogTextItems = MakeDialogItemSet({0, 1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20, 21, 22, 24,
                                         25, 28, 40, 41, 42, 43, 50, 52});
    SetTaalStrings(kTextGroup);
    const std::string restraints = GetIndexedText(416, 26);
    if (!restraints.empty())
        SetATItem(kLateralRestraints, restraints);
    if (Instellingen)
        SetAnIItem(kSectionHeight, Instellingen->SectionHeight);
    SetAnIItem(kLoadSize, ModelViewState.MaxLoadPoints);
    SetAnIItem(kReactionSize, ModelViewState.MaxReactionPoints);

    // What Cancel puts back.
    FSavedSettings = std::make_unique<TInstellingen>();
    if (Instellingen)
        FSavedSettings->Assign(*Instellingen);
    FSavedFlags = FFlags;
    std::copy(PrintDisplayOptions.begin(), PrintDisplayOptions.end(), FSavedFourth.begin());
    FSavedLoadSize = ModelViewState.MaxLoadPoints;
    FSavedReactionSize = ModelViewState.MaxReactionPoints;

    // The target follows the workflow step.
    const int step = MainWindowLink().GetCurrentStep();
    if (step == 1 || step == 3)
        CurrentView = 1;
    else if (step == 2)
        CurrentView = 2;
    else if (step == 4)
        CurrentView = 3;
    FTarget = CurrentView > 3 || CurrentView < 1 ? 1 : CurrentView;
    if (step == 3)
        FTarget = kFourthTarget;
    for (int n : {1, 2, 8, 7})
        target->addItem(QString::fromStdString(GetIndexedText(150, n)));
    target->setCurrentIndex(FTarget - 1);
    connect(target, &QComboBox::currentIndexChanged, this, [this](int index) { TargetChanged(index); });
    LoadFlags();
    ShowSizeRow();
    FReady = true;
}

TDlgID_400::~TDlgID_400() = default;

void TDlgID_400::ShowSizeRow()
{
    const int index = FTarget - 1;
    const std::pair<int, int> rows[3] = {{18, 21}, {22, 25}, {50, 52}};
    for (int r = 0; r < 3; ++r)
        for (int item = rows[r].first; item <= rows[r].second; ++item)
            if (QWidget* w = DialogItem(item))
                w->setVisible(index == r + 1);
}

void TDlgID_400::LoadFlags()
{
    const bool fourth = FTarget == kFourthTarget;
    for (int i = 0; i < kFlagCount; ++i)
        SetACtl(kFirstFlag + i, fourth ? PrintDisplayOptions[i] : FFlags[3 * i + FTarget - 1]);
    uint8_t barAxes = 0, localAxes = 0, nodeName = 0;
    if (fourth) {
        barAxes = PrintDisplayOptions[kFourthBarAxes];
        localAxes = PrintDisplayOptions[kFourthLocalAxes];
        nodeName = PrintDisplayOptions[kFourthNodeName];
    } else if (Instellingen) {
        barAxes = Instellingen->GetBarAxesShown(FTarget);
        localAxes = Instellingen->GetLocalAxesShown(FTarget);
        nodeName = Instellingen->GetNodeNamesShown(FTarget);
    }
    SetACtl(kBarAxes, barAxes ? 1 : 0);
    SetACtl(kLocalAxes, localAxes ? 1 : 0);
    SetACtl(kNodeName, nodeName ? 1 : 0);
    SetACtl(kHiddenLines, Instellingen && !Instellingen->DrawHiddenLines ? 1 : 0);
    FullDrawingToggled();
}

void TDlgID_400::StoreFlags()
{
    const bool fourth = FTarget == kFourthTarget;
    int v = 0;
    for (int i = 0; i < kFlagCount; ++i) {
        GetACtl(kFirstFlag + i, v);
        (fourth ? PrintDisplayOptions[i] : FFlags[3 * i + FTarget - 1]) = static_cast<uint8_t>(v);
    }
    int barAxes = 0, localAxes = 0, nodeName = 0, hidden = 0;
    GetACtl(kBarAxes, barAxes);
    GetACtl(kLocalAxes, localAxes);
    GetACtl(kNodeName, nodeName);
    GetACtl(kHiddenLines, hidden);
    if (fourth) {
        PrintDisplayOptions[kFourthBarAxes] = static_cast<uint8_t>(barAxes);
        PrintDisplayOptions[kFourthLocalAxes] = static_cast<uint8_t>(localAxes);
        PrintDisplayOptions[kFourthNodeName] = static_cast<uint8_t>(nodeName);
    } else if (Instellingen) {
        Instellingen->SetBarAxesShown(FTarget, static_cast<uint8_t>(barAxes));
        Instellingen->SetLocalAxesShown(FTarget, static_cast<uint8_t>(localAxes));
        Instellingen->SetNodeNamesShown(FTarget, static_cast<uint8_t>(nodeName));
    }
    if (Instellingen)
        Instellingen->DrawHiddenLines = hidden ? 0 : 1;
}

void TDlgID_400::FullDrawingToggled()
{
    int full = 0;
    GetACtl(kFullDrawing, full);
    if (!full)
        SetACtl(kBarAxes, 1);
    if (QWidget* w = DialogItem(kBarAxes))
        w->setEnabled(full != 0);
}

void TDlgID_400::TargetChanged(int index)
{
    if (!FReady || index < 0)
        return;
    StoreFlags();
    FTarget = index + 1;
    LoadFlags();
    ShowSizeRow();
}

void TDlgID_400::SizeTyped(int itemNr)
{
    if (!FReady)
        return;
    std::string text;
    GetATItem(itemNr, text);
    if (!IsNumberText(text)) {
        SystemBeep(kBeepType);
        return;
    }
    const int value = TextValue(text);
    if (itemNr == kLoadSize)
        ModelViewState.MaxLoadPoints = value;
    else if (itemNr == kReactionSize)
        ModelViewState.MaxReactionPoints = value;
    else if (Instellingen)
        Instellingen->SectionHeight = value;
}

void TDlgID_400::Behandel(int itemNr)
{
    if (!FReady || FBusy)
        return;
    FBusy = true;
    int result = 0;
    if (itemNr == 2) {
        FAccepted = false;
        result = mrCancel;
    } else if (itemNr == 1) {
        int bad = 0;
        for (int item : {kLoadSize, kReactionSize, kSectionHeight}) {
            std::string text;
            GetATItem(item, text);
            if (!IsNumberText(text) && bad == 0)
                bad = item;
        }
        if (bad != 0) {
            ShowInvalidItem(bad, kNotAnInteger);
        } else {
            StoreFlags();
            FAccepted = true;
            result = mrOk;
        }
    }
    FBusy = false;
    if (result != 0)
        done(result);
}

void TDlgID_400::done(int result)
{
    if (result != mrOk)
        FAccepted = false;
    if (!FAccepted) {
        FFlags = FSavedFlags;
        std::copy(FSavedFourth.begin(), FSavedFourth.end(), PrintDisplayOptions.begin());
        if (Instellingen && FSavedSettings)
            Instellingen->Assign(*FSavedSettings);
        ModelViewState.MaxLoadPoints = FSavedLoadSize;
        ModelViewState.MaxReactionPoints = FSavedReactionSize;
    } else if (FMode == 0) {
        for (int view = 1; view <= 3; ++view)
            MainWindowLink().RedrawWindow(view);
    }
    TMyDialog::done(FAccepted ? mrOk : mrCancel);
}

int ShowDataDisplayDialog(uint8_t Mode, uint8_t (&Flags)[40])
{
    int result = 0;
    {
        TDlgID_400 dialog(Mode, Flags, QApplication::activeWindow());
        result = dialog.exec();
        if (result == mrOk)
            std::copy(dialog.WorkingFlags().begin(), dialog.WorkingFlags().end(), std::begin(Flags));
    }
    if (result != mrOk || !Instellingen)
        return result;
    TGeometryCollection& project = GetGeometryCollection();
    for (int32_t i = 1; i <= project.Count(); ++i) {
        if (TStructureW* window = project.GetWindow(i)) {
            window->GetScreensettings().SetDisplayOptions(Flags, *Instellingen, ModelViewState.MaxLoadPoints,
                                                          ModelViewState.MaxReactionPoints);
            window->FormPaint();
        }
    }
    MainWindowLink().RedrawAllWindows();
    return result;
}

} // namespace veltrik
