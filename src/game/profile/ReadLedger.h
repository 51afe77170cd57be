#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tobrik {

/// Which replies to the profile's reads may be shown, and when to read again.
///
/// While a change of the purse that the profile has sent is under way, the server's purse and the one shown differ, and
/// a read's reply may hold the change or not. So the rule is: a read's purse is taken only if none of the profile's
/// changes of the purse in the same session was under way at any time while the read was; otherwise the purse shown
/// stands, and the profile reads once more as soon as nothing of the session is under way. A read is also wanted after
/// a change that the server refused or left without an answer, and only a read sent after that wish can end it. A
/// read's reply is taken at all only if no read made after it has been taken.
class ReadLedger final {
public:
    enum class Take {
        NOTHING,       ///< a read made later has shown more recent data, or the reply is not ours to show
        ALL_BUT_PURSE, ///< a change of the purse was under way meanwhile
        ALL,
    };

    /// `session` is the token that the request goes with.
    void onReadSent(int readID, std::string_view session);
    /// Forgets the read. `isUsable` is whether the reply holds this session's profile at all.
    Take onReadAnswered(int readID, bool isUsable);

    void onChangeSent(int changeID, std::string_view session);
    /// `isSettled` is whether the server has answered that it made the change.
    void onChangeEnded(int changeID, bool isSettled);

    /// For a change whose outcome only a read can tell.
    void wantRead();

    /// Whether the profile should read now, in this session.
    bool isReadDue(std::string_view session) const;

private:
    struct Sent {
        int id;
        std::string session;
        bool sawAChange = false; ///< of the purse, under way while the read was; for a read only
    };

    std::vector<Sent> mReads;   // under way
    std::vector<Sent> mChanges; // under way
    int mNewestSent = 0;        // read
    int mNewestTaken = 0;       // read
    bool mIsReadWanted = false;
    int mWantedAfter = 0; // the newest read that was sent before the wish, and cannot end it
};

} // namespace tobrik
