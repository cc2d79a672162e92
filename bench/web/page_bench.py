"""The web page's figures, measured side by side in one run in headless
chromium (SwiftShader's WebGL), every figure a median:
  - from opening the page to its first frame, the game against a bare SDL2
    page that draws one textured quad (bench/web/quad.c), alternating, each
    run in a fresh profile (nothing cached);
  - the bytes a player downloads, as served without compression, and as
    the build's gzip and brotli copies beside each file (scripts/build-web.sh);
  - frames a second with the screen full of the longest words;
  - a player's first visit against the second, in a browser started anew on
    the same profile: the site kept by its service worker, and beside it the
    same site without its worker (the browser's own HTTP cache alone); over
    the loopback and over a connection slowed as a classroom's shared one.

  python3 bench/web/page_bench.py SITE_DIR FLOOR_DIR RUNS [visits|start]

With "visits", only the last of these; with "start", only the first two.
"""
import gzip
import os
import statistics
import sys
import tempfile
import shutil
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
import pagelib  # noqa: E402
from pagelib import Browser, Site, wait_until  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

SITE, FLOOR, RUNS = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), int(sys.argv[3])
ONLY_VISITS = sys.argv[4:] == ["visits"]
ONLY_START = sys.argv[4:] == ["start"]
BROWSER_SETTLES_S = 2
PLAYED = ("index.html", "texts.js", "vortle-data.js", "vortle.js", "vortle.wasm", "vortle.data", "words.txt")


def first_frame_ms(url):
    profile = tempfile.mkdtemp(prefix="vortle-bench-")
    browser = Browser(profile)
    try:
        # A browser just started is still starting its GPU process, which now
        # and then holds the first page back by a second: each page is opened
        # once the browser has settled, so the figure is the page's own.
        browser.driver.get("about:blank")
        time.sleep(BROWSER_SETTLES_S)
        browser.driver.get(url)
        return wait_until(60, "the first frame",
                          lambda: browser.js("return window.vortleFirstFrameMs || 0"), interval=0.02)
    finally:
        browser.quit()
        shutil.rmtree(profile, ignore_errors=True)


# A classroom's share of a school's line: 10 Mbit/s, 20 ms each way. None:
# the loopback as it is.
CONNECTIONS = (("the loopback", None),
               ("10 Mbit/s, 20 ms", {"offline": False, "latency": 20,
                                     "downloadThroughput": 1250000, "uploadThroughput": 1250000}))


def visit_ms(browser, url, connection=None):
    """Opening the page to its first frame, once the browser has settled."""
    if connection:
        browser.driver.execute_cdp_cmd("Network.enable", {})
        browser.driver.execute_cdp_cmd("Network.emulateNetworkConditions", connection)
    browser.driver.get("about:blank")
    time.sleep(BROWSER_SETTLES_S)
    browser.driver.get(url)
    return wait_until(60, "the first frame",
                      lambda: browser.js("return window.vortleFirstFrameMs || 0"), interval=0.02)


def first_and_second_visit(url, kept_by_worker, connection):
    """A fresh profile's first visit and its second, in a browser started
    anew on that profile, as a player comes back another day."""
    profile = tempfile.mkdtemp(prefix="vortle-bench-")
    try:
        browser = Browser(profile)
        try:
            first = visit_ms(browser, url, connection)
            if kept_by_worker:
                # Activated only once the whole site is kept.
                wait_until(60, "the site kept",
                           lambda: browser.js("return !!navigator.serviceWorker.controller"), interval=0.2)
        finally:
            browser.quit()
        browser = Browser(profile)
        try:
            second = visit_ms(browser, url, connection)
            if kept_by_worker and not browser.js("return !!navigator.serviceWorker.controller"):
                raise RuntimeError("the second visit was not served by the worker")
        finally:
            browser.quit()
        return first, second
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def visits(kept_site, plain_site):
    """{connection: {which: [(first, second)]}}, the two sites alternating."""
    out = {}
    for name, connection in CONNECTIONS:
        out[name] = {"worker": [], "plain": []}
        for _ in range(RUNS):
            out[name]["worker"].append(first_and_second_visit(kept_site.url, True, connection))
            out[name]["plain"].append(first_and_second_visit(plain_site.url, False, connection))
    return out


def print_visits(measured):
    print("| Connection | First visit (nothing kept) | Second, kept by the worker | "
          "Second, without the worker (HTTP cache) |")
    print("|---|---|---|---|")
    for name, _ in CONNECTIONS:
        pairs = measured[name]
        firsts = [first for which in pairs.values() for first, _ in which]
        cells = ["%.0f ms" % statistics.median(firsts)]
        for which in ("worker", "plain"):
            second = statistics.median(s for _, s in pairs[which])
            ratio = statistics.median(s / f for f, s in pairs[which])
            cells.append("%.0f ms (%.2f ×)" % (second, ratio))
        print("| %s | %s |" % (name, " | ".join(cells)))
    print()
    print("first frames, medians of %d first visits and %d second visits of each site; "
          "× is the median of each second visit over its own first" % (2 * RUNS, RUNS))
    for name, _ in CONNECTIONS:
        for which in ("worker", "plain"):
            print("runs, %s, %s (first/second ms): %s" % (name, which, " ".join(
                "%.0f/%.0f" % pair for pair in measured[name][which])))


def start_up(game_site, floor_site):
    game, floor = [], []
    for _ in range(RUNS):
        game.append(first_frame_ms(game_site.url))
        floor.append(first_frame_ms(floor_site.url + "floor.html"))
    return game, floor


def copy_size(path):
    return os.path.getsize(path) if os.path.exists(path) else None


def sizes():
    """(name, bytes, gzipped at level 6, the build's .gz, the build's .br)."""
    rows = []
    for name in PLAYED:
        path = os.path.join(SITE, name)
        with open(path, "rb") as f:
            data = f.read()
        rows.append((name, len(data), len(gzip.compress(data, 6)), copy_size(path + ".gz"),
                     copy_size(path + ".br")))
    return rows


def print_sizes(rows):
    def cell(value):
        return "%d" % value if value is not None else "none"

    def total(i):
        return sum(r[i] if r[i] is not None else r[1] for r in rows)
    print("| File | Bytes | Gzipped (level 6) | build's .gz | build's .br |")
    print("|---|---|---|---|---|")
    for row in rows:
        print("| %s | %s |" % (row[0], " | ".join(cell(v) for v in row[1:])))
    print("| all (a file without a copy counted whole) | %s |" % " | ".join("%d" % total(i) for i in range(1, 5)))


def frames_per_second(site):
    longest = "".join("#%s\nABCDEFGHIJKLMNOPQRSTU\n" % c for c in
                      ("ANIMALS", "PLACES", "THINGS", "TRANSPORTATION", "MUSIC", "ANIME"))
    profile = tempfile.mkdtemp(prefix="vortle-bench-")
    browser = Browser(profile)
    try:
        browser.open(site.url + "?words=longest.txt", clock_speed=4)
        browser.wait_for_state("playing")
        browser.click_game(250, 250)
        browser.hold_key(Keys.ARROW_RIGHT)
        browser.js("window.__frames = 0; (function tick() { window.__frames++;"
                   " requestAnimationFrame(tick); })();")
        per_second = []
        for _ in range(40):
            before = browser.js("return window.__frames")
            time.sleep(1)
            per_second.append(browser.js("return window.__frames") - before)
        return per_second
    finally:
        browser.quit()
        shutil.rmtree(profile, ignore_errors=True)


def main():
    if ONLY_START:
        game_site, floor_site = Site(SITE), Site(FLOOR)
        try:
            game, floor = start_up(game_site, floor_site)
        finally:
            game_site.close()
            floor_site.close()
        print_start_up(game, floor)
        print()
        print_sizes(sizes())
        return
    kept_site = Site(SITE)
    # The same site less its worker: the page's registration is refused, as
    # in a browser without service workers, and the game plays on.
    plain_site = Site(SITE)
    os.remove(os.path.join(plain_site.dir, "service-worker.js"))
    try:
        pairs = visits(kept_site, plain_site)
    finally:
        kept_site.close()
        plain_site.close()
    if ONLY_VISITS:
        print_visits(pairs)
        return
    game_site = Site(SITE, {"longest.txt": "".join(
        "#%s\nABCDEFGHIJKLMNOPQRSTU\n" % c for c in
        ("ANIMALS", "PLACES", "THINGS", "TRANSPORTATION", "MUSIC", "ANIME")).encode()})
    floor_site = Site(FLOOR)
    try:
        game, floor = start_up(game_site, floor_site)
        rows = sizes()
        fps = frames_per_second(game_site)
    finally:
        game_site.close()
        floor_site.close()
    print_start_up(game, floor)
    print()
    print_sizes(rows)
    print()
    print("frames a second, each second of 40 from the start of a game of 21-letter words "
          "at 4x game time: " + " ".join(str(v) for v in fps))
    print("frames a second, the last 10 s (the play area full): median %d, lowest %d"
          % (statistics.median(fps[-10:]), min(fps[-10:])))
    print()
    print_visits(pairs)


def print_start_up(game, floor):
    g, f = statistics.median(game), statistics.median(floor)
    print("| Measure | Game | Floor (one quad) | Ratio |")
    print("|---|---|---|---|")
    print("| opening the page to the first frame, median of %d (ms) | %.0f | %.0f | %.2f |"
          % (RUNS, g, f, g / f))
    print()
    print("runs, game (ms):  " + " ".join("%.0f" % v for v in game))
    print("runs, floor (ms): " + " ".join("%.0f" % v for v in floor))
    # Each game start-up over the floor's just after it: the machine's own
    # swings, which move both pages alike, mostly cancel in a pair, so the
    # quartiles show how far the ratio itself can be trusted.
    paired = [a / b for a, b in zip(game, floor)]
    low, _, high = statistics.quantiles(paired, n=4) if len(paired) > 1 else (paired[0],) * 3
    print("paired ratios: median %.2f, quartiles %.2f-%.2f" % (statistics.median(paired), low, high))


main()
