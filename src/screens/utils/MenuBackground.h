#pragma once

#include "system/ui/XScreen.h"

namespace tobrik {

/// The valley behind the menus. There is one at a time: a new one disposes the old.
class MenuBackground final : public XScreen {
public:
    /// Closes the background, if there is one.
    static void hide();

    void onCreated() override;

private:
    void onLoadComplete() override;
    void coverCanvas();
    void onDispose() override;

    static inline Weak<MenuBackground> sInstance;

    Weak<XDisplayObject> mPicture;
};

} // namespace tobrik
