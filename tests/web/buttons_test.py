#!/usr/bin/env python3
"""The main menu's buttons in a browser do what a phone player expects.

In headless Chromium (?manual-frames) at the main menu:

- MORE GAMES opens the store's page in a new tab;
- SHARE hands the page's link and the game's text to the browser's share sheet,
  and where the browser has none, tells the player the link (copied, or to copy);
- LOG IN says the game service is offline, and the button stays as it was;
- EXIT, then YES, leaves for the page's own start, where the game starts again.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Chromium  # noqa: E402
import webgame  # noqa: E402

PHONE = webgame.Phone(360, 640, 1.0)
MENU_FRAME = 600
# The buttons in the 320 x 480 layout space.
GAMES, SHARE, LOG_IN, EXIT, EXIT_YES = (145, 405), (200, 395), (258, 325), (38, 397), (100, 268)
# Frames for a press to take effect and the shell's answer to come back.
SETTLE = 30
# What the page does for the buttons, recorded instead of done.
RECORDER = """
Module.opened = [];
window.open = function (url, target) { Module.opened.push([String(url), String(target)]); return null; };
Module.shared = [];
Object.defineProperty(navigator, "share", {configurable: true, value: %s});
true
"""
SHARE_SHEET = "function (data) { Module.shared.push(data); return Promise.resolve(); }"


def tap(browser, player, point):
    frame = webgame.frame_count(browser)
    player.touch("down", *point)
    webgame.run_frames_to(browser, frame + 1)
    player.touch("up", *point)
    webgame.run_frames_to(browser, frame + 1 + SETTLE)


def notice(browser):
    return browser.evaluate("document.getElementById('notice').classList.contains('shown') ? "
                            "document.getElementById('notice').textContent : ''")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--web-dir", required=True)
    args = parser.parse_args()
    server = webgame.serve(args.web_dir)
    page = webgame.game_url(server, "")
    failures = []
    try:
        with Chromium(PHONE.width, PHONE.height) as browser:
            browser.call("Page.enable")
            browser.call("Runtime.enable")
            PHONE.emulate(browser)
            webgame.open_game(browser, webgame.game_url(server))
            webgame.run_frames_to(browser, MENU_FRAME)
            player = webgame.Player(browser, PHONE)
            browser.evaluate(RECORDER % SHARE_SHEET)

            tap(browser, player, GAMES)
            opened = browser.evaluate("Module.opened")
            if len(opened) != 1 or not opened[0][0].startswith("http") or opened[0][1] != "_blank":
                failures.append("MORE GAMES opened %r, not the store in a new tab" % opened)

            tap(browser, player, SHARE)
            shared = browser.evaluate("Module.shared")
            if len(shared) != 1 or shared[0].get("url") != page.split("?")[0] or not shared[0].get("text"):
                failures.append("SHARE gave the share sheet %r, not the page's link %s and a text" % (shared, page))
            # A browser without a share sheet.
            browser.evaluate(RECORDER % "undefined")
            tap(browser, player, SHARE)
            told = notice(browser)
            if page.split("?")[0] not in told:
                failures.append("SHARE without a share sheet told %r, not the link" % told)

            before = browser.evaluate("Module._fizzle_web_frame_count()")
            tap(browser, player, LOG_IN)
            told = notice(browser)
            if "offline" not in told.lower():
                failures.append("LOG IN told %r, not that the service is offline" % told)
            if webgame.frame_count(browser) <= before:
                failures.append("the game stopped after LOG IN")

            tap(browser, player, EXIT)
            player.touch("down", *EXIT_YES)
            browser.evaluate("Module._fizzle_web_run_frames(1)")
            player.touch("up", *EXIT_YES)
            # The game runs frames until it has ended, then the page leaves for its start.
            browser.evaluate("Module._fizzle_web_run_frames(%d)" % SETTLE)
            browser.wait_for("location.search === '' && typeof Module !== 'undefined' && Module.fizzleStarted === true",
                             timeout=60, what="the page's start after EXIT, YES")
            failures += webgame.page_errors(browser)
    finally:
        server.shutdown()
    return webgame.report(failures)


if __name__ == "__main__":
    sys.exit(main())
