#pragma once

#include "system/basic/BaseObject.h"
#include "system/gfx/shader/Shaders.h"

#include <map>
#include <optional>
#include <span>

namespace tobrik {

struct M3D;
struct V3D;

namespace platform {
class GpuContext;
class GpuProgram;
} // namespace platform

/// A vertex and a fragment shader, built into a GPU program at its first use with each replacer, and again after a lost
/// context. Its constants are set by register, through the render manager.
class Program final : public BaseObject {
public:
    enum ConstantKind { VERTEX_CONSTANT = 1, FRAGMENT_CONSTANT = 2 };

    Program(std::optional<VertexShader> vertexShader, std::optional<FragmentShader> fragmentShader);

    // Variants that have already been built stay as they are.
    void setVertexShader(VertexShader shader) { mVertexShader = std::move(shader); }
    void setFragmentShader(FragmentShader shader) { mFragmentShader = std::move(shader); }

    /// Binds the program, if it has both shaders. A replacer is known by its address, so it must live as long as this.
    void apply(platform::GpuContext& context, const Replacer* replacer = nullptr);

    // Constants given by name never reach the GPU: the first of these notes its value, and the others drop theirs.
    void setConstant(const std::string& name, double value) { mFragmentConstants[name] = value; }
    void setConstant4(std::string_view, double, double, double, double) {}
    void setConstantVector(std::string_view, std::span<const double>) {}
    void setConstantVector3D(std::string_view, const V3D&) {}
    void setConstantMatrix3D(std::string_view, const M3D&) {}

private:
    void onRecreate() { mGPUPrograms.clear(); }
    void onDispose() override;

    std::optional<VertexShader> mVertexShader;
    std::optional<FragmentShader> mFragmentShader;
    std::map<const Replacer*, Ref<platform::GpuProgram>> mGPUPrograms;
    StringMap<double> mFragmentConstants;
};

} // namespace tobrik
