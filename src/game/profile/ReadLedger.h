#pragma once

#include <vector>

namespace tobrik {

/// Which replies to the profile's reads may be shown, and when to read again.
///
/// While a change of the purse that the profile has sent is under way, the server's purse and the one shown differ, and
/// a read's reply may hold the change or not. So the rule is: a read's purse is taken only if none of the profile's
/// changes of the purse was under way at any time while the read was; otherwise the purse shown stands, and the profile
/// reads once more as soon as no change is under way. A change that the server refused or left without an answer is
/// read once more in the same way. A read's reply is taken whole only if no read made after it has been taken.
class ReadLedger final {
public:
    enum class Take {
        NOTHING,       ///< a read made later has shown more recent data, or the reply is not ours to show
        ALL_BUT_PURSE, ///< a change of the purse was under way meanwhile
        ALL,
    };

    void onReadSent(int readID);
    /// Forgets the read. `isUsable` is whether the reply holds this account's profile at all.
    Take onReadAnswered(int readID, bool isUsable);

    void onChangeSent();
    /// `isSettled` is whether the server has answered that it made the change.
    void onChangeEnded(bool isSettled);

    /// For a change whose outcome only a read can tell.
    void wantRead() { mIsReadWanted = true; }

    /// Whether the profile should read now.
    bool isReadDue() const { return mIsReadWanted && mChangesUnderWay == 0; }

private:
    struct Read {
        int id;
        bool sawAChange; ///< of the purse, under way while the read was
    };

    std::vector<Read> mReads; // under way
    int mChangesUnderWay = 0;
    int mNewestTaken = 0;
    bool mIsReadWanted = false;
};

} // namespace tobrik
