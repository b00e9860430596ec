#pragma once
// What the node and bar load dialogs share: the one handler with its guard (OK reads the input, Cancel
// leaves, every other item goes to the dialog), the close that applies accepted input, the rows of number
// boxes with their units, the direction buttons that draw their arrow as structure view 2 shows the axis,
// and the load descent made in one showing.

#include <functional>
#include <memory>
#include <string>

#include "base/forms/TMyDialog.h"
#include "platform/Canvas.h"

class QBoxLayout;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace veltrik {

class TLastendaling;
class TPaintSpeedButton;

class TLoadDialogBase : public TMyDialog {
    Q_OBJECT
public:
    explicit TLoadDialogBase(QWidget* parent = nullptr);
    ~TLoadDialogBase() override;

    // The composition accepted in this showing, or nullptr.
    const TLastendaling* Composition() const { return FCompositionAccepted ? FComposition.get() : nullptr; }

    // One control event by item number: OK (1) closes when ReadInput accepts, Cancel (2) closes, any other
    // item goes to HandleItem. Ignored while the dialog fills its controls or handles an earlier event.
    void Behandel(int itemNr);

protected:
    // Closes with OK only after accepted input, and then applies it.
    void done(int result) override;

    // OK: the fields into the dialog's input; false (with the message shown) keeps the dialog open.
    virtual bool ReadInput() = 0;
    // Every item but OK and Cancel.
    virtual void HandleItem(int itemNr) = 0;
    // The accepted input onto the model, once the dialog has closed.
    virtual void Apply() = 0;

    // A checkable button of item ItemNr in an exclusive group, whose figure Paint draws; a click reports.
    TPaintSpeedButton* MakeDirectionButton(int itemNr, std::function<void(ICanvas&, const TRect&)> paint);
    // "Lastendaling": a button of item ItemNr that reports its click and is never the default.
    QPushButton* MakeDescentButton(int itemNr);
    // The label above the buttons that shows the length of the sole loaded bar.
    QLabel* MakeBarLengthLabel();
    // Row Row of Grid: Lead (a caption or a picture, made before) in column 0, the number box EditItem in
    // column 1 and the unit label UnitItem (Unit its design text) in column 2. The box reports every
    // edit when Notify.
    QLineEdit* AddValueRow(QGridLayout* grid, int row, QWidget* lead, int editItem, int unitItem, const char* unit,
                           bool notify = true);
    // The fields of a line load, captioned by items 17..20: the intensities at side 1 and side 2 from
    // item FirstEdit on, then the distances from the ends; their units from item FirstUnit on.
    QGridLayout* MakeLineLoadRows(int firstEdit, int firstUnit);
    // The dialog's column from top to bottom: Length and Buttons when given, Fields, then OK, Cancel and
    // the help of form FormName; the dialog keeps its size and OK is the default.
    void FinishLayout(QLabel* length, QBoxLayout* buttons, QLayout* fields, const char* formName);
    // Opens the load-descent dialog for this showing's composition; true on OK, with Text the total
    // (a force in point mode, else a line load).
    bool RunLoadDescent(bool pointMode, std::string& text);
    // GetARItemE of item ItemNr, except that a field still showing the load descent's text gives the value
    // the descent computed, not its rounded text.
    void GetLoadItem(int itemNr, QuantityCode code, double& value) const;
    // The projection type of structure view 2.
    static int ViewTwoType();
    // A field's text reads as a real number (an empty field does not).
    static bool IsNumber(const std::string& text);
    // The first of items First..Last whose text is no real number, or 0 when all are.
    int FirstItemNotANumber(int first, int last) const;
    // OK of a line-load dialog: the intensities at items First and First + 1 and the distances from the
    // ends at First + 2 and First + 3, each a number and the two distances together shorter than the
    // shortest loaded bar. False, with the message shown and the field at fault selected, otherwise.
    bool ReadLineLoadItems(int first, double& q1, double& q2, double& a1, double& a2);

    // Set once the dialog has filled its controls; the handler ignores events before.
    bool FReady = false;

private:
    void SetOkDefault();

    bool FBusy = false;
    bool FAccepted = false; // OK accepted the input: apply on close
    std::unique_ptr<TLastendaling> FComposition;
    bool FCompositionAccepted = false;
    // The last accepted descent's result: its text, its quantity and its value in internal units.
    std::string FDescentText;
    QuantityCode FDescentCode = 0;
    double FDescentValue = 0;
};

} // namespace veltrik
