/*
 * Asks the HTTP client for the policy file of each configured picture host, skips empty addresses,
 * and finishes the task straight away.
 */
#include "system/network/SecurityManager.h"

#include "platform/Http.h"
#include "platform/Platform.h"
#include "system/config/Settings.h"

namespace tobrik {

void SecurityManager::startTask() {
    for (const std::string& host : {Settings::get().facebookGraphUrl, Settings::get().facebookPictureUrl}) {
        if (!host.empty()) {
            Platform::get().http().loadPolicyFile(host + "/crossdomain.xml");
        }
    }
    finishTask();
}

} // namespace tobrik
