#pragma once
// The two parameters of the Règles N 84 snow generator that its load-case dialog edits: the load case
// (1, 2, 3 for cases I to III; 41, 42, 43 for the same cases combined with case IV) and the side the wind
// comes from. Both are stored as given.

#include <cstdint>

namespace veltrik {

class TParametreNeigeF {
public:
    int32_t GetLoadCase() const { return FLoadCase; }
    void SetLoadCase(int32_t Value) { FLoadCase = Value; }
    bool GetWindFromRight() const { return FWindFromRight; }
    void SetWindFromRight(bool Value) { FWindFromRight = Value; }

private:
    int32_t FLoadCase = 1;
    bool FWindFromRight = false;
};

} // namespace veltrik
