/*
 * Builds one GPU program for each replacer at its first use and binds it from the map afterwards.
 * A recreated context empties the map, so the next apply builds from the current shaders.
 */
#include "system/gfx/shader/Program.h"

#include "system/gfx/RenderManager.h"

namespace tobrik {

Program::Program(std::optional<VertexShader> vertexShader, std::optional<FragmentShader> fragmentShader)
    : mVertexShader(std::move(vertexShader)), mFragmentShader(std::move(fragmentShader)) {
    registerXEventListener(RenderManager::getInstance(), RenderManager::RECREATE_EVENT, {this, &Program::onRecreate});
}

void Program::apply(platform::GpuContext& context, const Replacer* replacer) {
    if (!mVertexShader || !mFragmentShader) {
        return;
    }
    // A null replacer is a key of its own, for the sources without any replacement.
    auto& program = mGPUPrograms[replacer];
    if (!program) {
        program = context.createProgram(mVertexShader->getCode(replacer), mFragmentShader->getCode(replacer));
    }
    context.setProgram(program.get());
}

void Program::onDispose() {
    mGPUPrograms.clear();
    mVertexShader.reset();
    mFragmentShader.reset();
    BaseObject::onDispose();
}

} // namespace tobrik
