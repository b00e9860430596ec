#pragma once
// The command numbers of the whole program and the one routine that runs them. A menu item named "ID_"
// followed by a number n stands for family n div 100 and item n mod 100; the numbered tool buttons map
// onto the same commands. The dispatcher keeps no state: it checks preconditions, asks to save where a
// command would lose the model, and calls the operations of the other subsystems.

#include <cstdint>
#include <functional>
#include <string>

namespace veltrik {

// Runs command (Family, Item); unknown families and items, and families 135 and 144, do nothing.
void ExecuteMenuCommand(int32_t Family, int32_t Item);
// The number written in a component name from its fourth character on ("ID_13104" gives 13104); 0 when
// there is none.
int32_t NumberFromName(const std::string& Name, size_t From = 3);
// The command of numbered tool button N (ID_1 .. ID_21): false for a number without one.
bool ToolbuttonCommand(int32_t N, int32_t& Family, int32_t& Item);
// The command of the window and undo buttons Toolbutton40 .. Toolbutton49: false for another number.
bool WindowButtonCommand(int32_t N, int32_t& Family, int32_t& Item);

// The structure commands of the "Structuur" tool bar: a new structure (refused with message 813 at 20
// structures; named so that no other structure has its name), deleting the active one after a question,
// giving the active one the name a dialog returned (an empty name changes nothing) and what follows a copy
// the copy dialog made. Each marks the project changed when it changed it.
void NewStructureCommand();
void DeleteStructureCommand();
void RenameStructureCommand(const std::string& Name);
void StructureCopied();
// False (with message 813) when the project already holds the most structures it can.
bool RoomForAnotherStructure();
// Gives the active structure the kind Kind (1 single, 2 repeating, 3 concrete slab) from the type list or,
// with AlwaysAsk, from the type menu. Another kind deletes every load of groups 1..50, resets the design
// settings of the bars and discards the results, after question 632: from the menu always, from the list
// whenever any of that would go. The kind in force changes nothing. The change is one undo step, which
// brings the kind back with the loads and settings. True when the kind changed.
bool ChangeStructureKindCommand(int32_t Kind, bool AlwaysAsk);
// After the undo step was taken: the step of a change of kind exchanges the kind as well.
void ExchangeUndoStructureKind();

// The number the bar-number and node-number questions of the select menu ask for; false on cancel.
// The number prompt of the forms layer (Bar: a bar number, else a node number; true after OK with N
// the number); without it a plain input query asks.
void SetNumberPromptHook(std::function<bool(bool Bar, int32_t& N)> Hook);
bool AskBarNumber(int32_t& N);
bool AskNodeNumber(int32_t& N);

// The name of a bar's section as the used-sections menu lists it, and its material's name.
std::string BarSectionMenuName(int32_t Bar);
std::string BarMaterialName(int32_t Bar);

} // namespace veltrik
