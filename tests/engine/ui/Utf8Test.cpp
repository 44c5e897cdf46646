/*
 * Decodes short byte strings one code point at a time and compares the results with a table of
 * well-formed and malformed UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Utf8.h"

namespace {

std::vector<std::uint32_t> Decode(const std::string& text) {
  std::vector<std::uint32_t> out;
  // NextCodePoint moves i itself, so it must advance on malformed bytes too or the loop would not
  // end.
  for (std::size_t i = 0; i < text.size();) out.push_back(engine::NextCodePoint(text, i));
  return out;
}

struct Case {
  const char* name;
  std::string text;
  std::vector<std::uint32_t> codePoints;
};

TEST(Utf8Test, DecodesTextAndReplacesMalformedBytes) {
  // A sequence cut short gives one U+FFFD for its two bytes, and the '(' after a lone lead byte is
  // kept.
  const std::vector<Case> cases = {
      {"ascii", "Go!", {'G', 'o', '!'}},
      {"two bytes", "\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},
      {"three bytes", "1\xE2\x82\xAC", {'1', 0x20AC}},
      {"four bytes", "\xF0\x9F\x9A\x97", {0x1F697}},
      {"cut short at the end", "a\xE2\x82", {'a', 0xFFFD}},
      {"stray continuation", "\x80x", {0xFFFD, 'x'}},
      {"lead without continuation", "\xC3(", {0xFFFD, '('}},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.text), c.codePoints) << c.name;
}

}  // namespace
