/*
 * Reads and writes numbers in a byte buffer that is selected through static state. The methods
 * ending in At take an offset and leave the cursor alone; the others obtain their offset from
 * advance, which moves it. Both kinds end in load or store, which copy the bytes. Selection and
 * cursor are shared by all users, so two pieces of work must not be interleaved.
 */
#pragma once

#include "platform/base/ByteArray.h"
#include "system/math/V3D.h"

#include <bit>
#include <cstring>
#include <span>

namespace tobrik {

/// Typed little-endian access to one selected byte buffer, at an offset or at the cursor. A user selects, works and
/// deselects within one call, and keeps every offset inside the buffer.
class FastMem final {
public:
    FastMem() = delete;

    static constexpr int MIN_LENGTH = 1024; // bytes

    /// The cursor, as a byte offset.
    static inline int position = 0;

    // Neither this nor endByteArray touches the cursor, so code that uses it sets position first.
    // The buffer is borrowed and must outlive the selection.
    static void beginByteArray(std::span<std::uint8_t> buffer) { sByteArray = buffer; }
    static Ref<ByteArray> beginWithNewByteArray(int len);
    static void endByteArray() { sByteArray = {}; }

    // Bytes and shorts read as unsigned, ints as signed: two bytes of 0xFF give the short 65535,
    // four give the int -1.
    static int readByteAt(int offset) { return load<std::uint8_t>(offset); }
    static int readShortAt(int offset) { return load<std::uint16_t>(offset); }
    static int readIntAt(int offset) { return load<std::int32_t>(offset); }
    static double readFloatAt(int offset) { return load<float>(offset); }
    static double readDoubleAt(int offset) { return load<double>(offset); }
    static V3D readV3DAt(int offset);

    static int readByte() { return readByteAt(advance(1)); }
    static int readShort() { return readShortAt(advance(2)); }
    static int readInt() { return readIntAt(advance(4)); }
    static double readFloat() { return readFloatAt(advance(4)); }
    static double readDouble() { return readDoubleAt(advance(8)); }
    static V3D readV3D() { return readV3DAt(advance(12)); }

    // Keeps the low bits only: 300 is stored as 44, and -1 reads back as 255.
    static void writeByteAt(int offset, int value) { store<std::uint8_t>(offset, value); }
    static void writeShortAt(int offset, int value) { store<std::uint16_t>(offset, value); }
    static void writeIntAt(int offset, int value) { store<std::int32_t>(offset, value); }
    // Rounds to single precision, so a value read back may differ slightly from the one written.
    static void writeFloatAt(int offset, double value) { store<float>(offset, value); }
    static void writeDoubleAt(int offset, double value) { store<double>(offset, value); }
    static void writeV3DAt(int offset, const V3D& value);

    static void writeByte(int value) { writeByteAt(advance(1), value); }
    static void writeShort(int value) { writeShortAt(advance(2), value); }
    static void writeInt(int value) { writeIntAt(advance(4), value); }
    static void writeFloat(double value) { writeFloatAt(advance(4), value); }
    static void writeDouble(double value) { writeDoubleAt(advance(8), value); }
    static void writeV3D(const V3D& value) { writeV3DAt(advance(12), value); }

    static void addFloatAt(int offset, double value) { writeFloatAt(offset, readFloatAt(offset) + value); }
    static void addV3DAt(int offset, const V3D& v) { writeV3DAt(offset, readV3DAt(offset).add(v)); }

    /// Returns the product.
    static double mulFloatAt(int offset, double value);

    /// Returns the length that the vector had.
    static double normalizeV3DAt(int offset, V3D* ret = nullptr);

    /// Moves bytes from the front of `source` to the cursor.
    static void copyByteArray(std::span<const std::uint8_t>& source, int numBytes);

private:
    // The bytes are copied in the machine's own order, which is little-endian only on such a
    // machine.
    static_assert(std::endian::native == std::endian::little);

    // Returns the position from before the move: at 8, advancing by 4 gives 8 and leaves 12.
    static int advance(int numBytes) { return std::exchange(position, position + numBytes); }

    static std::uint8_t* at(int offset, std::size_t numBytes) { return sByteArray.subspan(offset, numBytes).data(); }

    template <class T>
    static T load(int offset) {
        T value;
        // Copying, unlike a cast pointer, also works at offsets that are not aligned for the type.
        std::memcpy(&value, at(offset, sizeof(T)), sizeof(T));
        return value;
    }

    // The type cannot be deduced from the value, so each caller names the width that is stored.
    template <class T>
    static void store(int offset, std::type_identity_t<T> value) {
        std::memcpy(at(offset, sizeof(T)), &value, sizeof(T));
    }

    static inline std::span<std::uint8_t> sByteArray;
};

} // namespace tobrik
