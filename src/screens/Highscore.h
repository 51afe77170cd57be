#pragma once

#include "screens/TobrikScreen.h"
#include "system/utils/Json.h"

namespace tobrik {

/// The server's best scores of one level, a page at a time: those of all players, or of the player's friends.
class Highscore final : public TobrikScreen {
public:
    static constexpr int PAGE_SIZE = 5; // rows

    explicit Highscore(int level = -1) : mLevel(level) {}
    void onCreated() override;

    void onButtonClick(XButton& button) override;

private:
    void onLoadComplete() override;

    void showPage(bool friends, int position);
    void onScores(Request& request);
    void showRow(int index, const Json& entry);
    void showNotice(std::string_view textID, bool visible);
    void enableButtons(bool enabled);

    // Places count from 0.
    const int mLevel;
    int mNumEntries = PAGE_SIZE;
    int mMyRank = 0;
    bool mFriends = false;
    int mPos = 0; // of the first row
};

} // namespace tobrik
