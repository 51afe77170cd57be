/*
 * Turns shader lines into one source text and fills in its placeholders.
 */
#include "system/gfx/shader/Shaders.h"

#include "system/utils/Text.h"

#include <fmt/format.h>

namespace tobrik {

std::string BaseShader::join(std::initializer_list<std::string_view> lines) {
    return fmt::to_string(fmt::join(lines, "\n"));
}

std::string BaseShader::getPreprocessedSrc(std::string src, const Replacer* replacer) {
    if (replacer) {
        for (const auto& [key, value] : *replacer) {
            // Each pass works on the previous result, so a value may contain a key that comes
            // later in the map.
            src = text::replaceAll(src, key, value);
        }
    }
    return src;
}

} // namespace tobrik
