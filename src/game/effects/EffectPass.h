#pragma once

#include "platform/gpu/GpuContext.h"

#include <initializer_list>

namespace tobrik {

class IndexBuffer;
class Program;
class Texture2D;
class VertexBuffer;

/// The one draw call of an effect.
struct EffectPass {
    Program& program;
    const Texture2D& texture;
    platform::Sampler sampler = {};
    const VertexBuffer& vertices;
    const IndexBuffer& indices;
    int numQuads;
    bool blends;
};

/// Draws with the constants that have been set, and leaves no program, texture or blending behind. `streams` are the
/// floats of a vertex, in their order.
void drawEffect(const EffectPass& pass, std::initializer_list<platform::VertexFormat> streams);

} // namespace tobrik
