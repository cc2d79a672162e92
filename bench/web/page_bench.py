"""The web page's figures, measured side by side in one run in headless
chromium (SwiftShader's WebGL), every figure a median:
  - from opening the page to its first frame, the game against a bare SDL2
    page that draws one textured quad (bench/web/quad.c), alternating, each
    run in a fresh profile (nothing cached);
  - the bytes a player downloads, as served and gzipped;
  - frames a second with the screen full of the longest words.

  python3 bench/web/page_bench.py SITE_DIR FLOOR_DIR RUNS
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


def start_up(game_site, floor_site):
    game, floor = [], []
    for _ in range(RUNS):
        game.append(first_frame_ms(game_site.url))
        floor.append(first_frame_ms(floor_site.url + "floor.html"))
    return game, floor


def sizes():
    rows = []
    for name in PLAYED:
        with open(os.path.join(SITE, name), "rb") as f:
            data = f.read()
        rows.append((name, len(data), len(gzip.compress(data, 6))))
    return rows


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
    print()
    print("| File | Bytes | Gzipped (level 6) |")
    print("|---|---|---|")
    for name, raw, packed in rows:
        print("| %s | %d | %d |" % (name, raw, packed))
    print("| all | %d | %d |" % (sum(r[1] for r in rows), sum(r[2] for r in rows)))
    print()
    print("frames a second, each second of 40 from the start of a game of 21-letter words "
          "at 4x game time: " + " ".join(str(v) for v in fps))
    print("frames a second, the last 10 s (the play area full): median %d, lowest %d"
          % (statistics.median(fps[-10:]), min(fps[-10:])))


main()
