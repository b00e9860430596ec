#pragma once
// The decisions of the main window's refresh that depend only on the model: the entries of the
// load-group list, the correction of the current load group, the kinds of bars that the design commands
// need, and which commands the material estimate and the reinforcement sketch may offer.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace veltrik {

// The nine entries of the load-group list (load groups 0..8): the name, or the number when it is empty.
std::vector<std::string> LoadGroupListEntries();
// CurrentLoadGroup brought within the list of Count entries (0 when outside); the list index to show,
// -1 when the value was corrected.
int32_t CorrectCurrentLoadGroup(int32_t Count);

// Why the wind button (Wind) or the snow button of the loads palette is disabled, as a language text
// number; 0 when it is enabled. The button lays its loads into a group of its own kind (wind 5..8, snow
// 3..4) on bars selected in the loads view that lie in one plane (OnePlane; BarsEditable: some are
// selected and a group's loads, not a combination, are shown).
int ClimaticButtonReason(bool Wind, bool BarsEditable, bool OnePlane, int32_t Group);

// The material kind (1 steel, 2 concrete, 3 timber) of live bar I.
int32_t BarMaterialKind(int32_t I);
// Live bar I has no section yet: a bar drawn by hand keeps the placeholder (group "@P@", name "?") until
// a section is chosen for it.
bool BarWithoutSection(int32_t I);
struct TBarKinds {
    bool Steel = false, Concrete = false, Timber = false;
    // Some bar has no section yet: the steel and timber design dialogs choose one for it.
    bool WithoutSection = false;
};
TBarKinds LiveBarKinds();
// Which of the Wanted material kinds (bit k for kind k: 2 steel, 4 concrete, 8 timber) some structure of
// the project has a bar of; the search ends once the kinds of Enough were found.
constexpr uint32_t SteelBit = 1u << 1, ConcreteBit = 1u << 2, TimberBit = 1u << 3;
uint32_t ProjectBarKinds(uint32_t Wanted, uint32_t Enough);

// Some structure of the project holds valid analysis results (the live one by its live flag).
bool ProjectHasResults();

// The names the result-series list offers: those of the live structure, when it holds valid results: the
// series of its single-load-group combinations, then the series of its limit states, then its modes and
// spectrum series (TResultaten::DynamicSeriesLabels); each name once, in that order. Each structure has
// combinations and results of its own, and a series of another structure would show nothing here.
std::vector<std::string> ResultSeriesNames();
// Where the list's choice lands after a rebuild: the index of Current in Names, else 0 (a changed choice)
// or -1 for an empty list.
struct TSeriesChoice {
    int32_t Index = -1;
    bool Changed = false;
};
TSeriesChoice KeepSeriesChoice(const std::vector<std::string>& Names, const std::string& Current);
// The choice of the list filled again while the views draw the series Shown ("" for none): that series
// when the list names it (the list follows what is drawn); otherwise KeepSeriesChoice, marked Changed
// whenever the views draw another series than the one chosen, so that the choice is shown.
TSeriesChoice SeriesChoiceForShown(const std::vector<std::string>& Names, const std::string& Current,
                                   const std::string& Shown);
// Makes the series Name the one shown in every structure that has a series of that name (the live one
// at once, the others when they are made live again); true when one of them is an envelope.
bool ShowChosenSeries(const std::string& Name);
// Makes Name the chosen series of every structure without showing it (the live structure shows it
// already); another structure shows it when it is made live again.
void RecordChosenSeries(const std::string& Name);

// The results buttons that stay pressed after a refresh shows result kind Kind: the kind's button is
// pressed (releasing the others of its palette) and the buttons of palettes that do not go with the kind
// are released.
std::set<int> ResultButtonsAfterRefresh(const std::set<int>& Pressed, int32_t Kind);

} // namespace veltrik
