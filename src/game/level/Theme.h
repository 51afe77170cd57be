#pragma once

#include "game/level/Layer.h"
#include "game/level/Level.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace tobrik {

class ChannelData;
class RenderObject;
struct Round;

/// What the four levels have in common: each names its files in a table, says what stands in a round of its course,
/// and lists its scenery. Loading, the ambience and the order of building are here.
class Theme : public Level {
public:
    struct Description {
        int id;
        std::string_view pageView;
        std::string_view atlasKey;
        std::string_view sheet;        ///< the path of the atlas's two files, without their extensions
        std::string_view background{}; ///< a texture file
        std::vector<std::string_view> masks;
        std::vector<std::string_view> mobAtlases;
        std::string_view music{};
        std::string_view atmosphere{};
    };

    /// A level's entry in the game balance. It is copied when it is first asked for, so a configuration that arrives
    /// later leaves it alone.
    static const Json& DATA(int levelID);

    void load() final;

protected:
    // The usual heights of a layer's origin, from the middle of the world.
    static constexpr double CEILING = -300;
    static constexpr double MIDDLE = 0;
    static constexpr double FLOOR = 300;

    struct Plane {
        std::string_view name;
        double depth;
        double y;
    };

    /// Where a picture's pivot lies. The scaled ones take the height that the picture has on screen for its own.
    enum class Pivot { TOP, CENTER, BOTTOM, SCALED_CENTER, SCALED_BOTTOM };

    struct Pose {
        Pivot pivot = Pivot::TOP;
        double scale = 1;
        double y = 0;
    };

    using Pieces = std::vector<Layer::Piece>;

    explicit Theme(const Description& description);

    /// Queues what stands in one round of the course.
    virtual void placeRound(const Round& round) = 0;

    /// Adds the scenery. The layers of the entities are already there.
    virtual void initBG() = 0;

    void onAssetsReady() override;
    void onDispose() override;

    Ref<display::Image> picture(std::string_view name, const Pose& pose) const;

    /// Adds a layer that is an endless strip of pictures and gaps, picked at random.
    Ref<Layer> addStrip(const Plane& plane, const Pieces& pieces);
    Ref<Layer> addStrip(const Plane& plane, std::initializer_list<std::string_view> pictures, const Pose& pose,
                        std::initializer_list<int> gaps = {});

    /// Adds a layer that holds a particle field.
    void addField(const Plane& plane, Ref<RenderObject> field);

    /// How far a backdrop lies below its place of rest, in units, for the hero's height and an angle of the device.
    static double backdropShift(double degrees);

private:
    Ref<Layer> addPlane(const Plane& plane);
    void startAtmosphere();
    void addEntityLayers();

    const Description& mDescription;
    Weak<ChannelData> mAtmosphere;
};

} // namespace tobrik
