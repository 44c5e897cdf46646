#pragma once
// Internal to the OpenGL backend: a 64-bit digest of everything a frame is about to draw, so a
// frame whose picture equals the last one can be left undrawn. Values are fed field by field
// (never whole structs, whose padding is undefined); floats count by their bits, so -0 and 0
// differ, which costs at most one needless redraw.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace engine::gl {

class FrameDigest {
 public:
  // Bytes of an array of plain values without padding (vertices, instance data).
  void Bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      std::uint64_t word;
      std::memcpy(&word, p + i, 8);
      Mix(word);
    }
    std::uint64_t tail = 0;
    if (size > i) std::memcpy(&tail, p + i, size - i);  // an empty vector's data may be null
    Mix(tail ^ (static_cast<std::uint64_t>(size) << 56));
  }
  template <class T>
  void Value(const T& value) {
    static_assert(std::is_trivially_copyable_v<T> && std::has_unique_object_representations_v<T>,
                  "feed structs field by field");
    Bytes(&value, sizeof value);
  }
  // Vectors, matrices and colours: floats only, so no padding.
  template <class T>
  void Floats(const T& value) {
    static_assert(sizeof(T) % sizeof(float) == 0 && alignof(T) == alignof(float));
    Bytes(&value, sizeof value);
  }
  void Value(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Mix(bits);
  }
  void Value(bool value) { Mix(value ? 1 : 2); }
  std::uint64_t Result() const { return state; }

 private:
  // One multiply-rotate round per word (in the manner of the wyhash and xxHash mixers): fast,
  // and a change of any bit spreads over the whole state.
  void Mix(std::uint64_t word) {
    state ^= word + 0x9e3779b97f4a7c15ull + (state << 6) + (state >> 2);
    state *= 0xbf58476d1ce4e5b9ull;
    state ^= state >> 31;
  }
  std::uint64_t state = 0x84222325cbf29ce4ull;
};

}  // namespace engine::gl
