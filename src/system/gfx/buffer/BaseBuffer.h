#pragma once

#include "platform/base/ByteArray.h"
#include "platform/gpu/GpuResources.h"
#include "system/basic/BaseObject.h"

#include <span>

namespace tobrik {

/// A GPU buffer with a copy in memory, from which it fills itself again after a lost context. Its users write to the
/// copy and then upload it.
class BaseBuffer : public BaseObject {
public:
    using Usage = platform::BufferUsage;

    /// The copy in memory. It moves when the buffer grows.
    Bytes& byteArray() { return mByteArray; }

    /// Writes numbers, or structs of them, into the copy, which must have room for them.
    template <class Values>
    void write(std::size_t byteOffset, const Values& values) {
        writeBytes(byteOffset, std::as_bytes(std::span(values)));
    }

protected:
    /// The subclass's constructor goes on to call its own `createBuffer`.
    BaseBuffer(std::size_t bufferSize, Usage usage);

    /// Keeps the contents and adds zeros. The copy is never smaller than fast scratch memory has to be.
    void setByteArraySize(std::size_t size);

    /// Makes a new GPU buffer and uploads the whole copy.
    virtual void createBuffer() {}

    /// Uploads elements from the start of the copy to the element `start`; a count of -1 fills the buffer to its end.
    void uploadTo(platform::GpuBuffer* buffer, std::size_t elementSize, int start, int count) const;

    void onDispose() override;

    const Usage mBufferUsage;

private:
    void writeBytes(std::size_t byteOffset, std::span<const std::byte> bytes);
    void onRecreate() { createBuffer(); }

    Bytes mByteArray;
};

} // namespace tobrik
