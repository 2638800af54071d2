#!/usr/bin/env python3
"""A game that asks for a file of the rest of its art set before that pack is in
gets it there and then.

On a slow link, a driver (?manual-frames) runs the game's first frames as soon as
it starts, before the rest of the art set has arrived; the game opens all of it in
those frames. The frames must run, the files must be there, and the pack's later
arrival must change nothing.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Chromium  # noqa: E402
import webgame  # noqa: E402

PHONE = webgame.Phone(360, 640, 1.0)
# Slow enough that the rest of the set is still on its way after the start.
MEGABITS = 2.0
FRAMES = 60


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--web-dir", required=True)
    args = parser.parse_args()
    later = webgame.assets_index(args.web_dir)["sets"]["iphone"]["later"]
    server = webgame.serve(args.web_dir)
    failures = []
    try:
        with Chromium(PHONE.width, PHONE.height, timeout=120) as browser:
            browser.call("Page.enable")
            browser.call("Runtime.enable")
            browser.call("Network.enable")
            PHONE.emulate(browser)
            browser.call("Network.emulateNetworkConditions", offline=False, latency=20,
                         downloadThroughput=MEGABITS * 1e6 / 8, uploadThroughput=MEGABITS * 1e6 / 8)
            browser.call("Page.navigate", url=webgame.game_url(server))
            browser.wait_for("typeof Module !== 'undefined' && Module.fizzleStarted === true", timeout=120,
                             what="the game to start")
            if browser.evaluate("Module.fizzleAllFiles === true"):
                failures.append("the rest of the art set was in before the first frame: nothing was tested")
            webgame.run_frames_to(browser, FRAMES)
            if webgame.frame_count(browser) != FRAMES:
                failures.append("%d frames ran, not %d" % (webgame.frame_count(browser), FRAMES))
            missing = browser.evaluate("%s.filter(path => !FS.analyzePath(path).exists)"
                                       % [entry[0] for entry in later["files"]])
            if missing:
                failures.append("%d files of the rest are missing, such as %s" % (len(missing), missing[0]))
            browser.wait_for("Module.fizzleAllFiles === true", timeout=120, what="the rest of the art set")
            webgame.run_frames_to(browser, FRAMES * 2)
            failures += webgame.page_errors(browser)
    finally:
        server.shutdown()
    return webgame.report(failures)


if __name__ == "__main__":
    sys.exit(main())
