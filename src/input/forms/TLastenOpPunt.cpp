#include "input/forms/TLastenOpPunt.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/MessageTexts.h"
#include "base/forms/QtFormPlacement.h"
#include "base/forms/TAdvStringGrid.h"
#include "files/Preferences.h"
#include "input/LoadDialogCommands.h"
#include "input/forms/TDlgLastenDaling.h"
#include "model/StructureTables.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {

namespace {

constexpr int kNoEdit = 2;
constexpr int kNodeLoadColumns = 2; // the column tables of node loads and bar loads (kinds 3 and 4)
constexpr int kBarLoadColumns = 3;
constexpr int kUndoNodeLoads = 26;
constexpr int kUndoBarLoads = 27;
constexpr int kIndicatorText = 601;
const char* const kPlacementSection = "Position of dialogs";

std::string IniFileName()
{
    return PreferenceFolder + ProgramIniName;
}

int ColumnTable(int mode)
{
    return mode == 1 ? kNodeLoadColumns : kBarLoadColumns;
}

} // namespace

TLastenOpPunt::TLastenOpPunt(QWidget* parent) : QDialog(parent)
{
    setObjectName("LastenOpPunt");
    FGrid = new TAdvStringGrid(this);
    FGrid->setObjectName("StringGrid1");
    FGrid->DefaultDrawing = false;
    FGrid->OnAcceptEdit = [this](QObject*, int col, int row, QString& text) { AcceptEdit(col, row, text); };
    FGrid->OnDrawCell = [this](TStringGrid*, int col, int row, const TRect& rect, unsigned state, ICanvas& canvas) {
        DrawCell(col, row, rect, state, canvas);
    };
    FGrid->OnSelectCell = [this](TStringGrid*, int, int, bool&) {
        QTimer::singleShot(0, this, [this] { UpdateLoadDescentButton(); });
    };
    FDelete = new QPushButton("&Verwijderen", this);
    FDelete->setObjectName("Button1");
    FDelete->setAutoDefault(false);
    connect(FDelete, &QPushButton::clicked, this, [this] { Button1Click(); });
    FLoadDescent = new QPushButton(QString::fromStdString(GetLanguageText(0, kIndicatorText, CurrentLanguage)), this);
    FLoadDescent->setObjectName("Button4");
    FLoadDescent->setAutoDefault(false);
    connect(FLoadDescent, &QPushButton::clicked, this, [this] { Button4Click(); });
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("Button2");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton("&Annuleer", this);
    cancel->setObjectName("Button3");
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(FDelete);
    buttons->addWidget(FLoadDescent);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(FGrid, 1);
    main->addLayout(buttons);
    ResetDpiScaling(this);
}

TLastenOpPunt::~TLastenOpPunt()
{
    SaveColumnWidths();
}

void TLastenOpPunt::OpenForNode(int32_t Node, const TNodeLoadItem* Chain)
{
    FData.OpenForNode(Node, Chain);
    FLoadDescent->show();
    RebuildGrid();
    std::string caption = GetLanguageText(0, 871, CurrentLanguage);
    const size_t at = caption.find("%s");
    caption =
        at == std::string::npos ? caption + " " + std::to_string(Node) : caption.replace(at, 2, std::to_string(Node));
    setWindowTitle(QString::fromStdString(caption));
}

void TLastenOpPunt::OpenForBar(int32_t Bar, const TBarLoadItem* Chain, int32_t EndNode, int32_t StartNode)
{
    FData.OpenForBar(Bar, Chain, EndNode, StartNode);
    FLoadDescent->show();
    RebuildGrid();
    std::string caption = GetLanguageText(0, 872, CurrentLanguage);
    const size_t at = caption.find("%s");
    caption =
        at == std::string::npos ? caption + " " + std::to_string(Bar) : caption.replace(at, 2, std::to_string(Bar));
    setWindowTitle(QString::fromStdString(caption));
}

void TLastenOpPunt::RebuildGrid(int selectRow)
{
    FRebuilding = true;
    FGrid->hide();
    FGrid->ClearCellEditKinds();
    const int rows = FData.RowCount();
    const int cols = FData.ColumnCount();
    FGrid->SetFixedRows(1);
    FGrid->SetFixedCols(1);
    FGrid->SetColCount(cols);
    FGrid->SetRowCount(std::max(2, rows + 1));
    const QFontMetrics metrics = FGrid->fontMetrics();
    const int rowHeight = metrics.height() + 9;
    FGrid->SetDefaultRowHeight(rowHeight);
    FGrid->SetRowHeight(0, 2 * rowHeight);
    // Widths from the column table of the preferences: right edges, column 0 first.
    const int table = ColumnTable(FData.Mode);
    const int stored = Prefs.DataColumnCount[table];
    FGrid->SetColWidth(0, metrics.horizontalAdvance("-9999") + 2);
    for (int c = 1; c < cols; ++c) {
        int width = 60;
        if (c < stored && c < ColumnSlots)
            width = Prefs.DataColumnPos[table][c] - Prefs.DataColumnPos[table][c - 1];
        if (FData.HasIndicatorColumn() && c == cols - 1)
            width =
                metrics.horizontalAdvance(QString::fromStdString(GetLanguageText(0, kIndicatorText, CurrentLanguage))) +
                2;
        FGrid->SetColWidth(c, std::max(width, 20));
    }
    for (int c = 0; c < cols; ++c)
        FGrid->SetCell(c, 0,
                       QString::fromStdString(FData.HeaderCaption(c)) + "\n" +
                           QString::fromStdString(FData.HeaderUnitLine(c)));
    for (int r = 1; r < FGrid->RowCount(); ++r)
        for (int c = 0; c < cols; ++c) {
            FGrid->SetCell(c, r, r <= rows ? QString::fromStdString(FData.CellText(r, c)) : QString());
            if (r > rows || FData.CellReadOnly(r, c))
                FGrid->SetCellEditKind(c, r, kNoEdit);
        }
    if (rows > 0) {
        FGrid->show();
        FGrid->SetCurrentCell(std::min(cols - 1, FData.Mode == 1 ? 2 : 5), std::clamp(selectRow, 1, rows));
    }
    // The grid shows every column; in mode 2 the window is 10 pixels wider than the grid.
    int width = 2 * FGrid->frameWidth() + FGrid->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < cols; ++c)
        width += FGrid->ColWidth(c);
    FGrid->setMinimumWidth(width);
    if (FData.Mode == 2)
        setMinimumWidth(width + 10 + layout()->contentsMargins().left() + layout()->contentsMargins().right());
    FDelete->setEnabled(rows > 0);
    FRebuilding = false;
    UpdateLoadDescentButton();
}

void TLastenOpPunt::UpdateLoadDescentButton()
{
    const int row = FGrid->Row();
    FLoadDescent->setEnabled(FData.RowCount() > 0 && FData.HasLoadDescent(row));
}

void TLastenOpPunt::AcceptEdit(int col, int row, QString& text)
{
    if (FRebuilding)
        return;
    if (!FData.AcceptEdit(row, col, text.toStdString())) {
        ShowMessageBox(MessageText(mtxInvalidExpression), "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        text = FGrid->Cell(col, row);
        return;
    }
    if (FData.Mode == 1)
        QTimer::singleShot(0, this, [this, row] { RebuildGrid(row); });
}

void TLastenOpPunt::Button1Click()
{
    const int row = FGrid->Row();
    if (row < 1 || row > FData.RowCount())
        return;
    FData.DeleteRow(row);
    RebuildGrid(std::min(row, std::max(1, FData.RowCount())));
    if (FData.RowCount() > 0)
        FGrid->setFocus();
    else
        FDelete->setEnabled(false);
    UpdateLoadDescentButton();
}

void TLastenOpPunt::Button4Click()
{
    const int row = FGrid->Row();
    if (!FData.HasLoadDescent(row))
        return;
    TDlgLastenDaling dialog(this);
    if (LoadsPerMetreWidth())
        dialog.FixedWidth = 1.0;
    dialog.SetEntry(FData.Entry(row));
    if (FData.PointDescent(row))
        dialog.SetPointMode();
    dialog.LoadFromEntry(FData.ObjectNumber, CurrentLoadGroup, row);
    if (dialog.exec() != mrOk)
        return;
    if (FData.Mode == 2) {
        const std::string text = FData.PointDescent(row) ? dialog.TotalWeightText() : dialog.DistributedLoadText();
        FData.AcceptEdit(row, 7, text);
        FData.AcceptEdit(row, 8, text);
    } else {
        FData.AcceptEdit(row, FData.NodeDescentColumn(), dialog.TotalWeightText());
    }
    RebuildGrid(row);
}

void TLastenOpPunt::DrawCell(int col, int row, const TRect& rect, unsigned state, ICanvas& canvas)
{
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColor((state & gdFixed) ? clBtnFace : clWindow);
    canvas.FillRect(rect);
    canvas.SetFontColor(clWindowText);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetBackgroundMode(TBackgroundMode::Transparent);
    const std::string text = FGrid->Cell(col, row).toStdString();
    if (row == 0) {
        // Two centred lines: the caption and the unit.
        const size_t split = text.find('\n');
        const std::string lines[2] = {text.substr(0, split), split == std::string::npos ? "" : text.substr(split + 1)};
        const int lineHeight = (rect.Bottom - rect.Top) / 2;
        for (int i = 0; i < 2; ++i) {
            const int w = canvas.TextExtent(lines[i]).Cx;
            canvas.TextOut((rect.Left + rect.Right - w) / 2, rect.Top + i * lineHeight + 2, lines[i], TTextAnchor::Top);
        }
        return;
    }
    std::string shown = text;
    if (col == 0 && row == FGrid->Row() && row <= FData.RowCount())
        shown = text + " >";
    if (col == KindColumn() && row <= FData.RowCount() && text != "F") {
        if (FData.Mode == 2 && text == "8")
            shown = "t°";
        const int w = canvas.TextExtent(shown).Cx;
        canvas.SetFontStyle(fsBold);
        canvas.TextOut((rect.Left + rect.Right - w) / 2, rect.Bottom - 5, shown, TTextAnchor::Baseline);
        canvas.SetFontStyle(0);
    } else {
        const int w = canvas.TextExtent(shown).Cx;
        canvas.TextOut(rect.Right - 2 - w, rect.Bottom - 5, shown, TTextAnchor::Baseline);
    }
    if ((state & gdFocused) && !(state & gdFixed)) {
        canvas.SetPenColor(clBlue);
        canvas.SetPenWidth(2);
        canvas.Polyline({{rect.Left + 1, rect.Top + 1},
                         {rect.Right - 1, rect.Top + 1},
                         {rect.Right - 1, rect.Bottom - 1},
                         {rect.Left + 1, rect.Bottom - 1},
                         {rect.Left + 1, rect.Top + 1}});
        canvas.SetPenWidth(1);
    }
}

void TLastenOpPunt::SaveColumnWidths()
{
    if (FData.Mode != 1 && FData.Mode != 2)
        return;
    const int table = ColumnTable(FData.Mode);
    const int count = std::min(FData.Mode == 1 ? 5 : 9, ColumnSlots);
    int edge = 0;
    for (int c = 0; c < count && c < FGrid->ColCount(); ++c) {
        edge += FGrid->ColWidth(c);
        Prefs.DataColumnPos[table][c] = edge;
    }
    Prefs.DataColumnCount[table] = count;
}

void TLastenOpPunt::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!PreferenceFolder.empty())
        LoadFormPlacement(this, IniFileName(), kPlacementSection);
    FGrid->setFocus();
}

void TLastenOpPunt::hideEvent(QHideEvent* event)
{
    if (!PreferenceFolder.empty())
        SaveFormPlacement(this, IniFileName(), kPlacementSection);
    QDialog::hideEvent(event);
}

int ShowLoadsOnNode(int32_t N)
{
    if (N < 1 || N > NodeCount || CurrentLoadGroup < 1 || CurrentLoadGroup > LoadGroupChainCount)
        return mrCancel;
    TLastenOpPunt window(QApplication::activeWindow());
    TNodeLoadItem*& head = NodeTable[N]->LoadChain[static_cast<size_t>(CurrentLoadGroup - 1)];
    window.OpenForNode(N, head);
    const int result = window.exec();
    if (result != QDialog::Accepted)
        return mrCancel;
    TakeCommandUndoStep(kUndoNodeLoads);
    window.ApplyNodeLoads(NodeTable[N]->LoadChain[static_cast<size_t>(CurrentLoadGroup - 1)]);
    MainWindowLink().DrawStructureView(2, 1);
    MainWindowLink().DiscardResults(2, -1);
    SettleCommandUndoStep();
    return mrOk;
}

int ShowLoadsOnBar(int32_t B)
{
    if (B < 1 || B > BarCount || CurrentLoadGroup < 1 || CurrentLoadGroup > LoadGroupChainCount)
        return mrCancel;
    TLastenOpPunt window(QApplication::activeWindow());
    const TBarRecord& bar = *BarTable[B];
    window.OpenForBar(B, bar.LoadChain[static_cast<size_t>(CurrentLoadGroup - 1)], bar.EndNode, bar.StartNode);
    const int result = window.exec();
    if (result != QDialog::Accepted)
        return mrCancel;
    TakeCommandUndoStep(kUndoBarLoads);
    window.ApplyBarLoads(BarTable[B]->LoadChain[static_cast<size_t>(CurrentLoadGroup - 1)]);
    MainWindowLink().DrawStructureView(2, 1);
    MainWindowLink().DiscardResults(2, -1);
    SettleCommandUndoStep();
    return mrOk;
}

} // namespace veltrik
