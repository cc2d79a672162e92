"""The game's web page in a real browser: Debian's headless chromium against
the built site served over HTTP on 127.0.0.1.

  python3 tests/web/page_test.py SITE_DIR REFERENCES_DIR [CASE...]

REFERENCES_DIR holds the desktop game's own screenshots
(tests/web/desktop_references.sh). Pixel tolerance: the desktop draws with
Mesa's llvmpipe and the page with WebGL on SwiftShader; where the translucent
panel is blended over the clouds the two round differently, by at most one
colour level. Any pixel more than two levels off fails.
"""
import os
import re
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import pagelib
from pagelib import Browser, Failure, Site, check, wait_until

SITE = os.path.abspath(sys.argv.pop(1))
REFERENCES = os.path.abspath(sys.argv.pop(1))
REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TOLERANCE = 2

OPTIONS = (600, 238)
HELP = (570, 278)
ABOUT = (575, 320)
NOWHERE = (250, 250)  # the play area: a click there does nothing
PLAY_AREA = (30, 30, 460, 460)
STATUS = (520, 340, 260, 160)
SCORE_TILE = (590, 82, 23, 25)
BEST_TILE = (590, 114, 23, 25)
BEST_ROW = (590, 114, 190, 25)  # the best score and its holder's initials


def one_word_list(word):
    return "".join("#%s\n%s\n" % (c, word) for c in
                   ("ANIMALS", "PLACES", "THINGS", "TRANSPORTATION", "MUSIC", "ANIME")).encode()


# A word no list of ours has: it scores only from the list that holds it.
QZX_LIST = {"qzx-list.txt": one_word_list("QZX")}


def reference(name):
    return pagelib.read_picture(os.path.join(REFERENCES, name))


def expect_same(seen, expected, what, area=None):
    if area:
        seen = pagelib.region(seen, *area)
        expected = pagelib.region(expected, *area)
    some, beyond = pagelib.differences(seen, expected, TOLERANCE)
    check(beyond == 0, "%s: %d pixels differ by more than %d colour levels (%d differ at all)"
          % (what, beyond, TOLERANCE, some))
    return some


def looks_like(seen, expected, area=None):
    if area:
        seen = pagelib.region(seen, *area)
        expected = pagelib.region(expected, *area)
    return pagelib.differences(seen, expected, TOLERANCE)[1] == 0


def shown(browser, element_id):
    """Whether the element is laid out and visible."""
    return browser.js("var e = document.getElementById(arguments[0]);"
                      "return e.getClientRects().length > 0 && getComputedStyle(e).visibility === 'visible';",
                      element_id)


def bar_shown(browser):
    """Whether the bar above the picture, with its Fullscreen button, can be seen."""
    return shown(browser, "bar") and shown(browser, "fullscreen")


def no_page_errors(browser):
    errors = browser.page_errors()
    check(not errors, "page errors: %s" % errors)


def start_page(profile, site, query="", clock_speed=1, languages="en-US,en"):
    browser = Browser(profile, languages=languages)
    browser.open(site.url + query, clock_speed)
    browser.wait_for_state("playing")
    return browser


def with_page(profile, extra_files=None, query="", clock_speed=1, languages="en-US,en"):
    """Runs body(browser, site) on a page started from a fresh copy of the site."""
    def run(body):
        site = Site(SITE, extra_files)
        browser = None
        try:
            browser = start_page(profile, site, query, clock_speed, languages)
            body(browser, site)
            no_page_errors(browser)
        finally:
            if browser:
                browser.quit()
            site.close()
    return run


def panels_match_the_desktop(profile):
    start = reference("start.png")

    def body(browser, site):
        # The first frame can come before the pictures' last upload shows.
        wait_until(30, "the start screen", lambda: looks_like(browser.shot(), start))
        shot = browser.shot()
        differing = expect_same(shot, start, "start screen")
        print("  start screen: %d of 480000 pixels one or two levels off" % differing)
        for name, spot in (("options", OPTIONS), ("help", HELP), ("about", ABOUT)):
            expected = reference(name + ".png")
            browser.click_game(*spot)
            wait_until(20, "the %s panel" % name, lambda: looks_like(browser.shot(), expected))
            differing = expect_same(browser.shot(), expected, name + " panel")
            print("  %s panel: %d pixels one or two levels off" % (name, differing))
            browser.click_game(*spot)
            wait_until(20, "the %s panel to close" % name, lambda: looks_like(browser.shot(), start))
    with_page(profile)(body)


def clicks_land_where_drawn_at_every_size(profile):
    start = reference("start.png")
    options = reference("options.png")
    # Twice the game's size, and a size with no whole factor (1.3 x).
    sizes = ((1600, 1200 + pagelib.BAR_H), (1040, 780 + pagelib.BAR_H), (1300, 700))

    def body(browser, site):
        for width, height in sizes:
            browser.resize(width, height)
            left, top, w, h = browser.canvas_rect()
            check(abs(w / h - 4 / 3) < 0.01, "the picture at %dx%d is %gx%g, not 4:3"
                  % (width, height, w, h))
            check(abs((left + w / 2) - width / 2) < 1, "the picture is not centred across")
            browser.click_game(*OPTIONS)
            wait_until(20, "the Options panel at %dx%d" % (width, height),
                       lambda: looks_like(browser.shot(), options, (520, 220, 225, 300)))
            browser.click_game(*OPTIONS)
            wait_until(20, "the Options panel to close at %dx%d" % (width, height),
                       lambda: looks_like(browser.shot(), start, (520, 220, 225, 300)))
    with_page(profile)(body)


def typed_word_scores_from_the_chosen_list(profile):
    three = reference("best-3-abc.png")

    def body(browser, site):
        browser.click_game(*NOWHERE)
        browser.hold_key(Keys.ARROW_RIGHT)
        browser.type_text("qzx")
        # The first QZX blows up: 3 points, drawn as the desktop draws a 3.
        wait_until(30, "the score to show 3", lambda: looks_like(
            pagelib.region(browser.shot(), *SCORE_TILE), pagelib.region(three, *BEST_TILE)))
    with_page(profile, QZX_LIST, "?words=qzx-list.txt", clock_speed=4)(body)


def overlapping_keys_type_as_pressed(profile):
    """t down, o down, o up, t up, e: a fast typist's reversed pair types TOE."""
    three = reference("best-3-abc.png")

    def body(browser, site):
        browser.click_game(*NOWHERE)
        browser.hold_key(Keys.ARROW_RIGHT)
        ActionChains(browser.driver).key_down("t").pause(0.06).key_down("o").pause(0.03) \
            .key_up("o").pause(0.05).key_up("t").pause(0.08).key_down("e").pause(0.06) \
            .key_up("e").perform()
        wait_until(30, "TOE to score 3", lambda: looks_like(
            pagelib.region(browser.shot(), *SCORE_TILE), pagelib.region(three, *BEST_TILE)))
    with_page(profile, {"toe-list.txt": one_word_list("TOE")}, "?words=toe-list.txt",
              clock_speed=4)(body)


def progress_page_and_history_in_the_browser(profile):
    """Tab opens the progress page without moving the focus; each game's line
    is kept in the browser's storage across a reload, and the bar's link saves
    the history as the desktop writes it."""
    start = reference("start.png")
    site = Site(SITE, QZX_LIST)
    browser = Browser(profile)
    try:
        browser.open(site.url + "?words=qzx-list.txt", clock_speed=4)
        browser.wait_for_state("playing")
        wait_until(30, "the start screen", lambda: looks_like(browser.shot(), start))
        browser.click_game(*NOWHERE)
        ActionChains(browser.driver).send_keys(Keys.TAB).perform()
        wait_until(20, "the progress page over the play area",
                   lambda: not looks_like(browser.shot(), start, PLAY_AREA))
        check(browser.js("return document.activeElement.id") == "canvas",
              "Tab moved the focus to %r" % browser.js("return document.activeElement.id"))
        ActionChains(browser.driver).send_keys(Keys.TAB).perform()
        wait_until(20, "the page to close", lambda: looks_like(browser.shot(), start, PLAY_AREA))
        browser.hold_key(Keys.ARROW_RIGHT)
        browser.type_text("qzx")
        wait_until(30, "QZX to score", lambda: not looks_like(
            pagelib.region(browser.shot(), *SCORE_TILE), pagelib.region(start, *SCORE_TILE)))
        # Escape ends the game, and its line is written and kept.
        browser.hold_key(Keys.ESCAPE, 0.5)
        browser.wait_for_state("ended")
        line = wait_until(20, "the game's line in the download", lambda: downloaded_progress(browser))
        check(line.startswith("ended,seconds,score,"), "the download starts %r" % line[:40])
        rows = [r for r in line.splitlines()[1:] if r]
        check(len(rows) == 1 and ",3,1,0,3," in rows[0] and "qzx-list.txt" in rows[0],
              "the download holds %r" % rows)
        wait_until(20, "the game's line in the browser's storage",
                   lambda: browser.stored_file("history.csv") == line, interval=0.3)
        browser.driver.refresh()
        browser.wait_for_state("playing")
        kept = wait_until(20, "the history after a reload", lambda: downloaded_progress(browser))
        check(kept == line, "after a reload the history is %r, not %r" % (kept, line))
        no_page_errors(browser)
    finally:
        browser.quit()
        site.close()


def pace_in_the_browser(profile):
    """?pace=gentle plays gentle: its badge is shown and its first word is
    still near the top two seconds after it came, where a normal one would be
    200 px down. A pace chosen on the bar is remembered across a reload."""
    start = reference("start.png")
    badge = (520, 501, 260, 18)
    site = Site(SITE, QZX_LIST)
    browser = Browser(profile)
    try:
        browser.open(site.url + "?words=qzx-list.txt&pace=gentle")
        browser.wait_for_state("playing")
        wait_until(30, "the gentle badge", lambda: not looks_like(browser.shot(), start, badge))
        check(browser.js("return document.getElementById('pace').value") == "gentle",
              "the bar shows %r" % browser.js("return document.getElementById('pace').value"))
        browser.click_game(*NOWHERE)
        browser.hold_key(Keys.ARROW_RIGHT)
        playing = browser.shot()
        wait_until(30, "the first word", lambda: not looks_like(browser.shot(), playing,
                                                                (30, 0, 440, 40)))
        below = (30, 120, 440, 340)
        before = browser.shot()
        time.sleep(2)
        check(looks_like(browser.shot(), before, below),
              "a word fell more than 120 px in two seconds at the gentle pace")
        browser.js("var s = document.getElementById('pace'); s.value = 'rising';"
                   "s.dispatchEvent(new Event('change'));")
        wait_until(30, "the page to reload", lambda: "pace=" not in browser.js("return location.search"))
        browser.wait_for_state("playing")
        chosen = wait_until(20, "the bar's pace",
                            lambda: browser.js("return document.getElementById('pace').value"))
        check(chosen == "rising", "after a reload the bar shows %r" % chosen)
        browser.driver.refresh()
        browser.wait_for_state("playing")
        kept = browser.js("return document.getElementById('pace').value")
        check(kept == "rising", "the choice was not remembered: %r" % kept)
        no_page_errors(browser)
    finally:
        browser.quit()
        site.close()


def downloaded_progress(browser):
    """What the bar's progress link saves, followed as a player would click it."""
    return browser.driver.execute_async_script("""
        var done = arguments[arguments.length - 1];
        var link = document.querySelector('a[download="vortle-progress.csv"]');
        link.addEventListener('click', function (e) { e.preventDefault(); }, {once: true});
        link.click();
        if (link.href.indexOf('blob:') !== 0) { done(null); return; }
        fetch(link.href).then(function (r) { return r.text(); }).then(done, function () { done(null); });
    """)


def refused_list_names_are_shown_refused(profile):
    site = Site(SITE)
    requested = []
    original = pagelib.QuietHandler.log_message
    pagelib.QuietHandler.log_message = lambda handler, fmt, *args: requested.append(handler.path)
    browser = Browser(profile)
    try:
        for value in ("../words.txt", "lists%2Fwords.txt", "words.TXT", "words",
                      "http%3A%2F%2F127.0.0.1%3A9%2Fw.txt", "%C3%A9.txt"):
            requested.clear()
            browser.open(site.url + "?words=" + value)
            browser.wait_for_state("refused")
            shown = browser.messages()
            check("is refused" in shown and "letters, digits, - and _" in shown,
                  "?words=%s: the page says %r" % (value, shown))
            check(browser.js("return !document.getElementById('ended').hidden"),
                  "?words=%s: the refusal is not shown over the game" % value)
            check(bar_shown(browser), "?words=%s: the bar is not shown with the refusal" % value)
            fetched = [p for p in requested if p.split("?")[0].endswith(".txt")]
            check(not fetched, "?words=%s fetched %s" % (value, fetched))
            no_page_errors(browser)
    finally:
        pagelib.QuietHandler.log_message = original
        browser.quit()
        site.close()


def missing_list_stops_as_on_the_desktop(profile):
    # A list the address names, and the default one, which the page asks for
    # before the game's code has started.
    for query, name in (("?words=not-there.txt", "not-there.txt"), ("", "words.txt")):
        site = Site(SITE)
        os.remove(os.path.join(site.dir, "words.txt"))
        browser = Browser(profile)
        try:
            browser.open(site.url + query)
            browser.wait_for_state("failed")
            shown = browser.messages()
            check("Could not fetch the word list %s" % name in shown, "%r: the page says %r" % (query, shown))
            check("Error opening word file words.txt" in shown, "%r: the page says %r" % (query, shown))
            no_page_errors(browser)
        finally:
            browser.quit()
            site.close()


def new_best_is_kept_across_reload_and_restart(profile):
    held = reference("best-3-abc.png")
    site = Site(SITE, QZX_LIST)
    url = site.url + "?words=qzx-list.txt"
    browser = Browser(profile)
    try:
        browser.open(url, clock_speed=20)
        browser.wait_for_state("playing")
        check(browser.stored_record() in (None, "0\n"), "a first visit stores %r" % browser.stored_record())
        browser.click_game(*NOWHERE)
        browser.hold_key(Keys.ARROW_RIGHT)
        browser.type_text("qzx")
        # The pile ends the game; the new best is stored in the frame it is made.
        wait_until(90, "the new best score 3 in the browser's storage",
                   lambda: browser.stored_record() == "3\n", interval=0.3)
        browser.type_text("abc")
        browser.hold_key(Keys.RETURN, 0.3)
        wait_until(10, "the initials ABC in the browser's storage",
                   lambda: browser.stored_record() == "3\nABC", interval=0.3)
        no_page_errors(browser)
        browser.driver.refresh()
        browser.wait_for_state("playing")
        wait_until(10, "the best score 3 and ABC after a reload",
                   lambda: looks_like(browser.shot(), held, BEST_ROW))
    finally:
        browser.quit()
    browser = Browser(profile)
    try:
        browser.open(url)
        browser.wait_for_state("playing")
        wait_until(10, "the best score 3 and ABC after the browser restarted",
                   lambda: looks_like(browser.shot(), held, BEST_ROW))
        no_page_errors(browser)
    finally:
        browser.quit()
        site.close()


def another_tabs_better_record_is_never_lowered(profile):
    def body(browser, site):
        check(browser.stored_record() in (None, "0\n"), "a first visit stores %r" % browser.stored_record())
        # Another tab of the page keeps 50 by ZZZ after this one started with 0.
        browser.driver.execute_async_script("""
          var done = arguments[arguments.length - 1];
          var open = indexedDB.open('/save');
          open.onsuccess = function () {
            var db = open.result;
            var put = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA').put(
                {timestamp: new Date(), mode: 33188, contents: new TextEncoder().encode('50\\nZZZ')},
                '/save/high.txt');
            put.onsuccess = function () { db.close(); done(); };
          };
        """)
        check(browser.stored_record() == "50\nZZZ", "the other tab's record is %r" % browser.stored_record())
        browser.js("var keep = Module.vortlePage.keepSavedFiles; window.__keeps = 0;"
                   "Module.vortlePage.keepSavedFiles = function () { window.__keeps++; keep(); };")
        browser.click_game(*NOWHERE)
        browser.hold_key(Keys.ARROW_RIGHT)
        browser.type_text("qzx")
        # 3 beats this tab's 0: the game saves it.
        wait_until(90, "this tab's new best of 3", lambda: browser.js("return window.__keeps") >= 1,
                   interval=0.3)
        # Initials go to a save that finds the better record in its place
        # and leaves it there; whatever it does has had its time after 2 s.
        browser.type_text("abc")
        browser.hold_key(Keys.RETURN, 0.3)
        time.sleep(2)
        check(browser.stored_record() == "50\nZZZ",
              "the other tab's 50 was replaced by %r" % browser.stored_record())
    with_page(profile, QZX_LIST, "?words=qzx-list.txt", clock_speed=20)(body)


def game_keys_leave_the_page_where_it_was(profile):
    start = reference("start.png")

    def body(browser, site):
        check(bar_shown(browser), "the bar is not shown with the game")
        # Without the focus the game takes no keys: Right does not start it.
        browser.js("document.getElementById('fullscreen').focus()")
        browser.hold_key(Keys.ARROW_RIGHT)
        time.sleep(0.5)
        check(looks_like(browser.shot(), start, STATUS), "Right started the game without the focus")
        # A page around the game that is taller than the window, as a school's
        # own page might be.
        browser.js("var tall = document.createElement('div'); tall.style.height = '2000px';"
                   "document.body.appendChild(tall);")
        browser.js("window.scrollTo(0, 20)")
        address = browser.js("return location.href")
        browser.click_game(*NOWHERE)
        check(browser.js("return document.activeElement.id") == "canvas", "a click left the game without the focus")
        for key in (Keys.SPACE, Keys.BACKSPACE, Keys.ARROW_UP, Keys.ARROW_DOWN, Keys.ARROW_LEFT,
                    Keys.ARROW_RIGHT, Keys.SPACE, Keys.BACKSPACE):
            browser.hold_key(key, 0.3)
        time.sleep(0.3)
        check(browser.js("return scrollY") == 20, "the page scrolled to %s" % browser.js("return scrollY"))
        check(browser.js("return location.href") == address, "the page went elsewhere")
        check(not looks_like(browser.shot(), start, STATUS), "the keys did not reach the game")
    with_page(profile)(body)


def escape_stops_the_game_and_offers_another(profile):
    def body(browser, site):
        browser.click_game(*NOWHERE)
        browser.hold_key(Keys.ESCAPE)
        browser.wait_for_state("ended", 20)
        text = browser.js("return document.getElementById('ended-text').textContent")
        check("Escape" in text, "the page says %r" % text)
        time.sleep(1.5)  # whatever would fail after the end has had its chance
        no_page_errors(browser)
        browser.driver.find_element("id", "again").click()
        browser.wait_for_state("playing")
    with_page(profile)(body)


def loading_shown(browser):
    """Whether the loading message can be seen."""
    return shown(browser, "loading") and shown(browser, "status")


def download_shows_its_progress(profile):
    # Slowed to about 1 MB a second, the pictures and sounds take a second or
    # more to come: the bar moves through them, and goes with the first frame.
    site = Site(SITE)
    browser = Browser(profile)
    try:
        browser.driver.execute_cdp_cmd("Network.enable", {})
        browser.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 0, "downloadThroughput": 1000000, "uploadThroughput": 1000000})
        browser.open(site.url)
        seen = set()
        while browser.state() == "loading":
            if loading_shown(browser) and shown(browser, "progress"):
                seen.add(round(100 * browser.js("return document.getElementById('progress').value")))
            time.sleep(0.05)
        check(browser.state() == "playing", "the page ended %r" % browser.state())
        between = sorted(v for v in seen if 0 < v < 100)
        check(len(between) >= 2, "the bar showed only %s while downloading" % sorted(seen))
        check(browser.js("return document.getElementById('loading').hidden"),
              "the bar is still shown over the game")
        no_page_errors(browser)
    finally:
        browser.quit()
        site.close()


def plays_from_a_server_that_misnames_webassembly(profile):
    # Many plain hosts send an unknown file type as bytes: the game still
    # starts, without a page error for the first way of compiling it refused.
    site = Site(SITE, content_types={".wasm": "application/octet-stream"})
    browser = None
    try:
        browser = start_page(profile, site)
        no_page_errors(browser)
    finally:
        if browser:
            browser.quit()
        site.close()


def missing_webgl_is_said(profile):
    site = Site(SITE)
    browser = Browser(profile)
    try:
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": "HTMLCanvasElement.prototype.getContext = function () { return null; };"})
        browser.open(site.url)
        browser.wait_for_state("unsupported", 10)
        text = browser.js("return document.getElementById('status').textContent")
        check("WebGL" in text, "the page says %r" % text)
        check(loading_shown(browser), "the message is there but not shown")
        check(bar_shown(browser), "the bar is not shown with the message")
        no_page_errors(browser)
    finally:
        browser.quit()
        site.close()


def site_carries_its_licences(profile):
    with open(os.path.join(SITE, "index.html")) as f:
        page = f.read()
    links = re.findall(r'(?:src|href)\s*=\s*["\']([^"\']+)', page)
    # Files the page's script names: the scripts it adds and the wasm it fetches.
    links += re.findall(r"'([\w.-]+\.(?:js|wasm|data))'", page)
    check(links, "no links found in index.html")
    # An inline data: address (the page's empty icon) fetches nothing.
    links = [link for link in links if not link.startswith("data:")]
    for link in links:
        check(not re.match(r"^(/|[a-z]+:)", link), "index.html links outside its folder: %s" % link)
        check(os.path.exists(os.path.join(SITE, link)), "index.html links to a missing %s" % link)
    licences = os.path.join(SITE, "licenses")
    with open(os.path.join(licences, "index.html")) as f:
        listing = f.read()
    needed = {"SDL2-LICENSE.txt": "Sam Lantinga", "SDL2_mixer-LICENSE.txt": "Sam Lantinga",
              "dr_mp3-LICENSE.txt": "MIT No Attribution", "musl-COPYRIGHT.txt": "musl",
              "emscripten-copyright.txt": "Emscripten"}
    if os.path.exists(os.path.join(REPO, "LICENSE")):
        needed["vortle-LICENSE.txt"] = "MIT"
    if os.path.exists(os.path.join(REPO, "assets", "LICENSE")):
        needed["assets-LICENSE.txt"] = "4.0"
    for name, text in needed.items():
        path = os.path.join(licences, name)
        check(os.path.exists(path), "licenses/%s is missing" % name)
        with open(path, errors="replace") as f:
            check(text in f.read(), "licenses/%s does not mention %s" % (name, text))
        check('href="%s"' % name in listing, "licenses/index.html does not list %s" % name)
    words = os.path.join(SITE, "words.txt")
    check(os.path.getsize(words) > 0, "words.txt is not beside index.html")


def page_in_language(language, browser_languages, query=""):
    """The start screen's status picture and the bar around it in the language
    that the address's ?lang=, else the browser's preferred languages, choose:
    the page and the game choose alike. English is today's start screen, the
    desktop's; another language's status picture is its own from the assets."""
    def case(profile):
        english = pagelib.read_picture(os.path.join(REPO, "assets", "images", "startImg.tga"),
                                       *STATUS[2:])
        if language == "en":
            expected = reference("start.png")
        else:
            path = os.path.join(REPO, "assets", "images", language, "startImg.tga")
            check(os.path.exists(path), "no %s in the assets" % os.path.relpath(path, REPO))
            expected = pagelib.read_picture(path, *STATUS[2:])
            # Were the two alike, an English start would pass for this one.
            check(not looks_like(expected, english), "images/%s/startImg.tga is the English picture"
                  % language)

        def seen(browser):
            shot = browser.shot()
            return shot if language == "en" else pagelib.region(shot, *STATUS)

        def body(browser, site):
            try:
                wait_until(30, "the start screen", lambda: looks_like(seen(browser), expected))
            except Failure:
                status = pagelib.region(browser.shot(), *STATUS)
                raise Failure("the start screen is not the %s one%s" % (
                    language, ": its status is the English picture" if looks_like(status, english) else ""))
            bar = browser.js("""
                var bar = document.getElementById('bar');
                return {
                  lang: document.documentElement.lang,
                  fullscreen: document.getElementById('fullscreen').textContent,
                  gentle: document.querySelector('#pace option[value="gentle"]').textContent,
                  progress: document.getElementById('progress-download').textContent,
                  keys: document.getElementById('keys').textContent,
                  tallest: Math.max.apply(null, Array.prototype.map.call(bar.children,
                      function (e) { return e.getBoundingClientRect().height; })),
                  line: parseFloat(getComputedStyle(bar).lineHeight),
                };""")
            check(bar["lang"] == language, "the page's lang is %r" % bar["lang"])
            fullscreen, gentle, progress, stop_key = BAR_WORDS[language]
            for what, shown_word, word in (("Fullscreen button", bar["fullscreen"], fullscreen),
                                           ("gentle pace", bar["gentle"], gentle),
                                           ("Progress link", bar["progress"], progress)):
                check(shown_word == word, "the bar's %s reads %r, not %r" % (what, shown_word, word))
            check(" %s " % stop_key in bar["keys"],
                  "the bar's keys do not name %s: %r" % (stop_key, bar["keys"]))
            # A longer translation wraps in the bar, to two lines at most as the
            # English does at 800 pixels: a third would spill over the game.
            check(bar["tallest"] <= 2 * bar["line"] + 1,
                  "the bar's words take %g px, more than two %g px lines" % (bar["tallest"], bar["line"]))
        with_page(profile, query=query, languages=browser_languages)(body)
    return case


# What shows the bar's language: the Fullscreen button, the gentle pace's
# name in the Pace list, the Progress link, and the key that stops the game
# as the line of keys names it.
BAR_WORDS = {
    "en": ("Fullscreen", "gentle", "Progress", "Escape"),
    "fr": ("Plein écran", "doux", "Progrès", "Échap"),
    "de": ("Vollbild", "sanft", "Fortschritt", "Esc"),
    "es": ("Pantalla completa", "suave", "Progreso", "Esc"),
}

# Each case: the language expected, the browser's preferred languages, the
# address's query.
LANGUAGE_CASES = {
    "french_browser_gets_the_french_page": ("fr", "fr-FR,fr"),
    "lang_in_the_address_outranks_the_browser": ("de", "fr-FR,fr", "?lang=de"),
    "first_language_the_game_speaks_is_taken": ("es", "it-IT,es-MX,fr"),
    "english_browser_gets_the_english_page": ("en", "en-GB,fr"),
}


# Records the loudest sample of each block SDL hands the browser's audio, from
# the page's very start: what the player would hear, less the speakers.
AUDIO_PROBE = """
window.__audioPeak = 0;
window.__audioBlocks = 0;
(function () {
  var make = AudioContext.prototype.createScriptProcessor;
  AudioContext.prototype.createScriptProcessor = function () {
    var node = make.apply(this, arguments);
    var handler = null;
    Object.defineProperty(node, 'onaudioprocess', {
      get: function () { return handler; },
      set: function (fill) {
        handler = fill;
        EventTarget.prototype.addEventListener.call(node, 'audioprocess', function (e) {
          fill(e);
          var samples = e.outputBuffer.getChannelData(0);
          for (var i = 0; i < samples.length; i++) {
            window.__audioPeak = Math.max(window.__audioPeak, Math.abs(samples[i]));
          }
          window.__audioBlocks++;
        });
      },
    });
    return node;
  };
})();
"""


def music_plays_after_the_first_key(profile):
    site = Site(SITE)
    browser = Browser(profile)
    try:
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": AUDIO_PROBE})
        browser.open(site.url)
        browser.wait_for_state("playing")
        # The first key is the gesture a browser waits for before it plays.
        browser.click_game(*NOWHERE)
        browser.hold_key(Keys.ARROW_LEFT, 0.2)
        try:
            wait_until(20, "the music", lambda: browser.js("return window.__audioPeak") > 0.05)
        except Failure:
            raise Failure("no music within 20 s of the first key: loudest sample %s in %s blocks"
                          % (browser.js("return window.__audioPeak"),
                             browser.js("return window.__audioBlocks")))
        no_page_errors(browser)
    finally:
        browser.quit()
        site.close()


pagelib.run_cases({
    "panels_match_the_desktop": panels_match_the_desktop,
    "clicks_land_where_drawn_at_every_size": clicks_land_where_drawn_at_every_size,
    "typed_word_scores_from_the_chosen_list": typed_word_scores_from_the_chosen_list,
    "overlapping_keys_type_as_pressed": overlapping_keys_type_as_pressed,
    "progress_page_and_history_in_the_browser": progress_page_and_history_in_the_browser,
    "pace_in_the_browser": pace_in_the_browser,
    "refused_list_names_are_shown_refused": refused_list_names_are_shown_refused,
    "missing_list_stops_as_on_the_desktop": missing_list_stops_as_on_the_desktop,
    "new_best_is_kept_across_reload_and_restart": new_best_is_kept_across_reload_and_restart,
    "another_tabs_better_record_is_never_lowered": another_tabs_better_record_is_never_lowered,
    "game_keys_leave_the_page_where_it_was": game_keys_leave_the_page_where_it_was,
    "escape_stops_the_game_and_offers_another": escape_stops_the_game_and_offers_another,
    "download_shows_its_progress": download_shows_its_progress,
    "plays_from_a_server_that_misnames_webassembly": plays_from_a_server_that_misnames_webassembly,
    "missing_webgl_is_said": missing_webgl_is_said,
    "site_carries_its_licences": site_carries_its_licences,
    "music_plays_after_the_first_key": music_plays_after_the_first_key,
    **{name: page_in_language(*row) for name, row in LANGUAGE_CASES.items()},
})
