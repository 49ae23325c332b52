// Screenshots of the emulated screen as PNG files: in a graphics mode, or
// after one, the CGA picture in its real pixels (320 x 200 or 640 x 200) in
// the colours the adapter shows; when no graphics mode was ever used, the
// 80 x 25 text screen drawn with the 8 x 8 font (640 x 200).
#pragma once

namespace platform {

// Writes the picture of the screen (see cga_picture) to `path`. Returns false, with errno-style reason on stderr, when the file
// cannot be written.
bool png_write_screen(const char* path);

}  // namespace platform

// Arranges for the screen to be written to `path` when the program exits
// (the --screenshot option); the path is copied. Returns false, with the
// reason on stderr, when no file can be written there. When the write at
// exit fails, the program's exit status becomes 1.
bool screenshot_at_exit(const char* path);
