// The backends that show the emulated machine and feed its keyboard:
// terminal (standard input and output are terminals), stream (standard input
// is not a terminal: lines from a pipe or file, output byte for byte) and
// headless (tests: scripted keys, the adapter inspected directly), and in
// the WebAssembly build the browser (platform/browser.h). One is
// chosen at start-up; until then the headless one is in force, so the
// firmware calls always have somewhere to go.
#pragma once
#include <cstdint>

namespace platform {

enum class BackendKind { TERMINAL, STREAM, HEADLESS, BROWSER };

struct Backend {
    BackendKind kind;
    // Moves keys that are ready into the key buffer (pasted text into the
    // paste queue); with `wait`, blocks until either holds at least one.
    void (*fill_keys)(bool wait);
    // The teletype service has just written c (attribute attr) with the cursor
    // in column col_before; for line-by-line display.
    void (*teletype)(std::uint8_t c, std::uint8_t attr, int col_before);
    // Some cells, the cursor or the mode changed.
    void (*changed)();
    // Switch to showing the whole screen.
    void (*full_screen)();
    // Bring the outside view up to date (before waiting, and at exit).
    void (*flush)();
    // Hand the real terminal back to a child program, and take it again.
    void (*suspend)();
    void (*resume)();
};

// Chooses the backend from the standard handles and starts it. A terminal
// backend registers its own restoration for every way the program can end.
void platform_start();
// Puts the headless backend in force for good (tests): platform_start then
// keeps it.
void platform_use_headless();
BackendKind platform_kind();
const Backend& backend();

void platform_flush();
void platform_suspend();
void platform_resume();

// Start-up helpers of the individual backends.
const Backend* terminal_backend_start();  // null when the terminal cannot be set up
const Backend* stream_backend_start();
const Backend* headless_backend();
const Backend* browser_backend_start();  // the WebAssembly build only

}  // namespace platform
