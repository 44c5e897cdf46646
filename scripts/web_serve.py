#!/usr/bin/env python3
"""Serves the web build on 127.0.0.1 with the headers its threads need.

The game's threads share the wasm memory, which browsers allow only on a cross-origin isolated
page: every answer carries Cross-Origin-Opener-Policy and Cross-Origin-Embedder-Policy.

Usage: web_serve.py FOLDER [--port N]   (port 0: any free port)
The web test imports Server and passes a Collector, which keeps what a page loaded with
?collect=1 posts back: its console lines and its screenshots.
"""

import argparse
import functools
import http.server
import os
import sys
import threading
import urllib.parse

# A posted line or screenshot larger than this is refused.
MAX_POST_BYTES = 16 << 20


class Collector:
    """Console lines and screenshots posted by pages, for the web test to wait on."""

    def __init__(self, folder):
        self.folder = folder
        self.lines = []
        self.changed = threading.Condition()

    def add_line(self, text):
        with self.changed:
            self.lines.append(text)
            self.changed.notify_all()

    def add_file(self, name, data):
        path = os.path.join(self.folder, os.path.basename(name) or "screenshot.png")
        with open(path, "wb") as f:
            f.write(data)
        self.add_line(f"[collected {os.path.basename(path)}]")

    def wait_for(self, predicate, seconds):
        """Waits until predicate(lines) holds, at most `seconds`; answers whether it did."""
        with self.changed:
            return self.changed.wait_for(lambda: predicate(self.lines), timeout=seconds)


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".data": "application/octet-stream"}
    collector = None

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cross-Origin-Resource-Policy", "same-origin")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_POST(self):
        url = urllib.parse.urlparse(self.path)
        length = int(self.headers.get("Content-Length") or 0)
        if not self.collector or length > MAX_POST_BYTES or not url.path.startswith("/collect/"):
            self.send_error(404)
            return
        data = self.rfile.read(length)
        if url.path == "/collect/console":
            self.collector.add_line(data.decode("utf-8", "replace"))
        elif url.path == "/collect/screenshot":
            name = urllib.parse.parse_qs(url.query).get("name", ["screenshot.png"])[0]
            self.collector.add_file(name, data)
        else:
            self.send_error(404)
            return
        self.send_response(204)
        self.end_headers()

    def log_message(self, *args):
        pass


def Server(folder, port=0, collector=None):
    handler = type("BoundHandler", (Handler,), {"collector": collector})
    return http.server.ThreadingHTTPServer(
        ("127.0.0.1", port), functools.partial(handler, directory=folder))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        sys.exit(f"web_serve.py: {args.folder} holds no web build (run scripts/web)")
    server = Server(args.folder, args.port)
    print(f"Laneshift is served at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops)",
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
