#pragma once

#include "display/TextureAtlas.h"
#include "platform/base/ByteArray.h"
#include "platform/base/Singleton.h"
#include "platform/base/StringMap.h"
#include "system/load/DataContainer.h"
#include "system/load/Task.h"
#include "system/utils/XmlDocument.h"

namespace tobrik {

/// The asset cache: everything that has been loaded, by file path or by a name that the loader's creator chose.
/// It keeps what it holds for the whole run, so a file is read at most once.
class LoadingManager final : public Task {
public:
    /// Its data is the asset's name, as a `std::string`.
    static constexpr EventType ASSET_ADDED = "LoadingManager::AssetAdded";

    /// An asset that was loading will not come. Its data is a `Failure`.
    static constexpr EventType ASSET_FAILED = "LoadingManager::AssetFailed";

    struct Failure {
        std::string name;
        std::string message; ///< names the file and the reason; empty if the loader was merely disposed
    };

    static LoadingManager& getInstance() { return Singleton<LoadingManager>::get(); }

    /// An unknown name gets an empty slot.
    DataContainer& getDataContainer(std::string_view name);

    /// Null while nothing is stored under the name, or something that is no `T`.
    template <class T = RefCounted>
    Ref<T> getData(std::string_view name) {
        return getDataContainer(name).getData().as<T>();
    }
    Ref<ByteArray> getByteArray(std::string_view name) { return getData<ByteArray>(name); }
    Ref<XmlDocument> getXML(std::string_view name) { return getData<XmlDocument>(name); }
    Ref<display::TextureAtlas> getTextureAtlas(std::string_view name) { return getData<display::TextureAtlas>(name); }

    void addData(std::string name, Ref<RefCounted> data);

    /// Frees the slot for another try and tells the loaders that wait for it.
    void failData(const Failure& failure);

    DataContainer::State getDataState(std::string_view name) { return getDataContainer(name).getState(); }
    void setDataState(std::string_view name, DataContainer::State state) { getDataContainer(name).setState(state); }

    void disposeData(std::string_view name);

    /// Whether the load of one asset waits for another, itself included, directly or through the loads that it waits
    /// for. An asset that waits for the one that is about to wait for it would never come.
    bool waitsFor(std::string_view name, std::string_view other);

private:
    void onDispose() override;

    StringMap<Ref<DataContainer>> mData;
};

} // namespace tobrik
