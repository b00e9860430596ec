#pragma once
// The program and the section-library module store sections and materials with the same classes but
// under different version numbers: the program writes section records of version 105 and material records
// of version 101, the module 113 and 105. A writer is told which build it writes for.
//
// A section record has one layout whoever wrote it: each version adds its fields after those of the
// earlier versions (the yield-stress thickness from 102, the shear centre from 103, the further outlines,
// their materials, the fire data and the lists from 106, the outline list from 107, four further values
// from 108). The two builds differ only in the version they write, the program's 105 stopping after the
// shear centre; the build a reader is told does not change the layout it reads.

namespace veltrik {

enum class TRecordBuild { Program, LibraryModule };

} // namespace veltrik
