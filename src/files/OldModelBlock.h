#pragma once
// Model blocks of the older generation (versions below 250): counts and many integers as int16, twenty
// load groups, section records and load values packed with six-byte reals. They are read field by field
// into the live model, widened where the model holds more, with fixed values where the old layout holds
// nothing.

#include <cstdint>

namespace veltrik {

class BlockFile;

// Reads the block behind its version number. A block that ends early, counts beyond the tables, a bar on
// a node the block does not hold or more design types than a model keeps: a message naming the file, and
// false (the caller puts the model back).
bool ReadOlderModelFormat(BlockFile& F, int32_t Version);

} // namespace veltrik
