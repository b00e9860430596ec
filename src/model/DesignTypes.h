#pragma once
// The design types: named colours the user gives to bars to group them (MemberDesignSettings.DesignTypes,
// 1-based type numbers in a bar's DesignType, 0 for none), and what the design-type dialog does to the
// bars when it closes with OK.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/ModelBlockSettings.h"

namespace veltrik {

constexpr size_t DesignTypeNameLength = 20;
// Colour indices run over the program's sixteen colours; 0 is none.
constexpr int16_t DesignTypeColourCount = 16;

std::string DesignTypeNameOf(const TDesignTypeRecord& Type);
// Name cut to 20 bytes (never inside a character).
void SetDesignTypeNameOf(TDesignTypeRecord& Type, const std::string& Name);
// Every "." becomes "_".
std::string ReplacePointsByUnderscores(std::string Text);

// The design type of the lowest-numbered selected bar that has one; 0 when none.
int32_t FirstSelectedDesignType();

// OK of the design-type dialog: for each deleted type number in the order of deletion, bars of that
// type lose it and bars of a higher type move down one; then every type takes the palette colour of its
// colour index (index 0 keeps its colour), and every selected bar gets CurrentType (0: none). With Before
// (the types as the dialog found them), the project is marked changed when the types or a bar's type
// differ from what they were.
void ApplyDesignTypeEdits(const std::vector<int32_t>& Deleted, int32_t CurrentType,
                          const std::vector<TDesignTypeRecord>* Before = nullptr);

// The design-type dialog lives above this layer and installs its opener (modal result back).
void SetDesignTypeDialogOpener(std::function<int()> Opener);
// Shows the design-type dialog modally and returns its modal result (Cancel without a dialog).
int ShowDesignTypeDialog();

} // namespace veltrik
