#!/usr/bin/env python3
"""The first session in a real browser.

Serves the browser build on 127.0.0.1, opens it in headless Chromium as a touch
phone of the given size and pixel density, plays a touch script through the
browser's touch events frame by frame (the page's ?manual-frames mode), and
checks that

- the last frame looks like the native headless runner's last frame of the same
  script at the same pixel size (the same scene, pixels within a small tolerance),
- the files the game wrote are those the native run wrote, byte for byte,
- they are still there after the page is reloaded (IndexedDB), and the
  reloaded game plays on from them as the native runner does from its folder
  (a returning player's "play" goes straight to the map),
- no frame runs while the page is hidden.

The frame times of the browser session (median and 99th percentile) are written
to a small report for the benchmark table.
"""

import argparse
import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Chromium  # noqa: E402
import webgame  # noqa: E402

# A returning player: "play" in the menu, then the scene it leads to, settled.
RETURNING_TOUCHES = [(600, "down", 160.0, 332.0), (601, "up", 160.0, 332.0)]
RETURNING_LAST_FRAME = 1000
# Frames the reloaded page runs on the browser's own clock before its intervals are read.
FREE_FRAMES = 300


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


def parse_phone(text):
    """WxH or WxH@RATIO."""
    size, _, ratio = text.partition("@")
    width, height = (int(part) for part in size.split("x"))
    return webgame.Phone(width, height, float(ratio) if ratio else 1.0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--web-dir", required=True, help="the browser build (index.html and its files)")
    parser.add_argument("--player", required=True, help="the native fizzlecrate for the reference run")
    parser.add_argument("--script", required=True, help="the touch script to play")
    parser.add_argument("--out", required=True, help="folder for the frames and the frame-time report")
    parser.add_argument("--phone", default="360x640", type=parse_phone,
                        help="CSS size and device pixel ratio, WxH[@RATIO]")
    parser.add_argument("--session-only", action="store_true",
                        help="the session, its last frame and its files only: no reload, no free frames")
    args = parser.parse_args()
    phone = args.phone
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    touches, last_frame = webgame.read_script(args.script)
    full = not args.session_only

    work = tempfile.mkdtemp(prefix="fizzle-web-test-")
    player = os.path.abspath(args.player)
    script = os.path.join(work, "session.txt")
    webgame.write_script(script, touches)
    native_png, native_files = webgame.run_native(player, script, work, os.path.join(out, "native.png"),
                                                  phone.pixels, last_frame + 1)
    if full:
        # The native runner plays on from the folder the first session left.
        returning_script = os.path.join(work, "returning.txt")
        webgame.write_script(returning_script, RETURNING_TOUCHES)
        native_returning_png, native_returning_files = webgame.run_native(
            player, returning_script, work, os.path.join(out, "native-returning.png"), phone.pixels,
            RETURNING_LAST_FRAME + 1)
    server = webgame.serve(args.web_dir)
    url = webgame.game_url(server)
    failures = []
    try:
        # Many frames at a phone's density keep a CPU-drawn browser busy for a while.
        with Chromium(phone.width, phone.height, timeout=300) as browser:
            browser.call("Page.enable")
            browser.call("Runtime.enable")
            phone.emulate(browser)
            webgame.open_game(browser, url)
            size = browser.evaluate("[Module.fizzleGameSize.width, Module.fizzleGameSize.height]")
            if tuple(size) != phone.pixels:
                failures.append("the game's screen is %dx%d, not %dx%d" % (size[0], size[1], *phone.pixels))
            webgame.Player(browser, phone).play(touches, last_frame)
            browser_png = os.path.join(out, "browser.png")
            webgame.screenshot(browser, browser_png, phone)
            block = webgame.block_for(phone)
            failures += webgame.check_frame("the last frame at %s" % phone, browser_png, native_png, out, block)

            frames = webgame.frame_count(browser)
            run_and_draw = [browser.evaluate("Module._fizzle_web_frame_stats(%d)" % p) for p in (50, 99)]

            browser.wait_for("Module.fizzleDataSaved()", timeout=30, what="the files to reach IndexedDB")
            written = webgame.page_files(browser)
            failures += webgame.check_files("the page wrote", written, "the native run", native_files)
            if full:
                # Reloaded, the game finds its files and plays on from them.
                webgame.open_game(browser, url)
                failures += webgame.check_files("after the reload the page holds", webgame.page_files(browser),
                                                "it wrote", written)
                webgame.Player(browser, phone).play(RETURNING_TOUCHES, RETURNING_LAST_FRAME)
                returning_png = os.path.join(out, "browser-returning.png")
                webgame.screenshot(browser, returning_png, phone)
                failures += webgame.check_frame("the returning player's frame", returning_png, native_returning_png,
                                                out, block)
                browser.wait_for("Module.fizzleDataSaved()", timeout=30, what="the files to reach IndexedDB")
                failures += webgame.check_files("playing on, the page wrote", webgame.page_files(browser),
                                                "the native run", native_returning_files)
                # Reloaded as a player opens it: the game runs by itself on the browser's frames.
                webgame.open_game(browser, url.replace("?manual-frames", ""))
                browser.wait_for("Module._fizzle_web_frame_count() >= %d" % FREE_FRAMES, timeout=120,
                                 what="%d frames on the browser's clock" % FREE_FRAMES)
                intervals = [browser.evaluate("Module._fizzle_web_frame_intervals(%d)" % p) for p in (50, 99)]
                failures += check_hidden_page_stops(browser)

            report = os.path.join(out, "frame-times.txt")
            with open(report, "w") as text:
                where = "web, headless Chromium %s (%dx%d pixels), SwiftShader WebGL" % (phone, *phone.pixels)
                text.write("| %s: first session, run and draw | %d frames | median %.3f ms | p99 %.3f ms |\n"
                           % (where, frames, *run_and_draw))
                if full:
                    text.write("| %s: time between animation frames | %d frames | median %.2f ms | p99 %.2f ms |\n"
                               % (where, FREE_FRAMES, *intervals))
            print("frame time at %s: run and draw median %.3f ms, p99 %.3f ms over %d frames (%s)"
                  % (phone, *run_and_draw, frames, report))
            failures += webgame.page_errors(browser)
    finally:
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    return webgame.report(failures)


if __name__ == "__main__":
    sys.exit(main())
