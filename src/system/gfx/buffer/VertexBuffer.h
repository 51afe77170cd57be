#pragma once

#include "system/gfx/buffer/BaseBuffer.h"

namespace tobrik {

/// Vertices that are each a number of 32-bit values.
class VertexBuffer final : public BaseBuffer {
public:
    VertexBuffer(int numVertices, int data32PerVertex, Usage usage = Usage::STATIC_DRAW);

    /// Copies vertices from the start of the copy to `startVertex`; a count of -1 fills the buffer to its end.
    void upload(int startVertex = 0, int numVertices = -1);

    /// Doubles the buffer and keeps its contents.
    void increaseSize();

    platform::GpuVertexBuffer* gpuVertexBuffer() const { return mGPUVertexBuffer.get(); }
    int numVertices() const { return mNumVertices; }

private:
    void createBuffer() override;
    void onDispose() override;

    Ref<platform::GpuVertexBuffer> mGPUVertexBuffer;
    int mNumVertices;
    const int mData32PerVertex;
};

} // namespace tobrik
