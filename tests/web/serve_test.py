#!/usr/bin/env python3
"""web/serve.py: only the build folder's own files, compressed copies with their
Content-Encoding, and revalidation without a body."""

import http.client
import os
import shutil
import sys
import tempfile
import threading
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
import serve  # noqa: E402


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.top = tempfile.mkdtemp(prefix="fizzle-serve-test-")
        cls.root = os.path.join(cls.top, "build")
        os.makedirs(os.path.join(cls.root, "assets"))
        files = {
            "index.html": b"<html>page</html>", "index.js": b"plain js", "index.js.gz": b"gz js",
            "index.js.br": b"br js", "assets/a.pack": b"pack", "assets/a.pack.gz": b"gz pack",
            "CMakeCache.txt": b"not served", ".hidden.js": b"not served",
        }
        for name, data in files.items():
            with open(os.path.join(cls.root, name), "wb") as out:
                out.write(data)
        with open(os.path.join(cls.top, "secret.js"), "wb") as out:
            out.write(b"outside")
        os.symlink(os.path.join(cls.top, "secret.js"), os.path.join(cls.root, "link.js"))
        cls.server = serve.make_server(cls.root, "127.0.0.1", 0, quiet=True)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        shutil.rmtree(cls.top)

    def get(self, path, headers=None):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1], timeout=10)
        connection.putrequest("GET", path, skip_accept_encoding=True)
        for name, value in (headers or {}).items():
            connection.putheader(name, value)
        connection.endheaders()
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_picks_the_best_encoding_the_browser_accepts(self):
        cases = [
            ("/index.js", "gzip, deflate, br", "br", b"br js"),
            ("/index.js", "gzip, deflate", "gzip", b"gz js"),
            ("/index.js", "br;q=0, gzip", "gzip", b"gz js"),
            ("/index.js", None, None, b"plain js"),
            ("/assets/a.pack", "br, gzip", "gzip", b"gz pack"),
            ("/assets/a.pack?v=1", "identity", None, b"pack"),
        ]
        for path, accepted, encoding, body in cases:
            with self.subTest(path=path, accepted=accepted):
                response, got = self.get(path, {"Accept-Encoding": accepted} if accepted else {})
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader("Content-Encoding"), encoding)
                self.assertEqual(response.getheader("Vary"), "Accept-Encoding")
                self.assertEqual(got, body)
        response, _ = self.get("/index.js")
        self.assertEqual(response.getheader("Content-Type"), "text/javascript; charset=utf-8")

    def test_serves_only_the_build_folders_own_files(self):
        for path in ["/../secret.js", "/%2e%2e/secret.js", "/assets/../../secret.js", "/link.js",
                     "/CMakeCache.txt", "/.hidden.js", "/index.js.br", "/assets/", "/nothing.js", "/a%00.js",
                     "/assets\\..\\..\\secret.js"]:
            with self.subTest(path=path):
                response, body = self.get(path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b"outside", body)
        response, body = self.get("/")
        self.assertEqual((response.status, body), (200, b"<html>page</html>"))

    def test_an_unchanged_file_is_not_sent_again(self):
        response, _ = self.get("/index.js", {"Accept-Encoding": "br"})
        tag = response.getheader("ETag")
        again, body = self.get("/index.js", {"Accept-Encoding": "br", "If-None-Match": tag})
        self.assertEqual((again.status, body), (304, b""))
        # The tag names the encoding: another encoding is another body.
        other, body = self.get("/index.js", {"Accept-Encoding": "gzip", "If-None-Match": tag})
        self.assertEqual((other.status, body), (200, b"gz js"))


if __name__ == "__main__":
    unittest.main()
