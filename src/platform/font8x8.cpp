// The 8 x 8 character set (see font8x8.h). The glyphs were drawn for MORVA
// and are distributed with it under the same terms; the table is built at
// compile time from the drawings below.
//
// Design: thin one-pixel strokes on a 5 x 7 grid in columns 1 to 5, capitals
// and digits in rows 0 to 6 (row 6 is the baseline), the small letters'
// x-height from row 2, descenders in row 7; column 0 and the columns right
// of 5 give the space between letters. The accented letters are made from
// their base letter with the accent in rows 0 and 1 (capitals shrunk to
// make room); the line-drawing characters are computed from
// the lines each one joins, so that neighbouring cells meet: single lines
// run through column 3 and row 3, double lines through columns 2 and 4 and
// rows 2 and 4.
#include "platform/font8x8.h"
#include <array>
#include <string_view>

namespace platform {

namespace {

using Glyph = std::array<std::uint8_t, GLYPH_SIZE>;
using Font = std::array<Glyph, 256>;

// A drawing: rows separated by spaces, '#' a set pixel, any other character
// a clear one. A row of 5 characters fills columns 1 to 5, a row of 8 the
// whole width; missing rows at the bottom are blank.
struct Drawing {
    unsigned char code;
    std::string_view rows;
};

// clang-format off
constexpr Drawing drawings[] = {
    // ---- pictures of the control codes --------------------------------
    {0x01, "..####.. .#....#. #.#..#.# #......# #.#..#.# #..##..# .#....#. ..####.."},
    {0x02, "..####.. .######. ##.##.## ######## ##.##.## ###..### .######. ..####.."},
    {0x03, ".##.##.. #######. #######. #######. .#####.. ..###... ...#.... ........"},
    {0x04, "...#.... ..###... .#####.. #######. .#####.. ..###... ...#.... ........"},
    {0x05, "...#.... ..###... .#.#.#.. #######. .#.#.#.. ...#.... ..###... ........"},
    {0x06, "...#.... ..###... .#####.. #######. #######. .##.##.. ...#.... ..###..."},
    {0x07, "........ ........ ...##... ..####.. ..####.. ...##... ........ ........"},
    {0x08, "######## ######## ###..### ##....## ##....## ###..### ######## ########"},
    {0x09, "........ ..###... .#...#.. .#...#.. .#...#.. ..###... ........ ........"},
    {0x0A, "######## ##...### #.###.## #.###.## #.###.## ##...### ######## ########"},
    {0x0B, "....#### ......## .....#.# ..###..# .#...#.. .#...#.. .#...#.. ..###..."},
    {0x0C, "..###... .#...#.. .#...#.. .#...#.. ..###... ...#.... .#####.. ...#...."},
    {0x0D, "...###.. ...#.##. ...#.... ...#.... .###.... ####.... .##..... ........"},
    {0x0E, "..###### ..#....# ..###### ..#....# ..#...## .##..### ###..##. ##......"},
    {0x0F, "...#.... .#.#.#.. ..###... ###.###. ..###... .#.#.#.. ...#.... ........"},
    {0x10, "#....... ###..... #####... #######. #####... ###..... #....... ........"},
    {0x11, "......#. ....###. ..#####. #######. ..#####. ....###. ......#. ........"},
    {0x12, "...#.... ..###... .#.#.#.. ...#.... .#.#.#.. ..###... ...#.... ........"},
    {0x13, ".##..##. .##..##. .##..##. .##..##. .##..##. ........ .##..##. ........"},
    {0x14, "..#####. .###.#.. .###.#.. ..##.#.. ...#.#.. ...#.#.. ...#.#.. ........"},
    {0x15, "..####.. .#...... ..###... .#...#.. ..###... .....#.. .####... ........"},
    {0x16, "........ ........ ........ ........ #######. #######. #######. ........"},
    {0x17, "...#.... ..###... .#.#.#.. ...#.... .#.#.#.. ..###... ...#.... #######."},
    {0x18, "...#.... ..###... .#.#.#.. ...#.... ...#.... ...#.... ...#.... ........"},
    {0x19, "...#.... ...#.... ...#.... ...#.... .#.#.#.. ..###... ...#.... ........"},
    {0x1A, "........ ....#... .....#.. #######. .....#.. ....#... ........ ........"},
    {0x1B, "........ ..#..... .#...... #######. .#...... ..#..... ........ ........"},
    {0x1C, "........ ........ #....... #....... #....... #######. ........ ........"},
    {0x1D, "........ ..#.#... .#...#.. #######. .#...#.. ..#.#... ........ ........"},
    {0x1E, "........ ...#.... ..###... .#####.. #######. ........ ........ ........"},
    {0x1F, "........ #######. .#####.. ..###... ...#.... ........ ........ ........"},
    // ---- punctuation and digits ---------------------------------------
    {'!', "..#.. ..#.. ..#.. ..#.. ..#.. ..... ..#.."},
    {'"', ".#.#. .#.#. .#.#."},
    {'#', ".#.#. .#.#. ##### .#.#. ##### .#.#. .#.#."},
    {'$', "..#.. .#### #.#.. .###. ..#.# ####. ..#.."},
    {'%', "##... ##..# ...#. ..#.. .#... #..## ...##"},
    {'&', ".##.. #..#. #.#.. .#... #.#.# #..#. .##.#"},
    {'\'', "..#.. ..#.. .#..."},
    {'(', "...#. ..#.. .#... .#... .#... ..#.. ...#."},
    {')', ".#... ..#.. ...#. ...#. ...#. ..#.. .#..."},
    {'*', "..... ..#.. #.#.# .###. #.#.# ..#.."},
    {'+', "..... ..#.. ..#.. ##### ..#.. ..#.."},
    {',', "..... ..... ..... ..... ..... .##.. ..#.. .#..."},
    {'-', "..... ..... ..... #####"},
    {'.', "..... ..... ..... ..... ..... .##.. .##.."},
    {'/', "..... ....# ...#. ..#.. .#... #...."},
    {'0', ".###. #...# #..## #.#.# ##..# #...# .###."},
    {'1', "..#.. .##.. ..#.. ..#.. ..#.. ..#.. .###."},
    {'2', ".###. #...# ....# ...#. ..#.. .#... #####"},
    {'3', "##### ...#. ..#.. ...#. ....# #...# .###."},
    {'4', "...#. ..##. .#.#. #..#. ##### ...#. ...#."},
    {'5', "##### #.... ####. ....# ....# #...# .###."},
    {'6', "..##. .#... #.... ####. #...# #...# .###."},
    {'7', "##### ....# ...#. ..#.. .#... .#... .#..."},
    {'8', ".###. #...# #...# .###. #...# #...# .###."},
    {'9', ".###. #...# #...# .#### ....# ...#. .##.."},
    {':', "..... .##.. .##.. ..... .##.. .##.."},
    {';', "..... .##.. .##.. ..... .##.. ..#.. .#..."},
    {'<', "...#. ..#.. .#... #.... .#... ..#.. ...#."},
    {'=', "..... ..... ##### ..... #####"},
    {'>', ".#... ..#.. ...#. ....# ...#. ..#.. .#..."},
    {'?', ".###. #...# ....# ...#. ..#.. ..... ..#.."},
    {'@', ".###. #...# ....# .##.# #.#.# #.#.# .###."},
    // ---- capitals -----------------------------------------------------
    {'A', ".###. #...# #...# ##### #...# #...# #...#"},
    {'B', "####. #...# #...# ####. #...# #...# ####."},
    {'C', ".###. #...# #.... #.... #.... #...# .###."},
    {'D', "###.. #..#. #...# #...# #...# #..#. ###.."},
    {'E', "##### #.... #.... ####. #.... #.... #####"},
    {'F', "##### #.... #.... ####. #.... #.... #...."},
    {'G', ".###. #...# #.... #.### #...# #...# .####"},
    {'H', "#...# #...# #...# ##### #...# #...# #...#"},
    {'I', ".###. ..#.. ..#.. ..#.. ..#.. ..#.. .###."},
    {'J', "..### ...#. ...#. ...#. ...#. #..#. .##.."},
    {'K', "#...# #..#. #.#.. ##... #.#.. #..#. #...#"},
    {'L', "#.... #.... #.... #.... #.... #.... #####"},
    {'M', "#...# ##.## #.#.# #.#.# #...# #...# #...#"},
    {'N', "#...# #...# ##..# #.#.# #..## #...# #...#"},
    {'O', ".###. #...# #...# #...# #...# #...# .###."},
    {'P', "####. #...# #...# ####. #.... #.... #...."},
    {'Q', ".###. #...# #...# #...# #.#.# #..#. .##.#"},
    {'R', "####. #...# #...# ####. #.#.. #..#. #...#"},
    {'S', ".#### #.... #.... .###. ....# ....# ####."},
    {'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {'U', "#...# #...# #...# #...# #...# #...# .###."},
    {'V', "#...# #...# #...# #...# #...# .#.#. ..#.."},
    {'W', "#...# #...# #...# #.#.# #.#.# #.#.# .#.#."},
    {'X', "#...# #...# .#.#. ..#.. .#.#. #...# #...#"},
    {'Y', "#...# #...# #...# .#.#. ..#.. ..#.. ..#.."},
    {'Z', "##### ....# ...#. ..#.. .#... #.... #####"},
    {'[', ".###. .#... .#... .#... .#... .#... .###."},
    {'\\', "..... #.... .#... ..#.. ...#. ....#"},
    {']', ".###. ...#. ...#. ...#. ...#. ...#. .###."},
    {'^', "..#.. .#.#. #...#"},
    {'_', "..... ..... ..... ..... ..... ..... ..... #####"},
    {'`', ".#... ..#.. ...#."},
    // ---- small letters ------------------------------------------------
    {'a', "..... ..... .###. ....# .#### #...# .####"},
    {'b', "#.... #.... #.##. ##..# #...# #...# ####."},
    {'c', "..... ..... .###. #.... #.... #...# .###."},
    {'d', "....# ....# .##.# #..## #...# #...# .####"},
    {'e', "..... ..... .###. #...# ##### #.... .###."},
    {'f', "..##. .#..# .#... ###.. .#... .#... .#..."},
    {'g', "..... ..... .#### #...# #...# .#### ....# .###."},
    {'h', "#.... #.... #.##. ##..# #...# #...# #...#"},
    {'i', "..#.. ..... .##.. ..#.. ..#.. ..#.. .###."},
    {'j', "...#. ..... ..##. ...#. ...#. ...#. #..#. .##.."},
    {'k', "#.... #.... #..#. #.#.. ##... #.#.. #..#."},
    {'l', ".##.. ..#.. ..#.. ..#.. ..#.. ..#.. .###."},
    {'m', "..... ..... ##.#. #.#.# #.#.# #.#.# #.#.#"},
    {'n', "..... ..... #.##. ##..# #...# #...# #...#"},
    {'o', "..... ..... .###. #...# #...# #...# .###."},
    {'p', "..... ..... ####. #...# #...# ####. #.... #...."},
    {'q', "..... ..... .#### #...# #...# .#### ....# ....#"},
    {'r', "..... ..... #.##. ##..# #.... #.... #...."},
    {'s', "..... ..... .#### #.... .###. ....# ####."},
    {'t', ".#... .#... ###.. .#... .#... .#..# ..##."},
    {'u', "..... ..... #...# #...# #...# #..## .##.#"},
    {'v', "..... ..... #...# #...# #...# .#.#. ..#.."},
    {'w', "..... ..... #...# #...# #.#.# #.#.# .#.#."},
    {'x', "..... ..... #...# .#.#. ..#.. .#.#. #...#"},
    {'y', "..... ..... #...# #...# #...# .#### ....# .###."},
    {'z', "..... ..... ##### ...#. ..#.. .#... #####"},
    {'{', "...#. ..#.. ..#.. .#... ..#.. ..#.. ...#."},
    {'|', "..#.. ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {'}', ".#... ..#.. ..#.. ...#. ..#.. ..#.. .#..."},
    {'~', "..... ..... .#... #.#.# ...#."},
    {0x7F, "..... ..#.. .#.#. #...# #...# #...# #####"},
    // ---- letters and signs of other languages -------------------------
    {0x91, "..... ..... ##.#. ..#.# .#### #.#.. .##.#"},
    {0x92, ".#### #.#.. #.#.. ##### #.#.. #.#.. #.###"},
    {0x9B, "..#.. ..#.. .#### #.#.. #.#.. .#### ..#.. ..#.."},
    {0x9C, "..##. .#..# .#... ###.. .#... .#..# #.##."},
    {0x9D, "#...# .#.#. ##### ..#.. ##### ..#.. ..#.."},
    {0x9E, "###.. #..#. ###.. #..#. #.### #..#. #..##"},
    {0x9F, "...## ..#.. ..#.. .###. ..#.. ..#.. ..#.. ##..."},
    {0xA6, ".###. ....# .#### #...# .#### ..... #####"},
    {0xA7, ".###. #...# #...# #...# .###. ..... #####"},
    {0xA8, "..#.. ..... ..#.. .#... #.... #...# .###."},
    {0xA9, "..... ..... ..... ##### #.... #...."},
    {0xAA, "..... ..... ..... ##### ....# ....#"},
    {0xAB, "#.....#. #....#.. #...#... ...#.##. ..#...#. .#...#.. #...###. ........"},
    {0xAC, "#.....#. #....#.. #...#... ...#.#.. ..#.##.. .#.####. #....#.. ........"},
    {0xAD, "..#.. ..... ..#.. ..#.. ..#.. ..#.. ..#.."},
    {0xAE, "..... ..#.# .#.#. #.#.. .#.#. ..#.#"},
    {0xAF, "..... #.#.. .#.#. ..#.# .#.#. #.#.."},
    // ---- Greek letters and mathematical signs -------------------------
    {0xE0, "..... ..... .##.# #..#. #..#. #..#. .##.#"},
    {0xE1, ".##.. #..#. #..#. ###.. #..#. #...# #.##. #...."},
    {0xE2, "##### #.... #.... #.... #.... #.... #...."},
    {0xE3, "..... ..... ##### .#.#. .#.#. .#.#. .#.#."},
    {0xE4, "##### #.... .#... ..#.. .#... #.... #####"},
    {0xE5, "..... ..... .#### #..#. #..#. #..#. .##.."},
    {0xE6, "..... ..... #..#. #..#. #..#. ###.# #.... #...."},
    {0xE7, "..... ..... ##### ..#.. ..#.. ..#.. ...##"},
    {0xE8, "##### ..#.. .###. #.#.# .###. ..#.. #####"},
    {0xE9, ".###. #...# #...# ##### #...# #...# .###."},
    {0xEA, ".###. #...# #...# #...# .#.#. .#.#. ##.##"},
    {0xEB, "..##. .#... ..#.. .###. #...# #...# .###."},
    {0xEC, "........ ........ .##.##.. #..#..#. #..#..#. .##.##.. ........ ........"},
    {0xED, "....# ...#. .###. #.#.# #.#.# .###. .#... #...."},
    {0xEE, "..... ..... .###. #.... ####. #.... .###."},
    {0xEF, "..... .###. #...# #...# #...# #...# #...#"},
    {0xF0, "..... ##### ..... ##### ..... #####"},
    {0xF1, "..#.. ..#.. ##### ..#.. ..#.. ..... #####"},
    {0xF2, ".#... ..#.. ...#. ..#.. .#... ..... #####"},
    {0xF3, "...#. ..#.. .#... ..#.. ...#. ..... #####"},
    {0xF4, "....##.. ...#..#. ...#.... ...#.... ...#.... ...#.... ...#.... ...#...."},
    {0xF5, "...#.... ...#.... ...#.... ...#.... ...#.... ...#.... #..#.... .##....."},
    {0xF6, "..... ..#.. ..... ##### ..... ..#.."},
    {0xF7, "..... .##.# #..#. ..... .##.# #..#."},
    {0xF8, ".##.. #..#. #..#. .##.."},
    {0xF9, "..... ..... ..... .##.. .##.."},
    {0xFA, "..... ..... ..... ..#.."},
    {0xFB, "....#### ....#... ....#... ....#... #...#... .#..#... ..#.#... ...##..."},
    {0xFC, "#.#.. ##.#. #..#. #..#."},
    {0xFD, ".##.. #..#. ..#.. .#... ####."},
    {0xFE, "........ ........ ..####.. ..####.. ..####.. ..####.. ........ ........"},
};
// clang-format on

// ---- accented letters ---------------------------------------------------

enum Accent { ACUTE, GRAVE, CIRCUMFLEX, DIAERESIS, RING, TILDE, CEDILLA };

// Rows 0 and 1 of each accent, 5 columns wide (the cedilla goes in row 7).
constexpr std::string_view accent_rows[] = {
    "...#. ..#..", ".#... ..#..", "..#.. .#.#.", ".#.#. .....",
    ".###. .#.#.", ".##.# #..#.", "",
};

struct Accented {
    unsigned char code;
    char base;  // a capital is shrunk to the x-height, except under a cedilla
    Accent accent;
};

constexpr Accented accented[] = {
    {0x80, 'C', CEDILLA},    {0x81, 'u', DIAERESIS},  {0x82, 'e', ACUTE},
    {0x83, 'a', CIRCUMFLEX}, {0x84, 'a', DIAERESIS},  {0x85, 'a', GRAVE},
    {0x86, 'a', RING},       {0x87, 'c', CEDILLA},    {0x88, 'e', CIRCUMFLEX},
    {0x89, 'e', DIAERESIS},  {0x8A, 'e', GRAVE},      {0x8B, 'i', DIAERESIS},
    {0x8C, 'i', CIRCUMFLEX}, {0x8D, 'i', GRAVE},      {0x8E, 'A', DIAERESIS},
    {0x8F, 'A', RING},       {0x90, 'E', ACUTE},      {0x93, 'o', CIRCUMFLEX},
    {0x94, 'o', DIAERESIS},  {0x95, 'o', GRAVE},      {0x96, 'u', CIRCUMFLEX},
    {0x97, 'u', GRAVE},      {0x98, 'y', DIAERESIS},  {0x99, 'O', DIAERESIS},
    {0x9A, 'U', DIAERESIS},  {0xA0, 'a', ACUTE},      {0xA1, 'i', ACUTE},
    {0xA2, 'o', ACUTE},      {0xA3, 'u', ACUTE},      {0xA4, 'n', TILDE},
    {0xA5, 'N', TILDE},
};

// ---- line drawing -------------------------------------------------------

// The lines that each of the codes B3h to DAh joins, as four weights (up,
// down, left, right; 0 none, 1 single, 2 double).
constexpr std::string_view box_lines =
    "1100 1110 1120 2210 0210 0120 2220 2200 0220 2020 2010 1020 0110 1001 "
    "1011 0111 1101 0011 1111 1102 2201 2002 0202 2022 0222 2202 0022 2222 "
    "1022 2011 0122 0211 2001 1002 0102 0201 2211 1122 1010 0101";

constexpr void set_pixel(Glyph& g, int x, int y) {
    g[y] = static_cast<std::uint8_t>(g[y] | (0x80 >> x));
}

// Where a line at `offset` (-1, 0, +1 from the middle) coming from the low
// end (coordinate 0) of its axis stops, when it does not run through: given
// the weights of the perpendicular lines on its own side and on the other
// side, and whether perpendicular lines run through on both sides.
constexpr int line_end(int offset, int own_side, int other_side, bool crossing) {
    if (offset != 0) {
        if (own_side == 2) return 2;  // the near line of a double line on its side
        if (own_side == 1) return 3;
        return other_side == 2 ? 4 : 3;  // the outer line of a corner
    }
    int widest = own_side > other_side ? own_side : other_side;
    if (crossing) return widest == 2 ? 2 : 3;  // meets the first line running through
    return widest == 2 ? 4 : 3;               // reaches the far line of a corner
}

constexpr void draw_run(Glyph& g, bool vertical, int offset, int from, int to) {
    for (int t = from; t <= to; ++t)
        vertical ? set_pixel(g, 3 + offset, t) : set_pixel(g, t, 3 + offset);
}

// Draws the lines of one axis. `low`, `high`: weights toward 0 and toward 7
// on the axis; `before`, `after`: weights of the perpendicular lines on the
// side of the smaller and of the larger cross coordinate. A line coming from
// 7 stops at the mirror image of where one from 0 would.
constexpr void draw_axis(Glyph& g, bool vertical, int low, int high, int before, int after) {
    int weight = low > high ? low : high;
    if (weight == 0) return;
    bool crossing = before > 0 && after > 0;
    for (int offset = -1; offset <= 1; ++offset) {
        if ((weight == 1) != (offset == 0)) continue;
        int own = offset > 0 ? after : before;
        int other = offset > 0 ? before : after;
        bool broken = offset != 0 && own == 2;
        if (low > 0 && high > 0 && !broken) {
            draw_run(g, vertical, offset, 0, 7);
            continue;
        }
        int end = line_end(offset, own, other, crossing);
        if (low > 0) draw_run(g, vertical, offset, 0, end);
        if (high > 0) draw_run(g, vertical, offset, 6 - end, 7);
    }
}

constexpr Glyph box_glyph(std::string_view w) {
    Glyph g{};
    int up = w[0] - '0', down = w[1] - '0', left = w[2] - '0', right = w[3] - '0';
    draw_axis(g, true, up, down, left, right);
    draw_axis(g, false, left, right, up, down);
    return g;
}

// ---- building the table -------------------------------------------------

constexpr void draw(Glyph& g, std::string_view rows, int first_row) {
    int row = first_row;
    std::size_t i = 0;
    while (i < rows.size() && row < GLYPH_SIZE) {
        std::size_t end = rows.find(' ', i);
        if (end == std::string_view::npos) end = rows.size();
        std::string_view r = rows.substr(i, end - i);
        int x0 = r.size() == 8 ? 0 : 1;
        for (std::size_t x = 0; x < r.size() && x0 + static_cast<int>(x) < 8; ++x)
            if (r[x] == '#') set_pixel(g, x0 + static_cast<int>(x), row);
        ++row;
        i = end + 1;
    }
}

constexpr std::string_view drawing_of(unsigned char code) {
    for (const Drawing& d : drawings)
        if (d.code == code) return d.rows;
    return {};
}

// A capital shrunk below an accent: its rows 0 and 2 to 6 in rows 1 to 6
// under the one-row diaeresis, else its rows 0, 2, 3, 5 and 6 in rows 2 to 6.
constexpr Glyph small_capital(const Glyph& cap, bool one_row_accent) {
    Glyph g{};
    const int six[6] = {0, 2, 3, 4, 5, 6}, five[5] = {0, 2, 3, 5, 6};
    if (one_row_accent)
        for (int r = 0; r < 6; ++r) g[1 + r] = cap[six[r]];
    else
        for (int r = 0; r < 5; ++r) g[2 + r] = cap[five[r]];
    return g;
}

constexpr Font build_font() {
    Font font{};
    for (const Drawing& d : drawings) draw(font[d.code], d.rows, 0);
    for (const Accented& a : accented) {
        Glyph base{};
        draw(base, drawing_of(static_cast<unsigned char>(a.base)), 0);
        if (a.base == 'i') base[0] = 0;  // the dotless i takes the accent
        bool capital = a.base >= 'A' && a.base <= 'Z';
        if (a.accent == CEDILLA) {
            base[7] = static_cast<std::uint8_t>(base[7] | 0x30);
        } else {
            bool one_row = a.accent == DIAERESIS;
            if (capital) base = small_capital(base, one_row);
            base[0] = 0;
            if (!(capital && one_row)) base[1] = 0;
            draw(base, accent_rows[a.accent], 0);
        }
        font[a.code] = base;
    }
    for (int i = 0; i < 0xDA - 0xB3 + 1; ++i)
        font[0xB3 + i] = box_glyph(box_lines.substr(static_cast<std::size_t>(5 * i), 4));
    for (int y = 0; y < GLYPH_SIZE; ++y) {
        font[0xB0][y] = (y % 2) ? 0x22 : 0x88;  // light, medium and dark shade
        font[0xB1][y] = (y % 2) ? 0x55 : 0xAA;
        font[0xB2][y] = (y % 2) ? 0xDD : 0x77;
        font[0xDB][y] = 0xFF;                   // full block and its halves
        font[0xDC][y] = y >= 4 ? 0xFF : 0x00;
        font[0xDD][y] = 0xF0;
        font[0xDE][y] = 0x0F;
        font[0xDF][y] = y < 4 ? 0xFF : 0x00;
    }
    return font;
}

constexpr Font font = build_font();

static_assert(font['A'][0] == 0x38 && font['A'][3] == 0x7C, "drawings are read row by row");
static_assert(font[0xC4][3] == 0xFF && font[0xB3][0] == 0x10, "single lines meet their neighbours");

}  // namespace

const std::uint8_t* font8x8_glyph(unsigned char code) { return font[code].data(); }

}  // namespace platform
