#pragma once
// The outside connection program's user libraries, seeded once from the libraries the program ships.

namespace veltrik {

// Copies "Material_Library.mvm" and "Section_Library.mvl" of the program folder into the connection
// program's data folder as "User_Material_Library.mvm" and "User_Section_Library.mvl", each only when the
// user file is missing and the shipped one exists. A user file is never overwritten. Copy failures raise.
void SeedUserLibraries();

} // namespace veltrik
