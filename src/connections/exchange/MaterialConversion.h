#pragma once
// The material of a member or plate on its way to the connection program and back: going out it is taken
// from the program's library (the first equivalent material of its kind, else the library's default steel
// or concrete), coming back the library material's name, kind, strengths and constants are written into
// the model material.

#include <functional>
#include <string>

namespace veltrik {

class TMateriaal;
class TMaterial;

// The connection program's data folder, ending with a path separator; the main window installs its
// reader at start-up. Without one the folder is empty and there is no library file.
using TConnectionDataFolderReader = std::function<std::string()>;
TConnectionDataFolderReader SetConnectionDataFolderReader(TConnectionDataFolderReader Reader);
// The data folder as the reader gives it; empty without one.
std::string GetConnectionDataFolder();

// The data folder followed by "User_Material_Library.mvm"; empty without a data folder.
std::string GetUserMaterialLibraryPath();

// A library material is equivalent to a model material of its kind when the names match in any case, or
// when the modulus of elasticity and (steel) fy of code 1 at 16 mm or (concrete) fck of code 1 lie within
// 0.001 of the model's modulus and yield stress.
bool IsEquivalentMaterial(const TMaterial& Library, const TMateriaal& Model);

void ConvertMateriaalToMaterial(const TMateriaal& Materiaal, TMaterial& Material);
void ConvertMaterialToMateriaal(const TMaterial& Material, TMateriaal& Materiaal);

} // namespace veltrik
