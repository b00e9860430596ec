#include "base/FormPlacement.h"

#include <algorithm>

#include "platform/TIniFile.h"

namespace veltrik {

void WriteFormPlacement(const std::string& IniFileName, const std::string& Section, const std::string& FormName,
                        const TFormPlacement& Placement)
{
    TIniFile ini(IniFileName);
    ini.WriteInteger(Section, FormName + "_State", Placement.State);
    ini.WriteInteger(Section, FormName + "_Top", Placement.Top);
    ini.WriteInteger(Section, FormName + "_Left", Placement.Left);
    ini.WriteInteger(Section, FormName + "_Height", Placement.Height);
    ini.WriteInteger(Section, FormName + "_Width", Placement.Width);
}

TFormPlacement ReadFormPlacement(const std::string& IniFileName, const std::string& Section,
                                 const std::string& FormName, int32_t CurrentState)
{
    const TIniFile ini(IniFileName);
    TFormPlacement p;
    p.State = ini.ReadInteger(Section, FormName + "_State", CurrentState);
    p.Top = ini.ReadInteger(Section, FormName + "_Top", 0);
    p.Left = ini.ReadInteger(Section, FormName + "_Left", 0);
    p.Height = ini.ReadInteger(Section, FormName + "_Height", 0);
    p.Width = ini.ReadInteger(Section, FormName + "_Width", 0);
    return p;
}

TPlacementDecision DecideFormPlacement(const TFormPlacement& Stored, const TScreenArea& WorkArea, int32_t ScreenWidth,
                                       int32_t ScreenHeight, int32_t FormWidth, int32_t FormHeight)
{
    TPlacementDecision d;
    if (Stored.State == psMaximised) {
        d.Action = TPlacementAction::Maximise;
        return d;
    }
    if (Stored.Top == 0 && Stored.Left == 0 && Stored.Height == 0 && Stored.Width == 0) {
        d.Action = TPlacementAction::Centre;
        d.Left = (ScreenWidth - FormWidth) / 2;
        d.Top = (ScreenHeight - FormHeight) / 2;
        d.Width = FormWidth;
        d.Height = FormHeight;
        return d;
    }
    d.Action = TPlacementAction::SetBounds;
    d.Top = Stored.Top;
    d.Left = Stored.Left;
    d.Height = Stored.Height;
    d.Width = Stored.Width;
    // The right and bottom tests compare with the work area's width and height, not with its right and
    // bottom edges; on a work area that starts at 0, as it does with the task bar below, both agree.
    if (d.Left + d.Width > WorkArea.Width)
        d.Left = WorkArea.Width - d.Width;
    if (d.Top + d.Height > WorkArea.Height)
        d.Top = WorkArea.Height - d.Height;
    if (d.Left < WorkArea.Left) {
        d.Left = WorkArea.Left;
        d.Width = std::min(d.Width, WorkArea.Width);
    }
    if (d.Top < WorkArea.Top) {
        d.Top = WorkArea.Top;
        d.Height = std::min(d.Height, WorkArea.Height);
    }
    return d;
}

} // namespace veltrik
