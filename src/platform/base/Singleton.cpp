#include "platform/base/Singleton.h"

#include <algorithm>
#include <vector>

namespace tobrik {
namespace {

struct Entry {
    IDisposable* disposable;
    void (*free)();
};

std::vector<Entry> sEntries;

} // namespace

void Singletons::add(IDisposable* disposable, void (*free)()) {
    sEntries.push_back({disposable, free});
}

void Singletons::shutDown() {
    // Ending one singleton may bring another into being, so look for the youngest anew each time.
    const auto isRunning = [](const Entry& entry) { return entry.disposable && entry.disposable->isValid(); };
    while (!sEntries.empty()) {
        if (const auto running = std::find_if(sEntries.rbegin(), sEntries.rend(), isRunning);
            running != sEntries.rend()) {
            running->disposable->dispose();
        } else {
            const Entry youngest = sEntries.back();
            sEntries.pop_back();
            youngest.free();
        }
    }
}

} // namespace tobrik
