#pragma once

#include <memory>
#include <string>

namespace frw {
namespace file {

class manager;

// A whole file in memory with a cursor and typed little-endian reads and writes.
// Read streams hold the file's bytes; write streams fill a buffer of fixed
// capacity that the manager writes out at close. Streams are made and destroyed
// only by frw::file::manager (open, openMemory, close).
//
// A stream never touches memory outside its buffer: a read past the end yields
// 0 for the missing bytes, a write that does not fit the capacity is dropped
// whole, a seek outside the buffer stops at its edge; each of these marks the
// stream (eof()) for good.
class StreamFile final {
public:
    StreamFile(const StreamFile&) = delete;
    StreamFile& operator=(const StreamFile&) = delete;

    // Writes: each appends the value at the cursor and moves the cursor past it.
    virtual void write_byte(unsigned char value);
    virtual void write_word(unsigned short value);
    virtual void write_dword(unsigned int value);
    // A char of the stream is a signed byte, as on the processor the format was made on;
    // plain char is unsigned on ARM.
    virtual void write_char(signed char value);
    virtual void write_short(short value);
    virtual void write_int(int value);
    virtual void write_float(float value);
    // Copies n bytes from src.
    virtual void write_buffer(const void* src, int n);

    // Reads: each returns the value at the cursor and moves the cursor past it.
    virtual unsigned char read_byte();
    virtual unsigned short read_word();
    virtual unsigned int read_dword();
    virtual signed char read_char();
    virtual short read_short();
    virtual int read_int();
    virtual float read_float();
    // Copies n bytes to dst; bytes missing at the end are written as 0.
    virtual void read_buffer(void* dst, int n);

    // Read streams: the file's size; write streams: the bytes written so far.
    virtual int length();
    // The first byte of the content. A read stream's content is followed by one
    // 0 byte, so text can be handed to parsers as a terminated string.
    virtual unsigned char* buffer();
    // Moves the cursor by n bytes, either direction.
    virtual void seek(int n);
    // Puts the cursor n bytes before the last byte of the content.
    virtual void seekend(int n);

    // True once a read ran past the end, a write past the capacity or a seek
    // outside the buffer.
    bool eof() const { return _eof; }
    // Full path of the file (write streams: where close writes it).
    const std::string& path() const { return _path; }
    // True for a write stream.
    bool writing() const { return _writing; }

private:
    friend class manager;

    // A read stream over `length` bytes at data, which holds one more, 0, byte.
    StreamFile(std::unique_ptr<unsigned char[]> data, int length, std::string path);
    // A write stream with a zeroed buffer of `capacity` bytes.
    StreamFile(std::string path, int capacity);
    ~StreamFile() = default;

    void put(const unsigned char* bytes, int n);
    void take(unsigned char* bytes, int n);
    int offset() const { return static_cast<int>(_cursor - _begin); }
    void moveTo(long long target);

    std::unique_ptr<unsigned char[]> _readData;
    std::unique_ptr<unsigned char[]> _writeData;
    unsigned char* _cursor = nullptr;
    unsigned char* _begin = nullptr;
    unsigned char* _last = nullptr;
    int _length = 0;
    std::string _path;
    bool _writing = false;
    int _capacity = 0;
    bool _eof = false;
};

}  // namespace file
}  // namespace frw
