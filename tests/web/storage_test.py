"""The page's storage against two tabs, a full quota, and the names and
seeds a class's address may carry:
  python3 tests/web/storage_test.py SITE_DIR [CASE...]
"""
import os
import shutil
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import pagelib
from pagelib import Browser, Site, check, wait_until

SITE = os.path.abspath(sys.argv.pop(1))
NOWHERE = (250, 250)  # the play area: a click there does nothing


def one_word_list(word):
    return "".join("#%s\n%s\n" % (c, word) for c in
                   ("ANIMALS", "PLACES", "THINGS", "TRANSPORTATION", "MUSIC", "ANIME")).encode()


QZX_LIST = {"qzx-list.txt": one_word_list("QZX")}
QUERY = "?words=qzx-list.txt"


def games_in(history):
    """The game lines of a history's text, None for none."""
    return [line for line in (history or "").splitlines()[1:] if line]


def play_and_escape(browser):
    """One game with something typed in it, ended by Escape: its line is written."""
    browser.click_game(*NOWHERE)
    browser.hold_key(Keys.ARROW_RIGHT)
    browser.type_text("qzx")
    browser.hold_key(Keys.ESCAPE, 0.5)
    browser.wait_for_state("ended")


def lock_is_free(browser, name="vortle-best-score"):
    return browser.driver.execute_async_script("""
      var name = arguments[0], done = arguments[arguments.length - 1];
      navigator.locks.query().then(function (state) {
        done(!state.held.some(function (lock) { return lock.name === name; }));
      });
    """, name)


def two_tabs_keep_each_others_games(profile):
    """Two tabs of the page, each opened before the other's game ended: in
    turn, each ends a game, and every game of both is kept."""
    site = Site(SITE, QZX_LIST)
    browser = Browser(profile)
    try:
        browser.open(site.url + QUERY, clock_speed=4)
        browser.wait_for_state("playing")
        first = browser.driver.current_window_handle
        browser.driver.switch_to.new_window("tab")
        browser.open(site.url + QUERY, clock_speed=4)
        browser.wait_for_state("playing")
        second = browser.driver.current_window_handle
        kept = 0
        for round_ in range(3):
            for tab in (first, second):
                browser.driver.switch_to.window(tab)
                play_and_escape(browser)
                kept += 1
                wait_until(20, "game %d of round %d kept" % (kept, round_ + 1),
                           lambda: len(games_in(browser.stored_file("history.csv"))) == kept,
                           interval=0.3)
            # Both open again, each from what is kept now, before either plays.
            for tab in (first, second):
                browser.driver.switch_to.window(tab)
                browser.driver.refresh()
                browser.wait_for_state("playing")
        lines = games_in(browser.stored_file("history.csv"))
        check(len(lines) == 6 and len(set(lines)) == 6, "the storage keeps %r" % lines)
        check(lock_is_free(browser), "the lock is still held")
    finally:
        browser.quit()
        site.close()


def a_full_storage_says_so_and_lets_go_of_the_lock(profile):
    """A save over the browser's quota shows the page's note and lets go of
    the lock: a later save in another tab is kept."""
    site = Site(SITE, QZX_LIST)
    browser = Browser(profile)
    try:
        browser.open(site.url + QUERY, clock_speed=4)
        browser.wait_for_state("playing")
        full = browser.driver.current_window_handle
        browser.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin",
                                       {"origin": site.origin.rstrip("/"), "quotaSize": 1})
        play_and_escape(browser)
        note = wait_until(20, "the note that the game was not kept", lambda: browser.js(
            "var n = document.getElementById('note'); return !n.hidden && n.textContent;"))
        check("could not be kept" in note, "the note says %r" % note)
        wait_until(10, "the lock let go", lambda: lock_is_free(browser))
        check(not games_in(browser.stored_file("history.csv")),
              "a save over the quota stored %r" % browser.stored_file("history.csv"))
        browser.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin",
                                       {"origin": site.origin.rstrip("/")})
        browser.driver.switch_to.new_window("tab")
        browser.open(site.url + QUERY, clock_speed=4)
        browser.wait_for_state("playing")
        play_and_escape(browser)
        wait_until(20, "the other tab's game kept",
                   lambda: len(games_in(browser.stored_file("history.csv"))) == 1, interval=0.3)
        # The next save of the tab that failed, as its next game's end makes
        # one, keeps the game it could not keep before, beside the other's.
        browser.driver.switch_to.window(full)
        browser.js("Module.vortlePage.keepSavedFiles()")
        wait_until(20, "the game that was not kept, kept at the next save",
                   lambda: len(games_in(browser.stored_file("history.csv"))) == 2, interval=0.3)
    finally:
        browser.quit()
        site.close()


def another_tabs_better_record_keeps_this_tabs_games(profile):
    """Another tab kept a higher record after this one started: the record
    stays, and this tab's game is kept all the same."""
    site = Site(SITE, QZX_LIST)
    browser = Browser(profile)
    try:
        browser.open(site.url + QUERY, clock_speed=4)
        browser.wait_for_state("playing")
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
        play_and_escape(browser)
        wait_until(20, "this tab's game kept",
                   lambda: len(games_in(browser.stored_file("history.csv"))) == 1, interval=0.3)
        check(browser.stored_record() == "50\nZZZ", "the record is now %r" % browser.stored_record())
    finally:
        browser.quit()
        site.close()


def stored_names(browser):
    return browser.driver.execute_async_script("""
      var done = arguments[arguments.length - 1];
      var open = indexedDB.open('/save');
      open.onsuccess = function () {
        var db = open.result;
        var keys = db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
        keys.onsuccess = function () { db.close(); done(keys.result); };
      };
    """)


def a_stored_file_that_is_no_history_is_kept_aside(profile):
    """What the storage holds as history.csv is not a history: the game's
    line never goes into it; it is kept aside whole, the note says so, and a
    new history holds the game."""
    site = Site(SITE, QZX_LIST)
    browser = Browser(profile)
    try:
        browser.open(site.url + QUERY, clock_speed=4)
        browser.wait_for_state("playing")
        browser.driver.execute_async_script("""
          var done = arguments[arguments.length - 1];
          var open = indexedDB.open('/save');
          open.onsuccess = function () {
            var db = open.result;
            var put = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA').put(
                {timestamp: new Date(), mode: 33188, contents: new TextEncoder().encode('sep=,\\nname,mark\\n')},
                '/save/history.csv');
            put.onsuccess = function () { db.close(); done(); };
          };
        """)
        browser.driver.refresh()
        browser.wait_for_state("playing")
        play_and_escape(browser)
        wait_until(20, "the new history with the game",
                   lambda: len(games_in(browser.stored_file("history.csv"))) == 1, interval=0.3)
        check(browser.stored_file("history.csv").startswith("ended,seconds,"),
              "the history is %r" % browser.stored_file("history.csv"))
        aside = [n for n in stored_names(browser) if n.startswith("/save/history.csv.bad-")]
        check(len(aside) == 1, "kept aside: %r" % aside)
        check(browser.stored_file(aside[0][len("/save/"):]) == "sep=,\nname,mark\n",
              "kept aside as %r" % browser.stored_file(aside[0][len("/save/"):]))
        note = browser.js("var n = document.getElementById('note'); return !n.hidden && n.textContent;")
        check(note and "history.csv.bad-" in note, "the note says %r" % note)
    finally:
        browser.quit()
        site.close()


def the_download_guards_what_a_spreadsheet_would_run(profile):
    """Lines an earlier version kept, with fields a spreadsheet would run as
    formulas, are downloaded with each such field after a "'"; numbers and
    the game's own guarded fields as they are."""
    header = ("ended,seconds,score,words_typed,words_landed,characters,wpm,accuracy,pace,"
              "category,word_list,missed_keys,missed_words,seed")
    older = (header + "\n2027-01-02T09:15:03+01:00,60.0,-5,3,1,10,12.5,96.0,normal,default,"
             "@list.txt,-:2,\"=1+1,CAT\",=HYPERLINK(\"\"http://x\"\")\n")
    site = Site(SITE, QZX_LIST)
    browser = Browser(profile)
    try:
        browser.open(site.url + QUERY, clock_speed=4)
        browser.wait_for_state("playing")
        browser.driver.execute_async_script("""
          var text = arguments[0], done = arguments[arguments.length - 1];
          var open = indexedDB.open('/save');
          open.onsuccess = function () {
            var db = open.result;
            var put = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA').put(
                {timestamp: new Date(), mode: 33188, contents: new TextEncoder().encode(text)},
                '/save/history.csv');
            put.onsuccess = function () { db.close(); done(); };
          };
        """, older)
        browser.driver.refresh()
        browser.wait_for_state("playing")
        downloaded = browser.js(
            "var b = Module.vortlePage.progressCsv(); return b && String.fromCharCode.apply(null, b);")
        wanted = (header + "\n2027-01-02T09:15:03+01:00,60.0,-5,3,1,10,12.5,96.0,normal,default,"
                  "'@list.txt,'-:2,\"'=1+1,CAT\",'=HYPERLINK(\"\"http://x\"\")\n")
        check(downloaded == wanted, "the download is %r" % downloaded)
    finally:
        browser.quit()
        site.close()


def a_stored_record_that_is_not_bytes_is_mended(profile):
    """The browser's storage holds something that is not bytes as the record
    (left by a failed write): the page still starts, says nothing is kept
    only if nothing can be, and the next game's save puts a record there."""
    site = Site(SITE, QZX_LIST)
    browser = Browser(profile)
    try:
        browser.open(site.url + QUERY, clock_speed=4)
        browser.wait_for_state("playing")
        browser.driver.execute_async_script("""
          var done = arguments[arguments.length - 1];
          var open = indexedDB.open('/save');
          open.onsuccess = function () {
            var db = open.result;
            var put = db.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA').put(
                {timestamp: new Date(), mode: 33188, contents: {not: 'bytes'}}, '/save/high.txt');
            put.onsuccess = function () { db.close(); done(); };
          };
        """)
        browser.driver.refresh()
        browser.wait_for_state("playing", 30)
        play_and_escape(browser)
        wait_until(20, "the game kept",
                   lambda: len(games_in(browser.stored_file("history.csv"))) == 1, interval=0.3)
        wait_until(10, "a record of bytes", lambda: browser.stored_record() is not None)
        check(lock_is_free(browser), "the lock is still held")
    finally:
        browser.quit()
        site.close()


def challenge_names_are_shown_as_typed(profile):
    """Names with "$" patterns are shown exactly, on the bar and in the
    result line; a seed holding a NUL is refused, never shown."""
    site = Site(SITE)
    browser = Browser(profile)
    try:
        for seed, query in (("Win $$", "Win%20%24%24"), ("A$&B", "A%24%26B"), ("$'x$`", "%24'x%24%60")):
            browser.open(site.url + "?seed=" + query)
            browser.wait_for_state("playing")
            bar = browser.js("return document.getElementById('challenge').textContent")
            check(bar == "Challenge: " + seed, "the bar shows %r for %r" % (bar, seed))
            browser.js("Module.challengeOver({seed: arguments[0], score: 7, wpm: 12.5,"
                       " accuracy: 90, ended: '2027-01-02T14:03:00+01:00'})", seed)
            line = browser.js("return document.getElementById('result-line').textContent")
            check(line.startswith("Challenge " + seed + ": score 7,") and line.count(seed) == 1,
                  "the result line is %r" % line)
        browser.open(site.url + "?seed=Class%00Hidden")
        browser.wait_for_state("refused")
        check("control character" in browser.messages(), "the page says %r" % browser.messages())
        check(browser.js("return document.getElementById('challenge').hidden"),
              "the refused seed is shown: %r"
              % browser.js("return document.getElementById('challenge').textContent"))
    finally:
        browser.quit()
        site.close()


def sites_in_folders_keep_their_own_games(profile):
    """Two copies of the site in two folders of one host: a game in one is
    not in the other's history."""
    site = Site(SITE, QZX_LIST, folder="games/vortle")
    other = os.path.join(site.root, "games", "other")
    shutil.copytree(site.dir, other)
    browser = Browser(profile)
    try:
        browser.open(site.url + QUERY, clock_speed=4)
        browser.wait_for_state("playing")
        play_and_escape(browser)
        history = lambda: browser.js(
            "var b = Module.vortlePage.progressCsv(); return b && String.fromCharCode.apply(null, b);")
        wait_until(20, "the game in its folder's history", lambda: len(games_in(history())) == 1)
        browser.open(site.origin + "games/other/" + QUERY, clock_speed=4)
        browser.wait_for_state("playing")
        time.sleep(1)
        check(not games_in(history()), "the other folder's history holds %r" % history())
    finally:
        browser.quit()
        site.close()


pagelib.run_cases({
    "two_tabs_keep_each_others_games": two_tabs_keep_each_others_games,
    "a_full_storage_says_so_and_lets_go_of_the_lock": a_full_storage_says_so_and_lets_go_of_the_lock,
    "another_tabs_better_record_keeps_this_tabs_games": another_tabs_better_record_keeps_this_tabs_games,
    "a_stored_file_that_is_no_history_is_kept_aside": a_stored_file_that_is_no_history_is_kept_aside,
    "the_download_guards_what_a_spreadsheet_would_run": the_download_guards_what_a_spreadsheet_would_run,
    "a_stored_record_that_is_not_bytes_is_mended": a_stored_record_that_is_not_bytes_is_mended,
    "challenge_names_are_shown_as_typed": challenge_names_are_shown_as_typed,
    "sites_in_folders_keep_their_own_games": sites_in_folders_keep_their_own_games,
})
