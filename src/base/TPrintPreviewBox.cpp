#include "base/TPrintPreviewBox.h"

#include <filesystem>
#include <memory>

#include "base/TPreviewDocument.h"
#include "platform/Folders.h"
#include "platform/Printer.h"

namespace veltrik {

namespace {

TPreviewWindowShow& WindowShow()
{
    static TPreviewWindowShow show;
    return show;
}

constexpr TPreviewTexts EnglishTexts{
    "&Close",   "Printing ...",  "Print",     "Printer setup",           "Close preview",           "Zoom in",
    "Zoom out", "Previous page", "Next page", "Show one page on screen", "Show two pages on screen"};
constexpr TPreviewTexts FrenchTexts{"&Fermer",
                                    "En train de imprimer ...",
                                    "Imprimer",
                                    "Installer l'imprimante",
                                    "Fermer l'aperçu avant impression",
                                    "Zoom avant",
                                    "Zoom arrière",
                                    "Page précédente",
                                    "Page suivante",
                                    "Montrer une page à l'écran",
                                    "Montrer deux pages à l'écran"};
constexpr TPreviewTexts GermanTexts{
    "&Schliessen", "Abdrücken ...",   "Drucken",       "Druckereinrichtung", "Seitenübersicht schließen", "Zoom hinein",
    "Zoom hinaus", "vorherige Seite", "nächste Seite", "eine Seite zeigen",  "zwei Seiten zeigen"};
constexpr TPreviewTexts DutchTexts{
    "&Sluiten",  "Printen ...", "Afdrukken",    "Printer setup",         "Sluiten afdrukvoorbeeld", "Inzoomen",
    "Uitzoomen", "Vorig blad",  "Volgend blad", "Toon 1 blad op scherm", "Toon 2 bladen op scherm"};

} // namespace

TTaal PreviewLanguageOf(int language)
{
    switch (language) {
    case 1:
        return TTaal::laNederlands;
    case 2:
        return TTaal::laFrancais;
    case 3:
        return TTaal::laDeutch;
    default:
        return TTaal::laEnglish;
    }
}

const TPreviewTexts& PreviewTexts(TTaal language)
{
    switch (language) {
    case TTaal::laFrancais:
        return FrenchTexts;
    case TTaal::laDeutch:
        return GermanTexts;
    case TTaal::laNederlands:
        return DutchTexts;
    case TTaal::laEnglish:
        break;
    }
    return EnglishTexts;
}

TPreviewWindowShow SetPreviewWindowShow(TPreviewWindowShow show)
{
    TPreviewWindowShow previous = std::move(WindowShow());
    WindowShow() = std::move(show);
    return previous;
}

int32_t TPrintPreviewBox::PageWidth() const
{
    int32_t width = 0, height = 0;
    return Printer().PageSize(width, height) ? width : FallbackPageWidth;
}

int32_t TPrintPreviewBox::PageHeight() const
{
    int32_t width = 0, height = 0;
    return Printer().PageSize(width, height) ? height : FallbackPageHeight;
}

ICanvas& TPrintPreviewBox::NewPage()
{
    if (PrintWithoutPreview)
        return Printer().NewPage();
    return Form->NewPage();
}

void TPrintPreviewBox::Execute()
{
    auto form = std::make_unique<TPreviewDocument>(*this);
    Form = form.get();
    struct TUnbind {
        TPrintPreviewBox& Box;
        ~TUnbind() { Box.Form = nullptr; }
    } unbind{*this};

    if (PrintWithoutPreview && ShowPrintDialog) {
        TPrintDialogOptions options;
        options.PageRange = false;
        TPrintChoice choice;
        if (!Printer().PrintDialog(options, choice))
            return;
    }
    form->Caption = Title.empty() ? std::filesystem::path(ProgramFilePath()).stem().string() : Title;
    form->MakePages();
    if (PrintWithoutPreview)
        return;
    if (PreviewDirectToPrinter) {
        form->Print();
        return;
    }
    if (WindowShow())
        WindowShow()(*form);
}

} // namespace veltrik
