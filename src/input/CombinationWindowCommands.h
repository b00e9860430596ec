#pragma once
// What the combinations window and its editor do to the live combinations and their results, apart from
// the widgets: which combination a grid row stands for, deleting rows with their result series,
// deleting what the filter removed, the rebuild on closing, the starting values of a new combination,
// and the editor's rules for a group's expansion mode, the limit state of a type button, a typed
// factor and the ground class of the multimodal panel.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltrik {

class TCombinatie;
class TCombinaties;
class TResultaten;

// A numbered text with specifiers ("%d", "%s", "%.0f" and the like): each in turn takes the next of
// Args as it stands, "%%" stands for "%". The texts come from the language file, so they never reach a
// printf; a specifier without an argument stays as written.
std::string FormatTextArgs(const std::string& Fmt, const std::vector<std::string>& Args);
std::string FormatIntegerText(const std::string& Fmt, int64_t N);

// Grid rows: 1..Count the static combinations, then the dynamic ones, then the multimodal ones.
TCombinatie* CombinationAtRow(const TCombinaties& Combinations, int32_t Row);

// Deletes the grid rows First..Last (1-based), the last first. A static combination takes its combination
// result series with it; a dynamic one deletes no series (the slots of the dynamic results are the mode
// shapes, which must stay in step with their frequencies). True when a combination series went, so that
// the limit-state envelopes must be rebuilt.
bool DeleteCombinationRows(TCombinaties& Combinations, TResultaten* Results, int32_t First, int32_t Last);

// Deletes the static combinations Numbers (any order; each once, highest first; numbers outside
// 1..Count are passed over) with their combination series, after clearing the limit-state envelopes.
// True when anything was deleted.
bool DeleteFilteredCombinations(TCombinaties& Combinations, TResultaten* Results, std::vector<int32_t> Numbers);

// Closing the window: when combination results exist, rebuilds the envelopes (when EnvelopesStale), the
// series names and the main window's series choice.
void FinishCombinationsWindow(const TCombinaties& Combinations, TResultaten* Results, bool EnvelopesStale);

// A new combination as the window hands it to the editor: reset, named Format(NameFormat, Number) with
// Number the count of static and dynamic combinations plus one, every group at factors 1.0, psi 1.0,
// sub-case 1 and mode 0.
std::unique_ptr<TCombinatie> NewCombinationTemplate(const TCombinaties& Combinations, const std::string& NameFormat);

// After an edit of row Row: Name made unique against every static combination but the one at Row,
// ignoring case and blanks at either end, by "%s (%d)".
std::string UniqueNameExceptRow(const TCombinaties& Combinations, const std::string& Name, int32_t Row);

// The number (1..Count) of the static combination other than Self that carries Name, ignoring case and
// blanks at either end; 0 when the name is free. The editor refuses such a name rather than have it
// changed behind the engineer's back; Self is the combination being edited (none for a new one).
int32_t CombinationNameOwner(const TCombinaties& Combinations, const std::string& Name, const TCombinatie* Self);

// The editor's expansion mode of one group: a seismic group (kind 4) with a factor is fed by the
// multimodal run (3); a dynamic-event group (kind 6) in use takes its paths (4); a train load (kind 9)
// one sub-case per step (5); otherwise two different factors give the separate (2, with the mark) or
// the pattern mode (1), and equal factors one load case (0).
uint8_t EditorGroupMode(int16_t GroupKind, double MaxFactor, double MinFactor, bool Marked, bool GroupUsed);
// The mark a click puts in the "*" column: "*" for a group of kind 3, "°°" for kind 9, else nothing.
std::string EditorMarkFor(int16_t GroupKind);
// A typed factor: its value (a number or an expression) as "%.2f"; empty when it cannot be evaluated (the
// editor refuses it: an unreadable factor is never 0).
std::string EvaluatedFactorText(const std::string& Typed);
// The value of a typed factor, none when it cannot be evaluated.
std::optional<double> EvaluatedFactor(const std::string& Typed);

// The type buttons of the editor, in the order of TCombinatieToevoegenForm.
enum TCombinationTypeButton : int {
    ctbCharacteristic,
    ctbFrequent,
    ctbQuasiPermanent,
    ctbFundamental,
    ctbSeismic,
    ctbFire,
    ctbLoadGroup,
    ctbDynamic,
    ctbMultimodal,
};
TCombinationTypeButton TypeButtonOf(const TCombinatie& Comb);
void ApplyTypeButton(TCombinationTypeButton Button, TCombinatie& Comb);

// The entry of the ground-class box ("Grondklasse A", "B", "C") that shows GroundClass: the class less
// one, under ASCE 7-10 and NSR-10 the class itself; -1 (no entry) when that is not 0 to 2.
int32_t GroundClassEntry(int32_t GroundClass, int32_t Code);
// The class an entry stands for (entry + 1, under ASCE 7-10 and NSR-10 the entry); false for no entry,
// which leaves the class as it was.
bool GroundClassOfEntry(int32_t Entry, int32_t Code, int32_t& GroundClass);

} // namespace veltrik
