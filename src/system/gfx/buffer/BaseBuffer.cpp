/*
 * Keeps the memory copy of a buffer, uploads ranges of it, and has the subclass rebuild its GPU
 * buffer after the context is recreated.
 */
#include "system/gfx/buffer/BaseBuffer.h"

#include "system/gfx/RenderManager.h"
#include "system/utils/FastMem.h"

#include <cassert>
#include <cstring>

namespace tobrik {

BaseBuffer::BaseBuffer(std::size_t bufferSize, Usage usage) : mBufferUsage(usage) {
    setByteArraySize(bufferSize);
    registerXEventListener(RenderManager::getInstance(), RenderManager::RECREATE_EVENT,
                           {this, &BaseBuffer::onRecreate});
}

void BaseBuffer::setByteArraySize(std::size_t size) {
    mByteArray.resize(std::max<std::size_t>(size, FastMem::MIN_LENGTH));
}

void BaseBuffer::uploadTo(platform::GpuBuffer* buffer, std::size_t elementSize, int start, int count) const {
    if (buffer) {
        const auto bytes = std::as_bytes(std::span(mByteArray));
        // The source begins at byte 0 whatever start is; start moves only the destination. With
        // elements of 2 bytes, start 4 and count 6 send the first 12 bytes to offset 8.
        buffer->upload(count < 0 ? bytes : bytes.first(std::min(count * elementSize, bytes.size())),
                       start * elementSize);
    }
}

void BaseBuffer::onDispose() {
    mByteArray = Bytes();
    BaseObject::onDispose();
}

void BaseBuffer::writeBytes(std::size_t byteOffset, std::span<const std::byte> bytes) {
    // Nothing grows here: the caller sizes the copy first.
    assert(byteOffset + bytes.size() <= mByteArray.size());
    std::memcpy(mByteArray.data() + byteOffset, bytes.data(), bytes.size());
}

} // namespace tobrik
