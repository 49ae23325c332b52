// Backend selection: terminal when standard input and output are both
// terminals, stream otherwise, the browser in the WebAssembly build; headless
// until one is chosen (and for tests).
#include "platform/backend.h"
#include <unistd.h>

namespace platform {

namespace {
const Backend* current = nullptr;
bool pinned = false;  // a test chose the headless backend: start-up keeps it
}

const Backend& backend() { return current ? *current : *headless_backend(); }

void platform_start() {
    if (pinned) return;
    const Backend* b = nullptr;
#ifdef __EMSCRIPTEN__
    b = browser_backend_start();
#endif
    if (!b && isatty(0) && isatty(1)) b = terminal_backend_start();
    if (!b) b = stream_backend_start();
    current = b;
}

void platform_use_headless() {
    current = headless_backend();
    pinned = true;
}

BackendKind platform_kind() { return backend().kind; }

void platform_flush() { backend().flush(); }
void platform_suspend() { backend().suspend(); }
void platform_resume() { backend().resume(); }

}  // namespace platform
