/*
 * Exercises the typed binary stream: values of fixed width in little-endian order, a cursor that
 * seeks, and a mark read through eof() that a refused read, seek or write sets. Streams come from
 * the sandbox's manager, over a named file opened "wb" or "rb" or over bytes in memory, and go
 * back to it through close(). A file has to be closed after writing before it is opened for
 * reading, because its bytes are held in the stream until then.
 */
#include "frw/file/StreamFile.h"
#include "frw/file/manager.h"
#include "support/FileSandbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using frw::file::StreamFile;

class StreamFileTest : public ::testing::Test {
protected:
    // The vector must hold at least one byte, since openMemory returns null for a size of 0. Each
    // stream made here is handed back through close().
    StreamFile* memory(const std::vector<unsigned char>& bytes) {
        return sandbox.manager()->openMemory(bytes.data(), static_cast<int>(bytes.size()));
    }
    void close(StreamFile* s) { sandbox.manager()->close(s); }

    testsupport::FileSandbox sandbox;
};

TEST_F(StreamFileTest, EveryTypeSurvivesAWriteAndARead) {
    StreamFile* out = sandbox.manager()->open("types.bin", "wb", nullptr, 0x4000);
    ASSERT_NE(out, nullptr);
    // The unsigned values have their top bit set and the signed ones are negative, so a wrong sign
    // extension changes what is read back: 0xAB taken as signed would give -85.
    out->write_byte(0xAB);
    out->write_word(0xBEEF);
    out->write_dword(0xDEADBEEFu);
    out->write_char(-5);
    out->write_short(-2);
    out->write_int(-123456789);
    out->write_float(-1.5f);
    out->write_buffer("xyz", 3);
    EXPECT_EQ(out->length(), 1 + 2 + 4 + 1 + 2 + 4 + 4 + 3);
    EXPECT_FALSE(out->eof());
    close(out);

    StreamFile* in = sandbox.manager()->open("types.bin", "rb", nullptr, 0x4000);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->length(), 21);
    EXPECT_EQ(in->read_byte(), 0xAB);
    EXPECT_EQ(in->read_word(), 0xBEEF);
    EXPECT_EQ(in->read_dword(), 0xDEADBEEFu);
    EXPECT_EQ(in->read_char(), -5);
    EXPECT_EQ(in->read_short(), -2);
    EXPECT_EQ(in->read_int(), -123456789);
    EXPECT_EQ(in->read_float(), -1.5f);
    char text[3];
    in->read_buffer(text, 3);
    EXPECT_EQ(std::string(text, 3), "xyz");
    // All 21 bytes are consumed and the cursor stands at the end, yet the mark is clear: it
    // reports a failed access, not the position.
    EXPECT_FALSE(in->eof());
    close(in);
}

TEST_F(StreamFileTest, ValuesAreLittleEndian) {
    struct Case {
        std::vector<unsigned char> bytes;
        // Wide enough to tell 0xFFFFFFFF from -1, which read_dword and read_int make of the same
        // four bytes.
        long long expected;
        long long (*read)(StreamFile*);
    };
    const Case cases[] = {
        {{0x34, 0x12}, 0x1234, [](StreamFile* s) -> long long { return s->read_word(); }},
        {{0xFE, 0xFF}, -2, [](StreamFile* s) -> long long { return s->read_short(); }},
        {{0x78, 0x56, 0x34, 0x12}, 0x12345678, [](StreamFile* s) -> long long { return s->read_dword(); }},
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFFll, [](StreamFile* s) -> long long { return s->read_dword(); }},
        {{0xFF, 0xFF, 0xFF, 0xFF}, -1, [](StreamFile* s) -> long long { return s->read_int(); }},
        {{0x80}, 128, [](StreamFile* s) -> long long { return s->read_byte(); }},
        {{0x80}, -128, [](StreamFile* s) -> long long { return s->read_char(); }},
        {{0x00, 0x00, 0x80, 0x3F},
         1,
         [](StreamFile* s) -> long long { return static_cast<long long>(s->read_float()); }},
    };
    for (const Case& c : cases) {
        StreamFile* s = memory(c.bytes);
        EXPECT_EQ(c.read(s), c.expected) << "first byte " << int(c.bytes[0]);
        EXPECT_FALSE(s->eof());
        close(s);
    }
}

TEST_F(StreamFileTest, SeekMovesRelativeAndSeekendFromTheLastByte) {
    StreamFile* s = memory({1, 0, 0, 0, 2, 0, 0, 0, 9});
    EXPECT_EQ(s->read_int(), 1);
    // The cursor is at 4 after the first int, so -4 returns to 0. The later seek(4) goes from 4 to
    // 8, the last of the nine bytes.
    s->seek(-4);
    EXPECT_EQ(s->read_int(), 1);
    s->seek(4);
    EXPECT_EQ(s->read_byte(), 9);
    s->seekend(0);
    EXPECT_EQ(s->read_byte(), 9);
    // Counted back from the last byte, not from the length: 9 - 1 - 4 = 4, where the second int
    // begins.
    s->seekend(4);
    EXPECT_EQ(s->read_int(), 2);
    EXPECT_FALSE(s->eof());
    close(s);
}

TEST_F(StreamFileTest, AReadStreamEndsWithAZeroByteForTextParsers) {
    StreamFile* s = memory({'a', 'b'});
    EXPECT_EQ(s->length(), 2);
    // The comparison needs a zero right after 'b'; length() does not count it.
    EXPECT_STREQ(reinterpret_cast<const char*>(s->buffer()), "ab");
    close(s);
}

TEST_F(StreamFileTest, AReadPastTheEndYieldsZerosAndMarksTheStream) {
    StreamFile* s = memory({0x11, 0x22, 0x33});
    EXPECT_EQ(s->read_word(), 0x2211);
    EXPECT_FALSE(s->eof());
    EXPECT_EQ(s->read_dword(), 0x33u);  // one byte left: the other three read as 0
    EXPECT_TRUE(s->eof());
    unsigned char tail[4] = {7, 7, 7, 7};
    // The 7s must be overwritten: a read that fails still fills the caller's buffer, with zeros.
    s->read_buffer(tail, 4);
    EXPECT_EQ(std::vector<unsigned char>(tail, tail + 4), std::vector<unsigned char>(4, 0));
    close(s);

    struct Misuse {
        const char* what;
        void (*act)(StreamFile*);
    };
    // With three bytes, seek(4) lands beyond the end and seekend(3) at 3 - 1 - 3 = -1. The
    // negative count comes with a null target, so it has to be refused before anything is copied.
    const Misuse misuses[] = {
        {"negative read", [](StreamFile* f) { f->read_buffer(nullptr, -1); }},
        {"seek before the start", [](StreamFile* f) { f->seek(-1); }},
        {"seek past the end", [](StreamFile* f) { f->seek(4); }},
        {"seekend past the start", [](StreamFile* f) { f->seekend(3); }},
    };
    for (const Misuse& m : misuses) {
        StreamFile* f = memory({1, 2, 3});
        m.act(f);
        EXPECT_TRUE(f->eof()) << m.what;
        // The stored bytes go up to 3 and a read past the end gives 0, so a larger value could
        // only come from outside the data.
        EXPECT_LE(f->read_byte(), 3) << m.what;  // the cursor stayed inside the buffer
        close(f);
    }
}

TEST_F(StreamFileTest, AWritePastTheCapacityIsDroppedWhole) {
    StreamFile* s = sandbox.manager()->open("small.bin", "wb", nullptr, 6);
    s->write_int(0x01020304);
    s->write_int(5);  // 2 bytes left: dropped
    EXPECT_TRUE(s->eof());
    EXPECT_EQ(s->length(), 4);
    // A dropped write leaves the cursor at 4 and does not block later ones: 4 + 2 just fills the
    // capacity of 6.
    s->write_word(0x0605);  // still fits
    EXPECT_EQ(s->length(), 6);
    s->seek(-6);
    // The length follows the furthest byte written, so it stays 6 although the cursor is now at 1.
    s->write_byte(9);  // rewriting does not grow the length
    EXPECT_EQ(s->length(), 6);
    close(s);
}

}  // namespace
