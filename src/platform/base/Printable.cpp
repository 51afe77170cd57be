/*
 * Walks the text piece by piece: a piece is either one whole printable UTF-8 character, copied as
 * it stands, or a single byte turned into an escape. The loop counts the characters shown and
 * remembers the last point where the ellipsis would still fit, so a cut splits neither a character
 * nor an escape.
 */
#include "platform/base/Printable.h"

#include <fmt/core.h>

namespace tobrik {
namespace {

constexpr std::string_view ELLIPSIS = "...";
constexpr char32_t FIRST_AFTER_CONTROLS = 0xA0;
constexpr char32_t FIRST_SURROGATE = 0xD800;
constexpr char32_t LAST_SURROGATE = 0xDFFF;
constexpr char32_t LAST_CODE_POINT = 0x10FFFF;

/// The bytes of the printable character with which the text starts, or 0 if it starts with none.
std::size_t printableBytes(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return (lead >= ' ' || lead == '\n') && lead != '\\' && lead != 0x7F ? 1 : 0;
    }
    struct Sequence {
        unsigned char mask; // of the lead byte's bits that tell the length
        unsigned char bits;
        std::size_t bytes;
        char32_t least; // below this the sequence is longer than it needs to be
    };
    constexpr Sequence SEQUENCES[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
    for (const auto& [mask, bits, bytes, least] : SEQUENCES) {
        if ((lead & mask) != bits) {
            continue;
        }
        if (text.size() < bytes) {
            return 0;
        }
        // The lead byte gives the top bits and each further byte six more: C3 A9 starts with 3,
        // then 3 << 6 | 0x29 makes 0xE9.
        char32_t codePoint = lead & ~mask;
        for (std::size_t i = 1; i < bytes; ++i) {
            if ((byte(i) & 0xC0) != 0x80) {
                return 0;
            }
            codePoint = codePoint << 6 | (byte(i) & 0x3F);
        }
        const bool isSurrogate = codePoint >= FIRST_SURROGATE && codePoint <= LAST_SURROGATE;
        // `least` turns down overlong forms, such as C0 AF for a plain slash (0x2F), and C2 80 to
        // C2 9F are control characters too.
        return codePoint >= least && codePoint >= FIRST_AFTER_CONTROLS && !isSurrogate && codePoint <= LAST_CODE_POINT
                   ? bytes
                   : 0;
    }
    return 0;
}

std::string escape(char byte) {
    switch (byte) {
    case '\\': return "\\\\";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: return fmt::format("\\x{:02x}", static_cast<unsigned char>(byte));
    }
}

} // namespace

std::string printable(std::string_view text, std::size_t maxLength) {
    std::string shown;
    std::size_t characters = 0;
    std::size_t bytesBeforeEllipsis = 0; // of what is shown, if the rest must go
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t bytes = printableBytes(text.substr(at));
        const std::string piece = bytes > 0 ? std::string(text.substr(at, bytes)) : escape(text[at]);
        // An escape counts with its full width: "\x1b" takes four characters of the limit.
        const std::size_t pieceCharacters = bytes > 0 ? 1 : piece.size();
        if (characters + pieceCharacters > maxLength) {
            shown.resize(bytesBeforeEllipsis);
            return shown.append(ELLIPSIS);
        }
        shown += piece;
        characters += pieceCharacters;
        // With a limit of 5, "abcdef" gets as far as "abcde", but the mark stays after "ab", so
        // the result is "ab...".
        if (characters + ELLIPSIS.size() <= maxLength) {
            bytesBeforeEllipsis = shown.size();
        }
        // After a broken sequence only one byte is skipped, so the bytes behind it are judged
        // afresh.
        at += std::max<std::size_t>(bytes, 1);
    }
    return shown;
}

} // namespace tobrik
