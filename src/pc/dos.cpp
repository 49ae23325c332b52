// (DOS command): runs a command line through the system's command
// interpreter, with the terminal handed back in its normal mode meanwhile.
// A page in a browser has no command interpreter: there DOS says so and
// gives the error number of a service the system lacks.
#include <cerrno>
#include <cstdlib>
#include "eval/args.h"
#include "io/stream.h"
#include "pc/console.h"
#include "pc/screen_builtins.h"
#include "platform/backend.h"
#include "memory/globals.h"

// (DOS command)
Node* bi_dos(Node* args) {
    Node* command = fetch_arg_of_type(NodeType::STRING, args);
    check_no_more_args(args);
    if (platform::platform_kind() == platform::BackendKind::BROWSER) {
        std_puts("DOS is not available in the browser\n");
        return make_fixnum(ENOSYS);
    }
    console_flush();
    platform::platform_suspend();
    int status = std::system(string_text(command));
    int error = errno;
    platform::platform_resume();
    if (status == -1) return make_fixnum(error);
    return s_true;
}
