#pragma once

#include "platform/base/Singleton.h"
#include "system/ui/XLibrary.h"

namespace tobrik {

/// The shared libraries. Each is loaded once and kept for the run, and every element can use its templates and
/// pictures.
class XLibraryManager final : public XLibrary {
public:
    static XLibraryManager& getInstance() { return Singleton<XLibraryManager>::get(); }

    void addSubLibrary(Ref<XLibrary> library);
    XLibrary* getSubLibrary(std::string_view name) const;

    /// Calls back when all the libraries are complete, whoever began to load them; at once if they already are.
    void loadLibraries(const std::vector<std::string>& libs, const Callback<>& callback = nullptr);

    XTemplate* getTemplate(std::string_view name) const override;
    Ref<Texture2D> getAsset(std::string_view name) const override;

    /// Also disposes the shared libraries.
    void clear() override;

private:
    XLibrary& requireSubLibrary(const std::string& file);

    StringMap<Ref<XLibrary>> mSubLibraries;
};

} // namespace tobrik
