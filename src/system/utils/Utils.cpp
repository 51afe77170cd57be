#include "system/utils/Utils.h"

#include "platform/Platform.h"
#include "platform/base/Singleton.h"
#include "system/math/Random.h"
#include "system/utils/Text.h"

#include <fmt/core.h>

namespace tobrik {
namespace {

struct SharedRandom {
    Random generator{0};
};

} // namespace

void Utils::updateTimer() {
    timer = Platform::get().milliseconds();
}

platform::Stage& Utils::stage() {
    return Platform::get().stage();
}

Random& Utils::rand() {
    return Singleton<SharedRandom>::get().generator;
}

std::string Utils::ndigits(double value, int digits) {
    return fmt::format("{:0>{}}", text::fromNumber(value), digits);
}

} // namespace tobrik
