#pragma once

#include "system/basic/BaseObject.h"

namespace tobrik {

class XButton;

/// Keeps a button's picture in step with the sound setting. Register it as a child of the button's screen.
class SoundButton final : public BaseObject {
public:
    explicit SoundButton(XButton& button);

private:
    void onSettingsChanged();

    const Weak<XButton> mButton;
};

} // namespace tobrik
