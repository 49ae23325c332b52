// The history of console lines for the --edit line editor: the lines
// entered, oldest first, kept from one run to the next in the file
// ~/.morva_history (one line each, at most HISTORY_SIZE, the oldest dropped).
#pragma once

inline constexpr int HISTORY_SIZE = 500;        // lines kept
inline constexpr int HISTORY_LINE_SIZE = 200;   // characters of a line, with its ending zero

// Reads the file (once; later calls do nothing). A missing or unreadable
// file is an empty history.
void history_load();
int history_count();
// Line i, 0 the oldest; NUL-terminated.
const char* history_line(int i);
// Adds a line (not an empty one, nor a repeat of the newest) and rewrites
// the file; a file that cannot be written leaves the history for this run.
void history_add(const char* line);
// The file's path: $HOME/.morva_history, or null without a home directory.
const char* history_path();
// Forgets the lines and lets history_load read the file again (tests).
void history_reset();
