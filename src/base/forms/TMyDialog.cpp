#include "base/forms/TMyDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <map>

#include "base/ControlOrdering.h"
#include "base/LanguageTable.h"
#include "base/forms/NamedLabel.h"
#include "platform/Messages.h"
#include "base/DrawingDevice.h"
#include "base/forms/ControlTag.h"
#include "base/forms/TRadioGroup.h"
#include "platform/forms/QtCanvas.h"

namespace veltrik {

namespace {

QString ToQt(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string FromQt(const QString& s)
{
    return s.toStdString();
}

// The tab widget whose page W is, or nullptr.
QTabWidget* TabWidgetOfPage(QWidget* w)
{
    QWidget* stack = w->parentWidget();
    auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
    return tabs && tabs->indexOf(w) >= 0 ? tabs : nullptr;
}

bool IsCaptionedButton(QWidget* w)
{
    return qobject_cast<QPushButton*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w);
}

// The text of a control as the item operations read it; false for a class that has none to give.
bool ReadControlText(QWidget* w, QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        text = edit->text();
    else if (auto* spin = qobject_cast<QSpinBox*>(w))
        text = spin->cleanText();
    else if (auto* label = qobject_cast<QLabel*>(w))
        text = label->text();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        text = combo->currentText();
    else if (IsCaptionedButton(w))
        text = static_cast<QAbstractButton*>(w)->text();
    else if (QTabWidget* tabs = TabWidgetOfPage(w))
        text = tabs->tabText(tabs->indexOf(w));
    else if (auto* group = qobject_cast<TRadioGroup*>(w))
        text = group->title();
    else
        return false;
    return true;
}

// Sets the text of a control by its class; false for a class that takes none.
bool WriteControlText(QWidget* w, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (qobject_cast<QSpinBox*>(w))
        return false; // the number is the spin box's value, set through the box itself
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setCurrentText(text);
    else if (IsCaptionedButton(w))
        static_cast<QAbstractButton*>(w)->setText(text);
    else if (QTabWidget* tabs = TabWidgetOfPage(w))
        tabs->setTabText(tabs->indexOf(w), text);
    else if (auto* group = qobject_cast<TRadioGroup*>(w)) {
        const QStringList parts = text.split('#');
        group->setTitle(parts[0]);
        // Parts beyond the group's items have no button to go to.
        for (int i = 1; i < parts.size() && i <= group->ItemCount(); ++i)
            group->SetItemText(i - 1, parts[i]);
    } else if (auto* box = qobject_cast<QGroupBox*>(w))
        box->setTitle(text);
    else if (auto* bar = qobject_cast<QTabBar*>(w)) {
        const QStringList parts = text.split('#');
        for (int i = 0; i < parts.size() && i < bar->count(); ++i)
            bar->setTabText(i, parts[i]);
    } else
        return false;
    return true;
}

// The grid layout under W's parent that holds W, with W's cell.
QGridLayout* FindGrid(QLayout* layout, QWidget* w, int& row, int& column)
{
    if (!layout)
        return nullptr;
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        const int index = grid->indexOf(w);
        if (index >= 0) {
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            return grid;
        }
    }
    for (int i = 0; i < layout->count(); ++i)
        if (QGridLayout* grid = FindGrid(layout->itemAt(i)->layout(), w, row, column))
            return grid;
    return nullptr;
}

QGridLayout* GridOf(QWidget* w, int& row, int& column)
{
    return w->parentWidget() ? FindGrid(w->parentWidget()->layout(), w, row, column) : nullptr;
}

} // namespace

TMyDialog::TMyDialog(QWidget* parent) : QDialog(parent) {}

QString DialogItemName(int itemNr)
{
    return QStringLiteral("ID_%1").arg(itemNr);
}

QWidget* TMyDialog::FindControl(const QString& name) const
{
    for (QWidget* w : findChildren<QWidget*>())
        if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

QWidget* TMyDialog::DialogItem(int itemNr) const
{
    return FindControl(DialogItemName(itemNr));
}

void TMyDialog::GetDItemRect(int itemNr, TRect& r) const
{
    if (QWidget* w = DialogItem(itemNr)) {
        const QRect g = w->geometry();
        r = {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    }
}

void TMyDialog::SetDItemRect(int itemNr, const TRect& r)
{
    if (QWidget* w = DialogItem(itemNr))
        w->setGeometry(r.Left, r.Top, r.Width(), r.Height());
}

void TMyDialog::MoveDItem(int itemNr, int dx, int dy)
{
    TRect r;
    GetDItemRect(itemNr, r);
    SetDItemRect(itemNr, {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy});
}

// The item's bounds in the dialog's own coordinates, where the device draws on the dialog.
TRect TMyDialog::ItemRectOnDialog(int itemNr) const
{
    QWidget* w = DialogItem(itemNr);
    if (!w)
        return {};
    const QPoint topLeft = w->mapTo(this, QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), topLeft.x() + w->width(), topLeft.y() + w->height()};
}

void TMyDialog::FrameDItemRect(int itemNr, int gap)
{
    const std::pair<int, int> frame{itemNr, gap};
    if (std::find(FFramedItems.begin(), FFramedItems.end(), frame) == FFramedItems.end())
        FFramedItems.push_back(frame);
    update();
}

void TMyDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (FFramedItems.empty())
        return;
    QPainter painter(this);
    TQtCanvas canvas(painter);
    ICanvas* previous = nullptr;
    DevGetCanvas(previous);
    DevSetCanvas(&canvas);
    for (const auto& [itemNr, gap] : FFramedItems) {
        TRect r = ItemRectOnDialog(itemNr);
        ShrinkRect(r, -gap, -gap);
        DevFrameRect(r);
    }
    // Put back whatever was current, also no canvas at all: ours ends with this paint.
    DeviceCanvas = previous;
}

void TMyDialog::HiliteControl(int itemNr, int hilite)
{
    if (QWidget* w = DialogItem(itemNr))
        w->setEnabled(hilite == 0);
}

void TMyDialog::DisAbleDlgItem(int itemNr)
{
    if (QWidget* w = DialogItem(itemNr))
        w->setEnabled(false);
}

void TMyDialog::EnAbleDlgItem(int itemNr)
{
    if (QWidget* w = DialogItem(itemNr))
        w->setEnabled(true);
}

void TMyDialog::ShowCtl(int itemNr)
{
    if (QWidget* w = DialogItem(itemNr))
        w->setVisible(true);
}

void TMyDialog::HideDialogItem(int itemNr)
{
    if (QWidget* w = DialogItem(itemNr))
        w->setVisible(false);
}

void TMyDialog::ShowDialogItem(int itemNr)
{
    QWidget* w = DialogItem(itemNr);
    if (!w)
        return;
    w->setVisible(true);
    for (QWidget* child = w; child != this && child->parentWidget(); child = child->parentWidget()) {
        if (QTabWidget* tabs = TabWidgetOfPage(child))
            tabs->setCurrentWidget(child);
        else if (auto* stack = qobject_cast<QStackedWidget*>(child->parentWidget()))
            stack->setCurrentWidget(child);
    }
}

void TMyDialog::ShowInvalidItem(int itemNr, int textNr)
{
    // As ShowErrorNr, with the field that the user must mend named before the text ("Fx: ...").
    const QWidget* w = DialogItem(itemNr);
    const std::string field = w ? FieldLabelText(*w).toStdString() : std::string();
    MessageBuffer = GetLanguageText(0, textNr, CurrentLanguage);
    if (!field.empty())
        MessageBuffer = field + ": " + MessageBuffer;
    constexpr int kErrorBeep = 5;
    SystemBeep(kErrorBeep);
    ShowMessageBox(MessageBuffer, "", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, textNr);
    SelectDialogItemText(itemNr);
}

void TMyDialog::SelectDialogItemText(int itemNr, int /*first*/, int /*last*/)
{
    QWidget* w = DialogItem(itemNr);
    if (!w || !w->isVisibleTo(this) || !w->isEnabled())
        return;
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->selectAll();
}

void TMyDialog::SetATItem(int itemNr, const std::string& text)
{
    QWidget* w = DialogItem(itemNr);
    if (w && WriteControlText(w, ToQt(text)))
        SetControlTag(w, kProgramSetTag);
}

void TMyDialog::GetATItem(int itemNr, std::string& text) const
{
    QString t;
    if (QWidget* w = DialogItem(itemNr); w && ReadControlText(w, t))
        text = FromQt(t);
}

void TMyDialog::SetACtl(int itemNr, int value)
{
    QWidget* w = DialogItem(itemNr);
    if (w && (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w)))
        static_cast<QAbstractButton*>(w)->setChecked(value == 1);
}

void TMyDialog::GetACtl(int itemNr, int& value) const
{
    QWidget* w = DialogItem(itemNr);
    const bool checkable = w && (qobject_cast<QRadioButton*>(w) || qobject_cast<QCheckBox*>(w));
    value = checkable && static_cast<QAbstractButton*>(w)->isChecked() ? 1 : 0;
}

std::string TMyDialog::DialogCaption() const
{
    return FromQt(windowTitle());
}

void TMyDialog::SetDialogCaption(const std::string& caption)
{
    setWindowTitle(ToQt(caption));
}

void TMyDialog::MarkDialogTextSet()
{
    SetControlTag(this, kProgramSetTag);
}

void TMyDialog::OrdenVanBovenNaarBeneden(int perRow, const std::vector<std::string>& names,
                                         const std::vector<std::string>& keys)
{
    OrderControls(perRow, names, keys, false);
}

void TMyDialog::OrdenVanLinksNaarRechts(int perColumn, const std::vector<std::string>& names)
{
    OrderControls(perColumn, names, {}, true);
}

void TMyDialog::OrderControls(int perGroup, const std::vector<std::string>& names, const std::vector<std::string>& keys,
                              bool columns)
{
    if (perGroup < 1 || perGroup > kMaxControlsPerRow)
        return;
    const std::size_t groupCount = names.size() / static_cast<std::size_t>(perGroup);

    std::vector<std::vector<QWidget*>> groups(groupCount);
    for (std::size_t g = 0; g < groupCount; ++g)
        for (int k = 0; k < perGroup; ++k) {
            QWidget* w = FindControl(QString::fromStdString(names[g * perGroup + k]));
            if (!w)
                return; // a name the dialog lacks: leave the layout as it is
            groups[g].push_back(w);
        }

    // The tab chain of the dialog: a control's tab order is its place in it.
    std::vector<QWidget*> chain;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            chain.push_back(w);
    auto tabOrderOf = [&chain](QWidget* w) {
        const auto it = std::find(chain.begin(), chain.end(), w);
        return it == chain.end() ? kNoTabOrder : static_cast<int>(it - chain.begin());
    };

    // A group moves between the cells of a grid when every control sits in the same grid.
    int firstRow = 0;
    int firstColumn = 0;
    QGridLayout* grid = groups.empty() ? nullptr : GridOf(groups[0][0], firstRow, firstColumn);
    for (const auto& group : groups)
        for (QWidget* w : group) {
            int row = 0;
            int column = 0;
            if (GridOf(w, row, column) != grid)
                grid = nullptr;
        }
    auto positionOf = [&](QWidget* w) {
        int row = 0;
        int column = 0;
        if (grid) {
            GridOf(w, row, column);
            return columns ? column : row;
        }
        return columns ? w->x() : w->y();
    };

    std::vector<THulpRecord> records(groupCount);
    for (std::size_t g = 0; g < groupCount; ++g) {
        THulpRecord& r = records[g];
        r.RowNr = static_cast<int>(g) + 1;
        if (!keys.empty())
            r.Key = g < keys.size() ? keys[g] : std::string();
        else if (QString text; ReadControlText(groups[g][0], text))
            r.Key = text.toStdString();
        r.Position = positionOf(groups[g][0]);
        r.TabOrders.fill(kNoTabOrder);
        for (int k = 0; k < perGroup; ++k)
            r.TabOrders[k] = tabOrderOf(groups[g][k]);
    }
    const std::vector<TRowPlace> places = OrderRowPlaces(records, columns);

    struct TCell {
        QWidget* W;
        int Row, Column, RowSpan, ColumnSpan;
    };
    std::vector<TCell> cells;
    std::map<QWidget*, int> newTabOrders;
    for (std::size_t g = 0; g < groupCount; ++g) {
        const int delta = places[g].Position - records[g].Position;
        for (int k = 0; k < perGroup; ++k) {
            QWidget* w = groups[g][k];
            if (places[g].TabOrders[k] != kNoTabOrder)
                newTabOrders[w] = places[g].TabOrders[k];
            if (!grid) {
                w->move(columns ? w->x() + delta : w->x(), columns ? w->y() : w->y() + delta);
                continue;
            }
            TCell c{w, 0, 0, 1, 1};
            grid->getItemPosition(grid->indexOf(w), &c.Row, &c.Column, &c.RowSpan, &c.ColumnSpan);
            (columns ? c.Column : c.Row) += delta;
            cells.push_back(c);
        }
    }
    // Every group leaves its cells before any takes its new ones, so that none lands on a control that
    // has yet to move.
    for (const TCell& c : cells)
        grid->removeWidget(c.W);
    for (const TCell& c : cells)
        grid->addWidget(c.W, c.Row, c.Column, c.RowSpan, c.ColumnSpan);

    if (newTabOrders.empty())
        return;
    std::vector<std::pair<int, QWidget*>> order; // (tab order, control), the moved ones first on a tie
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const auto it = newTabOrders.find(chain[i]);
        order.emplace_back(it != newTabOrders.end() ? it->second : static_cast<int>(i), chain[i]);
    }
    std::stable_sort(order.begin(), order.end(), [&newTabOrders](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return newTabOrders.count(a.second) > newTabOrders.count(b.second);
    });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

} // namespace veltrik
