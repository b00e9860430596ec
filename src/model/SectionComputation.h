#pragma once
// What the structure model asks of the outline and property computation of a section: a parametric
// section read without its outline gets it at once, and a section made from a bar's fixed record gets the
// properties that only its outline gives (centroid, fibre moduli, principal values).

namespace veltrik {

class TSectie;

// A parametric section (compute flag set) whose outline is empty.
bool NeedsOutline(const TSectie& section);
// Builds the outline (reoriented, 8 segments per quarter) and computes the properties from it.
void BuildOutlineAndProperties(TSectie& section);
// Computes the properties as the model's callers do: composite, reoriented, with shear areas and
// plastic moduli.
void ComputeSectionProperties(TSectie& section);

} // namespace veltrik
