/*
 * Finds, stores and clears keyring entries by owner and key. Each public call wraps a blocking
 * libsecret call and hands it to `ask`, which runs it on a thread of its own and waits a limited
 * time. One missed deadline sets `mHangs`, and from then on `ask` returns empty without starting a
 * thread. The wrapped calls capture copies of their arguments, because a thread left behind can
 * outlive the caller.
 */
#include "platform/secret/SecretService.h"

#include <libsecret/secret.h>

#include <future>
#include <thread>
#include <utility>

namespace tobrik::platform {
namespace {

constexpr std::chrono::seconds TIME_TO_UNLOCK{30};

struct Found {
    bool locked = false;
    CredentialStore::Lookup lookup;
};

// Built once and never freed, so a thread left behind can go on using it.
const SecretSchema* schema() {
    static const SecretSchema* const schema =
        secret_schema_new("tobrik.Credential", SECRET_SCHEMA_NONE, "owner", SECRET_SCHEMA_ATTRIBUTE_STRING, "key",
                          SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return schema;
}

auto attributesOf(const SecretService::Entry& entry) {
    return std::unique_ptr<GHashTable, void (*)(GHashTable*)>(
        secret_attributes_build(schema(), "owner", entry.owner.c_str(), "key", entry.key.c_str(), nullptr),
        g_hash_table_unref);
}

// A plain lookup would answer alike for an entry that is missing and for one that stays locked.
Found search(const SecretService::Entry& entry, bool unlock, GCancellable* cancellable) {
    const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_LOAD_SECRETS | (unlock ? SECRET_SEARCH_UNLOCK : 0));
    GError* error = nullptr;
    GList* items = secret_service_search_sync(nullptr, schema(), attributesOf(entry).get(), flags, cancellable, &error);
    Found found;
    // Only a search that ran without error and matched nothing proves that the entry is missing.
    // An error or a locked item leaves this false.
    found.lookup.readable = !error && !items;
    if (items) {
        auto* item = static_cast<SecretItem*>(items->data);
        found.locked = secret_item_get_locked(item);
        if (SecretValue* value = secret_item_get_secret(item)) {
            gsize length = 0;
            const gchar* text = secret_value_get(value, &length);
            // The text is copied by its length before the value is released, so a zero byte inside
            // would not cut it short.
            found.lookup = {.secret = std::string(text, length)};
            secret_value_unref(value);
        }
    }
    g_list_free_full(items, g_object_unref);
    g_clear_error(&error);
    return found;
}

} // namespace

// Not every step of a call heeds its cancellation, so it runs on a thread that can be left behind.
template <class Call>
auto SecretService::ask(std::chrono::milliseconds patience, Call call) {
    using Result = std::invoke_result_t<Call, GCancellable*>;
    std::optional<Result> result;
    if (mHangs) {
        return result;
    }
    const std::shared_ptr<GCancellable> cancellable(g_cancellable_new(), g_object_unref);
    // The task shares ownership of the cancellable, which therefore lives on in a detached thread
    // after this function returns.
    std::packaged_task<Result()> task([call, cancellable] { return call(cancellable.get()); });
    std::future<Result> answer = task.get_future();
    std::thread thread(std::move(task));
    // Unlike one from std::async, this future does not block when destroyed, so leaving after a
    // timeout is immediate.
    mHangs = answer.wait_for(patience) != std::future_status::ready;
    if (mHangs) {
        g_cancellable_cancel(cancellable.get());
        thread.detach();
    } else {
        thread.join();
        result = answer.get();
    }
    return result;
}

CredentialStore::Lookup SecretService::read(const Entry& entry) {
    auto found = ask(mPatience, [entry](GCancellable* cancellable) { return search(entry, false, cancellable); });
    // The exchange is reached only for a locked entry, so reads of unlocked ones do not use up the
    // single prompt. Running past the longer limit below counts as a hang too, and ends keyring
    // use for this object.
    if (found && found->locked && !std::exchange(mHasAskedToUnlock, true)) {
        found = ask(TIME_TO_UNLOCK, [entry](GCancellable* cancellable) { return search(entry, true, cancellable); });
    }
    return found ? found->lookup : CredentialStore::Lookup{false, std::nullopt};
}

bool SecretService::store(const Entry& entry, const std::string& secret) {
    const auto stored = ask(mPatience, [entry, secret](GCancellable* cancellable) {
        return secret_password_storev_sync(schema(), attributesOf(entry).get(), SECRET_COLLECTION_DEFAULT,
                                           "Tobrik account", secret.c_str(), cancellable, nullptr);
    });
    // A refusal and a timeout both come out as false.
    return stored.value_or(false);
}

void SecretService::remove(const Entry& entry) {
    ask(mPatience, [entry](GCancellable* cancellable) {
        return secret_password_clearv_sync(schema(), attributesOf(entry).get(), cancellable, nullptr);
    });
}

} // namespace tobrik::platform
