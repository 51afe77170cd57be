#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace tobrik {

/// A list that may change while it is being walked, and whose walks allocate nothing.
///
/// A walk visits a copy of each item, which keeps a `Ref`'s object alive for the visit. It skips an item that was
/// removed before its turn, and does not reach items appended since it began. A visitor that returns false ends it.
/// The list's owner holds on to itself while it walks. Plain iteration is for loops that don't call out.
template <class T>
class WalkList {
public:
    WalkList() = default;
    WalkList(const WalkList&) = delete;
    WalkList& operator=(const WalkList&) = delete;

    std::size_t size() const { return mItems.size(); }
    bool empty() const { return mItems.empty(); }
    const T& operator[](std::size_t index) const { return mItems[index]; }
    const T& back() const { return mItems.back(); }
    auto begin() const { return mItems.begin(); }
    auto end() const { return mItems.end(); }
    void reserve(std::size_t capacity) { mItems.reserve(capacity); }

    /// The item's index, or -1.
    template <class Key>
    int indexOf(const Key& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    template <class Key>
    bool contains(const Key& item) const {
        return indexOf(item) >= 0;
    }

    void add(T item) { mItems.push_back(std::move(item)); }

    /// An index beyond the end appends.
    void insert(std::size_t index, T item) {
        index = std::min(index, size());
        mItems.insert(mItems.begin() + index, std::move(item));
        for (Walk* walk = mWalks; walk; walk = walk->outer) {
            walk->last += index < walk->last || index <= walk->first;
            walk->first += index <= walk->first;
        }
    }

    T removeAt(std::size_t index) {
        T item = std::move(mItems[index]);
        mItems.erase(mItems.begin() + index);
        for (Walk* walk = mWalks; walk; walk = walk->outer) {
            walk->last -= index < walk->last;
            walk->first -= index < walk->first;
        }
        return item;
    }

    /// Returns whether the item was in the list.
    template <class Key>
    bool remove(const Key& item) {
        const int index = indexOf(item);
        if (index >= 0) {
            removeAt(index);
        }
        return index >= 0;
    }

    template <class Predicate>
    void removeIf(Predicate predicate) {
        for (std::size_t index = size(); index-- > 0;) {
            if (index < size() && predicate(mItems[index])) {
                removeAt(index);
            }
        }
    }

    void clear() {
        while (!empty()) {
            removeAt(size() - 1);
        }
    }

    template <class Visitor>
    void walk(Visitor&& visitor) const {
        Walk walk(*this);
        while (walk.first < walk.last && visit(visitor, mItems[walk.first++])) {
        }
    }

    template <class Visitor>
    void walkBackwards(Visitor&& visitor) const {
        Walk walk(*this);
        while (walk.first < walk.last && visit(visitor, mItems[--walk.last])) {
        }
    }

private:
    /// The range that a running walk has yet to visit. Walks nest, so they form a stack.
    struct Walk {
        explicit Walk(const WalkList& walked) : list(walked), last(list.size()), outer(list.mWalks) {
// GCC 12 does not see that the destructor takes the pointer back.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
            list.mWalks = this;
#pragma GCC diagnostic pop
        }
        ~Walk() {
            list.mWalks = outer;
        }

        const WalkList& list;
        std::size_t first = 0;
        std::size_t last;
        Walk* outer;
    };

    template <class Visitor>
    static bool visit(Visitor& visitor, T item) {
        if constexpr (std::is_void_v<decltype(visitor(item))>) {
            visitor(item);
            return true;
        } else {
            return visitor(item);
        }
    }

    std::vector<T> mItems;
    mutable Walk* mWalks = nullptr;
};

} // namespace tobrik
