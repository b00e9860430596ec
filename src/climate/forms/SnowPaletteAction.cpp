#include "climate/forms/SnowPaletteAction.h"

#include <QAbstractButton>
#include <QApplication>

#include "climate/SnowCodeChoice.h"
#include "climate/TSnowGeneratorB.h"
#include "climate/TSnowGeneratorEC.h"
#include "climate/TSnowGeneratorFNV65.h"
#include "climate/TSnowGeneratorGB.h"
#include "climate/TSnowGeneratorNL.h"
#include "climate/forms/TSnowGeneratorECForm.h"
#include "climate/forms/TSnowGeneratorFNV65Form.h"
#include "climate/forms/TSnowGeneratorGBForm.h"
#include "climate/forms/TSnowGeneratorNLForm.h"

namespace veltrik {

namespace {

// Puts the button back up and the dialog runner away however the run ends.
class TSnowRunScope {
public:
    explicit TSnowRunScope(QAbstractButton* Button) : FButton(Button)
    {
        if (FButton)
            FButton->setChecked(true);
        SetSnowECFormRunner([](TSnowGeneratorEC& g) {
            TSnowGeneratorECForm form(g, QApplication::activeWindow());
            form.exec();
        });
        SetSnowBFormRunner([](TSnowGeneratorB& g) {
            TSnowGeneratorBForm form(g, QApplication::activeWindow());
            form.exec();
        });
        SetSnowGBFormRunner([](TSnowGeneratorGB& g) {
            TSnowGeneratorGBForm form(g, QApplication::activeWindow());
            form.exec();
        });
        SetSnowNLFormRunner([](TSnowGeneratorNL& g) {
            TSnowGeneratorNLForm form(g, QApplication::activeWindow());
            form.exec();
        });
        SetSnowNV65FormRunner([](TSnowGeneratorFNV65& g) {
            TSnowGeneratorFNV65Form form(g, QApplication::activeWindow());
            form.exec();
        });
    }
    ~TSnowRunScope()
    {
        SetSnowECFormRunner(nullptr);
        SetSnowBFormRunner(nullptr);
        SetSnowGBFormRunner(nullptr);
        SetSnowNV65FormRunner(nullptr);
        SetSnowNLFormRunner(nullptr);
        if (FButton)
            FButton->setChecked(false);
    }
    TSnowRunScope(const TSnowRunScope&) = delete;
    TSnowRunScope& operator=(const TSnowRunScope&) = delete;

private:
    QAbstractButton* FButton;
};

} // namespace

void RunSnowPaletteAction(QAbstractButton* PaletteButton, int ViewIndex)
{
    const TSnowRunScope scope(PaletteButton);
    RunSnowCodeChoice(ViewIndex);
}

} // namespace veltrik
