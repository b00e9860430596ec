#pragma once
// The remembered placement of windows in the program's ini file: per window the keys <name>_State,
// _Top, _Left, _Height and _Width, and the rules that bring a stored placement back on the screen.

#include <cstdint>
#include <string>

namespace veltrik {

// Window states as stored.
enum TPlacementState : int32_t { psNormal = 0, psMinimised = 1, psMaximised = 2 };

struct TFormPlacement {
    int32_t State = psNormal;
    int32_t Top = 0;
    int32_t Left = 0;
    int32_t Height = 0;
    int32_t Width = 0;
};

struct TScreenArea {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

void WriteFormPlacement(const std::string& IniFileName, const std::string& Section, const std::string& FormName,
                        const TFormPlacement& Placement);
// The stored placement; State defaults to CurrentState and the bounds to 0.
TFormPlacement ReadFormPlacement(const std::string& IniFileName, const std::string& Section,
                                 const std::string& FormName, int32_t CurrentState);

enum class TPlacementAction { Maximise, SetBounds, Centre };
struct TPlacementDecision {
    TPlacementAction Action = TPlacementAction::Centre;
    int32_t Top = 0;
    int32_t Left = 0;
    int32_t Height = 0;
    int32_t Width = 0;
};

// What to do with a stored placement: a maximised window is maximised without moving; stored bounds
// are pulled inside the work area (the screen less the task bar); no stored bounds at all centre the
// form, of size FormWidth x FormHeight, on the screen.
TPlacementDecision DecideFormPlacement(const TFormPlacement& Stored, const TScreenArea& WorkArea, int32_t ScreenWidth,
                                       int32_t ScreenHeight, int32_t FormWidth, int32_t FormHeight);

} // namespace veltrik
