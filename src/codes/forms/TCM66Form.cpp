#include "codes/forms/TCM66Form.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include <typeinfo>

#include "base/NumberText.h"
#include "base/UnitTable.h"
#include "codes/CM66Norm.h"
#include "codes/LocalAxisNames.h"
#include "codes/SteelCheckRun.h"
#include "codes/TPrintNorm.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr QuantityCode kCM66FormPlain = 10000;

// The check buttons: detail number, note, the check whose ratio the label shows, page and row. The label of
// the first shear button shows check 5 (V along the web), that of the second check 4.
TCheckResultLayout CM66Layout()
{
    TCheckResultLayout layout{"TCM66FORM",
                              {{"AT", "Axiale trek", 1, 0, 0, 1, 0},
                               {"AD", "Axiale druk", 2, 1, 1, 1, 1},
                               {"BY", "Buiging %s", 3, 2, 2, 1, 2},
                               {"BZ", "Buiging %s", 4, 3, 3, 1, 3},
                               {"AZ", "Afschuiving %s", 5, 4, 5, 1, 4},
                               {"AY", "Afschuiving %s", 6, 5, 4, 1, 5},
                               {"T", "M%s + N", 7, 9, 9, 1, 6, "lBNS"},
                               {"SpeedButton2", "M%s + N", 8, 10, 10, 1, 7, "lBNZ"},
                               {"BNDS", "M%s + V%s + N", 9, 11, 11, 1, 8},
                               {"BNDZ", "M%s + V%s + N", 10, 12, 12, 1, 9},
                               {"DB", "Dubbele buiging", 11, 13, 13, 1, 10},
                               {"KY", "Knik %s", 20, 14, 14, 2, 0},
                               {"KZ", "Knik %s", 21, 15, 15, 2, 1},
                               {"KBNS", "Knik door M%s en M%s", 22, 16, 16, 2, 2},
                               {"KS", "Kipstabiliteit", 23, 21, 21, 2, 3},
                               {"KSDB", "Kipstabiliteit + M%s en M%s", 24, 23, 23, 2, 4, "lKSDBN"}},
                              {},
                              {{"Label2", "l          =", "Label3", "y;buc"},
                               {"Label5", "l          =", "Label6", "z;buc"},
                               {"LabelLg", "l          =", "LabelLgSub", "g"},
                               {"Label8", "l  (M>0)=", "Label9", "1"},
                               {"Label15", "l  (M<0)=", "Label14", "1"}},
                              false,
                              "y;d",
                              false,
                              NoteWriterOfCode(steelcode::scCM66AD80)};
    // The code's lateral-torsional checks take the restraint spacings; the bar's lateral length is left to
    // the codes that use it.
    layout.AppliesLateralLength = false;
    return layout;
}

} // namespace

TCM66Form::TCM66Form(QWidget* parent) : TCM66FamilyForm(CM66Layout(), true, parent)
{
    setWindowTitle("Franse norm : CM 66 - AD 80");
    elgpos = elmaxPos;
    elgpos->setObjectName("elgpos");
    elgneg = elmaxNeg;
    elgneg->setObjectName("elgneg");
    // The print preview is SpeedButton3 here: SpeedButton2 is the button of bending about z with N.
    for (QToolButton* b : findChildren<QToolButton*>("SpeedButton2", Qt::FindDirectChildrenOnly))
        b->setObjectName("SpeedButton3");
}

TCheckNorm* TCM66Form::CheckObject() const
{
    return Norm;
}

void TCM66Form::SetAxisCaptions()
{
    SetFamilyAxisCaptions();
    const std::string y = LocalAxisName(1), z = LocalAxisName(2);
    Buttons["T"]->setText(FormatButtonCaption(Buttons["T"]->text(), {y}));
    Buttons["SpeedButton2"]->setText(FormatButtonCaption(Buttons["SpeedButton2"]->text(), {z}));
    for (const char* b : {"BNDS", "KBNS", "KSDB"})
        Buttons[b]->setText(FormatButtonCaption(Buttons[b]->text(), {y, z}));
    Buttons["BNDZ"]->setText(FormatButtonCaption(Buttons["BNDZ"]->text(), {z, y}));
}

bool TCM66Form::ReadOwnValues()
{
    // C_m is checked like the lengths: a number greater than 0, or nothing is applied.
    const std::string text = CmEdit->text().toStdString();
    double cm = 0;
    if (IsRealText(text))
        cm = TextToQuantity(kCM66FormPlain, text);
    if (!(cm > 0)) {
        MessageUi().Beep();
        CmEdit->selectAll();
        CmEdit->setFocus();
        return false;
    }
    Norm->SetCm(cm);
    return true;
}

bool TCM66Form::IsOwnCheck(const TCheckNorm* Check) const
{
    // The exact class: an object of the sister code of the family takes nothing from this dialog.
    return Check && typeid(*Check) == typeid(TCM66Norm);
}

void InstallCM66ResultDialog()
{
    SetCM66ResultDialogHook(&ShowFamilyResultForm<TCM66Form, TCM66Norm>);
}

} // namespace veltrik
