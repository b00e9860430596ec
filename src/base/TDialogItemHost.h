#pragma once
// What a dialog does with its items by number, above the reading and writing of one item's text: typed
// integers and quantities in the user's units, range checks of typed input, parameter markers, text
// replacement, and the creation hooks that fill texts from the numbered text table and unit labels from
// the unit table. The dialog class supplies the item access; nothing here knows a widget.
//
// Item n is the control named "ID_" + n; item 0 stands for the dialog's caption where said so. Item
// texts are kept whole, however long a message put together in them grows.

#include <string>

#include "base/UnitTable.h"

namespace veltrik {

class TDialogItemHost {
public:
    virtual ~TDialogItemHost() = default;

    // The item's text, by the class of its control; the setter marks every control it sets as set by the
    // program (so the language file never collects it). Nothing happens for a missing item or a class
    // without a text; the getter then leaves Text as it was.
    virtual void SetATItem(int itemNr, const std::string& text) = 0;
    virtual void GetATItem(int itemNr, std::string& text) const = 0;

    void SetAnIItem(int itemNr, int value);
    void GetAnIItem(int itemNr, int& value) const;
    // Value (internal unit) shown in the display unit of Code with its decimals.
    void SetARItemE(int itemNr, QuantityCode code, double value);
    // The number typed in the display unit of Code, as an internal value.
    void GetARItemE(int itemNr, QuantityCode code, double& value) const;

    // Replaces every caret and the character behind it in the item's text (item 0: the caption) by
    // P0 to P3 for the digits 0 to 3, by nothing for 4 to 9, and by P0 for any other character or a caret
    // at the very end. The markers are read from the item's text only: a caret that a parameter brings
    // in stays as it is.
    virtual void ParamText(int itemNr, const std::string& p0, const std::string& p1 = "", const std::string& p2 = "",
                           const std::string& p3 = "");
    // Replaces the first occurrence of Find by Replacement until Find no longer occurs (item 0: the
    // caption). An empty Find changes nothing.
    void ReplaceText(int itemNr, const std::string& find, const std::string& replacement);

    // Range checks of the texts of items First to Last, as typed (in the display unit, not converted).
    // True when every item passes (also when First > Last); else false with BadItem the lowest failing
    // item. BadItem is 0 when all pass.
    bool checkInteger(int first, int last, int& badItem) const;
    bool checkPosInteger(int first, int last, int& badItem) const; // an integer of at least 1
    bool checkReal(int first, int last, int& badItem) const;
    bool checkPosReal(int first, int last, int& badItem) const;       // a number of at least 0.001
    bool checkPosorZeroReal(int first, int last, int& badItem) const; // a number not below -1e-9

    // Creation hooks. SetTaalStrings fills the caption (when 0 is in DialogTextItems) and every item of
    // DialogTextItems from group Group of the numbered text table in the current language; a text the
    // table lacks empties its item. SetEenhedenItems replaces the layout text "@" + quantity code of every
    // item of DialogUnitItems by the current unit label; it runs once, as the code is gone afterwards.
    virtual void SetTaalStrings(int group);
    virtual void SetEenhedenItems();

protected:
    virtual std::string DialogCaption() const = 0;
    virtual void SetDialogCaption(const std::string& caption) = 0;
    // Marks the dialog itself as captioned by the program.
    virtual void MarkDialogTextSet() = 0;

private:
    std::string ItemOrCaptionText(int itemNr) const;
    void SetItemOrCaptionText(int itemNr, const std::string& text);
    template <typename Passes> bool CheckItems(int first, int last, int& badItem, Passes passes) const;
};

} // namespace veltrik
