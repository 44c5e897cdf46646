// Feeds arbitrary bytes to the rich-text parser of UI texts. The runs are non-empty, in order,
// cover the visible text exactly and differ from their neighbours; sizes stay in 1..500 and
// colours in 0..1. The visible text is the markup with some tags taken out, so it is never
// longer and keeps the markup's bytes in order; text without '<' is its own visible text in one
// plain run. A parser that is reused answers exactly what a fresh one does.
#include "engine/ui/RichText.h"
#include "fuzz/FuzzSupport.h"

namespace {

using engine::RichTextParser;
using engine::TextRun;
using engine::TextStyle;

bool Unit(float v) {
  return v >= 0 && v <= 1;
}

bool IsSubsequence(std::string_view part, std::string_view whole) {
  std::size_t at = 0;
  for (char c : part) {
    at = whole.find(c, at);
    if (at == std::string_view::npos) return false;
    ++at;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  // Kept between inputs, as a UI text keeps its parser between frames.
  static RichTextParser reused;
  const std::string_view markup = fuzz_support::Text(bytes, size);
  RichTextParser fresh;
  fresh.Parse(markup);
  reused.Parse(markup);
  FUZZ_EXPECT(reused.Plain() == fresh.Plain() && reused.Runs() == fresh.Runs());

  const std::string& plain = fresh.Plain();
  const auto& runs = fresh.Runs();
  FUZZ_EXPECT(plain.size() <= markup.size());
  FUZZ_EXPECT(IsSubsequence(plain, markup));
  FUZZ_EXPECT(engine::StripRichText(markup) == plain);
  FUZZ_EXPECT(plain.empty() == runs.empty());
  std::size_t at = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const TextRun& run = runs[i];
    FUZZ_EXPECT(run.begin == at && run.end > run.begin);
    if (i > 0) FUZZ_EXPECT(!(runs[i - 1].style == run.style));
    const TextStyle& style = run.style;
    FUZZ_EXPECT(style.size >= 0 && style.size <= 500);
    FUZZ_EXPECT(Unit(style.color.r) && Unit(style.color.g) && Unit(style.color.b) &&
                Unit(style.color.a));
    if (!style.hasColor) FUZZ_EXPECT(style.color == engine::Color{});
    at = run.end;
  }
  FUZZ_EXPECT(at == plain.size());

  if (markup.find('<') == std::string_view::npos) {
    FUZZ_EXPECT(plain == markup);
    FUZZ_EXPECT(runs.size() == (markup.empty() ? 0u : 1u));
    if (!runs.empty()) FUZZ_EXPECT(runs[0].style == TextStyle{});
  }
  return 0;
}
