#pragma once
// The base of the numbered dialogs: controls are addressed by item number, item n being the control
// named "ID_" + n (found at any depth, the name compared without regard to case), so that dialog code
// sets and reads texts, integers and quantities in the user's units, switches items on and off and
// checks ranges of input fields by number. Item 0 is the dialog's caption where said so.
//
// Creation of a numbered dialog: assign DialogTextItems right before SetTaalStrings(group) and
// DialogUnitItems right before SetEenhedenItems(), then fill the fields and select the first one.
//
// Texts by the class of the item (the first class that matches decides):
//   QLineEdit                   text, both ways
//   QSpinBox                    read only
//   QLabel                      text, both ways
//   QComboBox                   current text, both ways (a list-only box selects the item with that text)
//   QPushButton, tab page of a QTabWidget, QRadioButton, QCheckBox: caption, both ways
//   TRadioGroup                 set: "caption#item 0#item 1..."; read: the caption
//   QGroupBox                   set: title; not read
//   QTabBar                     set: "tab 0#tab 1..."; not read
// Every control whose text is set carries tag -1 afterwards (ControlTag.h).

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

#include "base/TDialogItemHost.h"
#include "platform/GraphicsTypes.h"

namespace veltrik {

// The object name of dialog item n: "ID_" + n.
QString DialogItemName(int itemNr);

class TMyDialog : public QDialog, public TDialogItemHost {
    Q_OBJECT
public:
    explicit TMyDialog(QWidget* parent = nullptr);

    // The control of item n; nullptr when the dialog has none.
    QWidget* DialogItem(int itemNr) const;

    // Bounds in the parent control's coordinates (right and bottom just outside). A control inside a
    // layout is placed by the layout again at its next pass; these are for freely placed controls.
    void GetDItemRect(int itemNr, TRect& r) const;
    virtual void SetDItemRect(int itemNr, const TRect& r);
    virtual void MoveDItem(int itemNr, int dx, int dy);
    // Frames the item, Gap pixels outside its bounds, on the dialog through the drawing device. A
    // widget paints only while it handles a paint event, so the frame is kept and drawn on every paint.
    void FrameDItemRect(int itemNr, int gap);

    // Enabled exactly when Hilite is 0; callers pass 255 to dim an item.
    void HiliteControl(int itemNr, int hilite);
    void AbleCtl(int itemNr, int hilite) { HiliteControl(itemNr, hilite); }
    void DisableDItem(int itemNr) { HiliteControl(itemNr, kDimmed); }
    void EnableDItem(int itemNr) { HiliteControl(itemNr, 0); }
    void DisAbleDlgItem(int itemNr);
    void EnAbleDlgItem(int itemNr);
    void ShowCtl(int itemNr);
    void HideDialogItem(int itemNr);
    // Shows the item and brings it into view: a tab or stacked page that holds it becomes current.
    void ShowDialogItem(int itemNr);
    // A visible and enabled item becomes the focused control, an edit box with all its text selected.
    // First and Last are kept for the callers' sake and not used.
    virtual void SelectDialogItemText(int itemNr, int first = 0, int last = 255);
    // The error text textNr for the item that does not hold a valid value, named by its label, and the
    // item's text selected for mending.
    void ShowInvalidItem(int itemNr, int textNr);

    void SetATItem(int itemNr, const std::string& text) override;
    void GetATItem(int itemNr, std::string& text) const override;
    // A radio button or check box is checked exactly when Value is 1; other items are left alone. The
    // button reports the change through its toggled signal.
    void SetACtl(int itemNr, int value);
    // 1 for a checked radio button or check box, else 0.
    void GetACtl(int itemNr, int& value) const;

    // Names (object names, not item numbers) form rows of PerRow controls (1 to 10; names after the last
    // whole row are left alone). The rows move as wholes onto the places the rows take now, sorted from
    // top to bottom by key (Keys: one per row; empty: the text of each row's first control); the tab
    // order follows the places. A row whose first control sits in a grid layout moves between the grid's
    // rows, any other row by its top position.
    void OrdenVanBovenNaarBeneden(int perRow, const std::vector<std::string>& names,
                                  const std::vector<std::string>& keys = {});
    // The same for columns of PerColumn controls, keyed by the text of each column's first control; the
    // column whose key sorts first takes the rightmost place.
    void OrdenVanLinksNaarRechts(int perColumn, const std::vector<std::string>& names);

protected:
    static constexpr int kDimmed = 255;

    std::string DialogCaption() const override;
    void SetDialogCaption(const std::string& caption) override;
    void MarkDialogTextSet() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* FindControl(const QString& name) const;
    TRect ItemRectOnDialog(int itemNr) const;
    void OrderControls(int perGroup, const std::vector<std::string>& names, const std::vector<std::string>& keys,
                       bool columns);

    std::vector<std::pair<int, int>> FFramedItems; // (item, gap) of FrameDItemRect
};

} // namespace veltrik
