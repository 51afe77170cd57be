/*
 * Empties the queue from the front, unlinking each object before disposing it.
 */
#include "system/basic/DisposeManager.h"

namespace tobrik {

void DisposeManager::update(double) {
    mDisposeObjects.walk([this](const Ref<IDisposable>& object) {
        mDisposeObjects.removeAt(0);
        object->dispose();
    });
}

} // namespace tobrik
