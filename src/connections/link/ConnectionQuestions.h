#pragma once
// The two questions the connection windows ask: a message of several lines whose title tells its kind
// and whose buttons carry the caller's captions, and the choice among up to five texts. The first goes
// through the message layer; the second is a window, which the forms install at start-up.

#include <functional>
#include <string>
#include <vector>

#include "platform/Messages.h"

namespace veltrik {

// The numbered texts of the connection design windows.
inline constexpr int kConnectionTextGroup = 3030;
std::string ConnectionText(int Number);
// Shows text Number of the group, its "%s" filled from Args, recorded under its number.
void ShowConnectionText(int Number, const std::vector<std::string>& Args = {},
                        TMsgDlgType Type = TMsgDlgType::mtWarning);

// The message text of Lines: consecutive lines separated by a line feed and a carriage return.
std::string JoinMessageLines(const std::vector<std::string>& Lines);
// Kind 0 warning, 1 error, 2 information, 3 confirmation, 4 the application's title. Returns the modal
// result (mrYes, mrNo, ...). Number is the numbered text the lines come from, for the record.
int MessageDlgLines(const std::vector<std::string>& Lines, int Kind, const std::vector<TMsgDlgBtn>& Buttons,
                    const std::vector<std::string>& Captions, int HelpContext, int Number = 0);

// Returns the choice made, 1 to 5, or -1; empty texts leave their row out.
using TMultiChooser = std::function<int(const std::vector<std::string>& Choices)>;
TMultiChooser SetMultiChooser(TMultiChooser Chooser);
int ShowMultiChoose(const std::string& Choice1, const std::string& Choice2, const std::string& Choice3 = {},
                    const std::string& Choice4 = {}, const std::string& Choice5 = {});

} // namespace veltrik
