/*
 * Checks an address by splitting it at the first @ and testing the characters and the shape of
 * both halves.
 */
#include "screens/user/EmailAddress.h"

#include <algorithm>

namespace tobrik {
namespace {

// The dot is searched from this index on, so the domain "a.de" fails and "ab.de" passes.
constexpr std::size_t MIN_HOST_LENGTH = 2;
constexpr std::size_t FINAL_LETTERS = 2;

bool isLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool isWordCharacter(char character) {
    return isLetter(character) || (character >= '0' && character <= '9') || character == '_';
}

bool isAddressPart(std::string_view part) {
    return !part.empty() && std::ranges::all_of(part, [](char character) {
        return isWordCharacter(character) || character == '.' || character == '-';
    });
}

} // namespace

// By hand, because std::regex recurses for every character and a long pasted text would overflow the stack.
bool isEmailAddress(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos) {
        return false;
    }
    const std::string_view domain = text.substr(at + 1);
    // The order matters: front() needs a domain that is not empty, and a dot at index 2 or later
    // ensures the length that keeps size() - FINAL_LETTERS from wrapping below zero.
    return isAddressPart(text.substr(0, at)) && isAddressPart(domain) && isWordCharacter(domain.front()) &&
           domain.find('.', MIN_HOST_LENGTH) != std::string_view::npos &&
           std::ranges::all_of(domain.substr(domain.size() - FINAL_LETTERS), isLetter);
}

} // namespace tobrik
