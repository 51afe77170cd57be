#pragma once

#include "platform/base/StringMap.h"
#include "system/gfx/resource/SubTexture2D.h"

#include <span>
#include <vector>

namespace tobrik {

/// The named regions of one texture. Disposing it disposes the regions, but not the texture.
class SpriteSheet : public BaseObject {
public:
    /// `lines` are those of an `.atlas` file. Regions that don't lie inside the texture are left out.
    explicit SpriteSheet(Ref<Texture2D> texture, std::span<const std::string> lines = {});

    /// Appends the names that begin with the prefix to `result`, and sorts it without regard to case, whatever `sort`
    /// says.
    std::vector<std::string> getNames(std::string_view prefix = {}, std::vector<std::string> result = {},
                                      bool sort = false) const;

    // Each is null for a name that the sheet lacks.
    Ref<SubTexture2D> getTexture(std::string_view name) const;
    const Rectangle* getRegion(std::string_view name) const;
    const Rectangle* getFrame(std::string_view name) const;

    void removeRegion(std::string_view name);

    const Ref<Texture2D>& getSheetTexture() const { return mTexture; }

protected:
    void parseData(std::span<const std::string> lines);
    void addSubtexture(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame = {});
    void onDispose() override;

private:
    Ref<Texture2D> mTexture;
    StringMap<Ref<SubTexture2D>> mSubtextureData;
};

} // namespace tobrik
