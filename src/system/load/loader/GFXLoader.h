#pragma once

#include "system/load/loader/BaseLoader.h"

namespace tobrik {

namespace platform {
struct DecodedPicture;
}

/// Loads a graphics file. A compressed texture or an atlas description is stored as a `ByteArray`; anything else is
/// decoded to a `platform::Bitmap`.
class GFXLoader : public BaseLoader {
public:
    using BaseLoader::BaseLoader;

    std::string getFilePath() const override;

protected:
    void processData(const Ref<ByteArray>& data) override;

    /// Receives the bytes or the bitmap.
    virtual void processGFXData(const Ref<RefCounted>& data) { applyData(data); }

private:
    void onDecoded(platform::DecodedPicture& picture);
};

} // namespace tobrik
