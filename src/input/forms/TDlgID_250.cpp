#include "input/forms/TDlgID_250.h"

#include <cmath>

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/forms/DialogItemMaker.h"
#include "base/forms/TMyDialog.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/MessageTexts.h"
#include "base/UnitTable.h"
#include "base/MainWindowLink.h"
#include "input/forms/LoadDialogParts.h"
#include "model/NodeBarGeometry.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 250;
constexpr int kNotANumber = 129;
constexpr int kBeepType = 5;
constexpr QuantityCode kLengthCode = 10001;
constexpr int32_t kUndoNodeDialog = 24;
const char* const kFormName = "DlgID_250";

} // namespace

TDlgID_250::TDlgID_250(int32_t Node, QWidget* parent) : TMyDialog(parent), FNode(Node)
{
    setObjectName(kFormName);
    setWindowTitle("Knoop");
    BuildLayout();
    FormCreate();
}

void TDlgID_250::BuildLayout()
{
    auto* grid = new QGridLayout;
    for (int r = 0; r < 3; ++r) {
        auto* axis = new QLabel(this);
        axis->setObjectName(DialogItemName(6 + r));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(DialogItemName(3 + r));
        edit->setAlignment(Qt::AlignRight);
        auto* unit = new QLabel("@10001", this);
        unit->setObjectName(DialogItemName(9 + r));
        grid->addWidget(axis, r, 0);
        grid->addWidget(edit, r, 1);
        grid->addWidget(unit, r, 2);
        const int item = 3 + r;
        connect(edit, &QLineEdit::textEdited, this, [this, item] { Behandel(item); });
    }
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addSpacing(8);
    main->addLayout(MakeOkCancelHelp(this, kFormName, [this](int item) { Behandel(item); }).Row);
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void TDlgID_250::FormCreate()
{
    DialogTextItems = MakeDialogItemSet({0, 1, 2});
    SetTaalStrings(kTextGroup);
    setWindowTitle(windowTitle() + " " + QString::number(FNode));
    DialogUnitItems = MakeDialogItemSet({9, 10, 11});
    SetEenhedenItems();
    const TGlobaleAs& axes = Instellingen->GlobaleAs();
    const TNodeRecord& node = *NodeTable[FNode];
    FShownValue = {node.X * axes.XSign(), node.Y * axes.YSign(), node.Z * axes.ZSign()};
    for (int i = 0; i < 3; ++i) {
        // The decimals the coordinate has: 399.8 cm in whole centimetres would read "400".
        FShownText[static_cast<size_t>(i)] = FormatQuantityExact(kLengthCode, FShownValue[static_cast<size_t>(i)]);
        SetATItem(3 + i, FShownText[static_cast<size_t>(i)]);
    }
    SetATItem(6, axes.XName());
    SetATItem(7, axes.YName());
    SetATItem(8, axes.ZName());
    auto* ok = qobject_cast<QPushButton*>(DialogItem(1));
    auto* cancel = qobject_cast<QPushButton*>(DialogItem(2));
    ok->setEnabled(false);
    ok->setDefault(false);
    cancel->setDefault(true);
    // All three coordinates are shown and written back: a node of a spatial frame is placed in z too.
    SelectDialogItemText(3);
    FReady = true;
}

void TDlgID_250::Behandel(int itemNr)
{
    if (!FReady || FBusy)
        return;
    FBusy = true;
    bool close = false;
    int bad = 0;
    if (itemNr == 1) {
        if (checkReal(3, 5, bad)) {
            close = !RefuseOntoOwnBar();
            FAccepted = close;
        } else {
            ShowInvalidItem(bad, kNotANumber);
        }
    } else if (itemNr == 2) {
        close = true;
        FAccepted = false;
    } else if (itemNr >= 3 && itemNr <= 5) {
        if (!checkReal(3, 5, bad))
            SystemBeep(kBeepType);
        auto* ok = qobject_cast<QPushButton*>(DialogItem(1));
        ok->setEnabled(true);
        ok->setDefault(true);
        qobject_cast<QPushButton*>(DialogItem(2))->setDefault(false);
    }
    FBusy = false;
    if (close)
        done(FAccepted ? mrOk : mrCancel);
}

std::array<double, 3> TDlgID_250::TypedPosition()
{
    const TGlobaleAs& axes = Instellingen->GlobaleAs();
    std::array<double, 3> typed{};
    for (int i = 0; i < 3; ++i) {
        const auto k = static_cast<size_t>(i);
        std::string text;
        GetATItem(3 + i, text);
        if (text == FShownText[k])
            typed[k] = FShownValue[k]; // untouched: the stored coordinate, not its text read back
        else
            GetARItemE(3 + i, kLengthCode, typed[k]);
    }
    return {typed[0] * axes.XSign(), typed[1] * axes.YSign(), typed[2] * axes.ZSign()};
}

bool TDlgID_250::RefuseOntoOwnBar()
{
    // On the other end of one of its bars the node would be merged with that end, and the bar, now of no
    // length, would go with both its nodes: the engineer chooses another place instead.
    const auto [x, y, z] = TypedPosition();
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        if (bar.StartNode != FNode && bar.EndNode != FNode)
            continue;
        const int32_t other = bar.StartNode == FNode ? bar.EndNode : bar.StartNode;
        if (other < 1 || other > NodeCount || other == FNode)
            continue;
        const TNodeRecord& n = *NodeTable[other];
        if (std::fabs(n.X - x) >= CoincidentNodeTolerance || std::fabs(n.Y - y) >= CoincidentNodeTolerance ||
            std::fabs(n.Z - z) >= CoincidentNodeTolerance)
            continue;
        ShowMessageBox(
            MessageText(mtxNodeOntoOwnBar, {std::to_string(FNode), std::to_string(other), std::to_string(b)}),
            windowTitle().toStdString(), TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, mtxNodeOntoOwnBar);
        SelectDialogItemText(3);
        return true;
    }
    return false;
}

void TDlgID_250::CloseWithApply()
{
    UndoActionCode = kUndoNodeDialog;
    SaveUndoSnapshot();
    const auto [x, y, z] = TypedPosition();
    TNodeRecord& node = *NodeTable[FNode];
    node.X = x;
    node.Y = y;
    node.Z = z;
    ApplyNodeMove(FNode, -1);
    MainWindowLink().RedrawWindow(1);
    MainWindowLink().RedrawWindow(2);
    MainWindowLink().DiscardResults(0, -1);
}

void TDlgID_250::done(int result)
{
    // Closing by the frame or Escape counts as Cancel; the model changes only after OK.
    const bool apply = FAccepted && result == mrOk;
    FAccepted = false;
    TMyDialog::done(apply ? mrOk : mrCancel);
    if (apply)
        CloseWithApply();
}

int ShowNodeDialog(int32_t N)
{
    if (N < 1 || N > NodeCount)
        return mrCancel;
    TDlgID_250 dialog(N, QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
