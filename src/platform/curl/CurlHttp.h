#pragma once

#include "platform/Http.h"

#include <memory>
#include <vector>

namespace tobrik::platform {

/// The HTTP client on libcurl. It has no thread: the main loop calls `poll`, which never waits.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    void send(HttpRequest request, const Callback<HttpReply&>& onReply, const ProgressCallback& onProgress) override;

    /// A desktop program needs nobody's leave.
    void loadPolicyFile(const std::string&) override {}

    /// Moves the transfers on and calls back for those that have ended.
    void poll();

    bool isBusy() const { return !mTransfers.empty(); }

private:
    class Session;
    class Transfer;

    std::unique_ptr<Session> mSession; // made for the first transfer
    std::vector<std::unique_ptr<Transfer>> mTransfers;
};

} // namespace tobrik::platform
