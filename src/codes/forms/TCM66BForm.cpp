#include "codes/forms/TCM66BForm.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include <cstring>

#include "base/NumberText.h"
#include "base/UnitTable.h"
#include "codes/CM66BNorm.h"
#include "codes/LocalAxisNames.h"
#include "codes/SteelCheckRun.h"
#include "codes/TPrintNorm.h"

namespace veltrik {

namespace {

constexpr QuantityCode kCMFormPlain = 10000;

// The check buttons: detail number, note, the check whose ratio the label shows, page and row. The two
// buttons of bending with axial and shear force have no check in this code and stay hidden.
TCheckResultLayout CM66BLayout()
{
    return {"TCM66BForm",
            {{"AT", "Axiale trek", 1, 0, 0, 1, 0},
             {"AD", "Axiale druk", 2, 1, 1, 1, 1},
             {"BY", "Buiging %s", 3, 2, 2, 1, 2},
             {"BZ", "Buiging %s", 4, 3, 3, 1, 3},
             {"AZ", "Afschuiving %s", 5, 4, 5, 1, 4},
             {"AY", "Afschuiving %s", 6, 5, 4, 1, 5},
             {"T", "M%s + N", 7, 9, 9, 1, 6, "lBNS"},
             {"SpeedButton2", "M%s + N", 8, 10, 10, 1, 7, "lBNZ"},
             {"DB", "Dubbele buiging", 11, 13, 13, 1, 8},
             {"KY", "Knik %s", 20, 14, 14, 2, 0},
             {"KZ", "Knik %s", 21, 15, 15, 2, 1},
             {"KBNS", "Knik door M%s en N", 22, 16, 16, 2, 2},
             {"KBNZ", "Knik door M%s en N", 25, 17, 17, 2, 3},
             {"KDBN", "Knik met dubbele buiging", 24, 18, 18, 2, 4},
             {"KS", "Kipstabiliteit", 23, 21, 21, 2, 5}},
            {},
            {{"Label2", "l          =", "Label3", "y;buc"},
             {"Label5", "l          =", "Label6", "z;buc"},
             {"Label8", "l          =", "Label9", "g"},
             {"Label15", "l  (M>0)=", "Label14", "1"},
             {"Label20", "l  (M<0)=", "Label18", "1"}},
            true,
            "y;d",
            false,
            NoteWriterOfCode(steelcode::scCM66)};
}

// C_m read from its edit; the object's value where the text is no positive number.
double ReadCm(const QLineEdit* Edit, double Current)
{
    try {
        const double v = TextToQuantity(kCMFormPlain, Edit->text().toStdString());
        return v > 0 ? v : Current;
    } catch (...) {
        return Current;
    }
}

} // namespace

// The moment coefficient is kept hidden, as the code's dialog always had it.
TCM66BForm::TCM66BForm(QWidget* parent) : TCM66FamilyForm(CM66BLayout(), false, parent)
{
    setWindowTitle("Franse norm : CM 66");
}

TCheckNorm* TCM66BForm::CheckObject() const
{
    return Norm;
}

void TCM66BForm::SetAxisCaptions()
{
    SetFamilyAxisCaptions();
    const std::string y = LocalAxisName(1), z = LocalAxisName(2);
    for (const char* b : {"T", "KBNS"})
        Buttons[b]->setText(FormatButtonCaption(Buttons[b]->text(), {y}));
    for (const char* b : {"SpeedButton2", "KBNZ"})
        Buttons[b]->setText(FormatButtonCaption(Buttons[b]->text(), {z}));
}

void TCM66BForm::BeforeLengthsApplied()
{
    // C_m goes to the bar with its lengths; it is not scaled for other bars.
    Norm->SetCm(ReadCm(CmEdit, Norm->Cm));
}

bool TCM66BForm::ShowsOverflow(const TCheckButton& Button) const
{
    return std::strcmp(Button.Name, "KBNS") == 0 || std::strcmp(Button.Name, "KBNZ") == 0;
}

bool TCM66BForm::IsOwnCheck(const TCheckNorm* Check) const
{
    return dynamic_cast<const TCM66BNorm*>(Check) != nullptr;
}

void InstallCM66BResultDialog()
{
    SetCM66BResultDialogHook(&ShowFamilyResultForm<TCM66BForm, TCM66BNorm>);
}

} // namespace veltrik
