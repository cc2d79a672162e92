"""Serves a built site on this machine as a host that compresses does: a
file asked for by a browser that takes brotli or gzip is sent as its .br or
.gz copy beside it (scripts/build-web.sh writes them), with that
Content-Encoding and the file's own type.

  python3 scripts/web/serve.py FOLDER PORT
"""
import http.server
import os
import sys
import urllib.parse

# Best first: brotli is the smaller where a browser takes it.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The encodings an Accept-Encoding header takes (q=0 refuses one)."""
    taken = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        q = params.strip()
        if q.startswith("q="):
            try:
                if float(q[2:]) == 0:
                    continue
            except ValueError:
                continue
        if name:
            taken.add(name.strip().lower())
    return taken


class CompressedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".data": "application/octet-stream"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and urllib.parse.urlsplit(self.path).path.endswith("/"):
            path = os.path.join(path, "index.html")
        if os.path.isfile(path):
            taken = accepted(self.headers.get("Accept-Encoding"))
            for encoding, ending in ENCODINGS:
                if encoding in taken and os.path.isfile(path + ending):
                    return self.send_encoded(path, path + ending, encoding)
        return super().send_head()

    def send_encoded(self, path, encoded, encoding):
        f = open(encoded, "rb")
        try:
            stat = os.fstat(f.fileno())
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", encoding)
            self.send_header("Content-Length", str(stat.st_size))
            self.send_header("Vary", "Accept-Encoding")
            # Dated as the file itself, which the browser's copy is checked against.
            self.send_header("Last-Modified", self.date_time_string(os.stat(path).st_mtime))
            self.end_headers()
            return f
        except Exception:
            f.close()
            raise


class QuietCompressedHandler(CompressedHandler):
    def log_message(self, *args):
        pass


def main():
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = lambda *args, **kwargs: CompressedHandler(*args, directory=folder, **kwargs)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
