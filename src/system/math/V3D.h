/*
 * Vector arithmetic on x, y and z with a fourth value `w` carried along. The static functions
 * write to a separate result, while the methods change the object and mostly return it for
 * chaining. Nearly everything ends in setTo, which takes plain numbers, so the result may also be
 * an operand.
 */
#pragma once

#include <cmath>
#include <string>

namespace tobrik {

// Only declared, because M3D.h itself includes this header.
struct M3D;

/// A point or direction. Unless an operation takes or copies `w`, it leaves it alone.
struct V3D {
    // Declared here and defined below the struct, since V3D is still incomplete at this point.
    static const V3D X_AXIS;
    static const V3D Y_AXIS;
    static const V3D Z_AXIS;

    static double DOT(const V3D& a, const V3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static V3D& CROSS(V3D& res, const V3D& a, const V3D& b) { return res.cross(a, b); }
    static V3D& SUB(V3D& res, const V3D& a, const V3D& b) { return res.diff(a, b); }
    static void MAD(V3D& res, const V3D& a, const V3D& b, double f) {
        // Passes the old `w` back, as setTo would otherwise make it 0. With a = (1, 0, 0), b = (0,
        // 2, 0) and f = 0.5 the result is (1, 1, 0).
        res.setTo(a.x + b.x * f, a.y + b.y * f, a.z + b.z * f, res.w);
    }
    static double DISTANCE(const V3D& a, const V3D& b) { return V3D().diff(a, b).length(); }

    V3D& setTo(double newX, double newY, double newZ, double newW = 0) { return *this = {newX, newY, newZ, newW}; }
    V3D& copyFrom(const V3D& v) { return *this = v; }
    V3D clone() const { return *this; }

    V3D& addValues(double dx, double dy, double dz, double dw = 0) { return setTo(x + dx, y + dy, z + dz, w + dw); }
    V3D& madd(const V3D& v, double factor = 1) { return addValues(v.x * factor, v.y * factor, v.z * factor); }
    V3D& add(const V3D& v) { return sum(*this, v); }
    void sub(const V3D& v) { diff(*this, v); }
    void scale(double f) { setTo(x * f, y * f, z * f, w); }

    V3D& sum(const V3D& a, const V3D& b) { return setTo(a.x + b.x, a.y + b.y, a.z + b.z, w); }
    V3D& diff(const V3D& a, const V3D& b) { return setTo(a.x - b.x, a.y - b.y, a.z - b.z, w); }
    V3D& cross(const V3D& a, const V3D& b);

    double length() const { return std::sqrt(DOT(*this, *this)); }

    /// The zero vector stays as it is.
    V3D& normalize();

    /// Transforms the point (x, y, z, 1).
    V3D& multiplyMatrix(const M3D& m);

    std::string toString() const;

    // Compares `w` too, and exactly, without a tolerance.
    bool operator==(const V3D&) const = default;

    // The order matters: setTo and M3D::createRotationMatrix rely on it by position.
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 0;
};

inline constexpr V3D V3D::X_AXIS{1, 0, 0};
inline constexpr V3D V3D::Y_AXIS{0, 1, 0};
inline constexpr V3D V3D::Z_AXIS{0, 0, 1};

} // namespace tobrik
