#pragma once
// The tab-separated text form of the combinations grid: the file version on the first line, the header
// (number, name, limit state and one column per load group shown), then one line per static and per
// dynamic combination. Factor cells read "psi x factor" or "psi x (maximum ~ minimum)" with two decimals.

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace veltrik {

class TCombinaties;

// Numbered texts of the grid.
constexpr int MsgLoadGroupCaption = 161; // the limit-state cell of a single load group
constexpr int MsgNameHeader = 166;
constexpr int MsgLimitStateHeader = 167;
constexpr int MsgDynamicCaption = 417;

// The load groups that have a grid column: group 0 and every group that carries loads (or is seismic
// while there is a multimodal combination or a static combination gives it a factor, or has crane-runway
// paths), without the excluded ones. Every group whose factor a combination uses has its column, so the
// text form reads back what it wrote.
std::vector<int32_t> CollectShownGroups(const TCombinaties& Combinations);

// The cells of the grid rows, header first; Whole: the factor cells as the text file keeps them.
std::vector<std::vector<std::string>> CombinationGridRows(const TCombinaties& Combinations,
                                                          const std::vector<int32_t>& ShownGroups, bool Whole = false);
// One factor cell of a static combination, as the grid shows it, or (Whole) as the text file keeps it.
std::string FactorCellText(double Psi, double Max, double Min, uint8_t Mode, uint8_t CodeId, bool Whole = false);
// The cell as the text file keeps it: every member of the combination with its psi, its factors (to as many
// decimals as they have) and its mode, also at a factor of 0, so that the file reads back what it wrote.
std::string WholeFactorCellText(double Psi, double Max, double Min, uint8_t Mode, uint8_t CodeId);

// Cell text before the first TAB; Line keeps what follows it (empty when there is no TAB).
void SplitAtTab(std::string& Line, std::string& Cell);

// Writes the grid rows (the caller has written the version line).
void SchrijfNaarTxtBestand(std::ostream& F, const TCombinaties& Combinations, const std::vector<int32_t>& ShownGroups);
// Columns[k] := the load group of file column k + 3: a shown group of that name, else another group (not
// excluded) of that name; -1 where the header names none.
void BelastingsgevallenAfleiden(const std::string& Header, std::array<double, 52>& Columns,
                                const std::vector<int32_t>& ShownGroups);
// Reads the rest of a text form (the caller has read the version line) into Combinations. A cell that
// is no number raises EConvertError. False (with the message shown) when a combination without a name ends
// the reading; Combinations is then left without static combinations, so read into a copy.
bool LeesVanTxtBestand(std::istream& F, int32_t Version, TCombinaties& Combinations,
                       const std::vector<int32_t>& ShownGroups);

} // namespace veltrik
