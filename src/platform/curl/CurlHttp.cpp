/*
 * Runs HTTP requests side by side on one libcurl multi handle, without blocking. `send` wraps each
 * request in a `Transfer`, which checks the address and hands itself to curl; `poll` lets curl
 * work, marks the transfers that curl has finished, then reports progress or the end of each. The
 * reply is gathered inside the transfer by curl's write and header callbacks, which run within
 * `poll`. A refused request takes the same way out, so its callback also comes from `poll` and not
 * from within `send`.
 */
#include "platform/curl/CurlHttp.h"

#include "platform/base/Numbers.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace tobrik::platform {
namespace {

constexpr long MAX_REDIRECTS = 5;
constexpr long STALL_SPEED = 1024; // bytes a second
constexpr std::string_view KEPT_KEY = "idempotency-kept:";

std::string partOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    // A part that the address lacks leaves the pointer null and comes back as an empty text.
    std::string result = text ? text : "";
    curl_free(text);
    return result;
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    const bool numeric = inet_pton(AF_INET, host.c_str(), &address) == 1;
    return numeric ? ntohl(address.s_addr) >> 24 == 127 : host == "localhost" || host == "[::1]";
}

bool isRefusal(CURLcode code) {
    // A write error is our own stop at the size limit.
    return code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_WRITE_ERROR || code == CURLE_UNSUPPORTED_PROTOCOL;
}

/// Whether the text starts with a prefix of lowercase letters, in any letter case.
bool startsFolded(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix,
                              [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t start = text.find_first_not_of(BLANKS);
    // For " abc\r\n" the start is 1 and the last kept character is at 3, so three characters are
    // taken from 1 on. A text of blanks alone gives an empty one.
    return start == std::string_view::npos ? "" : text.substr(start, text.find_last_not_of(BLANKS) + 1 - start);
}

} // namespace

// Owns curl's global state and the multi handle that all transfers share. The transfers must go
// before it, since their destructors still use the multi handle; `CurlHttp` sees to that by
// declaring its list after the session.
class CurlHttp::Session final {
public:
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        mMulti = curl_multi_init();
    }
    ~Session() {
        curl_multi_cleanup(mMulti);
        curl_global_cleanup();
    }

    CURLM* multi() const { return mMulti; }

private:
    CURLM* mMulti = nullptr;
};

class CurlHttp::Transfer final {
public:
    Transfer(CURLM* multi, HttpRequest request, const Callback<HttpReply&>& onReply, const ProgressCallback& onProgress)
        : mMulti(multi), mRequest(std::move(request)), mOnReply(onReply), mOnProgress(onProgress) {
        const bool parsed = curl_url_set(mUrl, CURLUPART_URL, mRequest.url.c_str(), 0) == CURLUE_OK;
        const std::string scheme = partOf(mUrl, CURLUPART_SCHEME);
        const bool local = isLoopback(partOf(mUrl, CURLUPART_HOST));
        // Plain HTTP is let through only to this machine or for a request without a body;
        // everything else needs HTTPS.
        if (parsed && (scheme == "https" || (scheme == "http" && (local || !mRequest.body)))) {
            start(local);
        } else {
            mReply = {HttpReply::Outcome::REFUSED, 0, {}, "Not a secure web address", false, {}};
            // The handle never joins the multi handle, so curl will not report this transfer; the
            // flag lets the next `poll` do it.
            mEnded = true;
        }
    }

    ~Transfer() {
        // curl wants an easy handle taken out of the multi handle before it is cleaned up. The
        // header list and the address are only lent to the easy handle, so they are freed after
        // it.
        curl_multi_remove_handle(mMulti, mEasy);
        curl_easy_cleanup(mEasy);
        curl_slist_free_all(mHeaders);
        curl_url_cleanup(mUrl);
    }

    // A transfer whose callback tests false is over too, even if curl is still at work on it;
    // destroying it withdraws it from curl.
    bool isOver() const { return mEnded || !mOnReply; }

    void end(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(mEasy, CURLINFO_RESPONSE_CODE, &status);
        mReply.status = static_cast<int>(status);
        // Counts what was handed to the connection, so it stays 0 while the name is looked up, the connection made and
        // the secure handshake done; once any of the request has gone out, the server may have read all of it.
        long sent = 0;
        curl_easy_getinfo(mEasy, CURLINFO_REQUEST_SIZE, &sent);
        mReply.mayHaveArrived = code == CURLE_OK || sent > 0;
        if (code == CURLE_OK) {
            mReply.outcome = HttpReply::Outcome::ANSWERED;
        } else {
            mReply.outcome = isRefusal(code) ? HttpReply::Outcome::REFUSED : HttpReply::Outcome::IO_ERROR;
            mReply.error = curl_easy_strerror(code);
        }
        mEnded = true;
    }

    void reportProgress() const {
        curl_off_t total = 0;
        curl_easy_getinfo(mEasy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        // curl gives -1 while the length is unknown, which is passed on as 0.
        mOnProgress(mReply.body.size(), std::max<curl_off_t>(total, 0));
    }

    void reportEnd() { mOnReply(mReply); }

private:
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(mEasy, option, value);
    }

    void start(bool local) {
        for (const auto& [name, value] : mRequest.headers) {
            mHeaders = curl_slist_append(mHeaders, (name + ": " + value).c_str());
        }
        set(CURLOPT_CURLU, mUrl);
        set(CURLOPT_HTTPHEADER, mHeaders);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_TIMEOUT_MS, toInt<long>(std::ceil(mRequest.timeout * 1000)));
        // curl gives up once the speed has stayed below `STALL_SPEED` for this long. It takes
        // whole seconds, so 2.5 is rounded up to 3.
        if (mRequest.stallTimeout > 0) {
            set(CURLOPT_LOW_SPEED_LIMIT, STALL_SPEED);
            set(CURLOPT_LOW_SPEED_TIME, toInt<long>(std::ceil(mRequest.stallTimeout)));
        }
        if (mRequest.atMostOnce) {
            set(CURLOPT_FRESH_CONNECT, 1L); // curl sends again only what went over a connection that it kept
        }
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_QUICK_EXIT, 1L); // or dropping a transfer would wait for its name lookup
        set(CURLOPT_PRIVATE, this);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_HEADERFUNCTION, &Transfer::receiveHeader);
        if (local) {
            set(CURLOPT_PROXY, ""); // a proxy would carry plain text off this machine
        }
        // curl does not copy the body, so it must stay unchanged in `mRequest` until the transfer
        // ends. Redirects are followed only without a body; otherwise the redirect itself is the
        // answer.
        if (mRequest.body) {
            set(CURLOPT_POSTFIELDS, mRequest.body->data());
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(mRequest.body->size()));
        } else {
            set(CURLOPT_FOLLOWLOCATION, 1L);
            set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        }
        curl_multi_add_handle(mMulti, mEasy);
    }

    // The unnamed parameter is the item size, which curl always passes as 1, so `size` is the
    // number of bytes.
    static std::size_t receive(char* data, std::size_t, std::size_t size, void* context) {
        auto& transfer = *static_cast<Transfer*>(context);
        Bytes& body = transfer.mReply.body;
        // A body of exactly `maxReplyBytes` still passes. One byte more makes curl end with a
        // write error, which `isRefusal` counts as a refusal.
        if (body.size() + size > transfer.mRequest.maxReplyBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        body.insert(body.end(), data, data + size);
        return size;
    }

    // Keeps only the one header that a caller reads.
    static std::size_t receiveHeader(char* data, std::size_t, std::size_t size, void* context) {
        const std::string_view line(data, size);
        // curl passes one header line at a time, with its line end, which `trimmed` takes off. If
        // the header comes more than once, the last one stays.
        if (startsFolded(line, KEPT_KEY)) {
            static_cast<Transfer*>(context)->mReply.keptKey = trimmed(line.substr(KEPT_KEY.size()));
        }
        // Any other number would make curl abort the transfer.
        return size;
    }

    CURLM* mMulti;
    CURL* mEasy = curl_easy_init();
    CURLU* mUrl = curl_url();
    curl_slist* mHeaders = nullptr;
    HttpRequest mRequest;
    HttpReply mReply;
    Callback<HttpReply&> mOnReply;
    ProgressCallback mOnProgress;
    bool mEnded = false;
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() = default;

void CurlHttp::send(HttpRequest request, const Callback<HttpReply&>& onReply, const ProgressCallback& onProgress) {
    if (!mSession) {
        mSession = std::make_unique<Session>();
    }
    mTransfers.push_back(std::make_unique<Transfer>(mSession->multi(), std::move(request), onReply, onProgress));
}

void CurlHttp::poll() {
    if (!isBusy()) {
        return;
    }
    int count = 0;
    curl_multi_perform(mSession->multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(mSession->multi(), &count)) {
        Transfer* transfer = nullptr;
        // Gets back the pointer that `start` stored with `CURLOPT_PRIVATE`.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->end(message->data.result);
    }

    // Callbacks may send further requests; those join the end of the list and wait for the next poll.
    std::size_t index = 0;
    for (std::size_t remaining = mTransfers.size(); remaining > 0; --remaining) {
        if (mTransfers[index]->isOver()) {
            // Taken off the list before its callback runs, because the callback may send and so
            // make the vector grow. The index stays: if B of A, B, C has ended, C moves into its
            // place and is next.
            const std::unique_ptr<Transfer> transfer = std::move(mTransfers[index]);
            mTransfers.erase(mTransfers.begin() + index);
            transfer->reportEnd();
        } else {
            mTransfers[index++]->reportProgress();
        }
    }
}

} // namespace tobrik::platform
