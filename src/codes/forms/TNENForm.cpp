#include "codes/forms/TNENForm.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "base/UnitTable.h"
#include "codes/LocalAxisNames.h"
#include "codes/NLNorm.h"
#include "codes/SteelCheckRun.h"
#include "codes/TPrintNorm.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr QuantityCode kNENFormStress = 10041;

// The check buttons: name, caption, detail number, the note it draws, the check whose governing ratio the
// label shows, page and row. Each button selects its own detail. Shear along z (note 4) shows check 5.
TCheckResultLayout NENLayout()
{
    return {"TNENForm",
            {{"AT", "Axiale trek", 1, 0, 0, 1, 1},
             {"AD", "Axiale druk", 2, 1, 1, 1, 2},
             {"BY", "Buiging %s", 3, 2, 2, 1, 3},
             {"BZ", "Buiging %s", 4, 3, 3, 1, 4},
             {"AZ", "Afschuiving %s", 5, 4, 5, 1, 5},
             {"AY", "Afschuiving %s", 6, 5, 4, 1, 6},
             {"T", "Torsie", 7, 6, 6, 1, 7},
             {"BNDS", "Samengestelde buiging %s", 8, 11, 11, 1, 9},
             {"BNDZ", "Samengestelde buiging %s", 9, 12, 12, 1, 10},
             {"DB", "Dubbele buiging", 10, 13, 13, 1, 11},
             {"KY", "Knik %s", 20, 14, 14, 2, 0},
             {"KZ", "Knik %s", 21, 15, 15, 2, 1},
             {"KDBN", "Knik door M%s en M%s", 25, 18, 18, 2, 2},
             {"TS", "Torsiestabiliteit", 22, 19, 19, 2, 3},
             {"TKS", "Torsieknikstabiliteit", 23, 20, 20, 2, 4},
             {"K", "Kipstabiliteit", 24, 21, 21, 2, 5, "lKS"}},
            {{"Label14", "Enkelvoudige krachten en momenten", 0}, {"Label15", "Combinaties van krachten en momenten", 8}},
            {{"Label2", "l          =", "Label3", "y;buc"},
             {"Label5", "l          =", "Label6", "z;buc"},
             {"Label8", "l          =", "Label9", "g"},
             {"Label11", "l  (M>0)=", "Label12", "1"},
             {"Label20", "l  (M<0)=", "Label18", "1"}},
            true,
            "y;d",
            false,
            NoteWriterOfCode(steelcode::scNEN)};
}

// The clauses of NEN 6770 the section checks follow.
const char* const kNENHints[][2] = {{"AT", "\xC2\xA7 11.2.1"}, {"AD", "\xC2\xA7 11.2.2"}, {"BY", "\xC2\xA7 11.2.3"},
                                    {"BZ", "\xC2\xA7 11.2.3"}, {"AZ", "\xC2\xA7 11.2.4"}, {"AY", "\xC2\xA7 11.2.4"},
                                    {"T", "\xC2\xA7 11.2.5"},  {"BNDS", "\xC2\xA7 11.3.1"}, {"BNDZ", "\xC2\xA7 11.3.1"},
                                    {"DB", "\xC2\xA7 11.3.2"}};

} // namespace

TNENForm::TNENForm(QWidget* parent) : TCheckResultForm(NENLayout(), parent)
{
    setWindowTitle("Nederlandse norm : NEN 6770 - NEN 6771");
    for (const auto& [button, hint] : kNENHints)
        Buttons[button]->setToolTip(QString::fromUtf8(hint));
    ElmaxNeg = elmaxNeg;
    ElmaxNeg->setObjectName("ElmaxNeg");
}

TCheckNorm* TNENForm::CheckObject() const
{
    return Norm;
}

void TNENForm::resizeEvent(QResizeEvent* event)
{
    TCheckResultForm::resizeEvent(event);
    // The note fills the box: drawn again at the new size at once.
    PaintBox1->update();
}

void TNENForm::SetAxisCaptions()
{
    const std::string y = LocalAxisName(1), z = LocalAxisName(2);
    for (const char* b : {"BY", "AY", "BNDS", "KY"})
        Buttons[b]->setText(FormatButtonCaption(Buttons[b]->text(), {UpperCase(y)}));
    for (const char* b : {"BZ", "AZ", "BNDZ", "KZ"})
        Buttons[b]->setText(FormatButtonCaption(Buttons[b]->text(), {UpperCase(z)}));
    Buttons["KDBN"]->setText(FormatButtonCaption(Buttons["KDBN"]->text(), {y, z}));
    findChild<QLabel*>("Label3")->setText(QString::fromStdString(y + ";buc"));
    findChild<QLabel*>("Label6")->setText(QString::fromStdString(z + ";buc"));
}

void TNENForm::FillOwnValues()
{
    lfy->setText(QString::fromStdString(FormatQuantity(kNENFormStress, CheckObject()->Fyd)));
}

bool TNENForm::IsOwnCheck(const TCheckNorm* Check) const
{
    return dynamic_cast<const TNLNorm*>(Check) != nullptr;
}

int32_t TNENForm::HandOverKey(const TBarRecord& Bar) const
{
    return Bar.DesignType;
}

std::string TNENForm::HandOverName(int32_t Key) const
{
    return DesignTypeCaption(Key);
}

namespace {
void ShowNENResultDialog(TNLNorm& Norm, int Kind)
{
    TNENForm form(QApplication::activeWindow());
    form.Norm = &Norm;
    form.SelectPage(Kind);
    form.exec();
}
} // namespace

void InstallNENResultDialog()
{
    SetNLResultDialogHook(&ShowNENResultDialog);
}

} // namespace veltrik
