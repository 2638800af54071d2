#!/usr/bin/env python3
"""The canvas follows the window: a phone turned, a taller window (the address bar
gone), a denser screen, all in the middle of a drag.

Plays the first session in headless Chromium (?manual-frames) and, while the last
flick's finger is down, turns the phone to landscape, then gives it a window of
another size and pixel density, then turns it back. After each change the canvas's
backing store has the window's whole device pixels (rounded down) and the game's
last frame shows at once, letterboxed (black bands where the shapes differ), with
no frame run and no reload. The finger's moves go on through the changes, and the
session ends on the frame the native runner draws: no touch was lost. The turn to
landscape calls for the other art set, which goes into the offline copy for the
next start in that shape.
"""

import argparse
import os
import shutil
import sys
import tempfile

from PIL import Image, ImageStat

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Chromium  # noqa: E402
import webgame  # noqa: E402

START = webgame.Phone(360, 640, 1.0)
# Before which of the flick's touches the window changes, and to what.
CHANGES = {4154: webgame.Phone(640, 360, 1.0), 4156: webgame.Phone(412, 915, 2.625), 4158: START}
# A band is black; the game's screen, on the whole, is not.
DARK = 8


def check_window(browser, phone, game, out, frame):
    """The backing store and what shows in it after a change; the failures, if any."""
    failures = []
    backing = tuple(browser.evaluate("[canvas.width, canvas.height]"))
    if backing != phone.backing:
        failures.append("at %s the backing store is %dx%d, not %dx%d" % (phone, *backing, *phone.backing))
    path = os.path.join(out, "resized-%d.png" % frame)
    webgame.screenshot(browser, path, phone)
    picture = Image.open(path).convert("L")
    x, y, width, height = webgame.letterbox(game, phone.backing)
    screen = picture.crop((int(x) + 1, int(y) + 1, int(x + width) - 1, int(y + height) - 1))
    if ImageStat.Stat(screen).mean[0] <= DARK:
        failures.append("at %s the game's screen is black (see %s)" % (phone, path))
    for inside, point in ((x >= 2, (int(x) // 2, picture.size[1] // 2)), (y >= 2, (picture.size[0] // 2, int(y) // 2))):
        if inside and picture.getpixel(point) > DARK:
            failures.append("at %s the band at %s is not black (see %s)" % (phone, point, path))
    return failures


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--web-dir", required=True)
    parser.add_argument("--player", required=True, help="the native fizzlecrate for the reference run")
    parser.add_argument("--script", required=True, help="the first session's touch script")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    touches, last_frame = webgame.read_script(args.script)
    work = tempfile.mkdtemp(prefix="fizzle-canvas-test-")
    native_png, _ = webgame.run_native(os.path.abspath(args.player), os.path.abspath(args.script), work,
                                       os.path.join(out, "native.png"), START.pixels, last_frame + 1)
    server = webgame.serve(args.web_dir)
    failures = []
    try:
        with Chromium(START.width, START.height) as browser:
            browser.call("Page.enable")
            browser.call("Runtime.enable")
            START.emulate(browser)
            webgame.open_game(browser, webgame.game_url(server))
            player = webgame.Player(browser, START)

            def change(frame):
                phone = CHANGES.get(frame)
                if not phone:
                    return
                phone.emulate(browser)
                player.phone = phone
                browser.wait_for("canvas.width === %d && canvas.height === %d" % phone.backing, timeout=10,
                                 what="the canvas to follow the window at %s" % phone)
                if webgame.frame_count(browser) != frame:
                    failures.append("frames ran while the window changed")
                failures.extend(check_window(browser, phone, player.game, out, frame))

            player.play(touches, last_frame, change)
            browser_png = os.path.join(out, "browser.png")
            webgame.screenshot(browser, browser_png, START)
            failures += webgame.check_frame("the last frame after the changes", browser_png, native_png, out)
            browser.wait_for("caches.open('fizzlecrate-' + Module.fizzleAssets.version).then(cache => Promise.all("
                             "[cache.match(Module.fizzleAssets.sets.ipad.start.url), "
                             "cache.match(Module.fizzleAssets.sets.ipad.later.url)])).then(hits => hits.every(Boolean))",
                             timeout=60, what="the other art set in the offline copy after the turn")
            if browser.evaluate("performance.getEntriesByType('navigation').length") != 1:
                failures.append("the page was reloaded")
            failures += webgame.page_errors(browser)
    finally:
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    return webgame.report(failures)


if __name__ == "__main__":
    sys.exit(main())
