// (EXIT): ends the program through the run time's normal exit, which
// flushes and closes the open streams. The status is 0, or 1 when a write
// to standard output has failed.
#include <cstdlib>
#include "builtins/args.h"
#include "pc/console.h"
#include "platform/stream_backend.h"
#include "toplevel/builtins.h"

Node* bi_exit(Node* args) {
    check_no_more_args(args);
    console_flush();
    std::exit(platform::standard_output_failed() ? 1 : 0);
}
