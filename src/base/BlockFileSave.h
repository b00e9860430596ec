#pragma once
// Saving a file of elements in one step.

#include <functional>
#include <string>

namespace veltrik {

class BlockFile;

// Write fills a private temporary file, whose bytes then replace Path at once. Raises EInOutError (or what
// Write raises); on any failure Path stays as it was.
void SaveBlockFile(const std::string& Path, const std::function<void(BlockFile&)>& Write);

} // namespace veltrik
