// The game's side of the page, run before the game's own code: the files it
// reads before its first frame, the browser's storage for the best score, and
// the word to the page when the game ends. The page itself (index.html)
// provides Module.print, Module.printErr, Module.showNote, Module.clearMessages,
// Module.firstFrame, Module.gameEnded, Module.takePageInput and
// Module.betweenGames, and texts.js the page's words and
// its language.
Module.vortlePage = (function () {
  var saveDir = '/save';
  var storageRefused = false;

  // Said once per visit: the game plays on, but its records die with the tab.
  function refuseStorage(error) {
    if (storageRefused) return;
    storageRefused = true;
    console.warn('Storage refused:', error);
    Module.showNote(vortleTexts.text('storageRefused'));
  }

  // high.txt lives in the browser's storage and is reached through a link,
  // so that the game's own save, which writes beside the file it replaces,
  // writes there. A first visit starts from a best score of 0.
  function openStorage(done) {
    var linked = function () {
      if (!FS.analyzePath(saveDir + '/high.txt').exists) {
        FS.writeFile(saveDir + '/high.txt', '0\n');
      }
      FS.symlink(saveDir + '/high.txt', '/high.txt');
      // history.csv too: each game's line is appended there, and kept in
      // the browser's storage as the record is.
      if (!FS.analyzePath(saveDir + '/history.csv').exists) {
        FS.writeFile(saveDir + '/history.csv', '');
      }
      FS.symlink(saveDir + '/history.csv', '/history.csv');
      done();
    };
    try {
      FS.mkdir(saveDir);
      FS.mount(IDBFS, {}, saveDir);
      FS.syncfs(true, function (error) {
        if (error) refuseStorage(error);
        linked();
      });
    } catch (error) {
      refuseStorage(error);
      linked();
    }
  }

  // The game's messages about its files end without a line feed, and the
  // page is handed whole lines only: what is left is handed over at the end.
  function flushUnfinishedLines() {
    [FS.makedev(5, 0), FS.makedev(6, 0)].forEach(function (device) {
      var tty = TTY.ttys[device];
      if (tty && tty.output && tty.output.length) tty.ops.flush(tty);
    });
  }

  // The score on a record's first line, read as the game reads it: blanks,
  // a sign, digits; 0 where there is no number in range.
  function scoreOf(record) {
    var score = parseInt(record, 10);
    return isFinite(score) && score >= -2147483648 && score <= 2147483647 ? score : 0;
  }

  // high.txt as the browser's storage holds it now, or null.
  function storedRecord(done) {
    var open;
    try {
      open = indexedDB.open(saveDir);
    } catch (error) {
      done(null);
      return;
    }
    open.onerror = function () { done(null); };
    open.onsuccess = function () {
      var db = open.result;
      try {
        var get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get(saveDir + '/high.txt');
        get.onsuccess = function () {
          var entry = get.result;
          db.close();
          done(entry && entry.contents ? new TextDecoder().decode(entry.contents) : null);
        };
        get.onerror = function () { db.close(); done(null); };
      } catch (error) {
        db.close();
        done(null);
      }
    };
  }

  // Tabs of this page take turns to compare and keep their records.
  function oneTabAtATime(work) {
    if (navigator.locks) {
      navigator.locks.request('vortle-best-score', function () {
        return new Promise(function (resolve) { work(resolve); });
      });
    } else {
      work(function () {});
    }
  }

  // The list carried in the address after #words=, or null. What follows #
  // stays in the browser: it is never sent with a request.
  function wordLink() {
    return new URLSearchParams(location.hash.slice(1)).get('words');
  }

  // The checker's report as lines, without the line feed that ends it.
  function reportLines(report) {
    return report ? report.replace(/\n$/, '').split('\n') : [];
  }

  // The list as the teacher left it: never an older copy from the cache.
  function requestWordList(name) {
    return fetch(name, {cache: 'no-cache'});
  }

  // What start-up will ask for, asked for while the game's WebAssembly is
  // still compiling rather than once its main runs: the default list, when
  // the address names none (any other name waits for the game's own check),
  // and the browser's storage opened (its first open of a visit took about
  // 50 ms). Run where emscripten runs Module.preInit, once its file systems
  // exist and before anything else of the game's runs.
  var early = {listName: null, list: null};
  function askEarly() {
    // A list the link carries after #words= is the game's own to read: no
    // list is asked for then.
    if (wordLink() === null && new URLSearchParams(location.search).get('words') === null) {
      // The game's default list; were the two ever to differ, the game's
      // own request is simply made later, as before.
      early.listName = 'words.txt';
      early.list = requestWordList(early.listName);
      // A failure is the game's to say, when it asks for the list.
      early.list.catch(function () {});
    }
    try {
      // The connection is kept by IDBFS and used by the first syncfs; any
      // refusal is said then.
      IDBFS.getDB(saveDir, function () {});
    } catch (error) {
      // Said by openStorage, which meets the same refusal.
    }
  }
  Module.preInit = [].concat(Module.preInit || [], askEarly);

  function fetchWordList(name, done) {
    var asked = name === early.listName ? early.list : requestWordList(name);
    early.list = early.listName = null;
    asked.then(function (response) {
      if (!response.ok) {
        throw new Error('HTTP ' + response.status + (response.statusText ? ' ' + response.statusText : ''));
      }
      return response.arrayBuffer();
    }).then(function (bytes) {
      FS.writeFile('/words.txt', new Uint8Array(bytes));
      done();
    }, function (error) {
      Module.print(vortleTexts.text('noWordList', {name: name, error: error.message}));
      done();
    });
  }

  var paces = ['gentle', 'normal', 'rising', 'adaptive'];

  return {
    // The page's own choice (texts.js), so that the pictures speak the
    // language of the words around them.
    language: function () {
      return vortleTexts.language();
    },
    // The address's ?pace= when it names one, else the one chosen last on
    // this page, else normal.
    chosenPace: function () {
      var asked = new URLSearchParams(location.search).get('pace');
      if (asked !== null) return asked;
      var kept = null;
      try {
        kept = localStorage.getItem('vortle-pace');
      } catch (error) {}
      return paces.indexOf(kept) >= 0 ? kept : 'normal';
    },
    prepareFiles: function (listName, ready) {
      var waiting = 2;
      var one = function () {
        if (--waiting === 0) ready();
      };
      openStorage(one);
      // No name: the list is the link's, in words.txt already.
      if (listName) {
        fetchWordList(listName, one);
      } else {
        one();
      }
    },
    wordLink: wordLink,
    // Why the link's list does not play, in the page's language, and what
    // the checker found in it, in its own words, as --check-words says it.
    wordLinkRefused: function (reason, report) {
      Module.print(vortleTexts.text('link' + reason.charAt(0).toUpperCase() + reason.slice(1)));
      reportLines(report).forEach(function (line) { Module.print(line); });
    },
    // A link's list that plays with problems: the checker's lines over the
    // foot of the start screen, until the first key, which starts the game
    // and gives the player the whole play area.
    wordLinkReport: function (report) {
      Module.print(vortleTexts.text('linkProblems'));
      reportLines(report).forEach(function (line) { Module.print(line); });
      Module.canvas.addEventListener('keydown', function () {
        Module.clearMessages();
      }, {once: true});
    },
    keepSavedFiles: function () {
      if (storageRefused) return;
      oneTabAtATime(function (release) {
        var mine = FS.readFile(saveDir + '/high.txt', {encoding: 'utf8'});
        storedRecord(function (stored) {
          // Another tab of this page may have kept a better record since
          // this one started: it stays, here too, and this tab's lower
          // score is not kept.
          if (stored !== null && scoreOf(stored) > scoreOf(mine)) {
            FS.writeFile(saveDir + '/high.txt', stored);
            release();
            return;
          }
          FS.syncfs(false, function (error) {
            if (error) refuseStorage(error);
            release();
          });
        });
      });
    },
    // The player's history.csv as it stands, for the page's download link;
    // null before the game has made it.
    progressCsv: function () {
      try {
        return FS.readFile(saveDir + '/history.csv');
      } catch (error) {
        return null;
      }
    },
    // A challenge's game over, with its result, and the next game's start.
    challengeOver: function (game) {
      Module.challengeOver(game);
    },
    gameBegun: function () {
      Module.gameBegun();
    },
    // The page's touch buttons and keyboard field (index.html): what they
    // gave since the last frame, and whether the player is between games.
    takeInput: function () {
      return Module.takePageInput ? Module.takePageInput() : '';
    },
    betweenGames: function (between) {
      if (Module.betweenGames) Module.betweenGames(between);
    },
    firstFrame: function () {
      Module.firstFrame();
    },
    gameEnded: function (status) {
      flushUnfinishedLines();
      Module.gameEnded(status);
    },
  };
})();
