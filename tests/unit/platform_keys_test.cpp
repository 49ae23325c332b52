// Terminal byte sequences decoded into PC keyboard AX values, and the key
// codes the console makes of them.
#include <gtest/gtest.h>
#include <cstring>
#include "pc/keys.h"
#include "platform/key_decode.h"

namespace {

using platform::decode_key;

struct Case {
    const char* bytes;
    int used;
    bool has_key;
    int ax;
};

void check(const Case& c, bool complete) {
    auto* b = reinterpret_cast<const unsigned char*>(c.bytes);
    auto d = decode_key(b, static_cast<int>(std::strlen(c.bytes)), complete);
    EXPECT_EQ(d.used, c.used) << "bytes: " << c.bytes + (c.bytes[0] == 27);
    EXPECT_EQ(d.has_key, c.has_key) << "bytes: " << c.bytes + (c.bytes[0] == 27);
    if (c.has_key) {
        EXPECT_EQ(d.ax, c.ax) << std::hex << "bytes: " << c.bytes + (c.bytes[0] == 27);
    }
}

TEST(KeyDecode, PlainKeys) {
    const Case cases[] = {
        {"a", 1, true, 0x1E61}, {"A", 1, true, 0x1E41}, {"1", 1, true, 0x0231},
        {" ", 1, true, 0x3920}, {"\r", 1, true, 0x1C0D}, {"\t", 1, true, 0x0F09},
        {"\x7f", 1, true, 0x0E08}, {"\b", 1, true, 0x0E08},
        {"\x02", 1, true, 0x3002},  // Ctrl-B
        {"\x03", 1, true, 0x2E03}, {"\x1a", 1, true, 0x2C1A},
        {"\x1c", 1, true, 0x0000},  // Ctrl-\ is Ctrl-Break
        {"ab", 1, true, 0x1E61},    // one key at a time
    };
    for (const Case& c : cases) check(c, false);
    auto d = decode_key(reinterpret_cast<const unsigned char*>(""), 1, false);  // NUL byte
    EXPECT_EQ(d.ax, 0x0300);
}

TEST(KeyDecode, ExtendedKeySequences) {
    const Case cases[] = {
        {"\x1bOP", 3, true, 0x3B00},     {"\x1b[11~", 5, true, 0x3B00}, {"\x1b[[A", 4, true, 0x3B00},
        {"\x1bOS", 3, true, 0x3E00},     {"\x1b[15~", 5, true, 0x3F00}, {"\x1b[21~", 5, true, 0x4400},
        {"\x1b[23~", 5, true, 0x8500},   {"\x1b[24~", 5, true, 0x8600},
        {"\x1b[A", 3, true, 0x4800},     {"\x1b[B", 3, true, 0x5000},   {"\x1b[C", 3, true, 0x4D00},
        {"\x1b[D", 3, true, 0x4B00},     {"\x1bOA", 3, true, 0x4800},   {"\x1b[H", 3, true, 0x4700},
        {"\x1b[F", 3, true, 0x4F00},     {"\x1b[1~", 4, true, 0x4700},  {"\x1b[4~", 4, true, 0x4F00},
        {"\x1b[5~", 4, true, 0x4900},    {"\x1b[6~", 4, true, 0x5100},  {"\x1b[2~", 4, true, 0x5200},
        {"\x1b[3~", 4, true, 0x5300},    {"\x1b[Z", 3, true, 0x0F00},
        {"\x1b[1;5D", 6, true, 0x7300},  // Ctrl-Left
        {"\x1b[1;3A", 6, true, 0x9800},  // Alt-Up
        {"\x1b[1;2P", 6, true, 0x5400},  // Shift-F1
        {"\x1b[15;5~", 7, true, 0x6200}, // Ctrl-F5
        {"\x1b[24;3~", 7, true, 0x8C00}, // Alt-F12
        {"\x1bx", 2, true, 0x2D00},      // Alt-X
        {"\x1bQ", 2, true, 0x1000},      // Alt-Shift-Q as Alt-Q
        {"\x1b" "1", 2, true, 0x7800},   {"\x1b=", 2, true, 0x8300},
        {"\x1b\x7f", 2, true, 0x0E00},   // Alt-Backspace
        {"\x1b[Ax", 3, true, 0x4800},    // the next key stays
    };
    for (const Case& c : cases) check(c, false);
}

TEST(KeyDecode, PrefixesWaitUntilThePauseEnds) {
    const Case waiting[] = {{"\x1b", 0, false, 0}, {"\x1b[", 0, false, 0}, {"\x1b[1", 0, false, 0},
                            {"\x1b[1;", 0, false, 0}, {"\x1bO", 0, false, 0}, {"\x1b[[", 0, false, 0},
                            {"\xc3", 0, false, 0}, {"\xe2\x94", 0, false, 0}};
    for (const Case& c : waiting) check(c, false);
    // After the pause: a lone ESC is the Esc key, a sequence cut short is
    // dropped whole, a cut UTF-8 lead is a byte.
    const Case after[] = {{"\x1b", 1, true, 0x011B}, {"\x1b[", 2, false, 0},
                          {"\x1bO", 2, false, 0}, {"\x1b[1;", 4, false, 0},
                          {"\x1b[[", 3, false, 0},   {"\xc3", 1, true, 0x00C3}};
    for (const Case& c : after) check(c, true);
}

TEST(KeyDecode, BadSequencesAreDroppedWithoutEatingTheNextKey) {
    const Case cases[] = {
        {"\x1b[99~", 5, false, 0},     // unknown number
        {"\x1b[?25h", 6, false, 0},    // private parameters
        {"\x1b[<0;1;2M", 9, false, 0},   // a mouse report
        {"\x1b[1;5Q", 6, true, 0x5F00},  // Ctrl-F2, known
        {"\x1b[5X", 4, false, 0},      // unknown final
        {"\x1b[12\x03", 4, false, 0},  // broken by a control byte: that byte is the next key
        {"\x1bOz", 3, false, 0},
        {"\x1b\x1b[A", 1, true, 0x011B},  // ESC then a sequence
        {"\x1b\r", 2, true, 0x1C00},
    };
    for (const Case& c : cases) check(c, false);
    // A runaway sequence is cut at the longest length kept.
    unsigned char runaway[platform::MAX_SEQUENCE];
    runaway[0] = 27;
    runaway[1] = '[';
    for (int i = 2; i < platform::MAX_SEQUENCE; ++i) runaway[i] = '1';
    auto d = decode_key(runaway, platform::MAX_SEQUENCE, false);
    EXPECT_EQ(d.used, platform::MAX_SEQUENCE);
    EXPECT_FALSE(d.has_key);
}

// What a terminal sends that is not a key: command strings (a terminal's
// answers to queries) and sequences whose parameters no key has.
TEST(KeyDecode, CommandStringsAndOutOfRangeParametersAreNoKeys) {
    const Case cases[] = {
        {"\x1b]11;rgb:0000/0000/0000\x07", 24, false, 0},  // ended by BEL
        {"\x1b]0;title\x1b\\x", 11, false, 0},           // ended by ESC \ ; x is next
        {"\x1b]2;a\x1b[A", 5, false, 0},  // broken by a sequence, which stays
        {"\x1b[1;100000A", 11, false, 0},  // not Alt-Up
        {"\x1b[1;17A", 7, false, 0},       // modifiers run from 1 to 16
        {"\x1b[1;0A", 6, false, 0},
        {"\x1b[1;16A", 7, true, 0x9800},   // Meta-Ctrl-Alt-Shift: Alt-Up
        {"\x1b[15;5;1~", 9, false, 0},     // a third parameter
        {"\x1b[100000~", 9, false, 0},
        {"\x1bO20A", 5, false, 0},
        {"\x1b]", 0, false, 0},            // may go on: wait
        {"\x1b]0;ti", 0, false, 0},
        {"\x1b]0;t\x1b", 0, false, 0},     // the terminator may be coming
    };
    for (const Case& c : cases) check(c, false);
    const Case after[] = {{"\x1b]0;ti", 6, false, 0}, {"\x1b]", 2, false, 0}};
    for (const Case& c : after) check(c, true);
    // An endless command string is dropped as far as it has come.
    unsigned char runaway[platform::MAX_COMMAND_STRING];
    std::memset(runaway, 'x', sizeof runaway);
    runaway[0] = 27;
    runaway[1] = ']';
    auto d = decode_key(runaway, platform::MAX_COMMAND_STRING, false);
    EXPECT_EQ(d.used, platform::MAX_COMMAND_STRING);
    EXPECT_FALSE(d.has_key);
}

TEST(KeyDecode, BracketedPasteMarks) {
    auto mark = [](const char* s) {
        return decode_key(reinterpret_cast<const unsigned char*>(s), static_cast<int>(std::strlen(s)), false);
    };
    auto begin = mark("\x1b[200~(a");
    EXPECT_EQ(begin.used, 6);
    EXPECT_FALSE(begin.has_key);
    EXPECT_EQ(begin.paste, platform::PasteMark::BEGIN);
    EXPECT_EQ(mark("\x1b[201~").paste, platform::PasteMark::END);
    EXPECT_EQ(mark("\x1b[200;2~").paste, platform::PasteMark::NONE);
    EXPECT_EQ(mark("\x1b[A").paste, platform::PasteMark::NONE);
}

TEST(KeyDecode, Utf8CharactersBecomeCodePage437) {
    const Case cases[] = {
        {"\xc3\xa9", 2, true, 0x0082},      // é
        {"\xe2\x94\x8c", 3, true, 0x00DA},  // ┌
        {"\xe2\x96\x88", 3, true, 0x00DB},  // █
        {"\xc2\xa0", 2, true, 0x00FF},      // no-break space
        {"\xe2\x86\x92", 3, false, 0},      // → would be Ctrl-Z: dropped
        {"\xe4\xb8\xad", 3, false, 0},      // not in the code page
        {"\xc3(", 1, true, 0x00C3},         // broken: the lead byte as it is
        {"\xff", 1, true, 0x00FF},
        {"\xc1\x81", 1, true, 0x00C1},      // never valid as a lead
    };
    for (const Case& c : cases) check(c, false);
}

TEST(KeyTranslate, CodesOfTheKeyTable) {
    struct { std::uint16_t ax; int code; } cases[] = {
        {0x1E41, 65}, {0x3B00, 187}, {0x0000, -2}, {0x0300, 0}, {0x4800, 0xC8},
        {0x8600, 0x86}, {0x0082, 0x82}, {0x1C0D, 13}, {0x2D00, 0xAD},
    };
    for (auto& c : cases) EXPECT_EQ(key_translate(c.ax), c.code) << std::hex << c.ax;
}

}  // namespace
