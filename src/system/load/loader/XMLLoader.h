#pragma once

#include "system/load/loader/BaseLoader.h"
#include "system/utils/XmlDocument.h"

namespace tobrik {

/// Loads a file as an `XmlDocument`.
class XMLLoader final : public BaseLoader {
public:
    using BaseLoader::BaseLoader;

private:
    void processData(const Ref<ByteArray>& data) override { applyData(make<XmlDocument>(asText(data->bytes))); }
};

} // namespace tobrik
