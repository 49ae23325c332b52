// The PNG encoder of the WebAssembly build, which has no libpng: the rows
// stored in deflate's uncompressed blocks, inside a zlib stream with its
// Adler-32 sum, in chunks with their CRC-32.
#include <cstring>
#include "platform/png_encode.h"

namespace platform {

namespace {

constexpr int ROW_BYTES = 1 + CGA_MAX_WIDTH * 3;  // filter byte and RGB
std::uint8_t image[CGA_HEIGHT * ROW_BYTES];

std::uint32_t crc_table[256];

std::uint32_t crc(const std::uint8_t* p, std::size_t n, std::uint32_t c = 0xFFFFFFFFu) {
    if (crc_table[1] == 0)
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t v = i;
            for (int k = 0; k < 8; ++k) v = (v & 1) ? 0xEDB88320u ^ (v >> 1) : v >> 1;
            crc_table[i] = v;
        }
    for (std::size_t i = 0; i < n; ++i) c = crc_table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c;
}

void put32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

// One chunk: length, type, data, CRC of type and data.
bool chunk(std::FILE* f, const char* type, const std::uint8_t* data, std::uint32_t n) {
    std::uint8_t head[8];
    put32(head, n);
    std::memcpy(head + 4, type, 4);
    std::uint8_t tail[4];
    put32(tail, crc(data, n, crc(head + 4, 4)) ^ 0xFFFFFFFFu);
    return std::fwrite(head, 1, 8, f) == 8 && std::fwrite(data, 1, n, f) == n &&
           std::fwrite(tail, 1, 4, f) == 4;
}

// The zlib stream of `n` bytes in stored blocks of at most 65535 bytes.
std::uint8_t zlib[2 + CGA_HEIGHT * ROW_BYTES + 5 * (CGA_HEIGHT * ROW_BYTES / 65535 + 1) + 4];

std::uint32_t store_zlib(const std::uint8_t* p, std::uint32_t n) {
    std::uint32_t at = 0, a = 1, b = 0;
    zlib[at++] = 0x78;
    zlib[at++] = 0x01;
    for (std::uint32_t done = 0; done < n || n == 0;) {
        std::uint32_t len = n - done > 65535 ? 65535 : n - done;
        zlib[at++] = done + len == n ? 1 : 0;
        zlib[at++] = static_cast<std::uint8_t>(len);
        zlib[at++] = static_cast<std::uint8_t>(len >> 8);
        zlib[at++] = static_cast<std::uint8_t>(~len);
        zlib[at++] = static_cast<std::uint8_t>(~len >> 8);
        std::memcpy(zlib + at, p + done, len);
        at += len;
        done += len;
        if (n == 0) break;
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        a = (a + p[i]) % 65521;
        b = (b + a) % 65521;
    }
    put32(zlib + at, (b << 16) | a);
    return at + 4;
}

}  // namespace

bool png_encode_rgb(std::FILE* f, const PngRows& rows, int width) {
    std::uint32_t row_bytes = 1 + static_cast<std::uint32_t>(width) * 3;
    for (int row = 0; row < CGA_HEIGHT; ++row) {
        std::uint8_t* out = image + row * row_bytes;
        *out = 0;  // filter: none
        std::memcpy(out + 1, rows[row], row_bytes - 1);
    }
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::uint8_t header[13] = {0, 0, 0, 0, 0, 0, 0, 0, 8, 2, 0, 0, 0};  // 8-bit RGB
    put32(header, static_cast<std::uint32_t>(width));
    put32(header + 4, CGA_HEIGHT);
    std::uint32_t n = store_zlib(image, row_bytes * CGA_HEIGHT);
    return std::fwrite(signature, 1, 8, f) == 8 && chunk(f, "IHDR", header, 13) &&
           chunk(f, "IDAT", zlib, n) && chunk(f, "IEND", nullptr, 0);
}

}  // namespace platform
