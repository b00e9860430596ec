#include "input/forms/InputDialogs.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/MainWindowLink.h"
#include "input/GraphDefinitionsCommand.h"
#include "input/forms/TDlgID_600.h"
#include "input/forms/TDlgID_6002.h"
#include "model/DesignTypes.h"

#include <QGuiApplication>
#include <QScreen>

#include "design/DesignCommands.h"
#include "input/ScreenArea.h"
#include "input/SectionTools.h"
#include "input/forms/TDlgID_198.h"
#include "input/forms/TDlgID_199.h"
#include "input/forms/TDlgID_200.h"
#include "input/forms/TDlgID_290.h"
#include "input/forms/TDlgID_300_Halbek.h"
#include "input/forms/TDlgID_302_Halbek.h"
#include "input/forms/TDlgID_393.h"
#include "input/forms/TDlgID_396.h"
#include "input/forms/TDlgID_400.h"
#include "input/forms/TDlgID_5500.h"
#include "input/forms/TVerlichtingsPaalDlg.h"
#include "mainwindow/MenuCommands.h"
#include "model/ModelBlockSettings.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"
#include "project/StructureActions.h"
#include "views/ViewCommands.h"

namespace veltrik {

namespace {

bool AnyNodeSelected()
{
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeTable[n] && NodeTable[n]->Selected[0])
            return true;
    return false;
}

bool AnyBarSelected()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b] && BarTable[b]->Selected[0])
            return true;
    return false;
}

} // namespace

void InstallInputDialogs()
{
    SetDesignTypeDialogOpener(ShowDesignTypeWindow);
    SetGraphDefinitionsDialogOpener(ShowGraphDefinitionsWindow);
    // "Gegevens algemeen..." of a graph definition: the same dialog in mode 1 on the definition's flags.
    SetDataDisplayDialogOpener([](uint8_t Mode, std::array<uint8_t, GraphDisplayFlagsSize>& Flags) {
        uint8_t flags[GraphDisplayFlagsSize];
        std::copy(Flags.begin(), Flags.end(), flags);
        const int result = ShowDataDisplayDialog(Mode, flags);
        if (result == mrOk)
            std::copy(std::begin(flags), std::end(flags), Flags.begin());
        return result;
    });
    TViewDialogHooks views;
    views.Grid = &ShowGridDialogForm;
    views.Depth = &ShowDrawingDepthDialogForm;
    views.Perspective = &ShowPerspectiveDialogForm;
    views.Display = [](int32_t Mode) {
        return ShowDataDisplayDialog(static_cast<uint8_t>(Mode), ModelViewState.DisplayOptions);
    };
    SetViewDialogHooks(std::move(views));
    SetTimberSettingsDialogHook(&ShowTimberSettingsDialogForm);
    SetNumberPromptHook(&AskNumberForm);
    SetProjectSectionDialogHook(&ChooseProjectSection);
    SetLightingPoleDialogHook([](std::unique_ptr<TSectie>& Pole) { return TVerlichtingsPaalDlg::Edit(Pole); });
    // The geometry palette: supports while a node or a bar is selected, hinges while a bar is. Each ends
    // with the main window's refresh, which also releases the palette button and gives back the selection
    // tool.
    SetStructureActionHandler("PaletSteunpunten", [](TStructureW*) {
        if (AnyNodeSelected() || AnyBarSelected()) {
            ShowSupportsDialog();
            MainWindowLink().UpdateControls();
        }
    });
    SetStructureActionHandler("PaletStaafscharnieren", [](TStructureW*) {
        if (AnyBarSelected()) {
            ShowHingesDialog();
            MainWindowLink().UpdateControls();
        }
    });
    SetStructureActionHandler("PaletGenereerstructuur", [](TStructureW*) {
        ShowStandardStructuresDialog();
        MainWindowLink().UpdateControls();
    });
}

void ScreenAreaBesideTaskBar(QScreen* Screen, int& Left, int& Top, int& Width, int& Height)
{
    if (!Screen)
        Screen = QGuiApplication::primaryScreen();
    TScreenAreaInput in;
    if (Screen) {
        const QRect all = Screen->geometry();
        const QRect free = Screen->availableGeometry();
        in.Width = all.width();
        in.Height = all.height();
        in.FullClientWidth = free.width();
        in.FullClientHeight = free.height();
        // The strip the window system keeps off the available area, as a task bar rectangle.
        if (free != all) {
            TRect bar{0, 0, in.Width, in.Height};
            if (free.left() > all.left())
                bar.Right = free.left() - all.left();
            else if (free.right() < all.right())
                bar.Left = free.right() + 1 - all.left();
            else if (free.top() > all.top())
                bar.Bottom = free.top() - all.top();
            else
                bar.Top = free.bottom() + 1 - all.top();
            in.TaskBar = bar;
        }
    }
    ScreenAreaBesideTaskBar(in, Left, Top, Width, Height);
}

} // namespace veltrik
