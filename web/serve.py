#!/usr/bin/env python3
"""Serves MORVA's page (web/dist) on the loopback address with the headers
that make it cross-origin isolated, which the interpreter's shared memory
needs. Usage: serve.py [--port N] [--dir DIR]; port 0 picks a free one, and
the address is printed as the first line of output."""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".lsp": "text/plain"}

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, *args):
        if os.environ.get("MORVA_SERVE_LOG"):
            super().log_message(*args)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--dir", default=os.path.join(here, "dist"))
    opts = parser.parse_args()
    handler = functools.partial(Handler, directory=opts.dir)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", opts.port), handler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
