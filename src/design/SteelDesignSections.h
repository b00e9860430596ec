#pragma once
// The section classes (library groups) of the section libraries in a folder, which the steel and timber
// design dialogs offer, and the steel design's section of a class or chosen section for every bar in scope.

#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

class TSectie;

// A section class: a library group whose first section is of the material kind asked for.
struct SectionClassEntry {
    std::string GroupName;
    std::string Suffix;      // " (" + library file name + ")" when two libraries hold a group of that name
    std::string LibraryFile; // full path
};

// Every "*.mvl" of Folder, then every "*.tvs" without a "*.mvl" of the same base name (in the order of
// their lower-case names; the paths keep the names as they are on disk); of each, every group that holds sections whose
// first section has MaterialKind. A group named like an earlier entry (without regard to case) gives the last such
// entry and itself the file suffix.
std::vector<SectionClassEntry> CollectSectionClasses(const std::string& Folder, int Language, int16_t MaterialKind);

// The full path of the library a chosen section came from, for the optimiser of the run (a bare file name
// is one of the folder where sections are chosen). The current library stays as it is.
std::string ChosenSectionLibrary(const TSectie& Section);

// The section of a class of N sections that a run starts from: the first of one, else number N div 2.
int ClassStartSection(int N);

// Every bar in scope (every bar when none is selected) gets Section's fixed record (compute flag cleared
// for a "@S@" section), untapered, steel grade Grade (1..) and fabrication kind Fabrication; a polygon
// (shape 12) also a section object of its own, registered with the analysis model, other shapes none.
void ApplySteelSection(const TSectie& Section, int16_t Grade, int32_t Fabrication);
// Every bar in scope keeps its section and gets steel grade Grade and fabrication kind Fabrication; a Grade
// below 1 or a Fabrication below 0 leaves the bars' own.
void ApplySteelGrade(int16_t Grade, int32_t Fabrication);

} // namespace veltrik
