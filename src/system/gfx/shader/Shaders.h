#pragma once

#include "platform/base/StringMap.h"

#include <initializer_list>
#include <string_view>

namespace tobrik {

/// Placeholders of a shader's source, and the plain text that stands in for each.
using Replacer = StringMap<std::string>;

/// The source of one stage of a program, in the language that `platform::GpuContext` describes.
class BaseShader {
public:
    explicit BaseShader(std::string_view src = {}) : mShaderSrc(src) {}

    void setShaderSrc(std::string_view src) { mShaderSrc = src; }
    const std::string& getShaderSrc() const { return mShaderSrc; }

    /// A stage is bound only as part of a `Program`.
    void apply() const {}

    /// The text that goes to the GPU's compiler.
    std::string getCode(const Replacer* replacer) const { return getPreprocessedSrc(mShaderSrc, replacer); }

protected:
    static std::string join(std::initializer_list<std::string_view> lines);
    static std::string getPreprocessedSrc(std::string src, const Replacer* replacer);

private:
    std::string mShaderSrc;
};

class VertexShader final : public BaseShader {
public:
    explicit VertexShader(std::initializer_list<std::string_view> lines) : BaseShader(join(lines)) {}
};

class FragmentShader final : public BaseShader {
public:
    explicit FragmentShader(std::initializer_list<std::string_view> lines) : BaseShader(join(lines)) {}
};

} // namespace tobrik
