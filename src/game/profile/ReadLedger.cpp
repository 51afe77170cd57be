/*
 * Lists the reads and changes under way and compares their session tokens to judge replies and the
 * need for another read. Ids stand for the order of sending, so they must rise from request to
 * request.
 */
#include "game/profile/ReadLedger.h"

#include <algorithm>

namespace tobrik {
namespace {

template <class List>
bool holdsSession(const List& requests, std::string_view session) {
    return std::ranges::any_of(requests, [session](const auto& request) { return request.session == session; });
}

} // namespace

void ReadLedger::onReadSent(int readID, std::string_view session) {
    mReads.push_back({readID, std::string(session), holdsSession(mChanges, session)});
    mNewestSent = std::max(mNewestSent, readID);
}

ReadLedger::Take ReadLedger::onReadAnswered(int readID, bool isUsable) {
    const auto read = std::ranges::find(mReads, readID, &Sent::id);
    // A read that is not listed counts as having seen a change, so its purse is not taken.
    const bool sawAChange = read == mReads.end() || read->sawAChange;
    if (read != mReads.end()) {
        mReads.erase(read);
    }
    if (!isUsable || readID < mNewestTaken) {
        return Take::NOTHING;
    }
    mNewestTaken = readID;
    if (sawAChange) {
        mIsReadWanted = true; // until a read is taken whole
        return Take::ALL_BUT_PURSE;
    }
    // If the wish came when read 7 was the newest, read 7 may still be taken whole but leaves the
    // wish standing; read 8 ends it.
    if (readID > mWantedAfter) {
        mIsReadWanted = false;
    }
    return Take::ALL;
}

void ReadLedger::onChangeSent(int changeID, std::string_view session) {
    mChanges.push_back({changeID, std::string(session)});
    // Marks reads sent before the change; onReadSent marks those sent during it.
    for (Sent& read : mReads) {
        read.sawAChange = read.sawAChange || read.session == session;
    }
}

void ReadLedger::onChangeEnded(int changeID, bool isSettled) {
    std::erase_if(mChanges, [changeID](const Sent& change) { return change.id == changeID; });
    if (!isSettled) {
        wantRead();
    }
}

void ReadLedger::wantRead() {
    mIsReadWanted = true;
    mWantedAfter = mNewestSent;
}

bool ReadLedger::isReadDue(std::string_view session) const {
    return mIsReadWanted && !holdsSession(mChanges, session) && !holdsSession(mReads, session);
}

} // namespace tobrik
