// The game's side of the page, run before the game's own code: the files it
// reads before its first frame, the browser's storage for the best score, and
// the word to the page when the game ends. The page itself (index.html)
// provides Module.print, Module.printErr, Module.showNote, Module.clearMessages,
// Module.firstFrame, Module.gameEnded, Module.takePageInput and
// Module.betweenGames, and texts.js the page's words and
// its language.
Module.vortlePage = (function () {
  // The folder of the site's address: copies of the site in different
  // folders of one host keep their own records and histories. The site at
  // the host's root keeps the name it always had.
  var siteFolder = location.pathname.replace(/[^/]*$/, '');
  var saveDir = siteFolder === '/' ? '/save'
              : '/save-' + encodeURIComponent(siteFolder).replace(/%/g, '_');
  var lockName = 'vortle-best-score' + (siteFolder === '/' ? '' : ' ' + siteFolder);
  var storageRefused = false;
  // How long a save may take in the browser's storage before it counts as
  // failed, so that the tabs' lock is never held for ever.
  var saveTimeLimitMs = 5000;
  // The history as the browser's storage held it after this tab's last
  // save (or its start): what this tab's games have added since is what the
  // next save adds to whatever the storage holds then.
  var savedHistory = '';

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
      savedHistory = binaryText(FS.readFile(saveDir + '/history.csv'));
      done();
    };
    try {
      FS.mkdir(saveDir);
      FS.mount(IDBFS, {}, saveDir);
      // A stored file that is not bytes, or a browser that never answers,
      // must not keep the game from starting.
      var start = function (failure) {
        if (failure) refuseStorage(failure);
        fromSharedStorage(function () {
          try {
            linked();
          } catch (error) {
            refuseStorage(error);
            done();
          }
        });
      };
      FS.syncfs(true, withinTimeLimit(function (error) {
        if (error) {
          readStoredFilesOneByOne(start);
        } else {
          start(null);
        }
      }));
    } catch (error) {
      refuseStorage(error);
      linked();
    }
  }

  // When the browser's own read of the storage fails (an entry that is not
  // a file's bytes, left by a write that failed, stops it), the game's two
  // files are read one by one, what is not bytes passed over as not there:
  // the next save writes it whole. done(error) when even that fails.
  function readStoredFilesOneByOne(done) {
    var finish = withinTimeLimit(done);
    try {
      IDBFS.getDB(saveDir, function (error, db) {
        if (error) return finish(error);
        try {
          var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
          var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
          ['high.txt', 'history.csv'].forEach(function (name) {
            var get = store.get(saveDir + '/' + name);
            get.onsuccess = function () {
              var text = storedText(get.result);
              if (text !== null) FS.writeFile(saveDir + '/' + name, textBytes(text));
            };
          });
          transaction.oncomplete = function () { finish(null); };
          transaction.onerror = transaction.onabort = function () {
            finish(transaction.error || new Error('refused'));
          };
        } catch (failure) {
          finish(failure);
        }
      });
    } catch (failure) {
      finish(failure);
    }
  }

  // Before each site folder kept its own, every folder of a host shared the
  // storage of the site at its root: a folder's first visit since starts
  // from a copy of what that held, so that no player's record or games are
  // left behind. Where the shared storage has nothing, or does not answer,
  // the folder starts afresh.
  function fromSharedStorage(done) {
    var names = ['high.txt', 'history.csv'];
    var ownAlready = names.some(function (name) {
      return FS.analyzePath(saveDir + '/' + name).exists;
    });
    if (saveDir === '/save' || ownAlready) return done();
    var finish = withinTimeLimit(done);
    try {
      IDBFS.getDB('/save', function (error, db) {
        if (error) return finish();
        try {
          var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readonly');
          var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
          names.forEach(function (name) {
            var get = store.get('/save/' + name);
            get.onsuccess = function () {
              var text = storedText(get.result);
              if (text !== null) FS.writeFile(saveDir + '/' + name, textBytes(text));
            };
          });
          transaction.oncomplete = function () { finish(); };
          transaction.onerror = transaction.onabort = function () { finish(); };
        } catch (failure) {
          finish();
        }
      });
    } catch (failure) {
      finish();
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

  // Bytes as a string of one character per byte, and back: a history may
  // hold bytes that are not UTF-8, and they must come back unchanged.
  function binaryText(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    }
    return text;
  }
  function textBytes(text) {
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
    return bytes;
  }

  // A stored file's bytes as text, or null where there is none or what is
  // stored is not bytes.
  function storedText(entry) {
    if (!entry || !(entry.contents instanceof Uint8Array)) return null;
    return binaryText(entry.contents);
  }

  // The first line and the lines after it, each without its line end; empty
  // lines left out.
  function headerOf(text) {
    var end = text.indexOf('\n');
    return (end < 0 ? text : text.slice(0, end)).replace(/\r$/, '');
  }
  function linesAfterHeader(text) {
    return text.split('\n').slice(1).filter(function (line) { return line !== ''; });
  }

  // The lines this tab's games added to its history since its last save.
  function linesAddedHere(mine) {
    if (mine.slice(0, savedHistory.length) === savedHistory && headerOf(mine) === headerOf(savedHistory)) {
      return linesAfterHeader('\n' + mine.slice(savedHistory.length));
    }
    // The game trimmed or rewrote its copy: its lines that were not there before.
    var before = {};
    linesAfterHeader(savedHistory).forEach(function (line) { before[line] = true; });
    return linesAfterHeader(mine).filter(function (line) { return !before[line]; });
  }

  // What is stored now with this tab's new lines after it. A stored history
  // of another layout is kept aside whole, never written into.
  function mergedHistory(stored, mine, aside) {
    if (stored === null || stored === '' || stored === savedHistory) return mine;
    // Nothing new here (a save for a record alone): what is stored stays.
    if (mine === savedHistory) return stored;
    if (headerOf(stored) !== headerOf(mine)) {
      if (aside.indexOf(stored) < 0) aside.push(stored);
      return mine;
    }
    // A save that timed out may have been kept after all: its lines go in once.
    var there = {};
    linesAfterHeader(stored).forEach(function (line) { there[line] = true; });
    var added = linesAddedHere(mine).filter(function (line) { return !there[line]; });
    if (added.length === 0) return stored;
    return stored + (stored.slice(-1) === '\n' ? '' : '\n') + added.join('\n') + '\n';
  }

  // The history for a spreadsheet: a field that would start a formula ("=",
  // "+", "-", "@", a tab or a CR) gets a "'" before it, as the game writes
  // such fields, so that lines an earlier version wrote are guarded too; a
  // field the game guarded already starts with its "'", a plain number (a
  // negative score) is no formula, and the header is the game's. The game
  // reads a guarded field back without its "'".
  function guardedCsv(text) {
    var formula = /^[=+\-@\t\r]/;
    var number = /^-?[0-9]+(\.[0-9]+)?$/;
    var guard = function (field) {
      var quoted = field.charAt(0) === '"';
      var inner = quoted ? field.slice(1) : field;
      if (!formula.test(inner) || number.test(field)) return field;
      return quoted ? '"\'' + inner : '\'' + field;
    };
    return text.split('\n').map(function (line, index) {
      if (index === 0 || line === '') return line;
      // Fields split at commas outside quotes, as RFC 4180 reads them.
      var fields = line.match(/("([^"]|"")*"|[^,]*)(,|$)/g) || [line];
      return fields.map(function (part) {
        var comma = part.slice(-1) === ',' ? ',' : '';
        return guard(comma ? part.slice(0, -1) : part) + comma;
      }).join('');
    }).join('\n');
  }

  // Calls done(error) once: when the storage has answered, or after the time
  // limit, whichever is first.
  function withinTimeLimit(done) {
    var answered = false;
    var timer = setTimeout(function () { once(new Error('the browser did not answer in time')); },
                           saveTimeLimitMs);
    function once(error) {
      if (answered) return;
      answered = true;
      clearTimeout(timer);
      done(error);
    }
    return once;
  }

  // One transaction on the storage's files: reads names, then writes what
  // change(storedTexts) returns ({name: text}); done(error) once it is on
  // the disk or has failed.
  function updateStoredFiles(names, change, done) {
    var finish = withinTimeLimit(done);
    try {
      IDBFS.getDB(saveDir, function (error, db) {
        if (error) return finish(error);
        try {
          var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
          var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
          var stored = {};
          var waiting = names.length;
          transaction.oncomplete = function () { finish(null); };
          transaction.onerror = function () { finish(transaction.error || new Error('refused')); };
          transaction.onabort = function () { finish(transaction.error || new Error('refused')); };
          names.forEach(function (name) {
            var get = store.get(saveDir + '/' + name);
            get.onsuccess = function () {
              stored[name] = storedText(get.result);
              if (--waiting > 0) return;
              try {
                var wanted = change(stored);
                Object.keys(wanted).forEach(function (path) {
                  store.put({timestamp: new Date(), mode: 33188, contents: textBytes(wanted[path])},
                            saveDir + '/' + path);
                });
              } catch (failure) {
                transaction.abort();
                finish(failure);
              }
            };
          });
        } catch (failure) {
          finish(failure);
        }
      });
    } catch (failure) {
      finish(failure);
    }
  }

  // A name for a history found not to be one, as the game names it.
  function asideName() {
    var now = new Date();
    var two = function (n) { return (n < 10 ? '0' : '') + n; };
    return 'history.csv.bad-' + now.getFullYear() + '-' + two(now.getMonth() + 1) + '-' +
           two(now.getDate()) + 'T' + two(now.getHours()) + two(now.getMinutes()) +
           two(now.getSeconds());
  }

  // The game moves a file that is not a history aside, and /history.csv,
  // the page's link into the storage, goes with it: the file it pointed to
  // is given the aside name in the storage, and the new history takes its
  // place there, linked again.
  function relinkHistory() {
    var link = '/history.csv';
    var kept = [];
    if (FS.isLink(FS.lstat(link).mode)) return kept;
    FS.readdir('/').forEach(function (name) {
      if (name.indexOf('history.csv.bad-') !== 0) return;
      var path = '/' + name;
      if (!FS.isLink(FS.lstat(path).mode)) return;
      FS.rename(saveDir + '/history.csv', saveDir + '/' + name);
      FS.unlink(path);
      kept.push(name);
    });
    FS.writeFile(saveDir + '/history.csv', FS.readFile(link));
    FS.unlink(link);
    FS.symlink(saveDir + '/history.csv', link);
    return kept;
  }

  // Tabs of this page take turns to compare and keep their records.
  function oneTabAtATime(work) {
    if (navigator.locks) {
      navigator.locks.request(lockName, function () {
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

  // The keyboard layout the browser reports, where it can (Chrome's keyboard
  // map, asked as the page loads and read when the game starts), told apart
  // by the same four keys as on the desktop; null until known or without it.
  var reportedLayout = null;
  function layoutOfMap(map) {
    if (map.get('KeyQ') === 'a') return 'fr';
    if (map.get('KeyY') === 'z') return 'de';
    if (map.get('Semicolon') === 'ñ') return 'es';
    if (map.get('Backslash') === '#') return 'uk';
    return 'us';
  }
  if (navigator.keyboard && navigator.keyboard.getLayoutMap) {
    navigator.keyboard.getLayoutMap().then(function (map) {
      reportedLayout = layoutOfMap(map);
    }, function () {});
  }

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
    // The address's ?keyboard= when it names one, else the browser's layout,
    // else null (the game draws us).
    keyboardLayout: function () {
      var asked = new URLSearchParams(location.search).get('keyboard');
      return asked !== null ? asked : reportedLayout;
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
    // A pace or language chosen in the game's Options, remembered as the
    // bar's choices are: the pace for the next game here and the next visit,
    // the language from the next visit.
    rememberChoice: function (name, value) {
      try {
        localStorage.setItem(name === 'pace' ? 'vortle-pace' : 'vortle-language', value);
      } catch (error) {}
    },
    // After each game: what the storage holds now is read again under the
    // tabs' lock, and this tab's record and new games are added to it, so
    // that two tabs never lose each other's games or record. Every way
    // through lets go of the lock; a save that fails says so, and the next
    // game's end tries again with everything not yet saved.
    keepSavedFiles: function () {
      if (storageRefused) return;
      oneTabAtATime(function (release) {
        var mine = {};
        var movedAside = [];
        try {
          movedAside = relinkHistory();
          mine.record = binaryText(FS.readFile(saveDir + '/high.txt'));
          mine.history = binaryText(FS.readFile(saveDir + '/history.csv'));
        } catch (error) {
          release();
          Module.showNote(vortleTexts.text('saveFailed'));
          return;
        }
        movedAside.forEach(function (name) {
          Module.showNote(vortleTexts.text('historyMovedAside', {name: name}));
        });
        var kept = null;
        updateStoredFiles(['high.txt', 'history.csv'], function (stored) {
          var wanted = {};
          // Another tab may have kept a better record since: it stays.
          var record = stored['high.txt'] !== null && scoreOf(stored['high.txt']) > scoreOf(mine.record)
                     ? stored['high.txt'] : mine.record;
          var aside = movedAside.map(function (name) {
            wanted[name] = binaryText(FS.readFile(saveDir + '/' + name));
            return wanted[name];
          });
          var history = mergedHistory(stored['history.csv'], mine.history, aside);
          aside.slice(movedAside.length).forEach(function (text) { wanted[asideName()] = text; });
          wanted['high.txt'] = record;
          wanted['history.csv'] = history;
          kept = {record: record, history: history};
          return wanted;
        }, function (error) {
          if (error || kept === null) {
            console.warn('Not saved:', error);
            Module.showNote(vortleTexts.text('saveFailed'));
          } else {
            // This tab goes on from what was kept, its own and the others'.
            try {
              FS.writeFile(saveDir + '/high.txt', textBytes(kept.record));
              FS.writeFile(saveDir + '/history.csv', textBytes(kept.history));
              savedHistory = kept.history;
            } catch (failure) {}
          }
          release();
        });
      });
    },
    // The player's history.csv as it stands, for the page's download link;
    // null before the game has made it.
    progressCsv: function () {
      try {
        return textBytes(guardedCsv(binaryText(FS.readFile(saveDir + '/history.csv'))));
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
