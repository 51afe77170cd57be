#pragma once

#include "system/ui/XDisplayObject.h"

#include <functional>

namespace tobrik {

class SpriteSheet;

/// The library part of a layout: a sprite sheet, templates, and the shared libraries that it needs. It is also the
/// factory of the elements that use them.
///
/// A file that cannot be loaded or built ends the game with a message that names it.
class XLibrary : public XDisplayObject {
public:
    /// Sent when the imports and the sheet have been loaded.
    static constexpr EventType COMPLETE_EVENT = "libraryComplete";

    using Templates = StringMap<Ref<XTemplate>>;

    explicit XLibrary(XLibrary* creator = nullptr) : XDisplayObject(creator) {}

    /// A new element, template or state with this library as its context; null for an unknown tag.
    Ref<IXElement> createElementFromXML(const XmlNode& xml);

    void addTemplate(Ref<XTemplate> added);
    const Templates& getLocalTemplates() const { return mTemplates; }
    XTemplate* getLocalTemplate(std::string_view name) const;
    Ref<Texture2D> getLocalAsset(std::string_view name) const;

    /// These two look here first, and then in the shared libraries.
    virtual XTemplate* getTemplate(std::string_view name) const;
    virtual Ref<Texture2D> getAsset(std::string_view name) const;

    void addImport(std::string_view file) { mImports.emplace_back(file); }
    const std::vector<std::string>& getImports() const { return mImports; }

    void setAtlas(std::string_view file) { mAtlasFile = file; }
    const std::string& getAtlasFile() const { return mAtlasFile; }
    SpriteSheet* getAtlas() const { return mSpriteSheet.get(); }

    /// Loads a shared library from the UI's working directory.
    void loadXML(std::string_view file, const Callback<XLibrary&>& callback = nullptr);

    /// Reads a `library` node, and calls back once its imports and its sheet have been loaded.
    void readLibXML(const XmlNode& xml, const Callback<>& callback = nullptr);
    bool isComplete() const { return mComplete; }

    /// Forgets the templates and imports.
    virtual void clear();

protected:
    /// Loads a layout from the working directory and reads its library part. If all its files are cached, it calls back
    /// before it returns.
    void loadDocument(std::string_view file, const Callback<>& callback);

    /// The root node of the layout that has been loaded.
    XmlNode document() const;

    /// Runs a step that builds from the layout. If that throws, the game ends and the result is false.
    bool attempt(const std::function<void()>& step);

    void onDispose() override;

private:
    void readDeclarations(const XmlNode& xml);
    bool dependsOn(const XLibrary& other) const;

    void onDocumentLoaded();
    void onImportsLoaded();
    void onSheetLoaded();
    void onLibraryComplete();
    void onSharedLibraryLoaded() { mLoadCB.callOnce(*this); }

    std::string mFileName;
    Callback<XLibrary&> mLoadCB;
    Callback<> mCB;
    bool mComplete = false;
    std::vector<std::string> mImports;
    std::string mSpriteSheetName;
    Ref<SpriteSheet> mSpriteSheet;
    std::string mAtlasFile;
    Templates mTemplates;
};

} // namespace tobrik
