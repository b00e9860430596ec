#include "input/forms/TDlgID_251.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "base/forms/DialogItemMaker.h"
#include "base/forms/TMyDialog.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/NumberFieldText.h"
#include "base/UnitTable.h"
#include "base/ViewLink.h"
#include "input/forms/LoadDialogParts.h"
#include "model/BarGeometry.h"
#include "model/ModelBlockSettings.h"
#include "model/NodeBarGeometry.h"
#include "model/StructureTables.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kTextGroup = 251;
constexpr int kNotANumber = 129;
constexpr int kZeroLengthRefused = 1181;
constexpr int kBeepType = 5;
constexpr QuantityCode kPlainCode = 10000;
constexpr QuantityCode kLengthCode = 10001;
constexpr QuantityCode kAngleCode = 10003;
constexpr int32_t kUndoBarDialog = 25;
constexpr double kInfinityShown = 1e25;
constexpr int kSketchMargin = 12;
const char* const kFormName = "DlgID_251";

bool IsNumber(const std::string& s)
{
    return !s.empty() && IsRealTextShort(s);
}

} // namespace

const char* TDlgID_251::PlusInfinity()
{
    return "+∞";
}

const char* TDlgID_251::MinusInfinity()
{
    return "-∞";
}

TDlgID_251::TDlgID_251(int32_t Bar, const TPoint& Click, QWidget* parent) : TMyDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Staaf");
    FState = ReadBarGeometry(Bar, Click);
    FLengthAtCreation = FState.Length;
    BuildLayout();
    FormCreate();
}

void TDlgID_251::BuildLayout()
{
    auto* sizes = new QGroupBox(this);
    sizes->setObjectName("Panel1");
    auto* grid = new QGridLayout(sizes);
    auto addEdit = [this](int item) {
        auto* e = new QLineEdit(this);
        e->setObjectName(DialogItemName(item));
        e->setAlignment(Qt::AlignRight);
        connect(e, &QLineEdit::textEdited, this, [this, item] { Behandel(item); });
        return e;
    };
    auto addLabel = [this](int item, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(DialogItemName(item));
        return l;
    };
    auto addButton = [this](int item, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(DialogItemName(item));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, item] { Behandel(item); });
        return b;
    };
    grid->addWidget(addLabel(5, "Lengte"), 0, 0);
    grid->addWidget(addEdit(3), 0, 1);
    grid->addWidget(addLabel(7, "@10001"), 0, 2);
    grid->addWidget(addButton(16, "Projectie"), 0, 3);
    grid->addWidget(addButton(17, "Ware lengte"), 0, 4);
    grid->addWidget(addLabel(6, "Helling"), 1, 0);
    auto* slope = addEdit(4);
    grid->addWidget(slope, 1, 1);
    // The angle unit: a click switches to angle mode.
    auto* angleUnit = addButton(8, "@10003");
    angleUnit->setFlat(true);
    grid->addWidget(angleUnit, 1, 2);
    auto* angle = new QRadioButton("Hoek", this);
    angle->setObjectName("RadioButton1");
    auto* percent = new QRadioButton("%", this);
    percent->setObjectName("RadioButton2");
    connect(angle, &QRadioButton::clicked, this, [this] { Behandel(-1); });
    connect(percent, &QRadioButton::clicked, this, [this] { Behandel(-1); });
    auto* modes = new QHBoxLayout;
    modes->addWidget(angle);
    modes->addWidget(percent);
    grid->addLayout(modes, 1, 3, 1, 2);
    auto* directionLabel = new QLabel("Richtingshoek", this);
    directionLabel->setObjectName("LabelDirection");
    grid->addWidget(directionLabel, 2, 0);
    grid->addWidget(addEdit(21), 2, 1);
    grid->addWidget(addLabel(20, "@10003"), 2, 2);

    auto* orientation = new QGroupBox(this);
    orientation->setObjectName(DialogItemName(19));
    auto* o = new QGridLayout(orientation);
    o->addWidget(addLabel(11, "Oriëntatie"), 0, 0);
    o->addWidget(addEdit(14), 0, 1);
    o->addWidget(addLabel(15, "@10003"), 0, 2);
    o->addWidget(addLabel(18, "Spiegelen"), 1, 0);
    o->addWidget(addButton(12, "0"), 1, 1);
    o->addWidget(addButton(13, "1"), 1, 2);

    FSketch = new TPaintBox(this);
    FSketch->setObjectName(DialogItemName(10));
    FSketch->setMinimumSize(220, 160);
    FSketch->OnPaint = [this](ICanvas& canvas, const TRect& client) { PaintSketch(canvas, client); };

    auto* main = new QVBoxLayout(this);
    main->addWidget(sizes);
    main->addWidget(orientation);
    main->addWidget(FSketch);
    main->addLayout(MakeOkCancelHelp(this, kFormName, [this](int item) { Behandel(item); }).Row);
    main->setSizeConstraint(QLayout::SetFixedSize);
}

void TDlgID_251::FormCreate()
{
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 5, 6, 11, 18});
    SetTaalStrings(kTextGroup);
    setWindowTitle(windowTitle() + " " + QString::number(FState.Bar));
    DialogUnitItems = MakeDialogItemSet({7, 8, 15, 20});
    SetEenhedenItems();
    ShowLength(FState.Length);
    findChild<QRadioButton*>("RadioButton1")->setChecked(true);
    FAngleMode = true;
    ShowSlope();
    SetARItemE(14, kAngleCode, FState.Rotation);
    SetARItemE(21, kAngleCode, FState.Direction);
    GetATItem(3, FShownLength);
    GetATItem(14, FShownRotation);
    GetATItem(21, FShownDirection);
    auto* ok = qobject_cast<QPushButton*>(DialogItem(1));
    ok->setEnabled(false);
    ok->setDefault(false);
    qobject_cast<QPushButton*>(DialogItem(2))->setDefault(true);
    // Only length and slope are edited here: the plan direction, the second projection button and the
    // orientation stay as they are.
    for (int item : {20, 21, 17, 11, 12, 13, 14, 15, 18, 19}) {
        HideDialogItem(item);
        DisableDItem(item);
    }
    findChild<QWidget*>("LabelDirection")->hide();
    SelectDialogItemText(3);
    FReady = true;
}

void TDlgID_251::ShowSlope()
{
    if (FAngleMode) {
        SetARItemE(4, kAngleCode, FState.Slope);
    } else if (FState.Tangent > kInfinityShown) {
        SetATItem(4, PlusInfinity());
    } else if (FState.Tangent < -kInfinityShown) {
        SetATItem(4, MinusInfinity());
    } else {
        SetATItem(4, FormatQuantity(kPlainCode, FState.Tangent * 100));
    }
    GetATItem(4, FShownSlope);
}

void TDlgID_251::ReadSlope()
{
    std::string text;
    GetATItem(4, text);
    const bool plus = text == PlusInfinity(), minus = text == MinusInfinity();
    if (!plus && !minus && !IsNumber(text)) {
        SystemBeep(kBeepType);
        return;
    }
    if (text == FShownSlope)
        return;
    if (FAngleMode) {
        GetARItemE(4, kAngleCode, FState.Slope);
        FState.Tangent = SlopeTangent(FState.Slope);
    } else if (plus) {
        FState.Tangent = InfiniteTangent;
        FState.Slope = VerticalSlope;
    } else if (minus) {
        FState.Tangent = -InfiniteTangent;
        FState.Slope = -VerticalSlope;
    } else {
        FState.Tangent = TextToRealShort(text) / 100;
        FState.Slope = std::atan(FState.Tangent);
    }
    FShownSlope = text;
}

void TDlgID_251::Behandel(int itemNr)
{
    if (!FReady || FBusy)
        return;
    FBusy = true;
    bool close = false;
    std::string text;
    switch (itemNr) {
    case 1: {
        int bad = 0;
        for (int item : {3, 14, 21}) {
            GetATItem(item, text);
            if (!IsNumber(text)) {
                bad = item;
                break;
            }
        }
        if (bad != 0) {
            ShowInvalidItem(bad, kNotANumber);
            break;
        }
        if (TypedLengthVanishes()) {
            // A bar of no length would be deleted and its end node merged into its start node.
            ShowErrorNr(kZeroLengthRefused);
            SelectDialogItemText(3);
            break;
        }
        close = true;
        FAccepted = true;
        break;
    }
    case 2:
        close = true;
        FAccepted = false;
        break;
    case 3:
    case 14:
    case 21:
        GetATItem(itemNr, text);
        if (!IsNumber(text))
            SystemBeep(kBeepType);
        break;
    case 16:
        HideDialogItem(16);
        ShowDialogItem(17);
        EnableDItem(17);
        FState.Projection = true;
        ShowLength(std::fabs(std::cos(FState.Slope) * FLengthAtCreation));
        SelectDialogItemText(3);
        break;
    case 17:
        HideDialogItem(17);
        ShowDialogItem(16);
        FState.Projection = false;
        ShowLength(FLengthAtCreation);
        SelectDialogItemText(3);
        break;
    case 12:
    case 13:
        FState.Mirror = itemNr == 13 ? 1 : 0;
        break;
    case 8:
        ReadSlope();
        findChild<QRadioButton*>("RadioButton1")->setChecked(true);
        FAngleMode = true;
        ShowSlope();
        break;
    case -1: // either radio button
        ReadSlope();
        FAngleMode = findChild<QRadioButton*>("RadioButton1")->isChecked();
        ShowSlope();
        break;
    default:
        break;
    }
    if (itemNr != 1 && itemNr != 2) {
        auto* ok = qobject_cast<QPushButton*>(DialogItem(1));
        ok->setEnabled(true);
        ok->setDefault(true);
        qobject_cast<QPushButton*>(DialogItem(2))->setDefault(false);
    }
    FBusy = false;
    if (close)
        done(FAccepted ? mrOk : mrCancel);
}

void TDlgID_251::ShowLength(double Length)
{
    // The decimals the length has, as the node dialog shows coordinates: 600.6 cm in whole centimetres
    // would read "601", and OK would then seem to change the bar.
    SetATItem(3, FormatQuantityExact(kLengthCode, Length));
}

bool TDlgID_251::TypedLengthVanishes()
{
    std::string text;
    GetATItem(3, text);
    if (text == FShownLength)
        return false; // the length as it stands is not read back
    double length = 0;
    GetARItemE(3, kLengthCode, length);
    return std::fabs(length) < ZeroLengthBar;
}

void TDlgID_251::CloseWithApply()
{
    UndoActionCode = kUndoBarDialog;
    SaveUndoSnapshot();
    std::string text;
    GetATItem(3, text);
    if (text != FShownLength)
        GetARItemE(3, kLengthCode, FState.Length);
    ReadSlope();
    GetATItem(21, text);
    if (text != FShownDirection)
        GetARItemE(21, kAngleCode, FState.Direction);
    ApplyBarGeometry(FState, -1);
    MainWindowLink().RedrawWindow(1);
    MainWindowLink().RedrawWindow(2);
    MainWindowLink().DiscardResults(0, -1);
}

void TDlgID_251::done(int result)
{
    const bool apply = FAccepted && result == mrOk;
    FAccepted = false;
    TMyDialog::done(apply ? mrOk : mrCancel);
    if (apply)
        CloseWithApply();
}

void TDlgID_251::PaintSketch(ICanvas& canvas, const TRect& client)
{
    const int32_t B = FState.Bar;
    if (B < 1 || B > BarCount)
        return;
    const TBarRecord& bar = *BarTable[B];
    const int32_t fixedNode = FState.MovingEnd == 2 ? bar.EndNode : bar.StartNode;
    const int32_t movingNode = FState.MovingEnd == 2 ? bar.StartNode : bar.EndNode;
    const TVector3 F = NodePoint(fixedNode), M = NodePoint(movingNode);
    const TVector3 Mh{M.x, F.y, M.z};
    const double half = std::max(std::fabs(M.x - F.x), std::fabs(M.z - F.z));
    const double cx = (F.x + Mh.x) / 2, cz = (F.z + Mh.z) / 2;
    const TVector3 world[7] = {F,
                               M,
                               Mh,
                               {cx - half, F.y, cz - half},
                               {cx + half, F.y, cz - half},
                               {cx + half, F.y, cz + half},
                               {cx - half, F.y, cz + half}};
    TPoint2D plane[7];
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (int i = 0; i < 7; ++i) {
        plane[i] = ViewLink().ProjectToViewPlane(1, world[i]);
        minX = std::min(minX, plane[i].x), maxX = std::max(maxX, plane[i].x);
        minY = std::min(minY, plane[i].y), maxY = std::max(maxY, plane[i].y);
    }
    const double w = client.Right - client.Left - 2 * kSketchMargin;
    const double h = client.Bottom - client.Top - 2 * kSketchMargin;
    const double spanX = maxX - minX, spanY = maxY - minY;
    double scale = 1;
    if (spanX > 1e-12 && spanY > 1e-12)
        scale = std::min(w / spanX, h / spanY);
    else if (spanX > 1e-12)
        scale = w / spanX;
    else if (spanY > 1e-12)
        scale = h / spanY;
    const double midX = (minX + maxX) / 2, midY = (minY + maxY) / 2;
    const double ox = (client.Left + client.Right) / 2.0, oy = (client.Top + client.Bottom) / 2.0;
    TPoint p[7];
    for (int i = 0; i < 7; ++i)
        p[i] = {static_cast<int32_t>(std::lround(ox + (plane[i].x - midX) * scale)),
                static_cast<int32_t>(std::lround(oy - (plane[i].y - midY) * scale))};
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetPenWidth(1);
    const int type = ModelViewState.ViewProjectionTypes[0];
    if (type != 5 && type != 6) {
        canvas.SetPenColor(clBlue);
        canvas.Polyline({p[3], p[4], p[5], p[6], p[3]});
    }
    canvas.SetPenColor(clTeal);
    canvas.Polyline({p[0], p[2], p[1]});
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColor(clTeal);
    canvas.FillRect(TRect{p[2].X - 1, p[2].Y - 1, p[2].X + 2, p[2].Y + 2});
    canvas.SetPenColor(clBlack);
    canvas.SetPenWidth(2);
    canvas.MoveTo(p[0].X, p[0].Y);
    canvas.LineTo(p[1].X, p[1].Y);
    canvas.SetBrushColor(clBlack);
    canvas.FillRect(TRect{p[0].X - 2, p[0].Y - 2, p[0].X + 3, p[0].Y + 3});
    canvas.FillRect(TRect{p[1].X - 1, p[1].Y - 1, p[1].X + 2, p[1].Y + 2});
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetBackgroundMode(TBackgroundMode::Transparent);
    canvas.SetFontColor(clBlack);
    canvas.TextOut(p[0].X + 5, p[0].Y - 5, std::to_string(fixedNode), TTextAnchor::Baseline);
    canvas.TextOut(p[1].X + 5, p[1].Y - 5, std::to_string(movingNode), TTextAnchor::Baseline);
}

int ShowBarDialog(int32_t B, const TPoint& P)
{
    if (B < 1 || B > BarCount)
        return mrCancel;
    TDlgID_251 dialog(B, P, QApplication::activeWindow());
    return dialog.exec();
}

} // namespace veltrik
