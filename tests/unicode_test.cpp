/*
 * Checks the util decoders that turn UTF-8 or Latin-1 bytes into 16-bit codes. decode runs the
 * zero-terminated form and decode_exact runs the length-bounded buffer form over the same cases,
 * so the two forms must agree. The other tests cover decoding one character, whole code points,
 * stepping a pointer and cutting text at a byte limit. The expected codes follow a lenient rule: a
 * lead byte takes as many following bytes as its form calls for, whatever they hold. A missing
 * byte counts as zero bits, a lone continuation byte stands for itself, and anything above 0xFFFF
 * becomes 0xFFFD.
 */
#include "graphics/Unicode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using Codes = std::vector<unsigned short>;

// The codes of a zero-terminated wide string, without the terminator.
Codes codes_of(const unsigned short* text)
{
    Codes codes;
    for (const unsigned short* p = text; *p; p++)
        codes.push_back(*p);
    return codes;
}

Codes decode(const std::string& bytes)
{
    // The decoder hands back an array allocated with new[], so a unique_ptr of array type is what
    // frees it.
    std::unique_ptr<unsigned short[]> wide(util::utf8_to_unicode(bytes.c_str()));
    return codes_of(wide.get());
}

// Decodes exactly the given bytes from a heap block that ends right after them, so that a
// read past the given length is caught by the address sanitizer.
Codes decode_exact(const std::string& bytes, int length, int* count = nullptr)
{
    // No terminator is copied, so for empty input this is a zero-length block.
    std::unique_ptr<char[]> input(new char[bytes.size()]);
    std::copy(bytes.begin(), bytes.end(), input.get());
    // Every slot starts as 0xDEAD so that the slots the decoder wrote can be counted afterwards.
    // length + 1 leaves room for one code per byte plus the terminator.
    std::vector<unsigned short> out(length + 1, 0xDEAD);
    util::utf8_to_unicode_buffer(out.data(), input.get(), length);
    int n = 0;
    // n counts the written slots, terminator included. For the input a, it stops at 2.
    while (n <= length && out[n] != 0xDEAD)
        n++;
    if (count)
        *count = n;
    // n - 1 drops the terminator. An n of zero, when nothing was written, gives an empty result.
    return Codes(out.begin(), out.begin() + (n > 0 ? n - 1 : 0));
}

struct Utf8Case {
    const char* what;
    std::string bytes;
    Codes codes;
};

TEST(Utf8Decoding, FollowsTheSequenceTable)
{
    // Two worked cases. E9 20 74 taken as a three-byte form gives 0x9000 | 0x20 << 6 | 0x34 =
    // 0x9834. C3 20 gives 0x03 << 6 | 0x20 = 0xE0, because the space's low six bits are taken as
    // continuation bits.
    const std::vector<Utf8Case> cases = {
        { "empty", "", {} },
        { "ascii", "Hi!", { 'H', 'i', '!' } },
        { "e acute", "\xC3\xA9", { 0x00E9 } },
        { "euro sign", "\xE2\x82\xAC", { 0x20AC } },
        { "a character beyond 16 bits is the replacement character", "\xF0\x9F\x98\x80", { 0xFFFD } },
        { "U+10000, whose low 16 bits are 0, does not end the text", "\xF0\x90\x80\x80" "a", { 0xFFFD, 'a' } },
        { "U+100000 likewise", "\xF4\x80\x80\x80" "a", { 0xFFFD, 'a' } },
        { "an overlong four byte form gives its value", "\xF0\x80\x81\x81", { 'A' } },
        { "latin-1 e acute swallows the next two bytes", "\xE9 t", { 0x9834 } },
        { "lone continuation byte is latin-1", "\xA9", { 0x00A9 } },
        { "continuation bytes one by one", "\x80\xBF", { 0x0080, 0x00BF } },
        { "byte order mark is kept", "\xEF\xBB\xBF" "a", { 0xFEFF, 'a' } },
        { "overlong form gives its value", "\xC1\x81", { 'A' } },
        { "mixed text", "a\xC3\xB1o \xE2\x80\x94 x", { 'a', 0xF1, 'o', ' ', 0x2014, ' ', 'x' } },
        { "continuation bits of a space are taken as they come", "\xC3 ", { 0x00E0 } },
    };
    for (const Utf8Case& c : cases) {
        EXPECT_EQ(decode(c.bytes), c.codes) << c.what;
        // The length given is the exact byte count, so any read that goes on looking for a
        // terminator would leave the heap block.
        EXPECT_EQ(decode_exact(c.bytes, static_cast<int>(c.bytes.size())), c.codes) << c.what;
    }
}

// A sequence cut short by the end of the input gives one code made from the bytes that are
// there (the missing ones count as zero bits) and nothing after it is read.
TEST(Utf8Decoding, CutShortSequenceGivesOneCodeFromTheBytesThatAreThere)
{
    // Missing bytes add zero bits: C3 alone is 0x03 << 6 = 0xC0, and E2 82 is 0x2 << 12 | 0x02 <<
    // 6 = 0x2080. A four-byte lead still yields 0xFFFD however many bytes follow it.
    const std::vector<Utf8Case> cases = {
        { "two byte lead alone", "\xC3", { 0x00C0 } },
        { "three byte lead and one", "a\xE2\x82", { 'a', 0x2080 } },
        { "three byte lead alone", "\xE9", { 0x9000 } },
        { "four byte lead and two", "\xF0\x9F\x98", { 0xFFFD } },
        { "four byte lead and one", "\xF0\xA5", { 0xFFFD } },
    };
    for (const Utf8Case& c : cases) {
        EXPECT_EQ(decode(c.bytes), c.codes) << c.what;
        int count = 0;
        EXPECT_EQ(decode_exact(c.bytes, static_cast<int>(c.bytes.size()), &count), c.codes) << c.what;
        // The count includes the terminator, so exactly one code plus the terminator must have
        // been written.
        EXPECT_EQ(count, static_cast<int>(c.codes.size()) + 1) << c.what << ": one code and the terminator";
    }
}

TEST(Utf8Decoding, BufferFormStopsAtTheGivenLength)
{
    // The euro sign's last byte lies beyond the length and must not be used.
    EXPECT_EQ(decode_exact("\xE2\x82\xAC", 2), (Codes { 0x2080 }));
    // A length of zero must give no codes at all, even though the input holds three bytes.
    EXPECT_EQ(decode_exact("abc", 0), Codes {});

    // Zero bytes inside the length are decoded like any other byte.
    int count = 0;
    decode_exact(std::string("a\0b", 3), 3, &count);
    EXPECT_EQ(count, 4) << "a, the zero byte, b and the terminator";
    // C3 is followed by a zero byte that lies inside the length. The zero is taken as the second
    // byte, giving 0xC0, and only that code and the terminator are written.
    EXPECT_EQ(decode_exact(std::string("\xC3\0", 2), 2, &count), (Codes { 0x00C0 }));
    EXPECT_EQ(count, 2) << "the zero byte is swallowed as a continuation byte";
}

TEST(Utf8Decoding, DecodeOneReportsTheBytesUsed)
{
    struct Case {
        std::string bytes;
        int available;
        unsigned short code;
        int used;
    };
    // With one byte of the euro sign available, the lead alone gives 0x2 << 12 = 0x2000 and one
    // byte used. A four-byte form cut to three bytes still gives 0xFFFD and reports three bytes
    // used.
    const std::vector<Case> cases = {
        { "A", 1, 'A', 1 },
        { "\xC3\xA9", 2, 0x00E9, 2 },
        { "\xE2\x82\xAC", 3, 0x20AC, 3 },
        { "\xF0\x9F\x98\x80", 4, 0xFFFD, 4 },
        { "\xE2\x82\xAC", 1, 0x2000, 1 },
        { "\xF0\x9F\x98\x80", 3, 0xFFFD, 3 },
    };
    for (const Case& c : cases) {
        // The buffer holds only the available bytes, so any read beyond them leaves the heap
        // block.
        std::unique_ptr<unsigned char[]> input(new unsigned char[c.available]);
        std::copy(c.bytes.begin(), c.bytes.begin() + c.available, input.get());
        int used = -1;
        EXPECT_EQ(util::utf8_decode_one(input.get(), c.available, &used), c.code);
        EXPECT_EQ(used, c.used);
    }
}

TEST(Utf8Decoding, CodePointsBeyondSixteenBitsComeWhole)
{
    const struct {
        const char* bytes;
        unsigned long code_point;
    } cases[] = {
        { "\xF0\x90\x80\x80", 0x10000 },
        { "\xF0\x9F\x98\x80", 0x1F600 },
        { "\xF0\xA0\x80\x80", 0x20000 },
        { "\xF4\x80\x80\x80", 0x100000 },
        { "\xF4\x8F\xBF\xBF", 0x10FFFF },
        { "\xEF\xBF\xBF", 0xFFFF },
    };
    for (const auto& c : cases) {
        int used = 0;
        const auto* bytes = reinterpret_cast<const unsigned char*>(c.bytes);
        // Four bytes are always offered. For the three-byte EF BF BF, the fourth is the literal's
        // terminator, and used must still come out as 3.
        EXPECT_EQ(util::utf8_decode_code_point(bytes, 4, &used), c.code_point) << c.bytes;
        EXPECT_EQ(used, static_cast<int>(std::strlen(c.bytes)));
    }
}

TEST(Utf8Decoding, NextStopsBeforeTheTerminator)
{
    // A three-byte form cut short by the terminator: E2 82 decodes to 0x2080 and leaves p on the
    // terminator.
    const char text[] = "\xC3\xA9\xE2\x82";
    const char* p = text;
    EXPECT_EQ(util::utf8_next(p), 0x00E9);
    EXPECT_EQ(p, text + 2);
    EXPECT_EQ(util::utf8_next(p), 0x2080);
    EXPECT_EQ(p, text + 4);
    // At the terminator, utf8_next returns 0 and leaves p where it is, so a loop that calls it
    // until 0 stops there.
    EXPECT_EQ(util::utf8_next(p), 0);
    EXPECT_EQ(p, text + 4) << "the terminator is never passed";
}

// Cutting keeps whole characters as the decoder reads them: the kept bytes decode to the first
// codes of the whole text, and no byte past the terminator is read.
TEST(Utf8Cutting, KeepsWholeCharactersOnly)
{
    struct Case {
        const char* what;
        std::string text;
        std::size_t limit;
        std::size_t kept;
    };
    // The lone Latin-1 e acute byte claims the space and the t as a three-byte form, so a limit of
    // 2 keeps nothing. Likewise C3 takes in the A after it, so that pair is kept only when the
    // limit reaches 2.
    const std::vector<Case> cases = {
        { "empty", "", 4, 0 },
        { "nothing may be kept", "abc", 0, 0 },
        { "fits exactly", "abc", 3, 3 },
        { "shorter than the limit", "abc", 10, 3 },
        { "ascii cut anywhere", "abc", 2, 2 },
        { "cut exactly after e acute", "a\xC3\xA9" "b", 3, 3 },
        { "cut inside e acute", "a\xC3\xA9" "b", 2, 1 },
        { "cut after the euro sign's first byte", "\xE2\x82\xAC", 1, 0 },
        { "cut before the euro sign's last byte", "\xE2\x82\xAC", 2, 0 },
        { "cut inside a four byte form", "\xF0\x9F\x98\x80" "b", 3, 0 },
        { "cut after a four byte form", "\xF0\x9F\x98\x80" "b", 4, 4 },
        { "lone continuation bytes stand alone", "\x80\xBF\x80", 2, 2 },
        { "latin-1 e acute swallows the next two bytes", "\xE9 t", 2, 0 },
        { "lead byte before ascii takes it in", "\xC3" "AB", 1, 0 },
        { "lead byte before ascii, cut after both", "\xC3" "AB", 2, 2 },
        { "sequence cut short by the terminator fits whole", "a\xE2\x82", 3, 3 },
        { "sequence cut short by the terminator, cut inside", "a\xE2\x82", 2, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copies the text into a block sized to end at its terminator, so a read past it is
        // caught.
        std::unique_ptr<char[]> text(new char[c.text.size() + 1]);
        std::copy(c.text.begin(), c.text.end(), text.get());
        text[c.text.size()] = '\0';
        const std::size_t kept = util::utf8_cut_length(text.get(), c.limit);
        EXPECT_EQ(kept, c.kept);
        const Codes whole = decode(c.text);
        const Codes start = decode(c.text.substr(0, kept));
        ASSERT_LE(start.size(), whole.size());
        // Whatever the cut keeps must decode to the first codes of the whole text, so no character
        // is split into a different code.
        EXPECT_EQ(start, Codes(whole.begin(), whole.begin() + start.size()));
    }
}

TEST(Latin1Conversion, CopiesEveryByteAsItsUnsignedValue)
{
    const char text[] = { 'c', '\xE9', '\0', '\xFF', 'z' };
    struct Case {
        int start;
        int count;
        Codes codes;
        int length;
    };
    const std::vector<Case> cases = {
        { 0, 2, { 'c', 0xE9 }, 2 },
        { 1, 1, { 0xE9 }, 1 },
        { 0, 0, {}, 0 },
        { 3, 2, { 0xFF, 'z' }, 2 },
        { 1, 3, { 0xE9 }, 3 }, // the zero byte ends the wide string early but is copied
    };
    for (const Case& c : cases) {
        // Copies count bytes from text starting at start, and terminates the result right after
        // them.
        std::unique_ptr<unsigned short[]> wide(util::latin1_to_unicode(text, c.start, c.count));
        EXPECT_EQ(codes_of(wide.get()), c.codes);
        EXPECT_EQ(wide[c.count], 0) << "terminated after count codes";
        // In this case, the zero byte at text[2] ends codes_of early, so the 0xFF copied after it
        // is checked directly.
        if (c.start == 1 && c.count == 3) {
            EXPECT_EQ(wide[2], 0xFF);
        }
    }
}

}
