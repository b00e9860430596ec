#pragma once
// The load configuration of a tube joint for one combination: the pattern of signs of the axial forces
// in its braces. The connection program stores one brace resistance per configuration; the number found
// here picks the row of that table.

#include <cstdint>

namespace veltrik {

class TNoeud;

// Each reads the braces (tube members 1 to 4 of connection 0) it needs, set 0 of design-force record
// Index; -1 when Index is negative or beyond the records of a brace it reads.
int32_t TubeCase1To2(const TNoeud& Joint, int32_t Index);
int32_t TubeCase5To8(const TNoeud& Joint, int32_t Index);
int32_t TubeCase9To12(const TNoeud& Joint, int32_t Index);
int32_t TubeCase41To44(const TNoeud& Joint, int32_t Index);
int32_t TubeCase25To32(const TNoeud& Joint, int32_t Index);
int32_t TubeCase45To60(const TNoeud& Joint, int32_t Index);

// The configuration of the joint's type for record Index: 0 for types without configurations (106 and
// every non-tube type), -1 as above.
int32_t TubeLoadCase(const TNoeud& Joint, int32_t Index);
// The row of the resistance table for a configuration (0-based within its group); -1 for 0, -1 or a
// number outside every group.
int32_t TubeCaseRow(int32_t Case);
// The number of braces whose forces decide the configuration of a joint type (0 for none).
int32_t TubeBraceCount(int32_t NodeType);

} // namespace veltrik
