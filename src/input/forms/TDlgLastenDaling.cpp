#include "input/forms/TDlgLastenDaling.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

#include "base/forms/TMyDialog.h"
#include "base/forms/ControlTag.h"
#include "base/forms/DialogItemMaker.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/forms/TAdvStringGrid.h"
#include "base/forms/WindowTranslation.h"
#include "input/forms/LoadDialogParts.h"
#include "input/forms/TDlgNieuwLasten.h"
#include "model/Tlastenklasse.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int kLibraryColumnWidth = 190;
constexpr int kNoEdit = 2;
constexpr QuantityCode kLengthCode = 10001;
constexpr QuantityCode kForceCode = 10011;
constexpr QuantityCode kLineLoadCode = 10012;
const char* const kFormName = "DlgLastenDaling";

QString Expanded(const char* text)
{
    std::string s = text;
    ExpandUnitCodes(s);
    return QString::fromStdString(s);
}

// A column title of the composition: its word in the chosen language, then the unit in use. The title is
// put together whenever the grid is filled, after the window was translated, and the language file cannot
// hold a line for every unit.
QString CompositionTitle(const char* text)
{
    const std::string title = text;
    const size_t unit = title.find('@');
    const std::string word = TranslatedFormText(kFormName, "ID_19", "Item", title.substr(0, unit));
    return QString::fromStdString(word) + (unit == std::string::npos ? QString() : Expanded(text + unit));
}

// Cells show their text right-aligned, 2 pixels inside the right edge, its baseline 5 pixels above the
// bottom; the library outlines its selected row as one box, the composition its current cell.
void DrawGridCell(TStringGrid* grid, int col, int row, const TRect& rect, unsigned state, ICanvas& canvas,
                  bool wholeRow)
{
    const bool fixed = state & gdFixed;
    canvas.SetBrushStyle(TBrushStyle::Solid);
    canvas.SetBrushColor(fixed ? clBtnFace : clWindow);
    canvas.FillRect(rect);
    canvas.SetBrushStyle(TBrushStyle::Clear);
    canvas.SetBackgroundMode(TBackgroundMode::Transparent);
    canvas.SetFontColor(clWindowText);
    const std::string text = grid->Cell(col, row).toStdString();
    const int w = canvas.TextExtent(text).Cx;
    canvas.TextOut(fixed ? rect.Left + 2 : rect.Right - 2 - w, rect.Bottom - 5, text, TTextAnchor::Baseline);
    if (fixed)
        return;
    const bool outline = wholeRow ? row == grid->Row() : (state & gdFocused) != 0;
    if (!outline)
        return;
    canvas.SetPenColor(clBlue);
    canvas.SetPenWidth(2);
    const int l = rect.Left + 1, t = rect.Top + 1, r = rect.Right - 1, b = rect.Bottom - 1;
    canvas.MoveTo(l, t);
    canvas.LineTo(r, t);
    canvas.MoveTo(l, b);
    canvas.LineTo(r, b);
    if (!wholeRow || col == 0) {
        canvas.MoveTo(l, t);
        canvas.LineTo(l, b);
    }
    if (!wholeRow || col == grid->ColCount() - 1) {
        canvas.MoveTo(r, t);
        canvas.LineTo(r, b);
    }
    canvas.SetPenWidth(1);
}

} // namespace

TDlgLastenDaling::TDlgLastenDaling(QWidget* parent) : TMyDialog(parent)
{
    setObjectName(kFormName);
    setWindowTitle("Lastendaling");
    BuildLayout();
    FormCreate();
}

void TDlgLastenDaling::BuildLayout()
{
    const TDialogItemMaker items(this, [this](int n) { Behandel(n); });
    auto button = [&items](int item, const char* text) { return items.Button(item, text); };
    auto label = [&items](int item, const char* text) { return items.Label(item, text); };

    FLibraryGrid = new TAdvStringGrid(this);
    FLibraryGrid->setObjectName(DialogItemName(18));
    FLibraryGrid->SetFixedCols(0);
    FLibraryGrid->SetColCount(3);
    FLibraryGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    FLibraryGrid->setMinimumSize(420, 160);
    connect(FLibraryGrid, &QAbstractItemView::doubleClicked, this, [this] { Behandel(24); });
    FLibraryGrid->DefaultDrawing = false;
    FLibraryGrid->OnDrawCell = [](TStringGrid* g, int col, int row, const TRect& r, unsigned state, ICanvas& c) {
        DrawGridCell(g, col, row, r, state, c, true);
    };

    FCompositionGrid = new TAdvStringGrid(this);
    FCompositionGrid->setObjectName(DialogItemName(19));
    FCompositionGrid->SetFixedCols(0);
    FCompositionGrid->SetColCount(TLoadDescentComposition::ColumnCount);
    FCompositionGrid->setMinimumSize(720, 160);
    FCompositionGrid->DefaultDrawing = false;
    FCompositionGrid->OnDrawCell = [](TStringGrid* g, int col, int row, const TRect& r, unsigned state, ICanvas& c) {
        DrawGridCell(g, col, row, r, state, c, false);
    };
    FCompositionGrid->OnAcceptEdit = [this](QObject*, int col, int row, QString& text) {
        const int r = row - 1;
        FComposition.SetCell(r, col, text.toStdString());
        text = QString::fromStdString(FComposition.Cell(r, col));
        FillCompositionGrid(col, row);
    };

    auto* libraryButtons = new QVBoxLayout;
    libraryButtons->addWidget(button(3, "Nieuw"));
    libraryButtons->addWidget(button(4, "Wjzigen"));
    libraryButtons->addWidget(button(5, "Verwijder"));
    libraryButtons->addStretch();
    auto* libraryRow = new QHBoxLayout;
    libraryRow->addWidget(FLibraryGrid, 1);
    libraryRow->addLayout(libraryButtons);

    auto* compositionButtons = new QHBoxLayout;
    compositionButtons->addWidget(button(24, "Vul Aan"));
    compositionButtons->addWidget(button(25, "Verwijder uit Lijst"));
    compositionButtons->addStretch();

    auto* totals = new QGridLayout;
    totals->addWidget(label(26, "Totaal gewicht:"), 0, 0);
    // The total the composition comes to, as the force the load gets.
    FTotalWeightValue = new QLabel(this);
    FTotalWeightValue->setObjectName("TotalWeightValue");
    SetControlTag(FTotalWeightValue, kProgramSetTag);
    totals->addWidget(FTotalWeightValue, 0, 1, 1, 3);
    totals->addWidget(label(27, "Te verdelen over  een lengte van:"), 1, 0);
    auto* length = new QLineEdit(this);
    length->setObjectName(DialogItemName(28));
    length->setAlignment(Qt::AlignRight);
    length->setMaximumWidth(100);
    connect(length, &QLineEdit::textEdited, this, [this] {
        std::string text;
        GetATItem(28, text);
        if (!FLoaded)
            return;
        FComposition.SetDistributionLengthText(text);
        if (FComposition.DistributionLengthText() != text)
            SetATItem(28, FComposition.DistributionLengthText());
        ShowTotals();
    });
    totals->addWidget(length, 1, 1);
    totals->addWidget(label(29, "@10001"), 1, 2);
    totals->addWidget(label(30, ""), 1, 3);
    totals->setColumnStretch(4, 1);

    auto* main = new QVBoxLayout(this);
    main->addWidget(label(6, "Materialen"));
    main->addLayout(libraryRow);
    main->addWidget(label(9, "Samenstelling"));
    main->addWidget(FCompositionGrid, 1);
    main->addLayout(compositionButtons);
    main->addLayout(totals);
    main->addLayout(MakeOkCancelHelp(this, kFormName, [this](int item) { Behandel(item); }).Row);
    qobject_cast<QPushButton*>(DialogItem(1))->setDefault(true);
}

void TDlgLastenDaling::FormCreate()
{
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 3, 4, 5, 6, 9, 24, 25, 27});
    SetTaalStrings(701);
    DialogUnitItems = MakeDialogItemSet({29});
    SetEenhedenItems();
    FixedWidth = TLoadDescentComposition::FreeWidth;
    ReadLoadDescentLibrary(LoadDescentLibraryReadPath(), FLibrary);
    FLibraryGrid->SetColWidth(0, kLibraryColumnWidth);
    const int rest = std::max(60, (FLibraryGrid->minimumWidth() - kLibraryColumnWidth - 25) / 2);
    FLibraryGrid->SetColWidth(1, rest);
    FLibraryGrid->SetColWidth(2, rest);
    FCompositionGrid->SetColWidth(0, kLibraryColumnWidth);
    for (int c = 1; c < TLoadDescentComposition::ColumnCount; ++c)
        FCompositionGrid->SetColWidth(c, (FCompositionGrid->minimumWidth() - kLibraryColumnWidth - 30) / 6);
    FComposition.SetDistributionLengthText(FormatQuantity(kLengthCode, DefaultDistributionLength()));
    SetATItem(28, FComposition.DistributionLengthText());
    FillLibraryGrid();
    FillCompositionGrid();
    FReady = true;
}

void TDlgLastenDaling::SetPointMode()
{
    FComposition.PointMode = true;
    for (int item = 26; item <= 30; ++item)
        HideDialogItem(item);
    FTotalWeightValue->hide();
}

void TDlgLastenDaling::LoadFromEntry(int32_t, int32_t, int32_t)
{
    if (!FEntry)
        return;
    FLoaded = false;
    FComposition.FixedWidth = FixedWidth;
    FComposition.LoadFromEntry(*FEntry);
    SetATItem(28, FComposition.DistributionLengthText());
    FLoaded = true;
    FillCompositionGrid();
}

void TDlgLastenDaling::FillLibraryGrid()
{
    FLibraryGrid->SetRowCount(static_cast<int>(FLibrary.size()) + 1);
    FLibraryGrid->SetCell(0, 0, QString::fromStdString(TranslatedFormText(kFormName, "ID_18", "Item", "Materiaal")));
    FLibraryGrid->SetCell(1, 0, Expanded("@10023"));
    FLibraryGrid->SetCell(2, 0, Expanded("@10015"));
    for (size_t i = 0; i < FLibrary.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        FLibraryGrid->SetCell(0, row, QString::fromStdString(FLibrary[i].Name));
        FLibraryGrid->SetCell(1, row,
                              QString::fromStdString(LibraryWeightText(kVolumeWeightCode, FLibrary[i].VolumeWeight)));
        FLibraryGrid->SetCell(2, row,
                              QString::fromStdString(LibraryWeightText(kSurfaceWeightCode, FLibrary[i].SurfaceWeight)));
        for (int c = 0; c < 3; ++c)
            FLibraryGrid->SetCellEditKind(c, row, kNoEdit);
    }
}

void TDlgLastenDaling::FillCompositionGrid(int keepCol, int keepRow)
{
    FComposition.FixedWidth = FixedWidth;
    static const char* const kHeaders[] = {"Materiaal",      "@10023",        "@10015",        "Lengte @10001",
                                           "Breedte @10001", "Hoogte @10001", "Gewicht @10026"};
    const int rows = FComposition.RowCount() + 1;
    FCompositionGrid->SetRowCount(rows + 1);
    FCompositionGrid->ClearCellEditKinds();
    for (int c = 0; c < TLoadDescentComposition::ColumnCount; ++c)
        FCompositionGrid->SetCell(c, 0, CompositionTitle(kHeaders[c]));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < TLoadDescentComposition::ColumnCount; ++c) {
            if (FComposition.CellReadOnly(r, c))
                FCompositionGrid->SetCellEditKind(c, r + 1, kNoEdit);
            if (c == keepCol && r + 1 == keepRow)
                continue;
            FCompositionGrid->SetCell(c, r + 1, QString::fromStdString(FComposition.Cell(r, c)));
        }
    ShowTotals();
}

void TDlgLastenDaling::ShowTotals()
{
    SetATItem(27, GetLanguageText(0, 600, CurrentLanguage) + ":");
    FTotalWeightValue->setText(QString::fromStdString(
        FComposition.TotalWeightText() + " " + UnitTable[static_cast<size_t>(kForceCode - kFirstQuantityCode)].Label));
    SetATItem(30, FComposition.DistributedLoadText() + " " +
                      UnitTable[static_cast<size_t>(kLineLoadCode - kFirstQuantityCode)].Label);
    const int total = FComposition.RowCount() + 1;
    FCompositionGrid->SetCell(0, total, QString::fromStdString(FComposition.Cell(total - 1, 0)));
    FCompositionGrid->SetCell(TLoadDescentComposition::ColWeight, total,
                              QString::fromStdString(FComposition.Cell(total - 1, TLoadDescentComposition::ColWeight)));
}

int TDlgLastenDaling::SelectedLibraryRow() const
{
    const int row = FLibraryGrid->Row() - 1;
    return row >= 0 && row < static_cast<int>(FLibrary.size()) ? row : -1;
}

void TDlgLastenDaling::Behandel(int itemNr)
{
    if (!FReady || FBusy)
        return;
    FBusy = true;
    switch (itemNr) {
    case 1:
        FAccepted = true;
        FClosing = true;
        break;
    case 2:
        FAccepted = false;
        FClosing = true;
        break;
    case 3:
    case 4: {
        const int row = SelectedLibraryRow();
        if (itemNr == 4 && row < 0)
            break;
        TDlgNieuwLasten dialog(this);
        dialog.Prepare(itemNr == 3, itemNr == 3 ? TLastendalingLijstItem{} : FLibrary[static_cast<size_t>(row)]);
        if (dialog.exec() == mrOk) {
            if (itemNr == 3)
                FLibrary.push_back(dialog.Item());
            else
                FLibrary[static_cast<size_t>(row)] = dialog.Item();
            FillLibraryGrid();
        }
        break;
    }
    case 5:
        if (const int row = SelectedLibraryRow(); row >= 0) {
            FLibrary.erase(FLibrary.begin() + row);
            FillLibraryGrid();
        }
        break;
    case 24:
        if (const int row = SelectedLibraryRow(); row >= 0) {
            FComposition.FixedWidth = FixedWidth;
            FComposition.AddRow(FLibrary[static_cast<size_t>(row)]);
            FillCompositionGrid();
        }
        break;
    case 25: {
        const int row = FCompositionGrid->Row() - 1;
        if (row >= 0 && row < FComposition.RowCount()) {
            FComposition.RemoveRow(row);
            FillCompositionGrid();
        }
        break;
    }
    default:
        break;
    }
    FBusy = false;
    if (FClosing)
        done(FAccepted ? mrOk : mrCancel);
}

void TDlgLastenDaling::done(int result)
{
    const bool accepted = FAccepted && result == mrOk;
    FAccepted = false;
    FClosing = false;
    if (accepted) {
        // The composition goes to the load item first; a library that cannot be written is reported (by the
        // writer, with its reason), and the composition is kept all the same.
        if (FEntry)
            FComposition.WriteEntry(*FEntry);
        WriteLoadDescentLibrary(LoadDescentLibraryWritePath(), FLibrary);
    }
    TMyDialog::done(accepted ? mrOk : mrCancel);
}

} // namespace veltrik
