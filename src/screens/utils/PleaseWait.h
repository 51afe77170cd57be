#pragma once

#include "screens/TobrikScreen.h"

#include <string>
#include <string_view>

namespace tobrik {

/// A modal notice that something takes a while. Whoever opens it closes it, unless the player does so first.
class PleaseWait final : public TobrikScreen {
public:
    explicit PleaseWait(std::string_view message);
    void onCreated() override;

private:
    void onLoadComplete() override;

    const std::string mMessage;
};

} // namespace tobrik
