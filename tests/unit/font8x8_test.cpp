// The 8 x 8 character set: blanks where the PC has none, a distinct glyph
// for every printable character, and line-drawing characters whose lines
// reach the cell edges they join, so that neighbouring cells connect.
#include <gtest/gtest.h>
#include <cstring>
#include <set>
#include <string>
#include "platform/cp437.h"
#include "platform/font8x8.h"

namespace {

bool pixel(unsigned char code, int x, int y) { return font8x8_glyph(code)[y] & (0x80 >> x); }

std::string bytes_of(unsigned char code) {
    return std::string(reinterpret_cast<const char*>(font8x8_glyph(code)), 8);
}

TEST(Font8x8, BlanksAndDistinctGlyphs) {
    for (unsigned char code : {0, 32, 255}) EXPECT_EQ(bytes_of(code), std::string(8, '\0')) << code;
    std::set<std::string> seen;
    for (int code = 1; code < 255; ++code) {
        if (code == 32) continue;
        std::string g = bytes_of(static_cast<unsigned char>(code));
        EXPECT_NE(g, std::string(8, '\0')) << "code " << code << " has no glyph";
        EXPECT_TRUE(seen.insert(g).second) << "code " << code << " repeats another glyph";
    }
}

// A few glyphs pinned: the drawings are read top row first, bit 7 leftmost.
TEST(Font8x8, RowsAndBits) {
    const unsigned char a[8] = {0x38, 0x44, 0x44, 0x7C, 0x44, 0x44, 0x44, 0x00};
    EXPECT_EQ(std::memcmp(font8x8_glyph('A'), a, 8), 0);
    EXPECT_TRUE(pixel('g', 2, 7)) << "descenders use row 7";
    EXPECT_TRUE(pixel(0xDB, 0, 0) && pixel(0xDB, 7, 7)) << "the full block fills the cell";
    EXPECT_TRUE(pixel(0xDD, 3, 5) && !pixel(0xDD, 4, 5)) << "the left half block";
}

// Each line-drawing character (B3h to DAh) named by its Unicode name's
// directions: a line that leaves the cell toward an edge must touch that
// edge in its middle (single) or at both double positions, and the edges it
// does not join stay clear in the middle.
TEST(Font8x8, LinesMeetAtTheEdges) {
    struct Lines {
        unsigned char code;
        int up, down, left, right;
    };
    const Lines table[] = {
        {0xB3, 1, 1, 0, 0}, {0xB4, 1, 1, 1, 0}, {0xB5, 1, 1, 2, 0}, {0xB6, 2, 2, 1, 0},
        {0xB7, 0, 2, 1, 0}, {0xB8, 0, 1, 2, 0}, {0xB9, 2, 2, 2, 0}, {0xBA, 2, 2, 0, 0},
        {0xBB, 0, 2, 2, 0}, {0xBC, 2, 0, 2, 0}, {0xBD, 2, 0, 1, 0}, {0xBE, 1, 0, 2, 0},
        {0xBF, 0, 1, 1, 0}, {0xC0, 1, 0, 0, 1}, {0xC1, 1, 0, 1, 1}, {0xC2, 0, 1, 1, 1},
        {0xC3, 1, 1, 0, 1}, {0xC4, 0, 0, 1, 1}, {0xC5, 1, 1, 1, 1}, {0xC6, 1, 1, 0, 2},
        {0xC7, 2, 2, 0, 1}, {0xC8, 2, 0, 0, 2}, {0xC9, 0, 2, 0, 2}, {0xCA, 2, 0, 2, 2},
        {0xCB, 0, 2, 2, 2}, {0xCC, 2, 2, 0, 2}, {0xCD, 0, 0, 2, 2}, {0xCE, 2, 2, 2, 2},
        {0xCF, 1, 0, 2, 2}, {0xD0, 2, 0, 1, 1}, {0xD1, 0, 1, 2, 2}, {0xD2, 0, 2, 1, 1},
        {0xD3, 2, 0, 0, 1}, {0xD4, 1, 0, 0, 2}, {0xD5, 0, 1, 0, 2}, {0xD6, 0, 2, 0, 1},
        {0xD7, 2, 2, 1, 1}, {0xD8, 1, 1, 2, 2}, {0xD9, 1, 0, 1, 0}, {0xDA, 0, 1, 0, 1},
    };
    // Pixels along an edge: along = the position across the edge.
    auto edge = [](unsigned char code, char side, int along) {
        switch (side) {
            case 'U': return pixel(code, along, 0);
            case 'D': return pixel(code, along, 7);
            case 'L': return pixel(code, 0, along);
            default: return pixel(code, 7, along);
        }
    };
    for (const Lines& l : table) {
        const std::pair<char, int> sides[] = {{'U', l.up}, {'D', l.down}, {'L', l.left}, {'R', l.right}};
        for (auto [side, weight] : sides) {
            bool mid = edge(l.code, side, 3), two = edge(l.code, side, 2), four = edge(l.code, side, 4);
            EXPECT_EQ(mid, weight == 1) << std::hex << int(l.code) << " " << side;
            EXPECT_EQ(two && four, weight == 2) << std::hex << int(l.code) << " " << side;
        }
    }
}

}  // namespace
