/*
 * Keeps the shared libraries under their file names, starts loading those not yet known, and
 * reports when a set of them is complete. loadLibraries makes a request that listens to the
 * unfinished ones and checks them all again at every complete event. Look-ups of templates and
 * pictures go through the libraries in turn, and the first match wins.
 */
#include "system/ui/XLibraryManager.h"

#include "system/gfx/resource/Texture2D.h"

namespace tobrik {
namespace {

/// Waits for a number of libraries, calls back, and goes.
class LibraryRequest final : public BaseObject {
public:
    // Nothing else holds the request once loadLibraries has returned, so it keeps itself alive
    // until it disposes itself.
    explicit LibraryRequest(const Callback<>& callback) : mCallback(callback) { keepUntilDisposed(); }

    void waitFor(XLibrary& library) {
        if (!library.isComplete()) {
            mWaiting.emplace_back(&library);
            registerXEventListener(library, XLibrary::COMPLETE_EVENT, {this, &LibraryRequest::finishIfComplete});
        }
    }

    void finishIfComplete() {
        if (std::ranges::all_of(mWaiting, [](const Ref<XLibrary>& library) { return library->isComplete(); })) {
            dispose();
            mCallback.callOnce();
        }
    }

private:
    Callback<> mCallback;
    std::vector<Ref<XLibrary>> mWaiting;
};

} // namespace

void XLibraryManager::addSubLibrary(Ref<XLibrary> library) {
    mSubLibraries[library->name()] = library;
}

XLibrary* XLibraryManager::getSubLibrary(std::string_view name) const {
    const auto found = mSubLibraries.find(name);
    return found == mSubLibraries.end() ? nullptr : found->second.get();
}

void XLibraryManager::loadLibraries(const std::vector<std::string>& libs, const Callback<>& callback) {
    const auto request = make<LibraryRequest>(callback);
    for (const std::string& file : libs) {
        request->waitFor(requireSubLibrary(file));
    }
    // Covers the case where no event will come: with an empty list, or with all libraries
    // complete, the test holds and the callback runs at once.
    request->finishIfComplete();
}

XLibrary& XLibraryManager::requireSubLibrary(const std::string& file) {
    if (XLibrary* known = getSubLibrary(file)) {
        return *known;
    }
    const auto library = make<XLibrary>(this);
    library->setName(file);
    // Registered under the plain file name before the load starts. loadXML puts the working
    // directory in front of the name, and libraries read during the load must already find this
    // one.
    addSubLibrary(library);
    library->loadXML(file);
    return *library;
}

XTemplate* XLibraryManager::getTemplate(std::string_view name) const {
    for (const auto& [file, library] : mSubLibraries) {
        // Asks for local templates only. The library's getTemplate would come back here for an
        // unknown name and never end.
        if (XTemplate* found = library->getLocalTemplate(name)) {
            return found;
        }
    }
    return nullptr;
}

Ref<Texture2D> XLibraryManager::getAsset(std::string_view name) const {
    for (const auto& [file, library] : mSubLibraries) {
        if (auto found = library->getLocalAsset(name)) {
            return found;
        }
    }
    return nullptr;
}

void XLibraryManager::clear() {
    killArray(mSubLibraries);
    XLibrary::clear();
}

} // namespace tobrik
