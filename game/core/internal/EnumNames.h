#pragma once
// Name lookup for the contiguous, zero-based enumerations of this folder.
#include <array>
#include <cstddef>
#include <string_view>

namespace game_core_detail {

template <class E, std::size_t N>
constexpr std::string_view NameOf(E value, const std::array<std::string_view, N>& names) {
  const auto index = static_cast<long long>(value);
  return index >= 0 && index < static_cast<long long>(N) ? names[static_cast<std::size_t>(index)]
                                                         : std::string_view{};
}

}  // namespace game_core_detail
