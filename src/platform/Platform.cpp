/*
 * Keeps the address of the one live Platform, set by its constructor, cleared by its destructor
 * and read by get.
 */
#include "platform/Platform.h"

#include <cassert>

namespace tobrik::platform {
namespace {

Platform* sInstance = nullptr;

} // namespace

Platform& Platform::get() {
    assert(sInstance);
    return *sInstance;
}

Platform::Platform() {
    assert(!sInstance);
    sInstance = this;
}

Platform::~Platform() {
    sInstance = nullptr;
}

} // namespace tobrik::platform
