#include "analysis/CalculationStatus.h"

#include "base/MainWindowLink.h"
#include "platform/Messages.h"
#include "platform/ServiceSlot.h"

namespace veltrik {

namespace {
TServiceSlot<IStatusWindowMaker> StatusWindowMakerSlot;
} // namespace

IStatusWindowMaker& StatusWindowMaker()
{
    return StatusWindowMakerSlot.Get();
}

IStatusWindowMaker* SetStatusWindowMaker(IStatusWindowMaker* Maker)
{
    return StatusWindowMakerSlot.Set(Maker);
}

IStatusDisplay* TCalculationStatus::Target() const
{
    return FMode == TMode::None ? FWindow : FDialog;
}

bool TCalculationStatus::ContinueRun()
{
    if (FMode != TMode::None)
        return FDialog->CheckStop();
    if (FHidden)
        return true;
    if (FWindow)
        FWindow->ProcessEvents();
    return FContinue;
}

void TCalculationStatus::ShowSecondArea(bool Show)
{
    if (IStatusDisplay* target = Target())
        target->ShowSecondArea(Show);
}

void TCalculationStatus::SetText(TStatusItem Item, const std::string& Text)
{
    if (IStatusDisplay* target = Target())
        target->SetText(Item, Text);
}

std::string TCalculationStatus::Text(TStatusItem Item) const
{
    const IStatusDisplay* target = Target();
    return target ? target->Text(Item) : std::string();
}

void TCalculationStatus::SetBarPosition(TStatusBar Bar, int Position)
{
    if (IStatusDisplay* target = Target())
        target->SetBarPosition(Bar, Position);
}

int TCalculationStatus::BarPosition(TStatusBar Bar) const
{
    const IStatusDisplay* target = Target();
    return target ? target->BarPosition(Bar) : 0;
}

void TCalculationStatus::ProcessEvents()
{
    if (IStatusDisplay* target = Target())
        target->ProcessEvents();
}

void TCalculationStatus::AddMessage(const std::string& Text)
{
    if (!FMessages.empty())
        FMessages += "\n\r";
    FMessages += Text;
}

void TCalculationStatus::ShowCollectedMessages()
{
    if (FMessages.empty())
        return;
    const std::string text = std::move(FMessages);
    FMessages.clear();
    ShowMessage(text);
}

void TCalculationStatus::ForwardToBendingLengthForm(ICalculationDialog* Form)
{
    if (!Form)
        return;
    FDialog = Form;
    FMode = TMode::BendingLength;
}

void TCalculationStatus::ForwardToCalculationDlg(ICalculationDialog* Dialog)
{
    if (!Dialog)
        return;
    FDialog = Dialog;
    FMode = TMode::CalculationDlg;
}

void TCalculationStatus::SetHidden()
{
    FHidden = true;
}

void TCalculationStatus::ShowWindow()
{
    if (FWindow && FMode == TMode::None && !FHidden)
        FWindow->SetVisible(true);
}

void TCalculationStatus::HideWindow()
{
    if (FWindow && FMode == TMode::None && !FHidden)
        FWindow->SetVisible(false);
}

void TCalculationStatus::Stop()
{
    FContinue = false;
    MainWindowLink().SetTopLevelWindowsEnabled(true, false);
}

TDisabledWindows::TDisabledWindows(bool Disable) : FDisabled(Disable)
{
    if (FDisabled)
        MainWindowLink().SetTopLevelWindowsEnabled(false, false);
}

TDisabledWindows::~TDisabledWindows()
{
    if (FDisabled)
        MainWindowLink().SetTopLevelWindowsEnabled(true, false);
}

} // namespace veltrik
