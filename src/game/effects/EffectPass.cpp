/*
 * Issues one indexed draw on the shared GPU context: it binds what the pass names, draws its
 * quads, and then resets the state so that the next draw does not inherit it.
 */
#include "game/effects/EffectPass.h"

#include "platform/gpu/QuadIndices.h"
#include "system/gfx/RenderManager.h"
#include "system/gfx/buffer/IndexBuffer.h"
#include "system/gfx/buffer/VertexBuffer.h"
#include "system/gfx/resource/Texture2D.h"
#include "system/gfx/shader/Program.h"
#include "system/gfx/shader/TextureReplacers.h"

namespace tobrik {

using namespace platform;

void drawEffect(const EffectPass& pass, std::initializer_list<VertexFormat> streams) {
    RenderManager& renderManager = RenderManager::getInstance();
    GpuContext& context = *renderManager.getGPUContext();

    renderManager.setTexture(0, pass.texture.getGPUTexture(), true, pass.sampler);
    int numStreams = 0;
    int offset = 0;
    for (const VertexFormat format : streams) {
        // The streams lie interleaved in one buffer, and the offset counts floats: FLOAT_3
        // followed by FLOAT_2 puts stream 0 at 0 and stream 1 at 3.
        context.setVertexBufferAt(numStreams++, pass.vertices.gpuVertexBuffer(), offset, format);
        offset += numComponents(format);
    }
    // ONE and ZERO overwrite what is already there, which suits an opaque pass.
    context.setBlendFactors(pass.blends ? BlendFactor::SOURCE_ALPHA : BlendFactor::ONE,
                            pass.blends ? BlendFactor::ONE_MINUS_SOURCE_ALPHA : BlendFactor::ZERO);
    // The texture's format takes part in the choice of shader, so the program cannot be applied
    // without knowing the texture.
    pass.program.apply(context, TextureReplacers::standard().forFormat(pass.texture.getFormat()));

    context.drawTriangles(pass.indices.gpuIndexBuffer(), 0, pass.numQuads * TRIANGLES_PER_QUAD);

    context.setBlendFactors(BlendFactor::ONE, BlendFactor::ZERO);
    context.setProgram(nullptr);
    renderManager.setTexture(0, nullptr, true);
    // Starts at 1: stream 0 stays bound, while the further ones would otherwise linger into a draw
    // that uses fewer.
    for (int stream = 1; stream < numStreams; ++stream) {
        context.setVertexBufferAt(stream, nullptr);
    }
}

} // namespace tobrik
