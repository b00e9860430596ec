#pragma once
// The decisions of the main window's refresh that depend only on the model: the entries of the
// load-group list, the correction of the current load group, the kinds of bars that the design commands
// need, and which commands the material estimate and the reinforcement sketch may offer.

#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

// The nine entries of the load-group list (load groups 0..8): the name, or the number when it is empty.
std::vector<std::string> LoadGroupListEntries();
// CurrentLoadGroup brought within the list of Count entries (0 when outside); the list index to show,
// -1 when the value was corrected.
int32_t CorrectCurrentLoadGroup(int32_t Count);

// The material kind (1 steel, 2 concrete, 3 timber) of live bar I.
int32_t BarMaterialKind(int32_t I);
struct TBarKinds {
    bool Steel = false, Concrete = false, Timber = false;
};
TBarKinds LiveBarKinds();
// Which of the Wanted material kinds (bit k for kind k: 2 steel, 4 concrete, 8 timber) some structure of
// the project has a bar of; the search ends once the kinds of Enough were found.
constexpr uint32_t SteelBit = 1u << 1, ConcreteBit = 1u << 2, TimberBit = 1u << 3;
uint32_t ProjectBarKinds(uint32_t Wanted, uint32_t Enough);

} // namespace veltrik
