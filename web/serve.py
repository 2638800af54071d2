#!/usr/bin/env python3
"""Serves the browser build: python3 web/serve.py [--bind ADDRESS] [--port PORT] FOLDER

Only files under FOLDER are served, never a listing; a request that names a
path outside it (through "..", an absolute part or a link) gets 404. Where a
precompressed FILE.br or FILE.gz lies beside FILE and the browser accepts that
encoding, it is sent with its Content-Encoding. Binds to 127.0.0.1 unless told
otherwise. Pages are cross-origin isolated, which gives the game's clock its
fine resolution.
"""

import argparse
import email.utils
import http.server
import os
import posixpath
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
    ".pack": "application/octet-stream",
}
# Best first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted_encodings(header):
    """The encodings an Accept-Encoding header allows (q=0 refuses one)."""
    accepted = set()
    for part in (header or "").split(","):
        name, _, parameters = part.strip().partition(";")
        quality = parameters.strip()
        if quality.startswith("q="):
            try:
                if float(quality[2:]) <= 0:
                    continue
            except ValueError:
                continue
        if name:
            accepted.add(name.strip().lower())
    return accepted


def resolve(root, url_path):
    """The file under root that a request path names, or None."""
    path = urllib.parse.unquote(urllib.parse.urlsplit(url_path).path)
    if "\0" in path or "\\" in path:
        return None
    parts = [part for part in posixpath.normpath("/" + path).split("/") if part]
    if any(part in (".", "..") or part.startswith(".") for part in parts):
        return None
    candidate = os.path.join(root, *parts) if parts else root
    if os.path.isdir(candidate):
        candidate = os.path.join(candidate, "index.html")
    real = os.path.realpath(candidate)
    if os.path.commonpath([real, root]) != root or not os.path.isfile(real):
        return None
    return real


class GameFiles(http.server.BaseHTTPRequestHandler):
    root = None
    quiet = False
    server_version = "fizzlecrate-serve"

    def do_GET(self):
        self.send_file(body=True)

    def do_HEAD(self):
        self.send_file(body=False)

    def send_file(self, body):
        path = resolve(self.root, self.path)
        if path is None or os.path.splitext(path)[1] not in TYPES:
            self.send_error(404)
            return
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        chosen, encoding = path, None
        for name, suffix in ENCODINGS:
            if name in accepted and os.path.isfile(path + suffix):
                chosen, encoding = path + suffix, name
                break
        status = os.stat(chosen)
        tag = '"%x-%x%s"' % (int(status.st_mtime_ns), status.st_size, "-" + encoding if encoding else "")
        if tag in [t.strip() for t in (self.headers.get("If-None-Match") or "").split(",")]:
            self.send_response(304)
            self.send_common_headers(tag)
            self.end_headers()
            return
        self.send_response(200)
        self.send_header("Content-Type", TYPES[os.path.splitext(path)[1]])
        self.send_header("Content-Length", str(status.st_size))
        self.send_header("Last-Modified", email.utils.formatdate(status.st_mtime, usegmt=True))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_common_headers(tag)
        self.end_headers()
        if body:
            with open(chosen, "rb") as data:
                while True:
                    chunk = data.read(1 << 16)
                    if not chunk:
                        break
                    self.wfile.write(chunk)

    def send_common_headers(self, tag):
        self.send_header("ETag", tag)
        self.send_header("Vary", "Accept-Encoding")
        # Checked with the server every time (a 304 costs no body): a new build shows at once.
        self.send_header("Cache-Control", "no-cache")
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A page reloaded or closed mid-download drops its connections; that is no fault.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def make_server(folder, bind="127.0.0.1", port=8000, quiet=False):
    handler = type("Handler", (GameFiles,), {"root": os.path.realpath(folder), "quiet": quiet})
    return Server((bind, port), handler)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--bind", default="127.0.0.1", help="the address to listen on (0.0.0.0: every interface)")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("folder", help="the build folder (make web's build-web)")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        parser.error("no index.html in %s (run make web)" % args.folder)
    server = make_server(args.folder, args.bind, args.port)
    print("serving %s on http://%s:%d/ (Ctrl+C stops)" % (args.folder, args.bind, server.server_address[1]))
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
