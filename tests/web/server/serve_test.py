"""tools/web/serve.py, on a port of its own: what it sends is the file, compressed where that pays, and never stale."""
import gzip
import os
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.request

SERVER = os.path.join(os.path.dirname(__file__), "../../../tools/web/serve.py")


class ServerTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.write("index.html", b"<p>shop</p>" * 100)
        self.write("game.data", os.urandom(5000) + bytes(50000))
        self.write("icon.png", b"\x89PNG" + bytes(3000))
        with socket.socket() as probe:  # A port that is free now.
            probe.bind(("127.0.0.1", 0))
            self.port = probe.getsockname()[1]
        self.log = tempfile.TemporaryFile()
        self.server = subprocess.Popen([sys.executable, SERVER, self.folder.name, str(self.port), "127.0.0.1"],
                                       stderr=self.log)
        for _ in range(100):
            try:
                self.get("index.html")
                break
            except OSError:
                time.sleep(0.05)

    def tearDown(self):
        self.server.kill()
        self.server.wait()
        self.log.close()
        self.folder.cleanup()

    def write(self, name, body):
        with open(os.path.join(self.folder.name, name), "wb") as file:
            file.write(body)

    def read(self, name):
        with open(os.path.join(self.folder.name, name), "rb") as file:
            return file.read()

    def get(self, name, **headers):
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/{name}", headers=headers)
        try:
            with urllib.request.urlopen(request) as answer:
                return answer.status, answer.headers, answer.read()
        except urllib.error.HTTPError as error:
            return error.code, error.headers, b""

    def test_sends_each_file_whole_and_compresses_where_it_pays(self):
        for name, compressed in [("index.html", True), ("game.data", True), ("", True), ("icon.png", False)]:
            with self.subTest(name=name):
                status, headers, body = self.get(name, **{"Accept-Encoding": "gzip, deflate, br"})
                self.assertEqual(status, 200)
                self.assertEqual(int(headers["Content-Length"]), len(body))
                self.assertEqual(headers.get("Content-Encoding") == "gzip", compressed)
                whole = self.read(name or "index.html")
                self.assertEqual(gzip.decompress(body) if compressed else body, whole)
                if compressed:
                    self.assertLess(len(body), len(whole) / 2)
        status, headers, body = self.get("game.data")
        self.assertEqual((status, headers.get("Content-Encoding"), body), (200, None, self.read("game.data")))

    def test_sends_the_builds_brotli_copy_where_it_is_taken_and_as_new_as_its_file(self):
        self.write("index.html.br", b"index.html, as the build compressed it")
        old = time.time() - 60
        self.write("game.data.br", b"game.data, as an earlier build compressed it")
        os.utime(os.path.join(self.folder.name, "game.data.br"), (old, old))
        for name, accepts, coding in [("index.html", "gzip, deflate, br", "br"), ("", "br", "br"),
                                      ("index.html", "gzip", "gzip"), ("index.html", "br;q=0, gzip", "gzip"),
                                      ("index.html", "", None), ("game.data", "gzip, br", "gzip"),
                                      ("icon.png", "gzip, br", None)]:
            with self.subTest(name=name, accepts=accepts):
                status, headers, body = self.get(name, **{"Accept-Encoding": accepts})
                self.assertEqual((status, headers.get("Content-Encoding")), (200, coding))
                self.assertEqual(int(headers["Content-Length"]), len(body))
                whole = self.read(name or "index.html")
                expected = {"br": lambda: self.read((name or "index.html") + ".br"), "gzip": lambda: whole,
                            None: lambda: whole}[coding]()
                self.assertEqual(gzip.decompress(body) if coding == "gzip" else body, expected)

    def test_a_copy_the_browser_holds_is_not_sent_again_until_the_file_changes(self):
        _, headers, _ = self.get("game.data", **{"Accept-Encoding": "gzip"})
        since = {"Accept-Encoding": "gzip", "If-Modified-Since": headers["Last-Modified"]}
        self.assertEqual(self.get("game.data", **since)[0], 304)

        self.write("game.data", b"rebuilt" * 1000)
        later = time.time() + 5
        os.utime(os.path.join(self.folder.name, "game.data"), (later, later))
        status, _, body = self.get("game.data", **since)
        self.assertEqual((status, gzip.decompress(body)), (200, b"rebuilt" * 1000))

    def test_logs_the_bytes_that_went_out(self):
        _, _, first = self.get("game.data", **{"Accept-Encoding": "gzip"})
        _, headers, _ = self.get("game.data", **{"Accept-Encoding": "gzip"})
        self.get("game.data", **{"Accept-Encoding": "gzip", "If-Modified-Since": headers["Last-Modified"]})
        self.get("missing.js")
        time.sleep(0.2)
        self.log.seek(0)
        sent = [line.split() for line in self.log.read().decode().splitlines() if line.startswith("sent /game.data")]
        self.assertEqual(sent, [["sent", "/game.data", "200", str(len(first))]] * 2 + [["sent", "/game.data", "304", "0"]])


if __name__ == "__main__":
    unittest.main()
