#pragma once

#include "platform/Application.h"
#include "platform/Platform.h"

#include <string>

namespace tobrik {

/// The diagnostic log. No name, password or token is ever passed to it.
class Console final {
public:
    static void log(std::string_view text, std::string_view tag = "APP") {
        Platform::get().application().trace("[" + std::string(tag) + "] " + std::string(text));
    }
};

} // namespace tobrik
