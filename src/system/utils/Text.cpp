/*
 * Converts, cuts and parses UTF-8 text without depending on the locale. The functions that return
 * views point into the caller's text, which must outlive them. Input that cannot be read gives an
 * empty optional or, in decode, is skipped.
 */
#include "system/utils/Text.h"

#include <fmt/core.h>

#include <bit>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace tobrik::text {
namespace {

constexpr unsigned char LATIN1_LETTER_LEAD = 0xC3;
// Tells upper from lower case both in ASCII, 0x41 and 0x61 for A, and in the second byte of the
// accented letters.
constexpr unsigned char CASE_BIT = 0x20;

std::string withCase(std::string_view text, bool lower) {
    std::string result(text);
    unsigned char previous = 0;
    for (char& byte : result) {
        // Clearing the bit first lets one range test serve both cases. For the bytes C3 A9, a
        // small e with an acute accent, this gives 89, the capital.
        const unsigned char upper = byte & ~CASE_BIT;
        // The two gaps among the accented letters are the multiplication sign and the sharp s.
        const bool accented = previous == LATIN1_LETTER_LEAD && upper >= 0x80 && upper < 0x9F && upper != 0x97;
        previous = byte;
        if (accented || (upper >= 'A' && upper <= 'Z')) {
            byte = static_cast<char>(lower ? upper | CASE_BIT : upper);
        }
    }
    return result;
}

template <class Number, class... Base>
std::optional<double> parseWhole(std::string_view text, Base... base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // Demands that the number fill the text, so 12px gives nothing; neither does a value out of
    // range.
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return static_cast<double>(value);
}

/// Takes one well-formed sequence off the front of the text; else one byte, and gives nothing.
std::optional<char32_t> takeCodePoint(std::string_view& text) {
    // Indexed by the length of the sequence. Rejects codes written longer than needed: C0 80 has
    // length 2 but decodes to 0, below 0x80.
    constexpr char32_t SMALLEST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = std::countl_one(lead);
    // Only the lead goes for now. If the rest is malformed, the next call resumes right behind it,
    // so E2 41 still yields the A.
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    // A length of 1 is a continuation byte without a lead.
    if (length < 2 || length > 4 || text.size() < length - 1) {
        return std::nullopt;
    }
    // Keeps the payload bits of the lead. For E2 82 AC that is 2, and the loop then makes 0x82 and
    // 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = code << 6 | (byte & 0x3F);
    }
    text.remove_prefix(length - 1);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < SMALLEST_OF_LENGTH[length] || code > 0x10FFFF || surrogate ? std::nullopt : std::optional(code);
}

} // namespace

std::string toUpper(std::string_view text) {
    return withCase(text, false);
}

std::string toLower(std::string_view text) {
    return withCase(text, true);
}

std::string_view trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    // Even the empty result points into the caller's text.
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(WHITE_SPACE) + 1 - first);
}

// Gives one piece more than there are separators, empty ones included: an empty text gives one
// empty piece.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Goes on behind each match, so inserted text is not searched again. An empty pattern, which
    // would match forever, leaves the text as it is.
    for (std::size_t at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::u32string decode(std::string_view text) {
    std::u32string codePoints;
    decode(text, codePoints);
    return codePoints;
}

void decode(std::string_view text, std::u32string& codePoints) {
    codePoints.clear();
    while (!text.empty()) {
        if (const auto code = takeCodePoint(text)) {
            codePoints.push_back(*code);
        }
    }
}

std::string percentEncode(std::string_view text) {
    std::string result;
    for (const unsigned char byte : text) {
        // The range test comes first, so that isalnum is asked about ASCII only. A space becomes
        // %20.
        const bool plain = byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '_');
        result += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return result;
}

std::optional<double> toNumber(std::string_view text) {
    text = trim(text);
    const bool negative = text.starts_with('-');
    // The sign is taken off by hand because from_chars accepts no plus; this also allows -0x10,
    // which gives -16.
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    // Refuses the empty text, a second sign, and the words inf and nan, which from_chars would
    // accept.
    if (text.find_first_of("0123456789.") != 0) {
        return std::nullopt;
    }
    const bool hexadecimal = text.starts_with("0x") || text.starts_with("0X");
    const auto value = hexadecimal ? parseWhole<std::uint64_t>(text.substr(2), 16) : parseWhole<double>(text);
    return value && negative ? -*value : value;
}

std::string fromNumber(double value) {
    // Minus zero equals 0 and is thus written without its sign.
    return fmt::format("{}", value == 0 ? 0.0 : value);
}

} // namespace tobrik::text
