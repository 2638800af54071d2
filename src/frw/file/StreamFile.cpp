/*
 * Typed writes encode their value and go through put; typed reads go through take and decode the
 * bytes. The signed and float variants only reinterpret the bits of the unsigned ones. Both seeks
 * go through moveTo, so after construction these three helpers alone move the cursor. _eof is set
 * on failure and is not cleared here, so a caller can run a whole series of calls and test eof()
 * once at the end.
 */
#include "frw/file/StreamFile.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace frw {
namespace file {

namespace {

// The first byte is the lowest, whatever the processor's own byte order: 34 12 gives 0x12 first,
// then 0x1200 | 0x34 = 0x1234.
uint32_t decode(const unsigned char* b, int n) {
    uint32_t value = 0;
    for (int i = n - 1; i >= 0; --i) value = (value << 8) | b[i];
    return value;
}

void encode(uint32_t value, unsigned char* b, int n) {
    for (int i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(value >> (8 * i));
}

}  // namespace

StreamFile::StreamFile(std::unique_ptr<unsigned char[]> data, int length, std::string path)
    : _readData(std::move(data)), _length(length), _path(std::move(path)) {
    _begin = _cursor = _readData.get();
    _last = length > 0 ? _begin + length - 1 : nullptr;
}

// A negative capacity counts as 0. The buffer starts zeroed, so a gap left by seeking beyond the
// written bytes is saved as zeros.
StreamFile::StreamFile(std::string path, int capacity)
    : _writeData(new unsigned char[std::max(capacity, 0)]()),
      _path(std::move(path)),
      _writing(true),
      _capacity(std::max(capacity, 0)) {
    _begin = _cursor = _writeData.get();
}

void StreamFile::put(const unsigned char* bytes, int n) {
    // Compares n with the room left, since adding it to the offset could overflow. With capacity
    // 10 and offset 8, n = 3 is refused whole and the cursor stays at 8. A read stream has
    // capacity 0, so it refuses any byte.
    if (n < 0 || n > _capacity - offset()) {
        _eof = true;
        return;
    }
    if (n > 0) std::memcpy(_cursor, bytes, static_cast<size_t>(n));
    _cursor += n;
    // Seeking back and writing again must not count bytes twice.
    _length = std::max(_length, offset());
}

void StreamFile::take(unsigned char* bytes, int n) {
    if (n < 0) {
        _eof = true;
        return;
    }
    // After a seek, a write stream's cursor can stand beyond _length; the floor of 0 keeps the
    // count from going negative.
    const int available = std::max(_length - offset(), 0);
    const int copied = std::min(n, available);
    if (copied > 0) std::memcpy(bytes, _cursor, static_cast<size_t>(copied));
    // With 2 bytes left, a 4-byte read gets those 2 and then two zeros, and the cursor stops at
    // the end.
    if (copied < n) {
        std::memset(bytes + copied, 0, static_cast<size_t>(n - copied));
        _eof = true;
    }
    _cursor += copied;
}

// The target is 64-bit so that the callers' sums cannot overflow an int. The limit itself is a
// valid position, just past the last byte.
void StreamFile::moveTo(long long target) {
    const long long limit = _writing ? _capacity : _length;
    if (target < 0 || target > limit) {
        _eof = true;
        target = std::clamp(target, 0LL, limit);
    }
    _cursor = _begin + target;
}

void StreamFile::write_byte(unsigned char value) { put(&value, 1); }

void StreamFile::write_word(unsigned short value) {
    unsigned char b[2];
    encode(value, b, 2);
    put(b, 2);
}

void StreamFile::write_dword(unsigned int value) {
    unsigned char b[4];
    encode(value, b, 4);
    put(b, 4);
}

void StreamFile::write_char(signed char value) { write_byte(static_cast<unsigned char>(value)); }

void StreamFile::write_short(short value) { write_word(static_cast<unsigned short>(value)); }

void StreamFile::write_int(int value) { write_dword(static_cast<unsigned int>(value)); }

void StreamFile::write_float(float value) {
    uint32_t bits;
    // Copies the bit pattern; a cast would convert the number and lose its fraction.
    std::memcpy(&bits, &value, 4);
    write_dword(bits);
}

void StreamFile::write_buffer(const void* src, int n) {
    if (!src && n > 0) {
        _eof = true;
        return;
    }
    put(static_cast<const unsigned char*>(src), n);
}

unsigned char StreamFile::read_byte() {
    unsigned char b;
    take(&b, 1);
    return b;
}

unsigned short StreamFile::read_word() {
    unsigned char b[2];
    take(b, 2);
    return static_cast<unsigned short>(decode(b, 2));
}

unsigned int StreamFile::read_dword() {
    unsigned char b[4];
    take(b, 4);
    return decode(b, 4);
}

signed char StreamFile::read_char() { return static_cast<signed char>(read_byte()); }

// The cast restores the sign: bytes FE FF decode to 65534 and come back as -2.
short StreamFile::read_short() { return static_cast<short>(read_word()); }

int StreamFile::read_int() { return static_cast<int>(read_dword()); }

float StreamFile::read_float() {
    const uint32_t bits = read_dword();
    float value;
    std::memcpy(&value, &bits, 4);
    return value;
}

void StreamFile::read_buffer(void* dst, int n) {
    if (!dst && n > 0) {
        _eof = true;
        return;
    }
    take(static_cast<unsigned char*>(dst), n);
}

int StreamFile::length() { return _length; }

unsigned char* StreamFile::buffer() { return _begin; }

void StreamFile::seek(int n) { moveTo(static_cast<long long>(offset()) + n); }

// n = 0 lands on the last byte, not past it: length 10 gives offset 9. Empty content gives -1,
// which moveTo turns into 0 and marks.
void StreamFile::seekend(int n) { moveTo(static_cast<long long>(_length) - 1 - n); }

}  // namespace file
}  // namespace frw
