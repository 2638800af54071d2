#!/usr/bin/env python3
"""The first session in a real browser.

Serves the browser build on 127.0.0.1, opens it in headless Chromium as a
360 x 640 touch phone, plays a touch script through the browser's touch events
frame by frame (the page's ?manual-frames mode), and checks that

- the last frame looks like the native headless runner's last frame of the same
  script (the same scene, pixels within a small tolerance),
- the files the game wrote are those the native run wrote, byte for byte,
- they are still there after the page is reloaded (IndexedDB), and the
  reloaded game plays on from them as the native runner does from its folder
  (a returning player's "play" goes straight to the map),
- no frame runs while the page is hidden.

The frame times of the browser session (median and 99th percentile) are written
to a small report for the benchmark table.
"""

import argparse
import base64
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading

from PIL import Image, ImageChops

# The driver beside this file, imported without leaving compiled files in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Chromium  # noqa: E402

WIDTH, HEIGHT = 360, 640
LOGICAL_WIDTH, LOGICAL_HEIGHT, TALL_ASPECT = 320.0, 480.0, 1.5
# The frames are compared in blocks of 4 x 4 pixels, averaged, since WebGL and the
# native software renderer sample textures a little differently at edges. A block
# differs past BLOCK_TOLERANCE in any channel; so many may, none past BLOCK_LIMIT.
# (A frame 8 frames away, with the ball in the finger, differs in about 1% of the
# blocks, up to 192; the same frame in about 0.2%, up to 96.)
BLOCK = 4
BLOCK_TOLERANCE = 48
BLOCK_LIMIT = 128
MOST_DIFFERENT_SHARE = 0.005
# A returning player: "play" in the menu, then the scene it leads to, settled.
RETURNING_TOUCHES = [(600, "down", 160.0, 332.0), (601, "up", 160.0, 332.0)]
RETURNING_LAST_FRAME = 1000
# Frames the reloaded page runs on the browser's own clock before its intervals are read.
FREE_FRAMES = 300
PHASES = {"down": "touchStart", "move": "touchMove", "up": "touchEnd", "cancel": "touchCancel"}


def read_script(path):
    """The script's touches as (frame, phase, x, y) in order, and its last frame."""
    touches = []
    last = 0
    with open(path) as text:
        for number, line in enumerate(text, 1):
            words = line.split("#", 1)[0].split()
            if not words:
                continue
            if len(words) == 3 and words[1] == "dt":
                raise SystemExit("%s:%d: frame times are not played in the browser" % (path, number))
            if len(words) != 4 or words[1] not in PHASES:
                raise SystemExit("%s:%d: not a touch line" % (path, number))
            frame = int(words[0])
            touches.append((frame, words[1], float(words[2]), float(words[3])))
            last = max(last, frame)
    touches.sort(key=lambda touch: touch[0])
    return touches, last


def to_window(x, y):
    """A logical point in window pixels, as the game lays its space on a window this size."""
    scale_x = WIDTH / LOGICAL_WIDTH
    if HEIGHT / WIDTH >= TALL_ASPECT:
        scale_y, offset_y = WIDTH * TALL_ASPECT / LOGICAL_HEIGHT, (HEIGHT - WIDTH * TALL_ASPECT) * 0.5
    else:
        scale_y, offset_y = HEIGHT / LOGICAL_HEIGHT, 0.0
    return x * scale_x, y * scale_y + offset_y


def run_native(player, script, work, frame, frames=None):
    """The native headless run in `work` on its data folder there: its last frame (saved as `frame`)
    and the files it wrote."""
    count = [] if frames is None else ["--frames", str(frames)]
    subprocess.run([player, "--headless", "--size", "%dx%d" % (WIDTH, HEIGHT), "--data", "native-data",
                    "--script", script, "--screenshot", frame] + count, cwd=work, check=True,
                   stdout=subprocess.DEVNULL)
    return frame, read_folder(os.path.join(work, "native-data"))


def read_folder(folder):
    files = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as data:
            files[name] = data.read()
    return files


def page_files(browser):
    """The files of the page's writable folder, as the game sees them."""
    listing = browser.evaluate(
        "(() => { const out = {}; for (const name of FS.readdir('/data')) {"
        " if (name === '.' || name === '..') continue;"
        " const data = FS.readFile('/data/' + name); let text = '';"
        " for (const byte of data) text += String.fromCharCode(byte);"
        " out[name] = btoa(text); } return out; })()")
    return {name: base64.b64decode(data) for name, data in sorted(listing.items())}


def serve(folder):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def end_headers(self):
            # Cross-origin isolation gives the page's clock its fine resolution for the frame times.
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            super().end_headers()

        def log_message(self, *args):
            pass

    class Server(http.server.ThreadingHTTPServer):
        def handle_error(self, request, client_address):
            # A page reloaded or closed mid-download drops its connections; that is no fault.
            if not isinstance(sys.exc_info()[1], ConnectionError):
                super().handle_error(request, client_address)

    server = Server(("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def open_game(browser, url):
    browser.call("Page.navigate", url=url)
    browser.wait_for("typeof Module !== 'undefined' && Module.fizzleStarted === true", what="the game to start")


def play(browser, touches, last_frame):
    """Runs the frames, each script touch as a browser touch event before its frame."""
    delivered = 0
    for frame, phase, x, y in touches:
        ahead = frame - int(browser.evaluate("Module._fizzle_web_frame_count()"))
        if ahead > 0:
            browser.evaluate("Module._fizzle_web_run_frames(%d)" % ahead)
        px, py = to_window(x, y)
        points = [] if phase in ("up", "cancel") else [{"x": px, "y": py, "id": 0}]
        if phase == "up":
            # A finger lifts where it last was; get there first if the script lifts elsewhere.
            last = browser.evaluate("Module.fizzleLastTouch || null")
            if last and (abs(last[0] - px) > 1e-3 or abs(last[1] - py) > 1e-3):
                browser.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": px, "y": py, "id": 0}])
                delivered += 1
        browser.call("Input.dispatchTouchEvent", type=PHASES[phase], touchPoints=points)
        browser.evaluate("Module.fizzleLastTouch = [%r, %r]" % (px, py))
        delivered += 1
        browser.wait_for("(Module.fizzlePointerEvents || 0) >= %d" % delivered, timeout=10,
                         what="touch %d at frame %d to reach the game" % (delivered, frame))
    rest = last_frame + 1 - int(browser.evaluate("Module._fizzle_web_frame_count()"))
    if rest > 0:
        browser.evaluate("Module._fizzle_web_run_frames(%d)" % rest)


def set_hidden(browser, hidden):
    """Tells the page it went to the background (or came back), as a phone does."""
    browser.evaluate(
        "Object.defineProperty(document, 'hidden', {value: %s, configurable: true});"
        "Object.defineProperty(document, 'visibilityState', {value: '%s', configurable: true});"
        "document.dispatchEvent(new Event('visibilitychange')); true"
        % ("true" if hidden else "false", "hidden" if hidden else "visible"))


def check_hidden_page_stops(browser):
    """No frame runs while the page is hidden; frames run again when it is back."""
    set_hidden(browser, True)
    hidden_at = browser.evaluate("Module._fizzle_web_frame_count()")
    browser.evaluate("new Promise(done => setTimeout(done, 500))")
    still = browser.evaluate("Module._fizzle_web_frame_count()")
    set_hidden(browser, False)
    browser.wait_for("Module._fizzle_web_frame_count() > %d" % still, timeout=10, what="frames after coming back")
    return [] if still == hidden_at else ["%d frames ran while the page was hidden" % (still - hidden_at)]


def write_script(path, touches):
    with open(path, "w") as script:
        for frame, phase, x, y in touches:
            script.write("%d %s %g %g\n" % (frame, phase, x, y))


def compare_frames(browser_png, native_png, difference_png):
    """The share of blocks that differ past the tolerance, and the largest difference."""
    ours = Image.open(browser_png).convert("RGB")
    theirs = Image.open(native_png).convert("RGB")
    if ours.size != theirs.size:
        raise AssertionError("frame sizes differ: %s in the browser, %s native" % (ours.size, theirs.size))
    ImageChops.difference(ours, theirs).save(difference_png)
    blocks = (ours.size[0] // BLOCK, ours.size[1] // BLOCK)
    difference = ImageChops.difference(ours.resize(blocks, Image.BOX), theirs.resize(blocks, Image.BOX))
    channels = difference.split()
    worst = ImageChops.lighter(ImageChops.lighter(channels[0], channels[1]), channels[2])
    histogram = worst.histogram()
    largest = max(value for value, count in enumerate(histogram) if count)
    return sum(histogram[BLOCK_TOLERANCE + 1:]) / float(blocks[0] * blocks[1]), largest


def check_files(what, files, expected_what, expected):
    """Compares two folders' files byte for byte; the failures, if any."""
    if files == expected:
        return []
    differing = sorted(name for name in set(files) | set(expected) if files.get(name) != expected.get(name))
    return ["%s %s, %s %s: %s differ" % (what, {k: len(v) for k, v in files.items()}, expected_what,
                                        {k: len(v) for k, v in expected.items()}, ", ".join(differing))]


def check_frame(what, browser_png, native_png, out):
    """Compares a browser frame with the native one; the failures, if any."""
    name = os.path.splitext(os.path.basename(browser_png))[0].replace("browser", "difference")
    share, largest = compare_frames(browser_png, native_png, os.path.join(out, name + ".png"))
    print("%s: %.2f%% of the blocks differ from the native frame, by %d at most" % (what, 100 * share, largest))
    if share > MOST_DIFFERENT_SHARE or largest > BLOCK_LIMIT:
        return ["%s differs from the native one in %.2f%% of its blocks, by %d at most (see %s)"
                % (what, 100 * share, largest, out)]
    return []


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--web-dir", required=True, help="the browser build (index.html and its files)")
    parser.add_argument("--player", required=True, help="the native fizzlecrate for the reference run")
    parser.add_argument("--script", required=True, help="the touch script to play")
    parser.add_argument("--out", required=True, help="folder for the frames and the frame-time report")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    touches, last_frame = read_script(args.script)

    work = tempfile.mkdtemp(prefix="fizzle-web-test-")
    player = os.path.abspath(args.player)
    out = os.path.abspath(args.out)
    native_png, native_files = run_native(player, os.path.abspath(args.script), work,
                                          os.path.join(out, "native.png"))
    # The native runner plays on from the folder the first session left.
    returning_script = os.path.join(work, "returning.txt")
    write_script(returning_script, RETURNING_TOUCHES)
    native_returning_png, native_returning_files = run_native(player, returning_script, work, os.path.join(out, "native-returning.png"),
                                         RETURNING_LAST_FRAME + 1)
    server = serve(args.web_dir)
    url = "http://127.0.0.1:%d/index.html?manual-frames" % server.server_address[1]
    failures = []
    try:
        with Chromium(WIDTH, HEIGHT) as browser:
            browser.call("Page.enable")
            browser.call("Runtime.enable")
            browser.call("Emulation.setDeviceMetricsOverride", width=WIDTH, height=HEIGHT, deviceScaleFactor=1,
                         mobile=True)
            browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
            open_game(browser, url)
            play(browser, touches, last_frame)
            browser_png = os.path.join(args.out, "browser.png")
            browser.screenshot(browser_png, WIDTH, HEIGHT)
            failures += check_frame("the last frame", browser_png, native_png, args.out)

            frames = int(browser.evaluate("Module._fizzle_web_frame_count()"))
            run_and_draw = [browser.evaluate("Module._fizzle_web_frame_stats(%d)" % p) for p in (50, 99)]

            browser.wait_for("Module.fizzleDataSaved()", timeout=30, what="the files to reach IndexedDB")
            written = page_files(browser)
            failures += check_files("the page wrote", written, "the native run", native_files)
            # Reloaded, the game finds its files and plays on from them.
            open_game(browser, url)
            failures += check_files("after the reload the page holds", page_files(browser), "it wrote", written)
            play(browser, RETURNING_TOUCHES, RETURNING_LAST_FRAME)
            returning_png = os.path.join(args.out, "browser-returning.png")
            browser.screenshot(returning_png, WIDTH, HEIGHT)
            failures += check_frame("the returning player's frame", returning_png, native_returning_png, args.out)
            browser.wait_for("Module.fizzleDataSaved()", timeout=30, what="the files to reach IndexedDB")
            failures += check_files("playing on, the page wrote", page_files(browser), "the native run",
                                    native_returning_files)
            # Reloaded as a player opens it: the game runs by itself on the browser's frames.
            open_game(browser, url.replace("?manual-frames", ""))
            browser.wait_for("Module._fizzle_web_frame_count() >= %d" % FREE_FRAMES, timeout=120,
                             what="%d frames on the browser's clock" % FREE_FRAMES)
            intervals = [browser.evaluate("Module._fizzle_web_frame_intervals(%d)" % p) for p in (50, 99)]
            failures += check_hidden_page_stops(browser)

            report = os.path.join(args.out, "frame-times.txt")
            with open(report, "w") as out:
                out.write("| web, headless Chromium %dx%d, SwiftShader WebGL: first session, run and draw | "
                          "%d frames | median %.3f ms | p99 %.3f ms |\n" % (WIDTH, HEIGHT, frames, *run_and_draw))
                out.write("| web, headless Chromium %dx%d, SwiftShader WebGL: time between animation frames | "
                          "%d frames | median %.2f ms | p99 %.2f ms |\n" % (WIDTH, HEIGHT, FREE_FRAMES, *intervals))
            print("frame time: run and draw median %.3f ms, p99 %.3f ms over %d frames; between animation "
                  "frames median %.2f ms, p99 %.2f ms (%s)" % (*run_and_draw, frames, *intervals, report))
            for event in browser.take_events("Runtime.exceptionThrown"):
                failures.append("the page threw: %s" % event["params"]["exceptionDetails"].get("text"))
    finally:
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
