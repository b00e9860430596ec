#pragma once
// The program and the section-library module store sections and materials with the same classes but
// under different version numbers: the program writes section records of version 105 and material records
// of version 101, the module 113 and 105. A writer is told which build it writes for.
//
// Section records of versions 102 to 105 mean different things from the two builds: the program's writer
// put the yield-stress thickness (from 102) and the shear centre (from 103) right after the class-4 block,
// while the module's writer had nothing there until 105, where its further outlines, fire flag and lists
// begin. Only the module ever wrote versions 106 to 113, and the module never writes model files or
// section-library files; the one place a module-written record sits inside another record is the section
// of fire-resistance data. So a reader takes versions 102 to 105 as the program's, except for the section
// nested in fire-resistance data, which it reads as the module's; a caller that knows better says so.

namespace veltrik {

enum class TRecordBuild { Program, LibraryModule };

} // namespace veltrik
