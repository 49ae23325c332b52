// The headless backend, for tests: keys come from a script, the screen is
// the adapter itself (platform::adapter()), nothing is shown anywhere.
//
// Scripted keys reach the keyboard buffer one at a time, only when a program
// waits for a key (so the break-key poll never eats them); a key "pressed
// now" goes straight into the buffer, where the poll sees it; a delayed key
// arrives after a number of polls, like a key pressed during a computation.
// A program that waits with the script used up gets Ctrl-Z.
#pragma once
#include <cstdint>

namespace platform {

// Power-on state: mode 3, blank screen, cursor home, no keys, counters 0.
// Also puts the headless backend in force.
void headless_reset();
void headless_script_key(std::uint16_t ax);
// Each byte as its US-keyboard key; '\n' is Enter.
void headless_script_text(const char* text);
void headless_press_now(std::uint16_t ax);
// Each byte as its key into the paste queue, as a terminal's paste arrives.
void headless_paste_text(const char* text);
void headless_press_after_polls(std::uint16_t ax, int polls);

int headless_starved();     // waits that found the script used up
int headless_bells();       // bells rung by the teletype
bool headless_is_full_screen();
int headless_suspends();    // times the terminal was handed to a child

}  // namespace platform
