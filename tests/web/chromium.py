"""Headless Chromium driven over its DevTools protocol through a pipe.

Debian's chromium, started with a fresh profile and no network services of its
own; the protocol runs over file descriptors 3 and 4 (--remote-debugging-pipe),
so no port is opened and no WebSocket client is needed.
"""

import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

CHROMIUM = "/usr/bin/chromium"


class ProtocolError(RuntimeError):
    """The browser answered a command with an error."""


class Chromium:
    """One headless browser with one page, attached in flat session mode."""

    def __init__(self, width, height, timeout=60.0):
        self._profile = tempfile.mkdtemp(prefix="fizzle-chromium-")
        self._next_id = 0
        self._events = []
        self._buffer = b""
        self.timeout = timeout
        to_browser_read, to_browser_write = os.pipe()
        from_browser_read, from_browser_write = os.pipe()
        arguments = [
            CHROMIUM, "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-default-apps", "--disable-extensions", "--mute-audio",
            # WebGL on the CPU: headless without a GPU draws with SwiftShader.
            "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
            "--user-data-dir=" + self._profile, "--window-size=%d,%d" % (width, height),
            "--remote-debugging-pipe", "about:blank",
        ]
        if os.geteuid() == 0:
            arguments.insert(1, "--no-sandbox")

        def wire_pipes():
            # Moved out of the way first: either end may already sit on 3 or 4.
            reading = os.dup(to_browser_read)
            writing = os.dup(from_browser_write)
            os.dup2(reading, 3)
            os.dup2(writing, 4)
            for fd in {reading, writing, to_browser_read, to_browser_write, from_browser_read,
                       from_browser_write} - {3, 4}:
                os.close(fd)

        self._log = open(os.path.join(self._profile, "chromium.log"), "wb")
        self._process = subprocess.Popen(arguments, stdin=subprocess.DEVNULL, stdout=self._log,
                                         stderr=subprocess.STDOUT,
                                         close_fds=False, preexec_fn=wire_pipes)
        os.close(to_browser_read)
        os.close(from_browser_write)
        self._writer = os.fdopen(to_browser_write, "wb", buffering=0)
        self._reader = from_browser_read
        os.set_blocking(self._reader, False)
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self._session = self.call("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]

    def close(self):
        try:
            self.call("Browser.close")
        except Exception:  # a browser that already went is closed too
            pass
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        self._writer.close()
        os.close(self._reader)
        self._log.close()
        shutil.rmtree(self._profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # The protocol.

    def _read_message(self, deadline):
        while b"\0" not in self._buffer:
            if time.monotonic() > deadline:
                raise TimeoutError("the browser did not answer in time")
            if self._process.poll() is not None:
                raise RuntimeError("the browser ended (exit %s)" % self._process.returncode)
            try:
                chunk = os.read(self._reader, 1 << 20)
            except BlockingIOError:
                time.sleep(0.002)
                continue
            if not chunk:
                raise RuntimeError("the browser closed its pipe")
            self._buffer += chunk
        message, self._buffer = self._buffer.split(b"\0", 1)
        return json.loads(message)

    def call(self, method, session=True, **params):
        """Sends one command (to the page, unless session is False) and returns its result."""
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session and getattr(self, "_session", None) and not method.startswith(("Target.", "Browser.")):
            message["sessionId"] = self._session
        self._writer.write(json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + self.timeout
        while True:
            answer = self._read_message(deadline)
            if answer.get("id") == self._next_id:
                if "error" in answer:
                    raise ProtocolError("%s: %s" % (method, answer["error"]))
                return answer.get("result", {})
            if "method" in answer:
                self._events.append(answer)

    def take_events(self, method):
        """The events of one kind received so far, removed from the queue."""
        taken = [e for e in self._events if e["method"] == method]
        self._events = [e for e in self._events if e["method"] != method]
        return taken

    # Page helpers.

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page (promises are awaited)."""
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise ProtocolError("%s: %s" % (expression, result["exceptionDetails"]))
        return result["result"].get("value")

    def wait_for(self, expression, timeout=120.0, what=None):
        """Waits until the expression is true in the page."""
        deadline = time.monotonic() + timeout
        while not self.evaluate(expression):
            if time.monotonic() > deadline:
                raise TimeoutError("waited in vain for " + (what or expression))
            time.sleep(0.05)

    def screenshot(self, path, width, height):
        """Writes the page's viewport as a PNG."""
        data = self.call("Page.captureScreenshot", format="png",
                         clip={"x": 0, "y": 0, "width": width, "height": height, "scale": 1})["data"]
        with open(path, "wb") as out:
            out.write(base64.b64decode(data))
