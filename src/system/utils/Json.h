#pragma once

#include "platform/base/JsonText.h"

/// Readers for JSON from outside. None throws: what is missing or of the wrong type reads as the fallback.
namespace tobrik::json {

/// Null unless the value is an object with that key, or a list with that index.
const Json& member(const Json& object, std::string_view key);
const Json& element(const Json& list, int index);

bool has(const Json& object, std::string_view key);

/// The number of elements of a list; 0 for anything else.
int length(const Json& list);

/// False for null, false, 0 and the empty text.
bool isSet(const Json& value);

/// Limited to the range in which doubles count exactly, so that sums and products of such numbers stay finite.
double number(const Json& value, double fallback = 0);
int integer(const Json& value, int fallback = 0);
bool boolean(const Json& value, bool fallback = false);
std::string text(const Json& value, std::string_view fallback = {});

/// The same for one member of an object.
double numberAt(const Json& object, std::string_view key, double fallback = 0);
int integerAt(const Json& object, std::string_view key, int fallback = 0);
bool booleanAt(const Json& object, std::string_view key, bool fallback = false);
std::string textAt(const Json& object, std::string_view key, std::string_view fallback = {});

} // namespace tobrik::json
