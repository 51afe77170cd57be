#include "game/profile/ReadLedger.h"

#include <algorithm>

namespace tobrik {

void ReadLedger::onReadSent(int readID) {
    const bool sawAChange = mChangesUnderWay > 0;
    mReads.push_back({readID, sawAChange});
    // One that comes back spoilt wants another of its own.
    if (!sawAChange) {
        mIsReadWanted = false;
    }
}

ReadLedger::Take ReadLedger::onReadAnswered(int readID, bool isUsable) {
    const auto read = std::ranges::find(mReads, readID, &Read::id);
    const bool sawAChange = read == mReads.end() || read->sawAChange;
    if (read != mReads.end()) {
        mReads.erase(read);
    }
    if (!isUsable || readID < mNewestTaken) {
        return Take::NOTHING;
    }
    mNewestTaken = readID;
    if (sawAChange) {
        mIsReadWanted = true;
        return Take::ALL_BUT_PURSE;
    }
    return Take::ALL;
}

void ReadLedger::onChangeSent() {
    ++mChangesUnderWay;
    for (Read& read : mReads) {
        read.sawAChange = true;
    }
}

void ReadLedger::onChangeEnded(bool isSettled) {
    mChangesUnderWay = std::max(0, mChangesUnderWay - 1);
    if (!isSettled) {
        mIsReadWanted = true;
    }
}

} // namespace tobrik
