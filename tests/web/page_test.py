"""The game's web page in a real browser: Debian's headless chromium against
the built site served over HTTP on 127.0.0.1.

  python3 tests/web/page_test.py SITE_DIR REFERENCES_DIR [CASE...]

REFERENCES_DIR holds the desktop game's own screenshots
(tests/web/desktop_references.sh). Pixel tolerance: the desktop draws with
Mesa's llvmpipe and the page with WebGL on SwiftShader; where the translucent
panel is blended over the clouds the two round differently, by at most one
colour level. Any pixel more than two levels off fails.
"""
import base64
import csv
import io
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import urllib.parse
import urllib.request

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


def word_scores_three(browser, word):
    """Starts a game, types a three-letter word the list holds, and sees it
    blow up: 3 points, drawn as the desktop draws a 3."""
    three = reference("best-3-abc.png")
    browser.click_game(*NOWHERE)
    browser.hold_key(Keys.ARROW_RIGHT)
    browser.type_text(word)
    wait_until(30, "%s to score 3" % word.upper(), lambda: looks_like(
        pagelib.region(browser.shot(), *SCORE_TILE), pagelib.region(three, *BEST_TILE)))


def typed_word_scores_from_the_chosen_list(profile):
    def body(browser, site):
        word_scores_three(browser, "qzx")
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


# The lit mark's gold frame and the wrong mark's white box, exactly as the
# pictures hold them (tests/e2e/typed_letters.sh reads the same).
LIT_GOLD = (255, 201, 76)
WRONG_BOX = (242, 245, 252)


def count_colour(shot, area, colour):
    x0, y0, w, h = area
    count = 0
    for y in range(y0, y0 + h):
        row = shot[(y * 800 + x0) * 3:(y * 800 + x0 + w) * 3]
        count += sum(1 for i in range(0, len(row), 3) if tuple(row[i:i + 3]) == colour)
    return count


def lit_letters_and_the_wrong_one(profile):
    """Typed letters light up on the falling word; a wrong one is boxed in
    the input line, and Backspace takes the mark away."""
    line = (25, 540, 400, 25)

    def body(browser, site):
        browser.click_game(*NOWHERE)
        browser.hold_key(Keys.ARROW_RIGHT)
        wait_until(30, "the first word, the get-ready card gone", lambda: (
            count_colour(browser.shot(), PLAY_AREA, LIT_GOLD) == 0 and
            not looks_like(browser.shot(), reference("start.png"), (30, 30, 440, 120))))
        browser.type_text("sk")
        lit = wait_until(10, "two lit letters", lambda: count_colour(browser.shot(), PLAY_AREA,
                                                                      LIT_GOLD) or None)
        check(2 * 80 <= lit <= 2 * 160, "two lit letters, %d gold pixels" % lit)
        browser.type_text("w")
        wait_until(10, "the wrong letter boxed", lambda: count_colour(
            browser.shot(), (25 + 2 * 23, 540, 23, 25), WRONG_BOX) >= 60)
        check(count_colour(browser.shot(), PLAY_AREA, LIT_GOLD) == 0, "SKW lights the word")
        ActionChains(browser.driver).send_keys(Keys.BACKSPACE).perform()
        wait_until(10, "the mark gone", lambda: count_colour(browser.shot(), line, WRONG_BOX) == 0)
    with_page(profile, {"skate-list.txt": one_word_list("SKATEBOARD")}, "?words=skate-list.txt")(body)


def language_chosen_on_the_bar_is_kept(profile):
    """The bar's language: chosen, the page starts again in it, the game's
    pictures too, and it is remembered across a reload; ?lang= outranks it."""
    def body(browser, site):
        check(browser.js("return document.getElementById('language').value") == "en",
              "an English browser's bar shows %r" % browser.js(
                  "return document.getElementById('language').value"))
        english = browser.shot()
        browser.js("var s = document.getElementById('language'); s.value = 'fr';"
                   "s.dispatchEvent(new Event('change'));")
        wait_until(30, "the page in French", lambda: browser.js(
            "return document.documentElement.lang") == "fr")
        browser.wait_for_state("playing")
        check(browser.js("return document.getElementById('fullscreen').textContent") ==
              BAR_WORDS["fr"][0], "the bar is not in French")
        wait_until(20, "the French start screen", lambda: not looks_like(
            browser.shot(), english, STATUS))
        browser.driver.refresh()
        browser.wait_for_state("playing")
        check(browser.js("return document.getElementById('language').value") == "fr",
              "the choice was not remembered")
        browser.open(site.url + "?lang=de")
        browser.wait_for_state("playing")
        check(browser.js("return document.documentElement.lang") == "de", "?lang=de lost")
    with_page(profile)(body)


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


KEYBOARD_H = 780  # the game's picture with F2's keyboard under it
KEYBOARD = (0, 600, 800, 180)
TOE_LIST = {"toe-list.txt": one_word_list("TOE")}


def tall_shot(browser):
    """The canvas with the keyboard under the play picture, scaled back to the
    game's 800 x 780: rows of RGB bytes."""
    left, top, width, height = browser.canvas_rect()
    png = browser.driver.get_screenshot_as_png()
    geometry = "%dx%d+%d+%d" % (round(width), round(height), round(left), round(top))
    return subprocess.run(["convert", "png:-", "-crop", geometry, "+repage", "-sample",
                           "%dx%d!" % (800, KEYBOARD_H), "-alpha", "off", "-depth", "8", "rgb:-"],
                          input=png, stdout=subprocess.PIPE, check=True).stdout


def cap_lit(shot, x, y):
    """The cap at (x, y) is the lit one: near-black right of its tile."""
    at = ((y + 5) * 800 + x + 27) * 3
    return sum(shot[at:at + 3]) < 120


def keyboard_shown(browser, expected):
    # Room for the taller picture at its own size, every game pixel one
    # screen pixel, as on the desktop.
    browser.resize(800, KEYBOARD_H + pagelib.BAR_H)
    browser.click_game(*NOWHERE)
    ActionChains(browser.driver).send_keys(Keys.F2).perform()
    wait_until(20, "the canvas to grow", lambda: browser.js(
        "return document.getElementById('canvas').height") == KEYBOARD_H)
    left, top, width, height = browser.canvas_rect()
    check(abs(width / height - 800 / KEYBOARD_H) < 0.01,
          "the picture with the keyboard is %gx%g, not 800:%d" % (width, height, KEYBOARD_H))
    wait_until(20, "the keyboard as the desktop draws it", lambda: looks_like(
        tall_shot(browser), expected, KEYBOARD))


def keyboard_in_the_browser(profile):
    """?keyboard=fr: F2 shows AZERTY's keyboard under the play picture as the
    desktop draws it, in the picture's taller shape; with TOE falling T is
    lit, then O once T is typed. Without ?keyboard=, the layout the browser's
    keyboard map reports decides."""
    expected = pagelib.read_picture(os.path.join(REFERENCES, "keyboard-fr.png"),
                                    height=KEYBOARD_H)

    def body(browser, site):
        keyboard_shown(browser, expected)
        browser.hold_key(Keys.ARROW_RIGHT)
        # T and O are where every layout has them: row 1, after Tab's room.
        wait_until(30, "T to be lit", lambda: cap_lit(tall_shot(browser), 207, 642))
        browser.type_text("t")
        wait_until(10, "O to be lit after T", lambda: cap_lit(tall_shot(browser), 343, 642))
        check(not cap_lit(tall_shot(browser), 207, 642), "T is still lit after it was typed")
    with_page(profile, TOE_LIST, "?words=toe-list.txt&keyboard=fr", clock_speed=2)(body)

    site = Site(SITE)
    browser = Browser(profile)
    try:
        # A browser on an AZERTY keyboard, as its keyboard map tells it.
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            Object.defineProperty(navigator, 'keyboard', {value: {getLayoutMap: function () {
              return Promise.resolve(new Map([['KeyQ', 'a'], ['KeyY', 'y']]));
            }}});"""})
        browser.open(site.url)
        browser.wait_for_state("playing")
        keyboard_shown(browser, expected)
        no_page_errors(browser)
    finally:
        browser.quit()
        site.close()


def a_keyboard_the_game_refuses_is_said(profile):
    site = Site(SITE)
    browser = Browser(profile)
    try:
        browser.open(site.url + "?keyboard=dvorak")
        browser.wait_for_state("refused")
        check("keyboard" in browser.messages() and "not 'dvorak'" in browser.messages(),
              "the message says %r" % browser.messages())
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


def picture_region(rgb, picture_width, x, y, w, h):
    """A region of a picture picture_width pixels wide, as rows of RGB bytes."""
    return b"".join(rgb[((row * picture_width) + x) * 3:((row * picture_width) + x + w) * 3]
                    for row in range(y, y + h))


def hidden_tab_pauses_the_game(profile):
    """Another tab brought to the front hides the game's: a game in play
    pauses as Left pauses it, says so over the play area, and waits with its
    words where they were; coming back plays nothing on, only Left does."""
    away = pagelib.read_picture(os.path.join(REPO, "assets/images/paused_away.tga"), 400, 200)
    card_inside = picture_region(away, 400, 20, 25, 360, 150)
    card_area = (80, 225, 360, 150)

    def card_shown(browser):
        return pagelib.differences(pagelib.region(browser.shot(), *card_area),
                                   card_inside, TOLERANCE)[1] == 0

    def body(browser, site):
        browser.click_game(*NOWHERE)
        browser.hold_key(Keys.ARROW_RIGHT)
        playing = browser.shot()
        wait_until(30, "the first word", lambda: not looks_like(browser.shot(), playing,
                                                                (30, 0, 440, 40)))
        check(not card_shown(browser), "the away card shows before the tab was hidden")
        game_tab = [t["targetId"] for t in
                    browser.driver.execute_cdp_cmd("Target.getTargets", {})["targetInfos"]
                    if t["type"] == "page" and t["attached"]][0]
        other = browser.driver.execute_cdp_cmd("Target.createTarget", {"url": "about:blank"})
        browser.driver.execute_cdp_cmd("Target.activateTarget", {"targetId": other["targetId"]})
        wait_until(10, "the game's tab to be hidden",
                   lambda: browser.js("return document.visibilityState") == "hidden")
        time.sleep(1)
        browser.driver.execute_cdp_cmd("Target.activateTarget", {"targetId": game_tab})
        wait_until(10, "the game's tab to be shown again",
                   lambda: browser.js("return document.visibilityState") == "visible")
        wait_until(20, "the card saying the game paused", lambda: card_shown(browser))
        before = browser.shot()
        time.sleep(2)
        check(looks_like(browser.shot(), before, PLAY_AREA),
              "the words moved while the game was paused")
        browser.hold_key(Keys.ARROW_LEFT)
        wait_until(20, "Left to play on", lambda: not card_shown(browser))
        resumed = browser.shot()
        wait_until(20, "the words to fall again",
                   lambda: not looks_like(browser.shot(), resumed, PLAY_AREA))
        browser.driver.execute_cdp_cmd("Target.closeTarget", {"targetId": other["targetId"]})
    with_page(profile, QZX_LIST, "?words=qzx-list.txt", clock_speed=4)(body)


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
    # A page of its own, in a landmark, with the game's icon (no 404 for one).
    check(re.search(r"<main>.*</main>", listing, re.S), "licenses/index.html has no main")
    icon = re.search(r'<link rel="icon" href="([^"]+)"', listing)
    check(icon and os.path.exists(os.path.normpath(os.path.join(licences, icon.group(1)))),
          "licenses/index.html names no icon that the site has: %s" % (icon and icon.group(1)))
    # A teacher replaces the word list on the server: no stale copy of it
    # may be sent in its place.
    check(not os.path.exists(words + ".gz") and not os.path.exists(words + ".br"),
          "words.txt has a compressed copy beside it")


# The page as an installed app that plays offline: its manifest and icons,
# and the site kept by its service worker, one cache a build and a folder.

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def from_server(url):
    with urllib.request.urlopen(url, timeout=10) as response:
        return response.read()


def server_answers(url):
    try:
        from_server(url)
        return True
    except OSError:
        return False


def worker_build(site_dir):
    """The build id that scripts/build-web.sh wrote into the site's worker."""
    with open(os.path.join(site_dir, "service-worker.js")) as f:
        found = re.search(r"^var build = '([0-9a-f]+)';$", f.read(), re.M)
    check(found, "no build id in %s/service-worker.js" % site_dir)
    return found.group(1)


def give_new_build(site_dir, old):
    """The site's worker rewritten as a new build's: another id, as a change
    to any file of the site gives."""
    new = "0123456789abcdef" if old != "0123456789abcdef" else "fedcba9876543210"
    replace_in(os.path.join(site_dir, "service-worker.js"),
               "var build = '%s';" % old, "var build = '%s';" % new)
    return new


def replace_in(path, old, new):
    with open(path) as f:
        text = f.read()
    check(text.count(old) == 1, "%s does not hold %r once" % (path, old))
    with open(path, "w") as f:
        f.write(text.replace(old, new))
    dated_later(path)


def dated_later(path):
    """A file changed on the server dated as a later upload is: Python's
    server tells a browser's copy changed by its date, to the second."""
    later = time.time() + 5
    os.utime(path, (later, later))


def shipped_files():
    """Every file of the built site but the worker itself: what it keeps."""
    names = set()
    for folder, _, files in os.walk(SITE):
        names |= {os.path.relpath(os.path.join(folder, f), SITE) for f in files}
    return {name for name in names if not name.endswith((".gz", ".br"))} - {"service-worker.js"}


# {build: [file names within the folder]} of what the browser keeps for the
# site whose folder's address is given; the worker names each build's cache
# after its folder.
KEPT_BUILDS = """
var scope = arguments[0], done = arguments[arguments.length - 1];
var prefix = 'vortle ' + scope + ' ';
caches.keys().then(function (names) {
  return Promise.all(names.filter(function (name) { return name.indexOf(prefix) === 0; })
    .map(function (name) {
      return caches.open(name).then(function (cache) { return cache.keys(); }).then(function (requests) {
        return [name.slice(prefix.length), requests.map(function (r) { return r.url.slice(scope.length); })];
      });
    }));
}).then(function (pairs) {
  var out = {};
  pairs.forEach(function (pair) { out[pair[0]] = pair[1]; });
  done(out);
}, function (error) { done({error: String(error)}); });
"""

KEPT_TEXT = """
var address = arguments[0], cacheName = arguments[1], done = arguments[arguments.length - 1];
caches.match(address, {cacheName: cacheName}).then(function (kept) {
  return kept ? kept.text() : null;
}).then(done, function () { done(null); });
"""


def kept_builds(browser, folder_url):
    return browser.driver.execute_async_script(KEPT_BUILDS, folder_url)


def kept_text(browser, folder_url, build, name):
    return browser.driver.execute_async_script(KEPT_TEXT, folder_url + name,
                                               "vortle %s %s" % (folder_url, build))


def wait_until_kept(browser, folder_url, build, also=()):
    """Until the page is in its worker's hands and the whole build is kept,
    with any other files named."""
    wanted = shipped_files() | set(also)

    def kept():
        if not browser.js("return !!navigator.serviceWorker.controller"):
            return False
        return wanted <= set(kept_builds(browser, folder_url).get(build, []))
    try:
        wait_until(60, "the site kept", kept, interval=0.3)
    except Failure:
        raise Failure("after 60 s the browser keeps %s, not all of build %s"
                      % (kept_builds(browser, folder_url), build))


def worker_settled(browser):
    """Whether the page's worker is active, with none other on its way."""
    return browser.driver.execute_async_script("""
        var done = arguments[0];
        navigator.serviceWorker.getRegistration().then(function (r) {
          done(!!(r && r.active && r.active.state === 'activated' && !r.installing && !r.waiting));
        }, function () { done(false); });""")


def reload_to_play(browser):
    browser.driver.refresh()
    browser.wait_for_state("playing")


# What a new build's page has that the built one does not.
NEW_BUILD_MARK = '<p id="new-build">a new build</p>'


def new_build_shown(browser):
    return browser.js("return !!document.getElementById('new-build')")


def site_installs_as_an_app(profile):
    """The browser finds nothing missing to install the page as an app, and
    the manifest's icons are the game's own, at 192 and 512 pixels. The
    teacher's page belongs to the same app, and has the site kept too."""
    site = Site(SITE)
    browser = Browser(profile)
    try:
        browser.driver.get(site.url + "teacher.html")
        wait_until_installable(browser)
        wait_until(30, "teacher.html's worker",
                   lambda: browser.js("return !!navigator.serviceWorker.controller"))
        teachers_manifest = browser.js("return document.querySelector('link[rel=manifest]').href")
        no_page_errors(browser)
        browser.open(site.url)
        browser.wait_for_state("playing")
        wait_until_installable(browser)
        manifest_url = browser.js("return document.querySelector('link[rel=manifest]').href")
        check(teachers_manifest == manifest_url, "teacher.html names another manifest")
        manifest = json.loads(from_server(manifest_url))
        check(manifest.get("name") == "Vortle" and manifest.get("display") == "standalone",
              "the manifest names %r, shown %r" % (manifest.get("name"), manifest.get("display")))
        for key in ("start_url", "scope"):
            check(not re.match(r"^(/|[a-z]+:)", manifest.get(key, "/")),
                  "the manifest's %s is not within its folder: %r" % (key, manifest.get(key)))
        icons = {icon.get("sizes"): icon for icon in manifest.get("icons", [])}
        for size in (192, 512):
            icon = icons.get("%dx%d" % (size, size))
            check(icon and icon.get("type") == "image/png", "no %d-pixel PNG icon in %s" % (size, icons))
            data = from_server(urllib.parse.urljoin(manifest_url, icon["src"]))
            check(data[:8] == PNG_SIGNATURE and data[12:16] == b"IHDR", "%s is not a PNG" % icon["src"])
            shown = struct.unpack(">II", data[16:24])
            check(shown == (size, size), "%s is %d x %d" % ((icon["src"],) + shown))
            with open(os.path.join(REPO, "assets", "web", "vortle-%d.png" % size), "rb") as f:
                check(data == f.read(), "%s is not assets/web/vortle-%d.png" % (icon["src"], size))
        page_icon = from_server(browser.js("return document.querySelector('link[rel=icon]').href"))
        check(page_icon[:8] == PNG_SIGNATURE, "the page's own icon is not a PNG")
        no_page_errors(browser)
    finally:
        browser.quit()
        site.close()


def wait_until_installable(browser):
    errors = []

    def installable():
        errors[:] = browser.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})[
            "installabilityErrors"]
        return not errors
    try:
        wait_until(30, "the page to be installable", installable, interval=0.5)
    except Failure:
        raise Failure("the browser would not install %s: %s" % (browser.js("return location.href"), errors))


def plays_offline_after_one_visit(profile):
    """One visit keeps the whole site and the list the page played: with the
    server gone, the page starts again and a typed word scores."""
    def body(browser, site):
        wait_until_kept(browser, site.url, worker_build(SITE), also=["qzx-list.txt"])
        site.stop()
        check(not server_answers(site.url), "the server still answers")
        reload_to_play(browser)
        word_scores_three(browser, "qzx")
    with_page(profile, QZX_LIST, "?words=qzx-list.txt", clock_speed=4)(body)


def changed_list_is_played_at_the_next_visit_online(profile):
    """The list comes from the server while it answers: a teacher's new
    words.txt is played at the next visit, and kept in place of the old."""
    qzx, toe = one_word_list("QZX"), one_word_list("TOE")

    def body(browser, site):
        build = worker_build(SITE)
        wait_until_kept(browser, site.url, build)
        check(kept_text(browser, site.url, build, "words.txt") == qzx.decode(),
              "the list first played is not the one kept")
        with open(os.path.join(site.dir, "words.txt"), "wb") as f:
            f.write(toe)
        dated_later(os.path.join(site.dir, "words.txt"))
        reload_to_play(browser)
        word_scores_three(browser, "toe")
        wait_until(20, "the new list kept",
                   lambda: kept_text(browser, site.url, build, "words.txt") == toe.decode())
    with_page(profile, {"words.txt": qzx}, clock_speed=4)(body)


def new_build_is_served_after_the_next_visit_online(profile):
    """A new build on the server: the next visit still plays the kept build
    and has the browser keep the new one; the page open meanwhile goes on
    being served its own build's files, and the visit after plays the new
    build, the old one's files gone."""
    def body(browser, site):
        old = worker_build(SITE)
        wait_until_kept(browser, site.url, old)
        new = give_new_build(site.dir, old)
        replace_in(os.path.join(site.dir, "index.html"), "</body>", NEW_BUILD_MARK + "</body>")
        reload_to_play(browser)
        check(not new_build_shown(browser), "the visit after a new build was not played from the kept one")
        wait_until_kept(browser, site.url, new)
        wait_until(30, "the new build's worker to take over", lambda: worker_settled(browser))
        served = browser.driver.execute_async_script(
            "var done = arguments[0];"
            "fetch('index.html').then(function (r) { return r.text(); })"
            ".then(done, function (error) { done(String(error)); });")
        check("<!doctype html>" in served and NEW_BUILD_MARK not in served,
              "the page open as the new build came is served the new build's files")
        reload_to_play(browser)
        check(new_build_shown(browser), "the visit after is not the new build")
        wait_until(30, "the old build's files to go", lambda: list(kept_builds(browser, site.url)) == [new])
    with_page(profile)(body)


def sites_in_folders_keep_their_own(profile):
    """Two builds of the site in two folders of one server: each worker's
    scope is its folder, neither drops the other's files, and each starts
    offline from its own."""
    site = Site(SITE, folder="games/vortle")
    other_dir = os.path.join(site.root, "games", "other")
    shutil.copytree(site.dir, other_dir)
    folders = ((site.url, worker_build(SITE)),
               (site.origin + "games/other/", give_new_build(other_dir, worker_build(SITE))))
    browser = Browser(profile)
    try:
        for url, build in folders:
            browser.open(url)
            browser.wait_for_state("playing")
            wait_until_kept(browser, url, build)
            scope = browser.driver.execute_async_script(
                "var done = arguments[0];"
                "navigator.serviceWorker.ready.then(function (r) { done(r.scope); });")
            check(scope == url, "the worker of %s serves %s" % (url, scope))
        for url, build in folders:
            check(list(kept_builds(browser, url)) == [build],
                  "%s keeps %s, not its build %s" % (url, list(kept_builds(browser, url)), build))
        site.stop()
        for url, _ in folders:
            browser.open(url)
            browser.wait_for_state("playing")
            no_page_errors(browser)
    finally:
        browser.quit()
        site.close()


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


TOP_ROWS = (0, 0, 500, 60)  # where a word comes in


def grant_clipboard(browser, site):
    """The page may write and read the clipboard, as a player's click on a
    Copy button lets it, and the case reads what it wrote."""
    browser.driver.execute_cdp_cmd("Browser.grantPermissions", {
        "origin": site.origin.rstrip("/"),
        "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})


def clipboard_text(browser):
    return browser.driver.execute_async_script(
        "var done = arguments[arguments.length - 1];"
        "navigator.clipboard.readText().then(done, function (e) { done('refused: ' + e); });")


def changed_box(a, b, area):
    """The smallest box (x, y, w, h) holding every pixel of area that differs
    between the two pictures, or None."""
    x0, y0, w, h = area
    xs, ys = [], []
    for y in range(y0, y0 + h):
        for x in range(x0, x0 + w):
            i = (y * pagelib.GAME_W + x) * 3
            if a[i:i + 3] != b[i:i + 3]:
                xs.append(x)
                ys.append(y)
    if not xs:
        return None
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def word_seen(before, now):
    """A word that has come in, as a player sees it: its left edge, width and
    the pixels of its block and tiles."""
    box = changed_box(before, now, TOP_ROWS)
    if box is None:
        return None
    x, y, w, h = box
    return {"x": x, "w": w, "h": h, "pixels": pagelib.region(now, x, y, w, h)}


def same_word(a, b):
    if (a["x"], a["w"]) != (b["x"], b["w"]):
        return False
    h = min(a["h"], b["h"])
    rows = a["w"] * 3 * h
    return pagelib.differences(a["pixels"][:rows], b["pixels"][:rows], TOLERANCE)[1] == 0


def first_challenge_word(profile, seed):
    """The first word of a game of the challenge at the gentle pace, with the
    shipped list, in a fresh profile, and what the bar said."""
    seen = {}

    def body(browser, site):
        seen["named"] = browser.js("return document.getElementById('challenge').textContent")
        browser.click_game(*NOWHERE)
        browser.hold_key(Keys.ARROW_LEFT, 0.3)
        time.sleep(0.3)
        before = browser.shot()
        wait_until(30, "the challenge's first word", lambda: word_seen(before, browser.shot()),
                   interval=0.05)
        # A word that comes in over the play area's right edge slides back
        # inside first: seen once it stays where it is.
        last = [None]

        def settled():
            now = word_seen(before, browser.shot())
            steady = now and last[0] and now["x"] == last[0]["x"] and now["w"] == last[0]["w"]
            last[0] = now
            return now if steady else None
        seen["word"] = wait_until(30, "the first word to settle", settled, interval=0.1)
    with_page(profile, query="?pace=gentle&seed=" + seed.replace(" ", "%20"), clock_speed=4)(body)
    return seen["word"], seen["named"]


def a_challenge_is_the_same_for_the_whole_class(profile):
    """Two fresh profiles with the seed see the first word the desktop saw
    with --seed, at its place and in its colour; another seed another word."""
    desktop = word_seen(reference("challenge-before.png"), reference("challenge-word.png"))
    check(desktop is not None, "the desktop's reference shows no word")
    first, named = first_challenge_word(profile, "Class 7B")
    check(named == "Challenge: Class 7B", "the bar says %r" % named)
    second, _ = first_challenge_word(tempfile.mkdtemp(prefix="vortle-profile-"), "Class 7B")
    other, _ = first_challenge_word(tempfile.mkdtemp(prefix="vortle-profile-"), "Class 7C")
    print("  the desktop's first word at x %d, %d px wide; the page's at %d and %d; another seed's at %d"
          % (desktop["x"], desktop["w"], first["x"], second["x"], other["x"]))
    check(same_word(first, desktop), "the page's first word is not the desktop's")
    check(same_word(second, first), "two players of the challenge saw different first words")
    check(not same_word(other, first), "another seed gave the same first word")


def a_challenge_game_over_gives_a_line_to_hand_in(profile):
    """At a seeded game over the page shows the challenge, score, speed,
    accuracy and date with a Copy button that copies the line; the next game
    takes it away; the downloaded history names the challenge."""
    def body(browser, site):
        grant_clipboard(browser, site)
        browser.click_game(*NOWHERE)
        browser.hold_key(Keys.ARROW_RIGHT)
        # One word typed (it scores as it comes), then the pile grows to the top.
        browser.type_text("qzx")
        line = wait_until(120, "the result line", lambda: not browser.js(
            "return document.getElementById('result').hidden") and
            browser.js("return document.getElementById('result-line').textContent"))
        today = browser.js("var d = new Date(); return d.getFullYear() + '-' +"
                           " String(d.getMonth() + 1).padStart(2, '0') + '-' +"
                           " String(d.getDate()).padStart(2, '0')")
        shape = r"^Challenge week-3: score (-?\d+), (\d+\.\d) words a minute, (\d+\.\d)% right, (\S+) \d\d:\d\d$"
        match = re.match(shape, line)
        check(match, "the result line reads %r" % line)
        check(match.group(4) == today, "the result is dated %s, not today %s" % (match.group(4), today))
        check(int(match.group(1)) >= 3, "the typed QZX is not in the score: %r" % line)
        browser.js("document.getElementById('copy-result').click()")
        wait_until(10, "the copy", lambda: browser.js(
            "return document.getElementById('copy-result').textContent") == "Copied")
        pasted = clipboard_text(browser)
        check(pasted == line, "the clipboard holds %r" % pasted)
        history = wait_until(20, "the history kept", lambda: browser.stored_file("history.csv"))
        rows = history.strip().split("\n")
        check(rows[0].endswith(",seed,typing_wpm") and rows[-1].split(",")[-2] == "week-3",
              "the history does not name the challenge: %r" % history)
        browser.hold_key(Keys.ARROW_RIGHT)
        wait_until(20, "the line to go with the next game",
                   lambda: browser.js("return document.getElementById('result').hidden"))
    with_page(profile, QZX_LIST, "?words=qzx-list.txt&seed=week-3", clock_speed=10)(body)


def a_seed_the_game_refuses_is_said(profile):
    site = Site(SITE)
    browser = Browser(profile)
    try:
        browser.open(site.url + "?seed=" + "x" * 65)
        browser.wait_for_state("refused")
        check("seed" in browser.messages(), "the message says %r" % browser.messages())
        no_page_errors(browser)
    finally:
        browser.quit()
        site.close()


# A list carried in the link itself (#words=), and the teacher's page that
# makes such links with the game's own checker.

CHECK_WORDS = os.path.join(REPO, "tests", "data", "check-words")


def encoded_link(text):
    """A list as #words= carries it: base64url without padding."""
    return base64.urlsafe_b64encode(text).decode().rstrip("=")


class RequestLog:
    """The paths the site's server is asked for while it is open, by the
    page: not those of the service worker keeping the site, whose requests
    name it as their referrer."""

    def __enter__(self):
        self.paths = []
        self.original = pagelib.QuietHandler.log_message
        paths = self.paths

        def record(handler, fmt, *args):
            headers = getattr(handler, "headers", None)
            referrer = headers.get("Referer", "") if headers else ""
            if not referrer.split("?")[0].endswith("/service-worker.js"):
                paths.append(handler.path)
        pagelib.QuietHandler.log_message = record
        return self

    def __exit__(self, *error):
        pagelib.QuietHandler.log_message = self.original

    def lists(self):
        return [p for p in self.paths if p.split("?")[0].endswith(".txt")]


def lists_the_page_fetched(browser):
    """Every .txt the page itself asked for, as the browser's own record of
    the document's requests has them, whoever answered them."""
    return browser.js("return performance.getEntriesByType('resource').map(function (e) {"
                      "  return e.name.split('#')[0].split('?')[0]; })"
                      ".filter(function (name) { return /\\.txt$/.test(name); });")


def word_link_plays_its_list_and_fetches_none(profile):
    """#words= plays the list it carries, ahead of a ?words= name, which is
    neither fetched nor played; no list is asked of the server, and the
    history names the game's list "link"."""
    words = encoded_link(one_word_list("ZQJ"))
    site = Site(SITE, QZX_LIST)
    browser = Browser(profile)
    try:
        with RequestLog() as log:
            browser.open(site.url + "?words=qzx-list.txt#words=" + words, clock_speed=4)
            browser.wait_for_state("playing")
            word_scores_three(browser, "zqj")
            browser.hold_key(Keys.ESCAPE, 0.5)
            browser.wait_for_state("ended")
            history = wait_until(20, "the game's line in the download",
                                 lambda: downloaded_progress(browser))
        check(not log.lists(), "the page asked the server for %s" % log.lists())
        check(not lists_the_page_fetched(browser), "the page fetched %s" % lists_the_page_fetched(browser))
        check(not [p for p in log.paths if words[:32] in p], "the link's list was sent to the server")
        rows = list(csv.DictReader(io.StringIO(history)))
        check(len(rows) == 1 and rows[0]["word_list"] == "link" and rows[0]["score"] == "3",
              "the history holds %r" % rows)
        no_page_errors(browser)
    finally:
        browser.quit()
        site.close()


# Each link: what it is, the address after the site's folder, the page's
# state and what its messages say, in the page's language and then the
# checker's own words.
ONLY_HEADERS = "".join("#%s\n" % c for c in
                       ("ANIMALS", "PLACES", "THINGS", "TRANSPORTATION", "MUSIC", "ANIME")).encode()
LINK_CASES = (
    ("a character outside base64url", "?lang=en#words=" + encoded_link(one_word_list("ZQJ"))[:-1] + "+",
     "refused", ["The word list in this link is damaged"]),
    ("a length no encoding has", "?lang=en#words=Zm9vY", "refused",
     ["The word list in this link is damaged"]),
    ("the same in French", "?lang=fr#words=Zm9vY", "refused",
     ["La liste de mots de ce lien est abîmée"]),
    ("Latin-1, not UTF-8", "?lang=en#words=" + encoded_link(one_word_list("ZQJ") + b"\xc9COLE\n"),
     "refused", ["is not text the game can read"]),
    ("nothing after words=", "?lang=en#words=", "refused",
     ["This link carries no word list"]),
    ("longer than a link is kept", "?lang=en#words=" + "A" * 8196, "refused",
     ["is too long"]),
    ("no playable word", "?lang=en#words=" + encoded_link(ONLY_HEADERS), "refused",
     ["has no word that can be typed", "link:1: #ANIMALS has no words",
      "link: 6 problems; the list does not play as intended"]),
    ("no playable word, in German", "?lang=de#words=" + encoded_link(one_word_list("cat")), "refused",
     ["hat kein Wort, das man tippen kann", 'link:2: "cat" has small letters']),
    # A list that plays with problems: the game starts, and says them over
    # the start screen until the first key.
    ("problems, but a word to type",
     "?lang=en#words=" + encoded_link(one_word_list("ZQJ") + "CAFÉ\nCat\n".encode()),
     "playing", ["plays, but not quite as it was meant to", 'link:14: "Cat" has small letters']),
)


def word_links_the_game_cannot_play_are_said(profile):
    """A link whose list cannot play is refused with the reason, and the
    checker's lines when it read the list; one that plays with problems says
    them. No list is fetched, and the page meets no error."""
    site = Site(SITE)
    browser = Browser(profile)
    try:
        for what, address, state, texts in LINK_CASES:
            with RequestLog() as log:
                browser.open(site.url + address)
                browser.wait_for_state(state)
            said = browser.messages()
            check(shown(browser, "messages"), "%s: the messages are not shown" % what)
            for words in texts:
                check(words in said, "%s: the page says %r, not %r" % (what, said, words))
            # Checked as the desktop checks in a folder with every tile, as the site has them.
            check("missing from images" not in said, "%s: the page says %r" % (what, said))
            if state == "refused":
                check(browser.js("return !document.getElementById('ended').hidden"),
                      "%s: the refusal is not shown over the game" % what)
                check(bar_shown(browser), "%s: the bar is not shown with the refusal" % what)
            else:
                browser.click_game(*NOWHERE)
                browser.hold_key(Keys.ARROW_LEFT, 0.3)
                wait_until(10, "%s: the messages to go with the first key" % what,
                           lambda: not shown(browser, "messages"))
            check(not log.lists() and not lists_the_page_fetched(browser),
                  "%s: the page fetched %s" % (what, log.lists() or lists_the_page_fetched(browser)))
            check(not browser.page_errors(), "%s: page errors: %s" % (what, browser.page_errors()))
    finally:
        browser.quit()
        site.close()


# Tablets, phones and touch screens: the page fits, the game's keys are
# buttons, and a tap brings up the on-screen keyboard, whose text types.

SCREENS = ((360, 740), (412, 823), (820, 1180), (1280, 800))

# Where each part of the page is, and whether the page scrolls sideways.
LAYOUT = """
function box(e) { var r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; }
function seen(e) { return e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden'; }
var bar = document.getElementById('bar');
return {
  scrollWidth: document.documentElement.scrollWidth,
  scrollHeight: document.documentElement.scrollHeight,
  width: window.innerWidth, height: window.innerHeight,
  bar: box(bar),
  barParts: Array.prototype.filter.call(bar.querySelectorAll('*'), seen).map(function (e) {
    return [e.id || e.tagName, box(e)];
  }),
  canvas: box(document.getElementById('canvas')),
  stage: box(document.getElementById('stage')),
  touchKeys: Array.prototype.filter.call(document.querySelectorAll('[data-key]'), seen).map(function (e) {
    return [e.dataset.key, box(e)];
  }),
  barInHeader: bar.tagName === 'HEADER' && !bar.closest('main'),
  canvasInMain: !!document.getElementById('canvas').closest('main'),
};
"""


def apart(a, b):
    """Whether two boxes [left, top, right, bottom] do not overlap (touching is apart)."""
    return a[2] <= b[0] + 0.5 or b[2] <= a[0] + 0.5 or a[3] <= b[1] + 0.5 or b[3] <= a[1] + 0.5


def inside(a, width, height):
    return a[0] >= -0.5 and a[1] >= -0.5 and a[2] <= width + 0.5 and a[3] <= height + 0.5


def check_layout(browser, what):
    seen = browser.js(LAYOUT)
    width, height = seen["width"], seen["height"]
    check(seen["scrollWidth"] <= width and seen["scrollHeight"] <= height,
          "%s: the page scrolls: %d x %d in %d x %d"
          % (what, seen["scrollWidth"], seen["scrollHeight"], width, height))
    check(seen["barInHeader"] and seen["canvasInMain"], "%s: the bar is no header, or the picture is outside main" % what)
    for name, part in seen["barParts"]:
        check(inside(part, width, height) and part[1] >= seen["bar"][1] - 0.5
              and part[3] <= seen["bar"][3] + 0.5, "%s: %s %s spills out of the bar %s"
              % (what, name, part, seen["bar"]))
    canvas = seen["canvas"]
    check(inside(canvas, width, height), "%s: the picture %s is not all on the screen" % (what, canvas))
    check(apart(seen["bar"], canvas), "%s: the bar %s and the picture %s overlap" % (what, seen["bar"], canvas))
    w, h = canvas[2] - canvas[0], canvas[3] - canvas[1]
    check(abs(w / h - 4 / 3) < 0.01, "%s: the picture is %g x %g, not 4:3" % (what, w, h))
    stage = seen["stage"]
    check(abs(w - (stage[2] - stage[0])) < 1.5 or abs(h - (stage[3] - stage[1])) < 1.5,
          "%s: the picture %g x %g does not take the room left, %s" % (what, w, h, stage))
    for key, button in seen["touchKeys"]:
        check(inside(button, width, height) and apart(button, canvas) and apart(button, seen["bar"]),
              "%s: the %s button %s overlaps the picture or the bar, or is off the screen" % (what, key, button))
    return seen


def page_fits_every_screen(profile):
    """From a phone's 360 pixels across to a laptop's, in English and in the
    longest words the page speaks (Spanish, German), on a touch screen and
    with a mouse: no sideways scroll, the bar's parts inside it, the bar, the
    buttons and the picture apart, the picture as large as the room left."""
    site = Site(SITE)
    try:
        for languages in ("en-US,en", "es", "de"):
            for touch in (True, False):
                browser = Browser(profile + "-" + languages[:2] + str(touch), languages=languages)
                try:
                    for width, height in SCREENS:
                        if touch:
                            browser.as_touch_device(width, height)
                        else:
                            browser.resize(width, height)
                        browser.open(site.url)
                        browser.wait_for_state("playing")
                        # The bar shows itself a moment after the first frame at the latest.
                        wait_until(10, "the bar", lambda: bar_shown(browser))
                        seen = check_layout(browser, "%s %dx%d%s" % (languages, width, height,
                                                                   " touch" if touch else ""))
                        keys = [key for key, _ in seen["touchKeys"]]
                        check(keys == (["Left", "Right", "Tab"] if touch else []),
                              "%dx%d: the touch buttons shown are %s" % (width, height, keys))
                    no_page_errors(browser)
                finally:
                    browser.quit()
    finally:
        site.close()


def touch_page(profile, extra_files=None, query="", width=800, height=800):
    """Runs body(browser, site) on a touch screen's page, started from a fresh
    copy of the site; by default a tablet's as wide as the game, so that the
    picture is drawn at the game's own size."""
    def run(body):
        site = Site(SITE, extra_files)
        browser = Browser(profile)
        try:
            browser.as_touch_device(width, height)
            browser.open(site.url + query, clock_speed=4)
            browser.wait_for_state("playing")
            body(browser, site)
            no_page_errors(browser)
        finally:
            browser.quit()
            site.close()
    return run


def playing(browser):
    """Whether a game is on, as the game tells the page."""
    return browser.js("return document.body.dataset.play") == "game"


def touch_buttons_are_the_game_keys(profile):
    """A tap on Start / pause starts a game, a tap on Your progress opens the
    progress page and another closes it, and a mouse's click does as a tap."""
    def body(browser, site):
        check(not playing(browser), "a game is on before any tap")
        browser.tap_element("[data-key=Left]")
        wait_until(20, "a tap on [data-key=Left] to start a game", lambda: playing(browser))
        before = browser.shot()
        browser.tap_element("[data-key=Tab]")
        wait_until(20, "the progress page", lambda: not looks_like(browser.shot(), before, PLAY_AREA))
        browser.tap_element("[data-key=Tab]")
        check(browser.js("return document.activeElement.tagName") != "BUTTON",
              "a tap left the focus on a button, away from the game")
        # Fullscreen takes the buttons along with the picture.
        browser.tap_element("#fullscreen")
        wait_until(10, "fullscreen", lambda: browser.js(
            "return document.fullscreenElement && document.fullscreenElement.id") == "main")
        check(browser.js("return Array.prototype.every.call(document.querySelectorAll('[data-key]'),"
                         " function (e) { return e.getClientRects().length > 0; })"),
              "the touch buttons are not seen in fullscreen")
    touch_page(profile)(body)

    def by_mouse(browser, site):
        browser.js("document.body.classList.add('touch')")
        browser.driver.find_element("css selector", "[data-key=Right]").click()
        wait_until(20, "a click on [data-key=Right] to start a game", lambda: playing(browser))
    with_page(profile + "-mouse", clock_speed=4)(by_mouse)


def tap_the_picture(browser):
    left, top, width, height = browser.canvas_rect()
    browser.tap(left + width * NOWHERE[0] / pagelib.GAME_W, top + height * NOWHERE[1] / pagelib.GAME_H)
    wait_until(5, "the keyboard's field to have the focus",
               lambda: browser.js("return document.activeElement.id") == "typing")


def on_screen_keyboard_types_and_scores(profile):
    """A tap on the picture focuses #typing, as a phone's keyboard needs; the
    keyboard's text, inserted with no keys, types: a wrong letter taken back
    with the keyboard's Backspace, a wrong word cleared with its Enter, then
    the word, which scores. The picture stays in view, and the page unmoved."""
    three = reference("best-3-abc.png")

    def body(browser, site):
        tap_the_picture(browser)
        browser.tap_element("[data-key=Right]")
        wait_until(20, "a game", lambda: playing(browser))
        check(browser.js("return document.activeElement.id") == "typing",
              "a touch button took the focus from the keyboard's field")
        for text in ("q", "w"):
            browser.insert_text(text)
            time.sleep(0.1)
        # An on-screen keyboard's Backspace: the field's text taken back, no key.
        browser.js("document.execCommand('delete')")
        time.sleep(0.1)
        browser.insert_text("zz")
        time.sleep(0.1)
        # Its Enter comes as a key, as Android's and iOS's do.
        browser.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "rawKeyDown", "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13})
        browser.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "keyUp", "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13})
        time.sleep(0.1)
        browser.insert_text("qz")
        time.sleep(0.1)
        browser.insert_text("x")
        wait_until(30, "QZX to score 3", lambda: looks_like(
            pagelib.region(browser.shot(), *SCORE_TILE), pagelib.region(three, *BEST_TILE)))
        check(browser.js("return [window.scrollX, window.scrollY].join()") == "0,0",
              "the page scrolled as the field was typed in")
        check_layout(browser, "typing on a phone")
    touch_page(profile, QZX_LIST, "?words=qzx-list.txt")(body)


def keyboard_field_takes_keys_once(profile):
    """A real keyboard's keys typed while #typing has the focus (a tablet with
    its keyboard cover) type once each, as on the picture."""
    three = reference("best-3-abc.png")

    def body(browser, site):
        tap_the_picture(browser)
        browser.hold_key(Keys.ARROW_RIGHT)
        wait_until(20, "a game", lambda: playing(browser))
        browser.type_text("qqzx")
        time.sleep(0.5)
        check(not looks_like(pagelib.region(browser.shot(), *SCORE_TILE),
                             pagelib.region(three, *BEST_TILE)), "QQZX scored as if typed QZX")
        browser.hold_key(Keys.BACKSPACE, 0.1)
        browser.hold_key(Keys.BACKSPACE, 0.1)
        browser.hold_key(Keys.BACKSPACE, 0.1)
        browser.type_text("zx")
        wait_until(30, "QZX to score 3", lambda: looks_like(
            pagelib.region(browser.shot(), *SCORE_TILE), pagelib.region(three, *BEST_TILE)))
    touch_page(profile, QZX_LIST, "?words=qzx-list.txt")(body)


def update_shown(browser):
    return browser.js("var e = document.getElementById('update');"
                      "return !e.hidden && e.getClientRects().length > 0 ? e.textContent : null")


def waiting_build(browser):
    """Whether a new build's worker is installed and waiting."""
    return browser.driver.execute_async_script("""
        var done = arguments[0];
        navigator.serviceWorker.getRegistration().then(function (r) {
          done(!!(r && r.waiting));
        }, function () { done(false); });""")


def a_new_version_is_said_and_the_next_load_plays_it(profile):
    """A new build on the server: the page on the start screen says a new
    version is ready, and the next load plays it. During a game the new
    build waits and is said too; the button loads it at once."""
    def body(browser, site):
        old = worker_build(SITE)
        wait_until_kept(browser, site.url, old)
        check(update_shown(browser) is None, "a first visit says a new version is ready")
        new = give_new_build(site.dir, old)
        replace_in(os.path.join(site.dir, "index.html"), "</body>", NEW_BUILD_MARK + "</body>")
        reload_to_play(browser)
        check(not new_build_shown(browser), "the load that found the new build plays it already")
        said = wait_until(60, "the page to say a new version is ready", lambda: update_shown(browser))
        check("A new version is ready" in said, "the page says %r" % said)
        wait_until(30, "the new build to take over between games", lambda: worker_settled(browser))
        reload_to_play(browser)
        check(new_build_shown(browser), "the next load does not play the new build")
        check(update_shown(browser) is None, "the new build says a new version is ready")

        # Another build while a game is on: it waits for the game.
        browser.hold_key(Keys.ARROW_LEFT, 0.3)
        wait_until(20, "a game", lambda: browser.js("return document.body.dataset.play") == "game")
        give_new_build(site.dir, new)
        replace_in(os.path.join(site.dir, "index.html"), NEW_BUILD_MARK, '<p id="new-build">a third build</p>')
        browser.driver.execute_async_script(
            "var done = arguments[0]; navigator.serviceWorker.getRegistration()"
            ".then(function (r) { return r.update(); }).then(function () { done(); }, function () { done(); });")
        wait_until(60, "the page to say a new version is ready", lambda: update_shown(browser))
        time.sleep(2)
        check(waiting_build(browser), "the new build took over during a game")
        browser.driver.find_element("id", "update-now").click()
        wait_until(60, "the button's load of the third build", lambda: browser.js(
            "var e = document.getElementById('new-build'); return !!e && e.textContent === 'a third build'"
            " && document.body.dataset.state === 'playing'"))
    with_page(profile)(body)


def compressed_files_are_served_encoded(profile):
    """Beside every big file of the site its .gz (and .br) copy, which
    decompresses to the file; scripts/web/serve.py sends the copy a browser
    takes, with its Content-Encoding and the file's own type, and the page
    plays from it."""
    import gzip
    sys.path.insert(0, os.path.join(REPO, "scripts", "web"))
    import serve
    brotli_there = shutil.which("brotli") is not None
    for name in ("vortle.wasm", "vortle.js", "vortle.data", "vortle-data.js", "index.html", "texts.js"):
        path = os.path.join(SITE, name)
        with open(path, "rb") as f:
            plain = f.read()
        with open(path + ".gz", "rb") as f:
            check(gzip.decompress(f.read()) == plain, "%s.gz is not %s" % (name, name))
        if brotli_there:
            check(os.path.exists(path + ".br"), "no %s.br beside %s" % (name, name))
            unpacked = subprocess.run(["brotli", "-d", "-c", path + ".br"], stdout=subprocess.PIPE,
                                      check=True).stdout
            check(unpacked == plain, "%s.br is not %s" % (name, name))
    site = Site(SITE, handler=serve.QuietCompressedHandler)
    browser = None
    try:
        cases = (("gzip, deflate, br", "br" if brotli_there else "gzip"), ("gzip", "gzip"),
                 ("br;q=0, gzip", "gzip"), ("", None), ("identity", None))
        for name, kind in (("vortle.wasm", "application/wasm"), ("index.html", "text/html"),
                           ("", "text/html"), ("vortle.js", "javascript")):
            for accepted, encoding in cases:
                request = urllib.request.Request(site.url + name, headers={"Accept-Encoding": accepted})
                with urllib.request.urlopen(request, timeout=10) as response:
                    sent = response.headers.get("Content-Encoding")
                    check(sent == encoding, "%r asked with %r came as %r" % (name, accepted, sent))
                    check(kind in response.headers.get("Content-Type", ""),
                          "%r came typed %r" % (name, response.headers.get("Content-Type")))
        browser = Browser(profile)
        browser.open(site.url)
        browser.wait_for_state("playing")
        sent = browser.js("return performance.getEntriesByType('resource').filter(function (e) {"
                          " return /vortle\\.(wasm|data)$/.test(e.name); }).map(function (e) {"
                          " return [e.name, e.encodedBodySize, e.decodedBodySize]; })")
        check(len(sent) == 2 and all(0 < encoded < decoded for _, encoded, decoded in sent),
              "the big files did not come compressed: %s" % sent)
        no_page_errors(browser)
    finally:
        if browser:
            browser.quit()
        site.close()


AXE = os.path.join(REPO, "tests", "web", "axe", "node_modules", "axe-core", "axe.min.js")


def axe_violations(browser):
    with open(AXE) as f:
        browser.js(f.read())
    found = browser.driver.execute_async_script("""
        var done = arguments[arguments.length - 1];
        axe.run(document).then(function (r) {
          done(r.violations.map(function (v) {
            return v.id + ': ' + v.help + ' (' + v.nodes.map(function (n) { return n.target.join(' '); }).join(', ') + ')';
          }));
        }, function (error) { done(['axe failed: ' + error]); });""")
    return found


def axe_finds_nothing_on_the_three_pages(profile):
    """axe-core's checks (tests/web/axe) on the game's page, playing and on
    a phone, the teacher's page and the licences page: no violation."""
    site = Site(SITE)
    browser = Browser(profile)
    try:
        found = []
        for width, height, touch in ((800, 640, False), (412, 823, True)):
            if touch:
                browser.as_touch_device(width, height)
            browser.open(site.url)
            browser.wait_for_state("playing")
            wait_until(10, "the bar", lambda: bar_shown(browser))
            found += ["index.html %dx%d: %s" % (width, height, v) for v in axe_violations(browser)]
        open_teacher_page(browser, site)
        found += ["teacher.html: " + v for v in axe_violations(browser)]
        browser.driver.get(site.url + "licenses/index.html")
        found += ["licenses/index.html: " + v for v in axe_violations(browser)]
        check(not found, "axe-core finds:\n  " + "\n  ".join(found))
        no_page_errors(browser)
    finally:
        browser.quit()
        site.close()


def open_teacher_page(browser, site, query=""):
    browser.driver.get(site.url + "teacher.html" + query)
    wait_until(30, "the teacher's page's checker",
               lambda: browser.js("return document.body.dataset.state") == "ready")


def teacher_list(browser, text):
    """Puts text in the teacher's list, as typing or pasting it would."""
    browser.js("var list = document.getElementById('list'); list.value = arguments[0];"
               "list.dispatchEvent(new Event('input'));", text)


def teacher_report(browser):
    return browser.js("return Array.prototype.map.call(document.querySelectorAll('#report li'),"
                      " function (e) { return [e.textContent, e.className]; });")


def teacher_link(browser):
    return browser.js("return [document.getElementById('link').value,"
                      " document.getElementById('try').getAttribute('href'),"
                      " document.getElementById('copy').disabled,"
                      " document.getElementById('link-status').textContent];")


# What the teacher's page says of a list of tests/data/check-words where it
# differs from the desktop's checker on a file: a list with no header at all
# is one list for every category.
TEACHER_PAGE_OWN_REPORTS = {
    "no-headers": (["words.txt: plays as intended: 2 words in 6 categories"], 0),
}


def teacher_page_reports_as_the_desktop_checker(profile):
    """Each list of tests/data/check-words, put in the teacher's page, gets
    the lines the desktop's --check-words printed for it (for the list in
    capitals, where it has small letters), one for one after the file's
    name, and its verdict; but for a list without headers, which plays as a
    list for every category. A list with no word to type gets no link; a
    link of 8192 bytes is made, and plays, one a byte longer is not."""
    with open(os.path.join(SITE, "teacher.html")) as f:
        page = f.read()
    links = re.findall(r'(?:src|href)\s*=\s*["\']([^"\']+)', page)
    # An inline data: address (the page's empty icon) fetches nothing.
    for link in [link for link in links if not link.startswith("data:")]:
        check(not re.match(r"^(/|[a-z]+:)", link), "teacher.html links outside its folder: %s" % link)
        check(os.path.exists(os.path.join(SITE, link)), "teacher.html links to a missing %s" % link)
    site = Site(SITE)
    browser = Browser(profile)
    try:
        open_teacher_page(browser, site)
        names = sorted(n[:-4] for n in os.listdir(CHECK_WORDS) if n.endswith(".txt"))
        check(names, "no lists in %s" % CHECK_WORDS)
        for name in names:
            with open(os.path.join(CHECK_WORDS, name + ".txt"), encoding="utf-8", newline="") as f:
                text = f.read()
            reference = os.path.join(REFERENCES, "check-words", name)
            capitals = os.path.exists(reference + ".capitals.report")
            if capitals:
                reference += ".capitals"
            with open(reference + ".report", encoding="utf-8") as f:
                desktop = f.read().splitlines()
            with open(reference + ".status") as f:
                status = int(f.read())
            if name in TEACHER_PAGE_OWN_REPORTS:
                desktop, status = TEACHER_PAGE_OWN_REPORTS[name]
                desktop = [name + ".txt" + line[len("words.txt"):] for line in desktop]
            teacher_list(browser, text)
            shown = teacher_report(browser)
            said = browser.js("var e = document.getElementById('capitals');"
                              "return e.hidden ? null : e.textContent")
            check(bool(said) == capitals, "%s: the page says %r of small letters" % (name, said))
            wanted = [line[len(name + ".txt"):] for line in desktop]
            seen = [line[len("words.txt"):] for line, _ in shown]
            check(seen == wanted, "%s: the teacher's page says\n  %s\nthe desktop\n  %s"
                  % (name, "\n  ".join(seen), "\n  ".join(wanted)))
            check(shown[-1][1] == "verdict " + ("plays" if status == 0 else "problems"),
                  "%s: the verdict is shown as %r, the desktop's status is %d" % (name, shown[-1][1], status))
            link, try_it, copy_disabled, said = teacher_link(browser)
            if name == "only-headers":
                check(not link and try_it is None and copy_disabled and "no word a player can type" in said,
                      "%s: the page offers %r and says %r" % (name, link, said))
            else:
                check(link and try_it == link and not copy_disabled, "%s: no link (%r)" % (name, said))
        # The longest list a link takes, as the teacher's page counts it.
        start = len(site.url + "index.html?pace=normal#words=")
        size = max(n for n in range(6200) if start + (4 * n + 2) // 3 <= 8192)
        longest = one_word_list("ZQJ") + b"A" * (size - len(one_word_list("ZQJ")))
        teacher_list(browser, longest.decode())
        link, try_it, copy_disabled, said = teacher_link(browser)
        check(len(link) <= 8192 and len(link) > 8188 and link.endswith(encoded_link(longest)),
              "the longest list's link is %d bytes: %r" % (len(link), said))
        teacher_list(browser, longest.decode() + "A")
        too_long, _, _, refused = teacher_link(browser)
        bytes_said = str(start + (4 * (size + 1) + 2) // 3)
        check(not too_long and "too long" in refused and bytes_said in refused,
              "a list a byte longer gets %r: %r" % (too_long, refused))
        no_page_errors(browser)
        with RequestLog() as log:
            browser.open(link)
            browser.wait_for_state("playing")
        check(not log.lists(), "the longest link fetched %s" % log.lists())
        no_page_errors(browser)
    finally:
        browser.quit()
        site.close()


def teacher_page_takes_small_letters_and_plain_lists(profile):
    """Small letters, headers' included, are taken as capitals, said in one
    line however many there are, and the link carries the list in capitals;
    a plain list with no header is one list for every category, with no
    problem; its link plays, and its word, typed, scores."""
    site = Site(SITE)
    browser = Browser(profile)
    try:
        open_teacher_page(browser, site)

        def capitals_note():
            return browser.js("return Array.prototype.filter.call(document.querySelectorAll('[role=status]'),"
                              " function (e) { return !e.hidden && /capitals/.test(e.textContent); })"
                              ".map(function (e) { return e.textContent; })")
        small = "".join("#%s\n%s\n" % (c.lower(), w) for c, w in (
            ("ANIMALS", "cat"), ("PLACES", "paris"), ("THINGS", "Cup"), ("TRANSPORTATION", "bus"),
            ("MUSIC", "drum"), ("ANIME", "ninja")))
        teacher_list(browser, small)
        report = teacher_report(browser)
        check(len(report) == 1 and report[0][1] == "verdict plays",
              "a list in small letters is reported %s" % report)
        check(len(capitals_note()) == 1, "the page says of small letters %s" % capitals_note())
        link = teacher_link(browser)[0]
        check(link.endswith(encoded_link(small.upper().encode())), "the link does not carry capitals: %r" % link)
        teacher_list(browser, small.upper())
        check(not capitals_note(), "a list in capitals is said to have had small letters")
        for plain in ("ZQJ\nZQJ ZQJ\n", "zqj\n"):
            teacher_list(browser, plain)
            report = teacher_report(browser)
            check(len(report) == 1 and report[0][1] == "verdict plays" and "6 categories" in report[0][0],
                  "the plain list %r is reported %s" % (plain, report))
        link = teacher_link(browser)[0]
        check(link.endswith(encoded_link(b"ZQJ\n")), "the plain list's link is %r" % link)
        no_page_errors(browser)
        browser.open(link, clock_speed=4)
        browser.wait_for_state("playing")
        word_scores_three(browser, "zqj")
        no_page_errors(browser)
    finally:
        browser.quit()
        site.close()


def teacher_page_link_plays_as_copied(profile):
    """The teacher's page in German: a list, a pace and a challenge make the
    link, the Copy button puts it on the clipboard, and the link, followed,
    plays the list at that pace without fetching a list."""
    site = Site(SITE)
    browser = Browser(profile)
    try:
        grant_clipboard(browser, site)
        open_teacher_page(browser, site, "?lang=de")
        label = browser.js("return document.querySelector('label[for=list]').textContent")
        check(label == "Ihre Wortliste", "the list's label reads %r" % label)
        teacher_list(browser, one_word_list("ZQJ").decode())
        browser.js("var pace = document.getElementById('pace'); pace.value = 'rising';"
                   "pace.dispatchEvent(new Event('change'));"
                   "var seed = document.getElementById('seed'); seed.value = ' Klasse 5ä ';"
                   "seed.dispatchEvent(new Event('input'));")
        link, try_it, _, said = teacher_link(browser)
        wanted = (site.url + "index.html?pace=rising&seed=Klasse%205%C3%A4#words="
                  + encoded_link(one_word_list("ZQJ")))
        check(link == wanted, "the link is %r, not %r" % (link, wanted))
        check(try_it == link, "Ausprobieren opens %r" % try_it)
        check("Wer diesen Link öffnet" in said, "the page says %r" % said)
        browser.driver.find_element("id", "copy").click()
        wait_until(10, "the page to say the link is copied",
                   lambda: "Kopiert" in teacher_link(browser)[3])
        copied = clipboard_text(browser)
        check(copied == link, "the clipboard holds %r" % copied)
        no_page_errors(browser)
        with RequestLog() as log:
            browser.open(copied, clock_speed=4)
            browser.wait_for_state("playing")
            pace = browser.js("return document.getElementById('pace').value")
            check(pace == "rising", "the game's bar shows the pace %r" % pace)
            word_scores_three(browser, "zqj")
        check(not log.lists() and not lists_the_page_fetched(browser),
              "the link fetched %s" % (log.lists() or lists_the_page_fetched(browser)))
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
    "keyboard_in_the_browser": keyboard_in_the_browser,
    "a_keyboard_the_game_refuses_is_said": a_keyboard_the_game_refuses_is_said,
    "language_chosen_on_the_bar_is_kept": language_chosen_on_the_bar_is_kept,
    "lit_letters_and_the_wrong_one": lit_letters_and_the_wrong_one,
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
    "site_installs_as_an_app": site_installs_as_an_app,
    "plays_offline_after_one_visit": plays_offline_after_one_visit,
    "changed_list_is_played_at_the_next_visit_online": changed_list_is_played_at_the_next_visit_online,
    "new_build_is_served_after_the_next_visit_online": new_build_is_served_after_the_next_visit_online,
    "sites_in_folders_keep_their_own": sites_in_folders_keep_their_own,
    "a_challenge_is_the_same_for_the_whole_class": a_challenge_is_the_same_for_the_whole_class,
    "a_challenge_game_over_gives_a_line_to_hand_in": a_challenge_game_over_gives_a_line_to_hand_in,
    "a_seed_the_game_refuses_is_said": a_seed_the_game_refuses_is_said,
    "word_link_plays_its_list_and_fetches_none": word_link_plays_its_list_and_fetches_none,
    "word_links_the_game_cannot_play_are_said": word_links_the_game_cannot_play_are_said,
    "teacher_page_reports_as_the_desktop_checker": teacher_page_reports_as_the_desktop_checker,
    "teacher_page_link_plays_as_copied": teacher_page_link_plays_as_copied,
    "hidden_tab_pauses_the_game": hidden_tab_pauses_the_game,
    "page_fits_every_screen": page_fits_every_screen,
    "touch_buttons_are_the_game_keys": touch_buttons_are_the_game_keys,
    "on_screen_keyboard_types_and_scores": on_screen_keyboard_types_and_scores,
    "keyboard_field_takes_keys_once": keyboard_field_takes_keys_once,
    "a_new_version_is_said_and_the_next_load_plays_it": a_new_version_is_said_and_the_next_load_plays_it,
    "compressed_files_are_served_encoded": compressed_files_are_served_encoded,
    "axe_finds_nothing_on_the_three_pages": axe_finds_nothing_on_the_three_pages,
    "teacher_page_takes_small_letters_and_plain_lists": teacher_page_takes_small_letters_and_plain_lists,
    **{name: page_in_language(*row) for name, row in LANGUAGE_CASES.items()},
})
