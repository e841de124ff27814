// Input bytes as the texts a person may type or paste: numbers, hostile words, foreign digits,
// control characters and long junk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Reads an input byte by byte; 0 once the input is used up, so every input decodes.
class ByteReader {
  public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool Empty() const { return at_ >= size_; }
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // An index below `count`: one byte, or two where one cannot reach every index.
    size_t Index(size_t count) {
        if (count <= 256) return Byte() % count;
        const size_t low = Byte();
        return (low | static_cast<size_t>(Byte()) << 8) % count;
    }

  private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// The ways a text reaches a field: typed, pasted, or junk. The first byte of a text picks one.
// Literal is what the seed writer uses for the texts of the test tables.
enum class TextTemplate {
    Literal,
    Empty,
    Word,
    ManyDigits,
    HugeExponent,
    Number,
    ForeignDigits,
    ControlMix,
    Junk,
    RawBytes,
    TwoTexts,
    Count,
};

std::string MakeText(ByteReader& in, int depth = 0);

// The bytes that MakeText reads back as `text` (at most 255 bytes long).
void EncodeLiteralText(std::string& out, const std::string& text);

}  // namespace fuzz
