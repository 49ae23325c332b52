// (EXIT): ends the program through the run time's normal exit, which
// flushes and closes the open streams.
#include <cstdlib>
#include "builtins/args.h"
#include "pc/console.h"
#include "toplevel/builtins.h"

Node* bi_exit(Node* args) {
    check_no_more_args(args);
    console_flush();
    std::exit(0);
}
