#pragma once
// Texts that the stored formats and older routines hold in at most 255 (or 10) characters. We keep them
// as UTF-8, so a cut counts characters, never bytes, and never splits a character in two.

#include <cstddef>
#include <string>
#include <string_view>

namespace veltrik {

constexpr std::size_t kShortStringLength = 255;

// The first MaxChars characters of the UTF-8 text S (all of S when it is shorter).
std::string CutToChars(std::string_view s, std::size_t maxChars = kShortStringLength);
// The longest start of S that fits in MaxBytes bytes without splitting a character.
std::string CutToBytes(std::string_view s, std::size_t maxBytes);

} // namespace veltrik
