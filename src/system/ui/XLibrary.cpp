/*
 * Loads a library in stages and builds elements from XML with itself as their context. The
 * document comes first, then its declarations, then the imports, then the sprite sheet, and at the
 * end the complete event and the callback. Each stage starts the next from a callback, so a stage
 * that fails simply ends the chain and the library never counts as complete.
 */
#include "system/ui/XLibrary.h"

#include "platform/Application.h"
#include "platform/Platform.h"
#include "system/gfx/resource/SpriteSheet.h"
#include "system/gfx/resource/SubTexture2D.h"
#include "system/load/LoadingManager.h"
#include "system/load/loader/SpriteSheetLoader.h"
#include "system/load/loader/XMLLoader.h"
#include "system/ui/XButton.h"
#include "system/ui/XLibraryManager.h"
#include "system/ui/XTextInput.h"
#include "system/ui/XUIManager.h"
#include "system/ui/enums/XElements.h"
#include "system/utils/Text.h"

#include <stdexcept>

namespace tobrik {
namespace {

struct Factory {
    // Has to be lower-case, because createElementFromXML lowers a node's tag before it compares.
    std::string_view tag;
    Ref<IXElement> (*create)(XLibrary& context);
};

template <class Kind>
Ref<IXElement> create([[maybe_unused]] XLibrary& context) {
    // Display objects take the library as the context in which they later look up templates and
    // pictures; the other kinds are built without one.
    if constexpr (std::derived_from<Kind, XDisplayObject>) {
        return make<Kind>(&context);
    } else {
        return make<Kind>();
    }
}

constexpr Factory FACTORIES[] = {
    {XElements::DISPLAY_OBJECT, create<XDisplayObject>},
    {XElements::IMAGE, create<XImage>},
    {XElements::TEXT, create<XText>},
    {XElements::BUTTON, create<XButton>},
    {XElements::INPUT, create<XTextInput>},
    {XElements::GROUP, create<XGroup>},
    {XElements::STATE, create<XState>},
    {XElements::TEMPLATE, create<XTemplate>},
};

} // namespace

Ref<IXElement> XLibrary::createElementFromXML(const XmlNode& xml) {
    const auto factory = std::ranges::find(FACTORIES, text::toLower(xml.tag()), &Factory::tag);
    if (factory == std::end(FACTORIES)) {
        return nullptr;
    }
    const Ref<IXElement> element = factory->create(*this);
    // Reading the node builds its children through this same method, so the whole subtree exists
    // on return. Errors on the way are thrown to the caller.
    element->readXML(xml);
    return element;
}

void XLibrary::addTemplate(Ref<XTemplate> added) {
    mTemplates[added->name()] = added;
}

XTemplate* XLibrary::getLocalTemplate(std::string_view name) const {
    const auto found = mTemplates.find(name);
    return found == mTemplates.end() ? nullptr : found->second.get();
}

Ref<Texture2D> XLibrary::getLocalAsset(std::string_view name) const {
    // There is no sheet before onSheetLoaded has run, and none at all for a library without an
    // atlas; every name then gives null.
    return mSpriteSheet ? Ref<Texture2D>(mSpriteSheet->getTexture(name)) : nullptr;
}

XTemplate* XLibrary::getTemplate(std::string_view name) const {
    XTemplate* const own = getLocalTemplate(name);
    return own ? own : XLibraryManager::getInstance().getTemplate(name);
}

Ref<Texture2D> XLibrary::getAsset(std::string_view name) const {
    const Ref<Texture2D> own = getLocalAsset(name);
    return own ? own : XLibraryManager::getInstance().getAsset(name);
}

void XLibrary::loadXML(std::string_view file, const Callback<XLibrary&>& callback) {
    setName(XUIManager::getInstance().getWorkingDirectory() + std::string(file));
    // Kept apart from mCB, which loadDocument overwrites. mCB fires at the end of the stages, and
    // onSharedLibraryLoaded then calls this one with the library.
    mLoadCB = callback;
    loadDocument(file, {this, &XLibrary::onSharedLibraryLoaded});
}

void XLibrary::loadDocument(std::string_view file, const Callback<>& callback) {
    mFileName = XUIManager::getInstance().getWorkingDirectory() + std::string(file);
    mCB = callback;
    const auto loader = make<XMLLoader>(mFileName);
    // Registered before the start, since a cached file may finish inside startTask.
    registerXEventListener(*loader, ITask::FINISHED_EVENT, {this, &XLibrary::onDocumentLoaded});
    loader->startTask();
}

XmlNode XLibrary::document() const {
    const auto loaded = LoadingManager::getInstance().getXML(mFileName);
    // If the document is not there, the empty node has no library child either, so
    // readDeclarations throws and attempt reports the file.
    return loaded ? loaded->root() : XmlNode();
}

bool XLibrary::attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::runtime_error& error) {
        Platform::get().application().fail("Cannot load " + mFileName + ": " + error.what());
        return false;
    }
}

void XLibrary::onDocumentLoaded() {
    // Hands mCB in as its own new value, so the callback given to loadDocument survives the
    // assignment in readLibXML.
    readLibXML(document().child("library"), mCB);
}

void XLibrary::readLibXML(const XmlNode& xml, const Callback<>& callback) {
    mCB = callback;
    if (attempt([&] { readDeclarations(xml); })) {
        // May reach onImportsLoaded before it returns, if there are no imports or all of them are
        // complete.
        XLibraryManager::getInstance().loadLibraries(mImports, {this, &XLibrary::onImportsLoaded});
    }
}

void XLibrary::readDeclarations(const XmlNode& xml) {
    if (!xml) {
        throw std::runtime_error("it has no library");
    }
    mSpriteSheetName = xml.child("sheet").attribute("name");
    setAtlas(xml.child("sheet").attribute("atlas"));
    for (const XmlNode& imports : xml.children("imports")) {
        for (const XmlNode& lib : imports.children("lib")) {
            // Libraries that import each other would wait for each other for ever. The other one is on its way anyhow.
            const std::string_view file = text::trim(lib.text());
            const XLibrary* known = XLibraryManager::getInstance().getSubLibrary(file);
            // If A and B import each other, A has B on its list before B is loaded. B then finds
            // that A depends on it and leaves A out. A library that names itself is left out too,
            // as it counts as depending on itself.
            if (!known || !known->dependsOn(*this)) {
                addImport(file);
            }
        }
    }
    // Read before the imports are loaded. That works for a template whose base is in another
    // library, because applyTemplate looks the base up only on use.
    for (const XmlNode& templates : xml.children("templates")) {
        for (const XmlNode& node : templates.children()) {
            if (const auto read = context().createElementFromXML(node).as<XTemplate>()) {
                addTemplate(read);
            }
        }
    }
}

// Follows the imports through the libraries known so far. The recursion ends because
// readDeclarations adds no import that would close a circle.
bool XLibrary::dependsOn(const XLibrary& other) const {
    return this == &other || std::ranges::any_of(mImports, [&](const std::string& file) {
               const XLibrary* imported = XLibraryManager::getInstance().getSubLibrary(file);
               return imported && imported->dependsOn(other);
           });
}

void XLibrary::onImportsLoaded() {
    if (mAtlasFile.empty()) {
        onLibraryComplete();
        return;
    }
    const auto loader = make<SpriteSheetLoader>(mAtlasFile);
    registerXEventListener(*loader, ITask::FINISHED_EVENT, {this, &XLibrary::onSheetLoaded});
    loader->startTask();
}

void XLibrary::onSheetLoaded() {
    // The cache may hold the file in another form, as a layout that names itself as its sheet does.
    const bool isSheet = attempt([this] {
        mSpriteSheet = LoadingManager::getInstance().getData<SpriteSheet>(mAtlasFile);
        if (!mSpriteSheet) {
            throw std::runtime_error(mAtlasFile + " is no sprite sheet");
        }
    });
    if (isSheet) {
        onLibraryComplete();
    }
}

void XLibrary::onLibraryComplete() {
    // Has to be set before the event goes out, because the listening requests ask isComplete() to
    // decide whether they are done.
    mComplete = true;
    dispatchSimpleXEvent(COMPLETE_EVENT);
    mCB.callOnce();
}

void XLibrary::clear() {
    mTemplates.clear();
    mImports.clear();
}

void XLibrary::onDispose() {
    mSpriteSheet = nullptr;
    // With the callbacks dropped, a stage that still finishes does not reach whoever was waiting.
    mLoadCB = nullptr;
    mCB = nullptr;
    clear();
    XDisplayObject::onDispose();
}

} // namespace tobrik
