/*
 * Measures text for layout from a font file, using stb_truetype. LoadFontFileMetrics reads the
 * whole file and returns a FileMetrics only if Init accepts the bytes; otherwise it logs a warning
 * and returns null. Queries fetch values in font units and multiply them by the scale for the
 * requested pixel height.
 */
#include "engine/gl/FontFileMetrics.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

class FileMetrics final : public FontMetrics {
 public:
  explicit FileMetrics(std::vector<unsigned char> bytes) : data(std::move(bytes)) {}
  bool Init() {
    return stbtt_InitFont(&info, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0)) != 0;
  }

  float Advance(std::uint32_t cp, int px) override {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&info, static_cast<int>(cp), &advance, &bearing);
    return advance * Scale(px);
  }
  float Kerning(std::uint32_t a, std::uint32_t b, int px) override {
    return stbtt_GetCodepointKernAdvance(&info, static_cast<int>(a), static_cast<int>(b)) *
           Scale(px);
  }
  float LineHeight(int px) override {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Descent is normally negative, so subtracting it adds height: 800, -200 and a gap of 100 give
    // 1100 units, which at 20 px (scale 20 / 1000) is 22 pixels.
    return (ascent - descent + gap) * Scale(px);
  }
  float Ascent(int px) override {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    return ascent * Scale(px);
  }

 private:
  float Scale(int px) { return stbtt_ScaleForPixelHeight(&info, static_cast<float>(px)); }
  // The font info points into these bytes, so they must stay unchanged for as long as it is used.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
};

}  // namespace

std::unique_ptr<FontMetrics> LoadFontFileMetrics(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
  if (!bytes.empty()) {
    auto metrics = std::make_unique<FileMetrics>(std::move(bytes));
    if (metrics->Init()) return metrics;
  }
  Debug::LogWarning("UI font \"" + path + "\" could not be read for text layout");
  return nullptr;
}

}  // namespace engine
