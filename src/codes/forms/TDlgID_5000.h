#pragma once
// The steel grades and partial factors: the five steel grades with their yield and tensile strengths for
// two thickness ranges, the default grade and the three material partial factors. OK checks every value
// and stores them; Cancel stores nothing.

#include "base/forms/TMyDialog.h"

namespace veltrik {

class TDlgID_5000 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_5000(QWidget* parent = nullptr);

    // Grade row i (1..5): the radio button, the name and the four strengths.
    static int RadioItem(int row) { return row + 2; }
    static int NameItem(int row) { return 5 * row + 3; }
    static int StrengthItem(int row, int k) { return 5 * row + 4 + k; } // k 0 fy, 1 fu (t <= 40), 2 fy, 3 fu
    static constexpr int FirstFactorItem = 33;

protected:
    void done(int result) override;

private:
    void BuildLayout();
    void FormCreate();
    // A change of item ItemNr, or the click of OK (1) or Cancel (2).
    void Behandel(int itemNr);
    bool Validate();
    void Store();
    int SelectedRow() const;
    // Whether the row's name field names a grade; a row without a name is an empty place of the table, which
    // is neither checked nor offered as the default grade.
    bool RowHasGrade(int row) const;
    // Offers as the default only the rows that name a grade, and moves the choice off a row that names none.
    void FollowGradeNames();
    void EnableOk();

    bool FReady = false;
    bool FBusy = false;
    bool FAccepted = false;
};

int ShowDlgID_5000();

} // namespace veltrik
