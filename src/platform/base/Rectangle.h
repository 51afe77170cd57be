/*
 * Plain geometry values with y growing downwards: a rectangle keeps its top left corner and its
 * size, and the edges, the centre and both tests are worked out from these.
 */
#pragma once

#include <cmath>

namespace tobrik {

struct Point {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }
    bool operator==(const Point&) const = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }

    /// Whether the other lies wholly inside this one.
    bool contains(const Rectangle& other) const {
        // Edges may coincide, so a rectangle contains itself.
        return left() <= other.left() && top() <= other.top() && other.right() <= right() && other.bottom() <= bottom();
    }

    /// Whether the two share more than an edge.
    bool overlaps(const Rectangle& other) const {
        // Strict comparisons: one from x 0 to 10 does not overlap one that starts at 10.
        return left() < other.right() && other.left() < right() && top() < other.bottom() && other.top() < bottom();
    }

    bool operator==(const Rectangle&) const = default;
};

} // namespace tobrik
