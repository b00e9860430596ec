#pragma once
// The sections of the workflow's timber design: the timber classes of the section libraries in the
// program folder, the unit weight of a strength class, the timber design values, and the trial sections
// (a library section or a rectangle) for every bar in scope.

#include <cstdint>
#include <string>
#include <vector>

#include "model/TFixedMaterialRecord.h"

namespace veltrik {

class TSectie;

// A timber section class: a library group whose first section is of timber.
struct TimberClassEntry {
    std::string GroupName;
    std::string Suffix; // " (" + library file name + ")" when two libraries hold a group of that name
    std::string LibraryPath;
};

// Every "*.mvl" of Folder, then every "*.tvs" whose base name has no "*.mvl" (names in lower case, in
// name order); of each, every group that holds sections and whose first section is of timber.
std::vector<TimberClassEntry> CollectTimberClasses(const std::string& Folder, int Language);

// Unit weight (kN/m³) of strength class Index (C14 .. GL36); 3.7 for any other index.
double TimberClassUnitWeight(int Index);

// Kmod, and for a strength class Index (0 .. 19) its timber values in force and its material for every
// timber bar in scope, whole: Listed (the material library's material of the class's name) where given,
// else the bar's own material with the class's name, E and unit weight. Without a class (Index < 0) the
// values in force and every bar's material stay.
void SetTimberDesignParameters(int ClassIndex, double Kmod, const TFixedMaterialRecord* Listed = nullptr);
double TimberKmod();
double TimberModulus(); // kN/m²

// Every bar in scope gets a copy of Section's fixed record (compute flag 0 for a "@S@" section, its
// material Material where one is given, unit weight UnitWeight), untapered; a polygon section also a
// section object of its own, registered with the analysis model.
void ApplyLibrarySection(const TSectie& Section, double UnitWeight, const TFixedMaterialRecord* Material = nullptr);
// Every bar in scope gets the rectangle B x H of timber: Material with the timber modulus in force and
// unit weight UnitWeight.
void ApplyTimberRectangle(double B, double H, const TFixedMaterialRecord& Material, double UnitWeight);

} // namespace veltrik
