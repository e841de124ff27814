/*
 * Builds the texts of typed, pasted, edited and option events from input bytes. MakeText reads one
 * template byte and hands the reader to that template's maker, which may read more bytes; TwoTexts
 * joins two such texts. A few bytes can thus stand for long, awkward texts, while
 * EncodeLiteralText writes the template that gives back a seed's own text.
 */
#include "fuzz_texts.h"

#include <wx/string.h>

#include <algorithm>

namespace fuzz {

namespace {

// Small deterministic generator for long junk texts, so kilobytes of text cost two input bytes.
uint32_t NextJunk(uint32_t& state) {
    // Keeps the upper 24 bits, since the low bits of this kind of generator repeat with a short
    // period.
    state = state * 1103515245u + 12345u;
    return state >> 8;
}

void AppendCodePoint(std::string& out, uint32_t c) {
    // Encodes UTF-8 in one to four bytes depending on the range. Example: 0x660 is below 0x800, so
    // it becomes 0xC0|0x19 and 0x80|0x20, that is D9 A0.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One input byte as a character of typed text: printable ASCII as it is, the rest spread over
// control characters and a few non-ASCII blocks. Never NUL, which no command line can carry.
void AppendByteChar(std::string& out, uint8_t b) {
    if (b >= 0x20 && b < 0x7F) return AppendCodePoint(out, b);
    if (b > 0 && b < 0x20) return AppendCodePoint(out, b);
    // Any other byte picks a block by its low two bits and a digit offset from the next five bits,
    // modulo 10. Example: 0xC5 has low bits 1 and (0xC5 >> 2) & 0x1F = 17, so it becomes 0x660 +
    // 7. Byte 0 lands on 0xA0.
    static const uint32_t BLOCKS[4] = {0xA0, 0x660, 0xFF10, 0x1D7CE};
    AppendCodePoint(out, BLOCKS[b & 3] + (b >> 2 & 0x1F) % 10);
}

// Adjacent literals such as a hex escape followed by "5" form one word; they are split so that the
// digit is not read as part of the escape.
const char* const HOSTILE_WORDS[] = {
    "-",
    ".",
    "-.",
    "+",
    "e",
    "E5",
    "1e",
    "1e+",
    "--1",
    "nan",
    "-nan",
    "NaN",
    "nan(0x1)",
    "inf",
    "-inf",
    "+inf",
    "infinity",
    "-Infinity",
    "0x1F",
    "0b101",
    "1,5",
    "1.2.3",
    " 5",
    "5 ",
    "0",
    "-0",
    "0.",
    "00000",
    "1e9",
    "1e-9",
    "9e18",
    "9223372036854775807",
    "-9223372036854775808",
    "18446744073709551615",
    "18446744073709551616",
    "FFFFFFFFFFFFFFFF",
    "8000000000000000",
    "1111 0000 ",
    "0777",
    "99999",
    "9999",
    "65536",
    "2*2*3",
    "1.5e(3)",
    "ERROR: UNDEFINED",
    "ERROR",
    "1e308",
    "1.7976931348623157e308",
    "4.9e-324",
    "2.2250738585072014e-308",
    "1e-400",
    "1e400",
    "-1e400",
    "1e99999999999",
    "1e-99999999999",
    "1e2147483648",
    "1e80800000",
    "1e1000000000000001",
    "12abc",
    "\xD9\xA1\xD9\xA2",
    "\xEF\xBC\x91\xEF\xBC\x92",
    "\xC2\xB2",
    "\xE2\x88\x92"
    "5",
    "5\xE2\x80\x8B",
    "\xEF\xBB\xBF"
    "7",
    "\xC2\xA0"
    "3",
    "\t4",
    "4\n",
    "\r",
    "\x1B",
    "\x7F",
    "1\x01"
    "2",
    "3000!",
    "1e3000",
    "-1e3000",
};
constexpr size_t HOSTILE_WORD_COUNT = sizeof HOSTILE_WORDS / sizeof HOSTILE_WORDS[0];

std::string Digits(ByteReader& in, size_t count) {
    std::string out;
    // Each digit costs one byte and is offset by its position, so bytes 7, 7 give "78".
    for (size_t i = 0; i < count; ++i) out += static_cast<char>('0' + (in.Byte() + i) % 10);
    return out;
}

std::string LiteralText(ByteReader& in) {
    // The length byte is only an upper bound: the text ends early where the input does.
    const size_t length = in.Byte();
    std::string raw;
    for (size_t i = 0; i < length && !in.Empty(); ++i) raw += static_cast<char>(in.Byte());
    // Kept as it is where it is clean UTF-8 (the seeds), spread byte by byte otherwise.
    const wxString text = wxString::FromUTF8(raw);
    // FromUTF8 gives an empty string for bytes that are not UTF-8, so raw text is kept only when
    // it is valid. Everything else, NUL included, is spread out character by character.
    if (!raw.empty() && raw.find('\0') == std::string::npos && !text.empty()) return raw;
    std::string out;
    for (char c : raw) AppendByteChar(out, static_cast<uint8_t>(c));
    return out;
}

std::string EmptyText(ByteReader&) { return ""; }

std::string HostileWord(ByteReader& in) { return HOSTILE_WORDS[in.Index(HOSTILE_WORD_COUNT)]; }

// Up to 510 digits, with a sign and a point somewhere.
std::string ManyDigits(ByteReader& in) {
    std::string out;
    // Odd counts from 1 to 511. The point goes shape >> 2 digits from the end, capped at the
    // count. Example: count 5 and shape 10 give three digits, a point, then two digits.
    const size_t count = 2 * static_cast<size_t>(in.Byte()) + 1;
    const uint8_t shape = in.Byte();
    if (shape & 1) out += '-';
    out += Digits(in, count);
    if (shape & 2) out.insert(out.size() - std::min<size_t>(count, shape >> 2), ".");
    return out;
}

std::string HugeExponent(ByteReader& in) {
    std::string out;
    const uint8_t shape = in.Byte();
    if (shape & 1) out += '-';
    out += Digits(in, 1 + shape % 3);
    out += (shape & 2) ? 'E' : 'e';
    if (shape & 4) out += (shape & 8) ? '-' : '+';
    // The exponent starts with 1 to 9 and has up to 23 more digits, so leading zeros never shrink
    // it.
    out += '1' + in.Byte() % 9;
    out += Digits(in, in.Byte() % 24);
    return out;
}

std::string NumberText(ByteReader& in) {
    std::string out;
    const uint8_t shape = in.Byte();
    if (shape & 1) out += '-';
    out += Digits(in, 1 + (shape >> 1) % 20);
    if (shape & 0x40) out += '.' + Digits(in, in.Byte() % 12);
    if (shape & 0x80) {
        out += 'e';
        if (in.Byte() & 1) out += '-';
        out += Digits(in, 1 + in.Byte() % 4);
    }
    return out;
}

// Arabic-Indic, Devanagari, fullwidth, mathematical bold, superscript two.
std::string ForeignDigits(ByteReader& in) {
    std::string out;
    static const uint32_t ZEROS[5] = {0x660, 0x966, 0xFF10, 0x1D7CE, 0x2070};
    const uint32_t zero = ZEROS[in.Index(5)];
    const size_t count = 1 + in.Byte() % 8;
    for (size_t i = 0; i < count; ++i) AppendCodePoint(out, zero + in.Byte() % 10);
    return out;
}

std::string ControlMix(ByteReader& in) {
    std::string out;
    static const uint32_t MARKS[] = {'\t', '\n', '\r',   0x01,   0x1B,  0x7F,
                                     0x85, 0xA0, 0x200B, 0x2028, 0xFEFF};
    const size_t count = 1 + in.Byte() % 6;
    for (size_t i = 0; i < count; ++i) {
        const uint8_t pick = in.Byte();
        // Odd bytes add one of the marks and even bytes add a digit, so marks fall between and
        // around digits.
        if (pick & 1)
            AppendCodePoint(out, MARKS[(pick >> 1) % (sizeof MARKS / sizeof MARKS[0])]);
        else
            out += static_cast<char>('0' + (pick >> 1) % 10);
    }
    return out;
}

std::string JunkText(ByteReader& in) {
    std::string out;
    // Gives 16 to 4096 characters from three bytes: one for the length and two for a 16-bit seed.
    // Values 1 to 255 keep the zero byte out.
    const size_t length = 16 * (static_cast<size_t>(in.Byte()) + 1);
    uint32_t state = in.Byte() | static_cast<uint32_t>(in.Byte()) << 8;
    for (size_t i = 0; i < length; ++i)
        AppendByteChar(out, static_cast<uint8_t>(NextJunk(state) % 255 + 1));
    return out;
}

std::string RawBytes(ByteReader& in) {
    std::string out;
    const size_t length = 1 + in.Byte() % 32;
    for (size_t i = 0; i < length; ++i) {
        const uint8_t b = in.Byte();
        AppendByteChar(out, b ? b : '0');
    }
    return out;
}

// One maker for each template but TwoTexts, in the order of TextTemplate.
using TextMaker = std::string (*)(ByteReader& in);
const TextMaker MAKERS[] = {LiteralText, EmptyText,     HostileWord, ManyDigits, HugeExponent,
                            NumberText,  ForeignDigits, ControlMix,  JunkText,   RawBytes};
// Ties the table's length to TwoTexts's position, so a template added before TwoTexts without a
// maker fails to compile.
static_assert(sizeof MAKERS / sizeof MAKERS[0] == static_cast<size_t>(TextTemplate::TwoTexts));

}  // namespace

std::string MakeText(ByteReader& in, int depth) {
    const auto pick = static_cast<TextTemplate>(in.Byte() % static_cast<int>(TextTemplate::Count));
    if (pick != TextTemplate::TwoTexts) return MAKERS[static_cast<int>(pick)](in);
    // A nested TwoTexts gives "1", so one text joins at most two made texts.
    if (depth > 0) return "1";
    // The first half is made in its own statement because the order in which the operands of + are
    // evaluated is unspecified, and the bytes must be read in a fixed order.
    const std::string first = MakeText(in, depth + 1);
    return first + MakeText(in, depth + 1);
}

void EncodeLiteralText(std::string& out, const std::string& text) {
    // The length takes one byte, so callers keep texts to 255 bytes. Such a text decodes back
    // unchanged only if it is valid UTF-8 without NUL, as LiteralText requires.
    out += static_cast<char>(TextTemplate::Literal);
    out += static_cast<char>(text.size());
    out += text;
}

}  // namespace fuzz
