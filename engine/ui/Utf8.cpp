/*
 * Decodes UTF-8 by taking the sequence length from the lead byte, then folding in six bits from
 * each continuation byte.
 */
#include "engine/ui/Utf8.h"

namespace engine {

std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  int extra = 0;
  std::uint32_t cp = 0;
  if (c < 0x80) {
    ++i;
    return c;
  } else if ((c & 0xe0) == 0xc0) {
    extra = 1;
    cp = c & 0x1f;
  } else if ((c & 0xf0) == 0xe0) {
    extra = 2;
    cp = c & 0x0f;
  } else if ((c & 0xf8) == 0xf0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    ++i;
    return 0xfffd;
  }
  if (i + extra >= s.size()) {  // cut short
    i = s.size();
    return 0xfffd;
  }
  for (int k = 1; k <= extra; ++k) {
    // The byte that breaks the sequence is left unread: E2 41 42 gives U+FFFD with i on 41, which
    // then decodes as a letter.
    if ((byte(i + k) & 0xc0) != 0x80) {
      i += k;
      return 0xfffd;
    }
    cp = (cp << 6) | (byte(i + k) & 0x3f);
  }
  i += extra + 1;
  return cp;
}

}  // namespace engine
