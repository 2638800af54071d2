#!/usr/bin/env python3
"""A phone's first visit on a slow link, and its second one offline.

Opens the build in a fresh headless Chromium as a phone of the given size and
density, with the network throttled as DevTools does it (Network.
emulateNetworkConditions), and checks that

- the bytes on the wire up to the first frame stay within the budget, with the
  compressed copies sent with their Content-Encoding, and only the art set the
  screen's shape uses fetched;
- the first frame comes within the time budget of the page's start, when one is
  given (the best of a few fresh visits, since the machine's other work slows
  the browser too);
- once the rest of the art set is in, the service worker's copy holds the game,
  Chromium finds the page installable (its own check, the one Lighthouse reports),
  and the page reloaded with the network off starts and plays on.

The figures go to a small report for the benchmark table.
"""

import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import Chromium  # noqa: E402
from first_session_test import parse_phone  # noqa: E402
import webgame  # noqa: E402

MEGABIT = 1000 * 1000 / 8
BUDGET_BYTES = 4 * 1000 * 1000
OFFLINE_FRAMES = 300
VISITS = 3


def throttle(browser, megabits, latency_ms, offline=False):
    browser.call("Network.emulateNetworkConditions", offline=offline, latency=latency_ms,
                 downloadThroughput=megabits * MEGABIT, uploadThroughput=megabits * MEGABIT)


def wire(browser):
    """Bytes on the wire per address of the requests finished so far, and their encodings."""
    urls, encodings = {}, {}
    for event in browser.take_events("Network.responseReceived"):
        response = event["params"]["response"]
        urls[event["params"]["requestId"]] = response["url"]
        headers = {name.lower(): value for name, value in response.get("headers", {}).items()}
        encodings[response["url"]] = headers.get("content-encoding", "")
    sizes = {}
    for event in browser.take_events("Network.loadingFinished"):
        url = urls.get(event["params"]["requestId"], event["params"]["requestId"])
        sizes[url] = sizes.get(url, 0) + event["params"]["encodedDataLength"]
    return sizes, encodings


def check_offline(browser, server, phone, out, shown):
    """The page reloaded with no network at all starts and plays; the failures, if any."""
    failures = []
    browser.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                 uploadThroughput=-1)
    webgame.open_game(browser, webgame.game_url(server))
    webgame.run_frames_to(browser, OFFLINE_FRAMES)
    if webgame.frame_count(browser) < OFFLINE_FRAMES:
        failures.append("offline, the game ran %d frames" % webgame.frame_count(browser))
    webgame.screenshot(browser, os.path.join(out, "offline-%s.png" % shown), phone)
    failed = browser.take_events("Network.loadingFailed")
    if failed:
        failures.append("offline, %d requests failed" % len(failed))
    return failures + webgame.page_errors(browser)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--web-dir", required=True)
    parser.add_argument("--phone", required=True, type=parse_phone, help="WxH[@RATIO]")
    parser.add_argument("--megabits", type=float, default=9.0)
    parser.add_argument("--latency", type=float, default=60.0, help="milliseconds")
    parser.add_argument("--first-frame-budget", type=float, help="milliseconds; without it the time is only reported")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    phone = args.phone
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    index = webgame.assets_index(args.web_dir)
    width, height = phone.pixels
    shown = "iphone" if height / width >= webgame.TALL_ASPECT else "ipad"
    other = [pack["url"] for name, packs in index["sets"].items() if name != shown for pack in packs.values()]

    server = webgame.serve(args.web_dir)
    failures = []
    times = []
    try:
        for visit in range(VISITS):
            with Chromium(phone.width, phone.height) as browser:
                for domain in ("Page", "Runtime", "Network"):
                    browser.call(domain + ".enable")
                phone.emulate(browser)
                throttle(browser, args.megabits, args.latency)
                browser.call("Page.navigate", url=webgame.game_url(server, ""))
                browser.wait_for("typeof Module !== 'undefined' && Module.fizzleFirstFrameAt > 0", timeout=60,
                                 what="the first frame")
                times.append(browser.evaluate("Module.fizzleFirstFrameAt"))
                sizes, encodings = wire(browser)
                start_bytes = sum(sizes.values())
                if visit < VISITS - 1:
                    continue
                for name in ("index.wasm", "index.js", index["sets"][shown]["start"]["url"]):
                    encoding = next((e for url, e in encodings.items() if url.endswith("/" + name)), None)
                    if encoding not in ("br", "gzip"):
                        failures.append("%s came with Content-Encoding %r" % (name, encoding))
                browser.wait_for("Module.fizzleAllFiles === true", timeout=60, what="the rest of the art set")
                browser.wait_for("Module.fizzleFiles.offlineReady()", timeout=60, what="the offline copy")
                errors = browser.call("Page.getInstallabilityErrors").get("installabilityErrors", [])
                if errors:
                    failures.append("not installable: %s" % "; ".join(e.get("errorId", "?") for e in errors))
                later, _ = wire(browser)
                visit_bytes = start_bytes + sum(later.values())
                fetched_other = [url for url in list(sizes) + list(later) if any(url.endswith(o) for o in other)]
                if fetched_other:
                    failures.append("the other art set was fetched: %s" % ", ".join(fetched_other))
                if start_bytes > BUDGET_BYTES:
                    failures.append("%d bytes to the first frame, more than %d" % (start_bytes, BUDGET_BYTES))
                failures += check_offline(browser, server, phone, out, shown)
        first_frame_ms = min(times)
        print("%s (%s art): %.2f MB to the first frame at %.0f ms (of %s) on %g Mbit/s, %g ms; %.2f MB with the rest"
              % (phone, shown, start_bytes / 1e6, first_frame_ms, ", ".join("%.0f" % t for t in times),
                 args.megabits, args.latency, visit_bytes / 1e6))
        budget = args.first_frame_budget
        if budget is not None and first_frame_ms > budget:
            failures.append("the first frame after %.0f ms, later than %.0f ms" % (first_frame_ms, budget))
        with open(os.path.join(out, "first-visit-%s.txt" % shown), "w") as report:
            report.write("| web first visit, headless Chromium %s (%s art), %g Mbit/s and %g ms | %.2f MB to the "
                         "first frame (budget 4 MB) | first frame %.0f ms, best of %d (%s) | %.2f MB with the rest "
                         "of the art set |\n" % (phone, shown, args.megabits, args.latency, start_bytes / 1e6,
                                                 first_frame_ms, VISITS,
                                                 "budget %.0f ms" % budget if budget is not None else "no budget",
                                                 visit_bytes / 1e6))
    finally:
        server.shutdown()
    return webgame.report(failures)


if __name__ == "__main__":
    sys.exit(main())
