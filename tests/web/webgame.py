"""What the browser tests share: the build served as web/serve.py serves it, the
game opened in Chromium as a phone, touch scripts played through the browser's
touch events, the native headless runner's reference frames, and comparisons."""

import base64
import json
import os
import re
import subprocess
import sys
import threading

from PIL import Image, ImageChops

# The serving script the README gives, imported without leaving compiled files in the tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "web"))
import serve as serve_module  # noqa: E402

LOGICAL_WIDTH, LOGICAL_HEIGHT, TALL_ASPECT = 320.0, 480.0, 1.5
# The frames are compared in blocks of 4 x 4 pixels, averaged, since WebGL and the
# native software renderer sample textures a little differently at edges. A block
# differs past BLOCK_TOLERANCE in any channel; so many may, none past BLOCK_LIMIT.
# At a phone's density a block covers the same part of the screen (4 x 4 CSS
# pixels): the edges, where the two samplings differ, are as many pixels wider.
# (A frame 8 frames away, with the ball in the finger, differs in about 1% of the
# blocks, up to 192; the same frame in about 0.2%, up to 96.)
BLOCK = 4
BLOCK_TOLERANCE = 48
BLOCK_LIMIT = 128
MOST_DIFFERENT_SHARE = 0.005
PHASES = {"down": "touchStart", "move": "touchMove", "up": "touchEnd", "cancel": "touchCancel"}


class Phone:
    """A screen: its size in CSS pixels and its device pixel ratio."""

    def __init__(self, width, height, ratio=1.0):
        self.width, self.height, self.ratio = width, height, ratio

    @property
    def pixels(self):
        """The game's screen in device pixels, rounded down as the page does."""
        width = min(self.width, self.height * 3 / 4)
        return int(width * self.ratio), int(self.height * self.ratio)

    @property
    def backing(self):
        """The canvas's backing store: the window's whole device pixels."""
        return int(self.width * self.ratio), int(self.height * self.ratio)

    def to_css(self, x, y, game=None):
        """A logical point in CSS pixels, as the game lays its space on its screen (game, in pixels:
        this phone's own unless the game started on another) letterboxed into this window."""
        width, height = game or self.pixels
        scale_x = width / LOGICAL_WIDTH
        if height / width >= TALL_ASPECT:
            scale_y, offset_y = width * TALL_ASPECT / LOGICAL_HEIGHT, (height - width * TALL_ASPECT) * 0.5
        else:
            scale_y, offset_y = height / LOGICAL_HEIGHT, 0.0
        box = letterbox((width, height), self.backing)
        return ((box[0] + (x * scale_x) * box[2] / width) / self.ratio,
                (box[1] + (y * scale_y + offset_y) * box[3] / height) / self.ratio)

    def emulate(self, browser):
        browser.call("Emulation.setDeviceMetricsOverride", width=self.width, height=self.height,
                     deviceScaleFactor=self.ratio, mobile=True)
        browser.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def __str__(self):
        return "%dx%d at %g" % (self.width, self.height, self.ratio)


def letterbox(game, window):
    """(x, y, width, height) of the game's screen scaled to fit the window, centred."""
    scale = min(window[0] / game[0], window[1] / game[1])
    width, height = game[0] * scale, game[1] * scale
    return (window[0] - width) / 2, (window[1] - height) / 2, width, height


def assets_index(web_dir):
    """The list of the packs that the build wrote into its page."""
    with open(os.path.join(web_dir, "index.html")) as page:
        found = re.search(r"fizzleAssets: (\{.*?\}) \};", page.read())
    if not found:
        raise SystemExit("no list of packs in %s/index.html" % web_dir)
    return json.loads(found.group(1))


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


def write_script(path, touches):
    with open(path, "w") as script:
        for frame, phase, x, y in touches:
            script.write("%d %s %g %g\n" % (frame, phase, x, y))


def run_native(player, script, work, frame, size, frames=None, data="native-data"):
    """The native headless run in `work` on its data folder there: its last frame (saved as `frame`)
    and the files it wrote."""
    count = [] if frames is None else ["--frames", str(frames)]
    subprocess.run([player, "--headless", "--size", "%dx%d" % size, "--data", data,
                    "--script", script, "--screenshot", frame] + count, cwd=work, check=True,
                   stdout=subprocess.DEVNULL)
    return frame, read_folder(os.path.join(work, data))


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
    """The build served on 127.0.0.1 at a free port, as the README serves it."""
    server = serve_module.make_server(folder, "127.0.0.1", 0, quiet=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def game_url(server, query="?manual-frames"):
    return "http://127.0.0.1:%d/index.html%s" % (server.server_address[1], query)


def open_game(browser, url):
    browser.call("Page.navigate", url=url)
    browser.wait_for("typeof Module !== 'undefined' && Module.fizzleStarted === true && Module.fizzleAllFiles === true",
                     what="the game to start with all its files")


def frame_count(browser):
    return int(browser.evaluate("Module._fizzle_web_frame_count()"))


def run_frames_to(browser, frame):
    """Runs frames (manual frames) until `frame` frames have run."""
    ahead = frame - frame_count(browser)
    if ahead > 0:
        browser.evaluate("Module._fizzle_web_run_frames(%d)" % ahead)


class Player:
    """Plays touches through the browser's touch events, each before its frame."""

    def __init__(self, browser, phone):
        # The window may change; the game's screen stays the size it started with.
        self.browser, self.phone, self.game = browser, phone, phone.pixels
        self.delivered = int(browser.evaluate("Module.fizzlePointerEvents || 0"))
        self.last = None

    def touch(self, phase, x, y):
        px, py = self.phone.to_css(x, y, self.game)
        points = [] if phase in ("up", "cancel") else [{"x": px, "y": py, "id": 0}]
        if phase == "up" and self.last and (abs(self.last[0] - px) > 1e-3 or abs(self.last[1] - py) > 1e-3):
            # A finger lifts where it last was; get there first if the script lifts elsewhere.
            self.send("touchMove", [{"x": px, "y": py, "id": 0}])
        self.send(PHASES[phase], points)
        self.last = (px, py)

    def send(self, kind, points):
        self.browser.call("Input.dispatchTouchEvent", type=kind, touchPoints=points)
        self.delivered += 1
        self.browser.wait_for("(Module.fizzlePointerEvents || 0) >= %d" % self.delivered, timeout=10,
                              what="touch %d to reach the game" % self.delivered)

    def play(self, touches, last_frame, between=None):
        """Runs the frames up to last_frame; between(frame) runs before each touch's frame."""
        for frame, phase, x, y in touches:
            run_frames_to(self.browser, frame)
            if between:
                between(frame)
            self.touch(phase, x, y)
        run_frames_to(self.browser, last_frame + 1)


def block_for(phone):
    """The side of a comparison block at the phone's density, in pixels."""
    return max(BLOCK, int(round(BLOCK * phone.ratio)))


def compare_frames(browser_png, native_png, difference_png, block=BLOCK):
    """The share of blocks that differ past the tolerance, and the largest difference."""
    ours = Image.open(browser_png).convert("RGB")
    theirs = Image.open(native_png).convert("RGB")
    if ours.size != theirs.size:
        raise AssertionError("frame sizes differ: %s in the browser, %s native" % (ours.size, theirs.size))
    ImageChops.difference(ours, theirs).save(difference_png)
    blocks = (ours.size[0] // block, ours.size[1] // block)
    difference = ImageChops.difference(ours.resize(blocks, Image.BOX), theirs.resize(blocks, Image.BOX))
    channels = difference.split()
    worst = ImageChops.lighter(ImageChops.lighter(channels[0], channels[1]), channels[2])
    histogram = worst.histogram()
    largest = max(value for value, count in enumerate(histogram) if count)
    return sum(histogram[BLOCK_TOLERANCE + 1:]) / float(blocks[0] * blocks[1]), largest


def screenshot(browser, path, phone):
    """The page's viewport in device pixels."""
    browser.screenshot(path, phone.width, phone.height)
    picture = Image.open(path)
    expected = (int(phone.width * phone.ratio), int(phone.height * phone.ratio))
    if picture.size != expected:
        # Chromium rounds a fractional viewport up; the canvas has the whole device pixels.
        picture.crop((0, 0) + expected).save(path)


def check_frame(what, browser_png, native_png, out, block=BLOCK):
    """Compares a browser frame with the native one; the failures, if any."""
    name = os.path.splitext(os.path.basename(browser_png))[0].replace("browser", "difference")
    share, largest = compare_frames(browser_png, native_png, os.path.join(out, name + ".png"), block)
    print("%s: %.2f%% of the blocks of %d pixels differ from the native frame, by %d at most"
          % (what, 100 * share, block, largest))
    if share > MOST_DIFFERENT_SHARE or largest > BLOCK_LIMIT:
        return ["%s differs from the native one in %.2f%% of its blocks, by %d at most (see %s)"
                % (what, 100 * share, largest, out)]
    return []


def check_files(what, files, expected_what, expected):
    """Compares two folders' files byte for byte; the failures, if any."""
    if files == expected:
        return []
    differing = sorted(name for name in set(files) | set(expected) if files.get(name) != expected.get(name))
    return ["%s %s, %s %s: %s differ" % (what, {k: len(v) for k, v in files.items()}, expected_what,
                                        {k: len(v) for k, v in expected.items()}, ", ".join(differing))]


def report(failures):
    """Prints each failure; the test's exit status."""
    for failure in failures:
        print("FAILED: " + failure)
    return 1 if failures else 0


def page_errors(browser):
    """What the page threw, as failures."""
    return ["the page threw: %s" % event["params"]["exceptionDetails"].get("text")
            for event in browser.take_events("Runtime.exceptionThrown")]
