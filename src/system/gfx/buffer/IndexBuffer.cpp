/*
 * Pairs the memory copy with a GPU index buffer, which is made in the constructor and replaced
 * when the size doubles or the context is recreated.
 */
#include "system/gfx/buffer/IndexBuffer.h"

#include "system/gfx/RenderManager.h"

namespace tobrik {
namespace {

// Twice what a stored index takes: 6 indices reserve at least 24 bytes and fill 12.
constexpr std::size_t BYTES_RESERVED_PER_INDEX = 4;

} // namespace

IndexBuffer::IndexBuffer(int numIndices, Usage usage)
    : BaseBuffer(BYTES_RESERVED_PER_INDEX * numIndices, usage), mNumIndices(numIndices) {
    createBuffer();
}

void IndexBuffer::upload(int startIndex, int numIndices) {
    uploadTo(mGPUIndexBuffer.get(), sizeof(std::uint16_t), startIndex, numIndices);
}

void IndexBuffer::increaseSize() {
    mNumIndices *= 2;
    // The copy grows first, because createBuffer uploads from it into the new, larger GPU buffer.
    setByteArraySize(BYTES_RESERVED_PER_INDEX * mNumIndices);
    createBuffer();
}

void IndexBuffer::createBuffer() {
    if (auto* const context = RenderManager::getInstance().getGPUContext()) {
        mGPUIndexBuffer = context->createIndexBuffer(mNumIndices, mBufferUsage);
        upload();
    }
}

void IndexBuffer::onDispose() {
    mGPUIndexBuffer = nullptr;
    BaseBuffer::onDispose();
}

} // namespace tobrik
