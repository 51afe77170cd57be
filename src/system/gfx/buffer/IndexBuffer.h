#pragma once

#include "system/gfx/buffer/BaseBuffer.h"

namespace tobrik {

/// Indices of 16 bits, stored from the start of the copy.
class IndexBuffer final : public BaseBuffer {
public:
    explicit IndexBuffer(int numIndices, Usage usage = Usage::STATIC_DRAW);

    /// Copies indices from the start of the copy to `startIndex`; a count of -1 fills the buffer to its end.
    void upload(int startIndex = 0, int numIndices = -1);

    /// Doubles the buffer and keeps its contents.
    void increaseSize();

    platform::GpuIndexBuffer* gpuIndexBuffer() const { return mGPUIndexBuffer.get(); }
    int numIndices() const { return mNumIndices; }

private:
    void createBuffer() override;
    void onDispose() override;

    Ref<platform::GpuIndexBuffer> mGPUIndexBuffer;
    int mNumIndices;
};

} // namespace tobrik
