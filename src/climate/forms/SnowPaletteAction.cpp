#include "climate/forms/SnowPaletteAction.h"

#include <QAbstractButton>
#include <QApplication>

#include "climate/SnowCodeChoice.h"
#include "climate/TSnowGeneratorB.h"
#include "climate/TSnowGeneratorEC.h"
#include "climate/TSnowGeneratorGB.h"
#include "climate/forms/TSnowGeneratorECForm.h"
#include "climate/forms/TSnowGeneratorGBForm.h"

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
    }
    ~TSnowRunScope()
    {
        SetSnowECFormRunner(nullptr);
        SetSnowBFormRunner(nullptr);
        SetSnowGBFormRunner(nullptr);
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
