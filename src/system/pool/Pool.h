/*
 * Keeps recycled objects for reuse, in one list per type that the whole program shares. The get
 * functions take from the list or allocate when it is empty, and the recycle functions hand
 * ownership back. Recycling is optional: an object that is not given back is simply deleted by its
 * unique_ptr.
 */
#pragma once

#include "platform/base/Rectangle.h"
#include "platform/base/Singleton.h"
#include "platform/gpu/Matrix3D.h"
#include "system/events/DataEvent.h"
#include "system/math/M3D.h"

#include <memory>
#include <vector>

namespace tobrik {

/// Free lists of small objects that come and go on the heap. An `M3D` comes back as the identity; everything else
/// comes back as it was recycled.
class Pool final {
public:
    Pool() = delete;

    // May still hold old values, `w` included; setTo with three arguments clears that as well.
    static std::unique_ptr<V3D> getV3D() { return take<V3D>(); }
    static std::unique_ptr<DataEvent> getEvent() { return take<DataEvent>(); }
    static std::unique_ptr<Rectangle> getRectangle() { return take<Rectangle>(); }
    static std::unique_ptr<platform::Vector3D> getVector3D() { return take<platform::Vector3D>(); }
    static std::unique_ptr<platform::Matrix3D> getMatrix3D() { return take<platform::Matrix3D>(); }
    // Reset on the way out, so callers may recycle a matrix in whatever state it is.
    static std::unique_ptr<M3D> getM3D() {
        auto matrix = take<M3D>();
        matrix->identity();
        return matrix;
    }

    static void recycleV3D(std::unique_ptr<V3D> object) { give(std::move(object)); }
    static void recycleEvent(std::unique_ptr<DataEvent> object) { give(std::move(object)); }
    static void recycleRectangle(std::unique_ptr<Rectangle> object) { give(std::move(object)); }
    static void recycleM3D(std::unique_ptr<M3D> object) { give(std::move(object)); }
    static void recycleVector3D(std::unique_ptr<platform::Vector3D> object) { give(std::move(object)); }
    static void recycleMatrix3D(std::unique_ptr<platform::Matrix3D> object) { give(std::move(object)); }

private:
    template <class T>
    using FreeList = Singleton<std::vector<std::unique_ptr<T>>>;

    template <class T>
    static std::unique_ptr<T> take() {
        // Last in, first out: after A and then B are recycled, B is taken first, then A, then a
        // new object.
        auto& list = FreeList<T>::get();
        if (list.empty()) {
            return std::make_unique<T>();
        }
        auto object = std::move(list.back());
        list.pop_back();
        return object;
    }

    template <class T>
    static void give(std::unique_ptr<T> object) {
        // Null is dropped here, so the lists hold only real objects and take() has no need to
        // check.
        if (object) {
            FreeList<T>::get().push_back(std::move(object));
        }
    }
};

} // namespace tobrik
