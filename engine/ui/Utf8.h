#pragma once
// UTF-8 as the UI reads it: one code point at a time, never failing.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// Decodes the next code point of UTF-8 text at i (advancing i); malformed bytes give U+FFFD.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i);

}  // namespace engine
