"""Harness for the web page's tests: the built site served over HTTP on
127.0.0.1, Debian's chromium headless driven through chromedriver and
selenium, the canvas's real pixels, the browser's own storage.

Each case gets a fresh browser profile unless it asks to keep one, and a
fresh copy of the site (with any extra files the case needs) in a temporary
folder.
"""
import functools
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
GAME_W, GAME_H = 800, 600
BAR_H = 40  # the page's bar above the picture

# Recorded from the very start of every document: uncaught errors and
# rejected promises, and, when asked, a faster clock. SDL's ticks read
# performance.now, so the whole game runs faster; the browser's frames do not.
EARLY_SCRIPT = """
window.__pageErrors = [];
window.addEventListener('error', function (e) {
  window.__pageErrors.push('error: ' + (e.message || e.type));
});
window.addEventListener('unhandledrejection', function (e) {
  window.__pageErrors.push('rejection: ' + (e.reason && e.reason.message || e.reason));
});
(function () {
  var speed = Number(localStorage.getItem('vortle-test-clock') || '1');
  if (speed === 1) return;
  var realNow = performance.now.bind(performance);
  var start = realNow();
  performance.now = function () { return start + (realNow() - start) * speed; };
})();
"""


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(seconds, what, probe, interval=0.1):
    """Polls probe until it returns a true value, for at most seconds."""
    deadline = time.monotonic() + seconds
    last = None
    while True:
        last = probe()
        if last:
            return last
        if time.monotonic() > deadline:
            raise Failure("waited %s s for %s" % (seconds, what))
        time.sleep(interval)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Site:
    """A copy of the built site served on 127.0.0.1, on a port of its own."""

    def __init__(self, built_site, extra_files=None, content_types=None, folder="", handler=None):
        """content_types maps a file ending (".wasm") to the type served for
        it, as a server that does not know the type would name it. folder
        puts the site in a folder of the server's ("games/vortle"), as a
        school's host holds it beside others; self.root is then the
        server's own folder. handler serves the files in place of Python's
        plain server (scripts/web/serve.py's, which compresses)."""
        self.root = tempfile.mkdtemp(prefix="vortle-site-")
        self.dir = os.path.join(self.root, folder)
        os.makedirs(self.dir, exist_ok=True)
        for name in os.listdir(built_site):
            source = os.path.join(built_site, name)
            target = os.path.join(self.dir, name)
            if os.path.isdir(source):
                shutil.copytree(source, target)
            else:
                shutil.copy(source, target)
        for name, content in (extra_files or {}).items():
            with open(os.path.join(self.dir, name), "wb") as f:
                f.write(content)
        handler_class = handler or QuietHandler
        if content_types:
            handler_class = type("RetypedHandler", (QuietHandler,), {
                "extensions_map": {**QuietHandler.extensions_map, **content_types}})
        handler = functools.partial(handler_class, directory=self.root)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.origin = "http://127.0.0.1:%d/" % self.server.server_address[1]
        self.url = self.origin + (folder.strip("/") + "/" if folder.strip("/") else "")
        self.serving = True
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def stop(self):
        """The server gone, as when the network is: its port refuses."""
        if self.serving:
            self.serving = False
            self.server.shutdown()
            self.server.server_close()

    def close(self):
        self.stop()
        shutil.rmtree(self.root, ignore_errors=True)


class Browser:
    """Headless chromium showing the page at 800 x 640 CSS pixels, so that the
    picture below the bar is drawn at exactly the game's 800 x 600.

    languages is the browser's list of preferred languages, as a player sets
    it ("it-IT,es"): what navigator.languages reports. English unless asked,
    whatever the machine's own locale, so that a case reads the page's
    English words. Chromium's --lang flag does not reach navigator.languages
    on Linux; the accept-languages setting does."""

    def __init__(self, profile, width=GAME_W, height=GAME_H + BAR_H, languages="en-US,en"):
        options = webdriver.ChromeOptions()
        options.add_experimental_option("prefs", {"intl.accept_languages": languages})
        options.binary_location = CHROMIUM
        for flag in ("--headless=new", "--no-sandbox", "--use-angle=swiftshader",
                     "--enable-unsafe-swiftshader", "--disable-background-networking",
                     "--disable-component-update", "--disable-default-apps",
                     "--disable-sync", "--no-first-run", "--no-default-browser-check",
                     "--disable-gpu-sandbox", "--mute-audio",
                     "--user-data-dir=" + profile):
            options.add_argument(flag)
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.resize(width, height)
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": EARLY_SCRIPT})

    def resize(self, width, height, mobile=False):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})

    def as_touch_device(self, width, height):
        """A phone or a tablet: its screen's size, a touch screen and no mouse,
        from the next page loaded on."""
        self.resize(width, height, mobile=True)
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 5})

    def tap(self, x, y):
        """A finger's tap at page point (x, y)."""
        for kind, points in (("touchStart", [{"x": x, "y": y}]), ("touchEnd", [])):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                        {"type": kind, "touchPoints": points})

    def tap_element(self, selector):
        x, y = self.js("var r = document.querySelector(arguments[0]).getBoundingClientRect();"
                       "return [r.left + r.width / 2, r.top + r.height / 2];", selector)
        self.tap(x, y)

    def insert_text(self, text):
        """Text as an on-screen keyboard gives it to the focused field: no keys."""
        self.driver.execute_cdp_cmd("Input.insertText", {"text": text})

    def quit(self):
        self.driver.quit()

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def open(self, url, clock_speed=1):
        # The faster clock is read from the page's own storage before its
        # scripts run: set on a blank page of the same origin first.
        self.driver.get(url.split("?")[0] + "licenses/index.html")
        self.js("localStorage.setItem('vortle-test-clock', arguments[0])", str(clock_speed))
        self.driver.get(url)

    def state(self):
        return self.js("return document.body.dataset.state")

    def wait_for_state(self, state, seconds=60):
        wait_until(seconds, "the page's state to become %s (it is %s)" % (state, self.state()),
                   lambda: self.state() == state)

    def page_errors(self):
        return self.js("return window.__pageErrors || []")

    def messages(self):
        return self.js("return document.getElementById('messages').textContent")

    def canvas_rect(self):
        return self.js("var r = document.getElementById('canvas').getBoundingClientRect();"
                       "return [r.left, r.top, r.width, r.height];")

    def shot(self):
        """The canvas as the player sees it, scaled back to the game's 800 x 600
        when it is drawn at another size: rows of RGB bytes."""
        left, top, width, height = self.canvas_rect()
        png = self.driver.get_screenshot_as_png()
        geometry = "%dx%d+%d+%d" % (round(width), round(height), round(left), round(top))
        raw = subprocess.run(["convert", "png:-", "-crop", geometry, "+repage", "-sample",
                              "%dx%d!" % (GAME_W, GAME_H), "-alpha", "off", "-depth", "8", "rgb:-"],
                             input=png, stdout=subprocess.PIPE, check=True).stdout
        check(len(raw) == GAME_W * GAME_H * 3, "a screenshot of %d bytes, not 800 x 600" % len(raw))
        return raw

    def click_game(self, x, y):
        """A left click at game pixel (x, y), wherever the picture is drawn."""
        left, top, width, height = self.canvas_rect()
        page_x = left + (x + 0.5) * width / GAME_W
        page_y = top + (y + 0.5) * height / GAME_H
        # The pointer moves there first, as a mouse or a tap does: SDL places a
        # click where the pointer last moved.
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mouseMoved", "x": page_x, "y": page_y})
        for kind in ("mousePressed", "mouseReleased"):
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": kind, "x": page_x, "y": page_y, "button": "left", "clickCount": 1})

    # Held long enough for a frame to see it even on a loaded machine: the
    # game reads Escape and the arrows as held keys, once a frame.
    def hold_key(self, key, seconds=1.0):
        ActionChains(self.driver).key_down(key).perform()
        time.sleep(seconds)
        ActionChains(self.driver).key_up(key).perform()

    def type_text(self, text):
        for c in text:
            ActionChains(self.driver).send_keys(c).perform()
            time.sleep(0.04)

    def stored_record(self):
        """high.txt as it is kept in the browser's storage, or None."""
        return self.stored_file("high.txt")

    def stored_file(self, name):
        """A file of the game's as it is kept in the browser's storage, or None."""
        return self.driver.execute_async_script("""
          var name = arguments[0], done = arguments[arguments.length - 1];
          var open = indexedDB.open('/save');
          open.onerror = function () { done(null); };
          open.onsuccess = function () {
            var db = open.result;
            if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); done(null); return; }
            var get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/save/' + name);
            get.onsuccess = function () {
              var entry = get.result;
              db.close();
              done(entry && entry.contents ? String.fromCharCode.apply(null, entry.contents) : null);
            };
            get.onerror = function () { db.close(); done(null); };
          };
        """, name)


def read_picture(path, width=GAME_W, height=GAME_H):
    """A picture as rows of RGB bytes: a screenshot, or one of the game's own
    pictures as it shows on the black window (what is see-through shows
    black; a TGA stored bottom row first is turned the right way up)."""
    raw = subprocess.run(["convert", path, "-auto-orient", "-background", "black", "-alpha", "remove",
                          "-alpha", "off", "-depth", "8", "rgb:-"],
                         stdout=subprocess.PIPE, check=True).stdout
    check(len(raw) == width * height * 3, "%s is not %d x %d" % (path, width, height))
    return raw


def region(rgb, x, y, w, h):
    rows = []
    for row in range(y, y + h):
        start = (row * GAME_W + x) * 3
        rows.append(rgb[start:start + w * 3])
    return b"".join(rows)


def differences(a, b, tolerance):
    """(pixels differing at all, pixels differing by more than tolerance
    colour levels in some channel)."""
    some = beyond = 0
    for i in range(0, len(a), 3):
        d = max(abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2]))
        if d:
            some += 1
            if d > tolerance:
                beyond += 1
    return some, beyond


def run_cases(cases):
    """Runs the case named on the command line (or all), each with its own
    profile folder; prints what failed and exits non-zero."""
    names = sys.argv[1:] or list(cases)
    failed = []
    for name in names:
        started = time.monotonic()
        profile = tempfile.mkdtemp(prefix="vortle-profile-")
        try:
            cases[name](profile)
            print("ok    %s (%.0f s)" % (name, time.monotonic() - started))
        except Exception as error:  # every failure of a case is reported, then the next runs
            failed.append(name)
            print("FAIL  %s (%.0f s): %s: %s" % (name, time.monotonic() - started,
                                                type(error).__name__, error))
        finally:
            shutil.rmtree(profile, ignore_errors=True)
        sys.stdout.flush()
    sys.exit(1 if failed else 0)
