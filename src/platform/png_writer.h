// Screenshots of the emulated CGA screen as PNG files: its real pixels
// (320 x 200 or 640 x 200) in the colours the adapter shows.
#pragma once

namespace platform {

// Writes the picture of the graphics screen (see cga_picture_mode) to
// `path`. Returns false, with errno-style reason on stderr, when the file
// cannot be written.
bool png_write_screen(const char* path);

}  // namespace platform

// Arranges for the graphics screen to be written to `path` when the program
// exits (the --screenshot option). The path is copied.
void screenshot_at_exit(const char* path);
