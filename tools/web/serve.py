#!/usr/bin/env python3
"""Serves a folder over http, as a web server would: each file compressed to a browser that accepts it, with brotli
where the build left FILE.br beside it (no older than the file) and the browser takes brotli, with gzip otherwise.
A file that the browser holds already, and that has not changed since, is answered with "not modified".
Each answer is logged as "sent PATH STATUS BYTES", BYTES being those of the body that went out.

usage: serve.py FOLDER PORT [ADDRESS]   (ADDRESS "::" is every address of the machine, IPv4 and IPv6)
"""
import email.utils
import gzip
import http.server
import os
import socket
import sys
import threading

# Pictures and sounds that are compressed already gain nothing.
UNCOMPRESSED = {".png", ".opus"}
TYPES = {".wasm": "application/wasm", ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
         ".opus": "audio/ogg"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}
    # Compressed once for each version of a file: the packed data takes a second or two.
    compressed = {}
    lock = threading.Lock()

    def send_head(self):
        # The page asks whether its server is also the game's backend: this one is not, and has nothing to say.
        if self.path.split("?")[0] == "/health":
            self.send_response(204)
            self.end_headers()
            return None
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        codings = accepted(self.headers.get("Accept-Encoding", ""))
        if "br" in codings and fresh_brotli(path):
            coding = "br"
        elif "gzip" in codings and os.path.splitext(path)[1] not in UNCOMPRESSED:
            coding = "gzip"
        else:
            return super().send_head()
        modified = int(os.stat(path).st_mtime)
        since = self.headers.get("If-Modified-Since")
        if since and "If-None-Match" not in self.headers:
            try:
                if int(email.utils.parsedate_to_datetime(since).timestamp()) >= modified:
                    self.send_response(304)
                    self.end_headers()
                    return None
            except (TypeError, ValueError):
                pass
        if coding == "br":
            with open(path + ".br", "rb") as file:
                body = file.read()
        else:
            body = self.compress(path)
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_header("Content-Encoding", coding)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return Body(body)

    def send_response(self, code, message=None):
        self.status, self.length = code, 0
        super().send_response(code, message)

    def send_header(self, keyword, value):
        if keyword.lower() == "content-length":
            self.length = int(value)
        super().send_header(keyword, value)

    def end_headers(self):
        super().end_headers()
        sent = self.length if self.command == "GET" and self.status == 200 else 0
        sys.stderr.write(f"sent {self.path} {self.status} {sent}\n")
        sys.stderr.flush()

    def log_request(self, code="-", size="-"):
        pass

    def compress(self, path):
        key = (path, os.stat(path).st_mtime_ns)
        with self.lock:
            if key not in self.compressed:
                with open(path, "rb") as file:
                    self.compressed[key] = gzip.compress(file.read(), compresslevel=9, mtime=0)
            return self.compressed[key]


def accepted(header):
    """The content codings that an Accept-Encoding header takes: not those it gives a weight of zero."""
    codings = set()
    for item in header.split(","):
        name, _, parameters = item.partition(";")
        weight = parameters.strip().lower()
        try:
            taken = float(weight[2:]) > 0 if weight.startswith("q=") else True
        except ValueError:
            taken = True
        if taken and name.strip():
            codings.add(name.strip().lower())
    return codings


def fresh_brotli(path):
    """Whether the build left the file compressed with brotli beside it, made since the file last changed."""
    try:
        return os.stat(path + ".br").st_mtime_ns >= os.stat(path).st_mtime_ns
    except OSError:
        return False


class Body:
    """What `send_head` hands to `do_GET`, which copies it out and closes it."""

    def __init__(self, data):
        self.data = data

    def read(self, size=-1):
        chunk, self.data = (self.data, b"") if size < 0 else (self.data[:size], self.data[size:])
        return chunk

    def close(self):
        pass


class Server(http.server.ThreadingHTTPServer):
    def server_bind(self):
        if self.address_family == socket.AF_INET6:
            self.socket.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 0)
        super().server_bind()


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    address = sys.argv[3] if len(sys.argv) > 3 else "::"
    Server.address_family = socket.AF_INET6 if ":" in address else socket.AF_INET
    handler = lambda *args, **kwargs: Handler(*args, directory=folder, **kwargs)
    with Server((address, port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
