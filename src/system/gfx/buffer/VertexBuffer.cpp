/*
 * Pairs the memory copy with a GPU vertex buffer whose vertices each take a fixed number of 32-bit
 * values.
 */
#include "system/gfx/buffer/VertexBuffer.h"

#include "system/gfx/RenderManager.h"

namespace tobrik {

VertexBuffer::VertexBuffer(int numVertices, int data32PerVertex, Usage usage)
    : BaseBuffer(sizeof(float) * data32PerVertex * numVertices, usage),
      mNumVertices(numVertices),
      mData32PerVertex(data32PerVertex) {
    createBuffer();
}

void VertexBuffer::upload(int startVertex, int numVertices) {
    // With 5 values a vertex the stride is 20 bytes, so startVertex 4 begins at byte 80.
    uploadTo(mGPUVertexBuffer.get(), sizeof(float) * mData32PerVertex, startVertex, numVertices);
}

void VertexBuffer::increaseSize() {
    mNumVertices *= 2;
    setByteArraySize(sizeof(float) * mData32PerVertex * mNumVertices);
    createBuffer();
}

void VertexBuffer::createBuffer() {
    if (auto* const context = RenderManager::getInstance().getGPUContext()) {
        mGPUVertexBuffer = context->createVertexBuffer(mNumVertices, mData32PerVertex, mBufferUsage);
        // The new GPU buffer has none of the data yet, so the whole copy goes up.
        upload();
    }
}

void VertexBuffer::onDispose() {
    mGPUVertexBuffer = nullptr;
    BaseBuffer::onDispose();
}

} // namespace tobrik
