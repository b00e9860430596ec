#pragma once
// A member's or plate's cross-section between the program's own section and the exchange section of the
// connection program. Five shapes cross with their dimensions (I/H 4, angle 6, hollow 9, 11 and 13);
// any other crosses as shape 99 without dimensions. A section coming back is first looked up in the
// program's steel library "STEEL.TVS", so that a standard section returns as itself with its names.

#include <string>

namespace veltrik {

class TSectie;
class TSection;

// Overwrites Section with the shape, dimensions and names of Sectie, and its computed properties.
void ConvertSectieToSection(const TSectie& Sectie, TSection& Section);
// Overwrites Sectie with the library section equal to Section, or else with Section's own shape and
// dimensions (properties recomputed, compute flag set). Throws EJointConversion when the steel library
// cannot be read; Sectie is then untouched.
void ConvertSectionToSectie(const TSection& Section, TSectie& Sectie);
// The first section of "STEEL.TVS" (beside the program) of the same shape whose ten dimensions agree
// within 0.0001 mm; names do not count. True with a copy of it in Sectie. Throws EJointConversion when
// the file is missing or cannot be read.
bool FindSectionInSteelLibrary(const TSection& Section, TSectie& Sectie);
// The connection program's data folder followed directly by "User_SectionLibrary.mdb"; empty without a
// data folder.
std::string GetUserSectionLibraryPath();

} // namespace veltrik
