/*
 * Fills a plane with a random strip of pictures, then moves it against the scrolling of the level
 * on each update. Added pictures go into one quad batch, which is made at its first use. The
 * length that `fillLayer` measures is the one by which `update` jumps, so a layer that was not
 * filled scrolls on without repeating.
 */
#include "game/level/Layer.h"

#include "display/Image.h"
#include "display/QuadBatch.h"
#include "game/Game.h"
#include "game/level/Level.h"
#include "platform/Platform.h"
#include "platform/base/Numbers.h"
#include "system/hardware/MotionManager.h"

#include <algorithm>
#include <cmath>

namespace tobrik {

namespace {

constexpr double LEAST_DEPTH = 0.01;
constexpr double STRIP_LENGTH = 6000;                     // units
constexpr double WIDEST_VIEW = 3 * Game::GAME_VIEW_WIDTH; // units
constexpr int MAX_PIECES = 1000;                          // for pieces that have no width, as missing pictures do
constexpr double TILT_SHIFT = 3;                          // units per degree and unit of depth

} // namespace

// The lower limit keeps `update` from dividing by 0, as the default depth is 0.
Layer::Layer(std::string_view name, double depth, double y) : mDepth(std::max(LEAST_DEPTH, depth)), mYPos(y) {
    setName(std::string(name));
    setY(y);
}

display::QuadBatch& Layer::getQuadBatch() {
    if (!mQuadBatch) {
        mQuadBatch = make<display::QuadBatch>();
        addChild(mQuadBatch);
    }
    return *mQuadBatch;
}

void Layer::addImage(const display::Image& image) {
    getQuadBatch().addImage(image);
}

void Layer::fillLayer(const std::vector<Piece>& pieces) {
    std::vector<const Piece*> startSequence;
    double x = 0;
    for (int count = 0; std::abs(x) < STRIP_LENGTH && count < MAX_PIECES; ++count) {
        // `at` throws if `pieces` is empty.
        const Piece& piece = pieces.at(toInt(Platform::get().random() * static_cast<double>(pieces.size())));
        if (std::abs(x) < WIDEST_VIEW) {
            startSequence.push_back(&piece);
        }
        x = layPiece(piece, x);
    }
    mTotalLength = std::abs(x);

    // The strip ends as it began, so the jump back to its start cannot be seen.
    for (const Piece* piece : startSequence) {
        x = layPiece(*piece, x);
    }
}

double Layer::layPiece(const Piece& piece, double x) {
    if (const int* gap = std::get_if<int>(&piece)) {
        return x + *gap;
    }
    display::Image& image = *std::get<Ref<display::Image>>(piece);
    // One image can serve many places, because the batch copies it.
    image.setX(x);
    addImage(image);
    return x + image.width();
}

void Layer::update(double) {
    const double scrolled = Game::sGamePos + Game::sExtraScrollPos;
    const double shift = scrolled * (1 - mDepth) + mXAdd;
    // At depth 1.5, with a length of 6000 and 20000 scrolled, `shift` is -10000 and one length is
    // skipped: x becomes 16000, so the view's left edge shows the strip at 4000.
    const double repeated = mTotalLength > 0 ? std::floor((scrolled + shift) / mTotalLength) * mTotalLength : 0;
    setX(repeated - shift);
    setY(Game::GAME_HEIGHT / 2.0 + mYPos / mDepth - Level::cameraY() * (mDepth - 1) + tiltOffset());
}

double Layer::tiltOffset() const {
    return -Level::tilt(MotionManager::getInstance().pitch()) * std::max(mDepth - 1, 0.0) * TILT_SHIFT;
}

} // namespace tobrik
