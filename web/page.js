// The game's side of the page, run before the game's own code: the files it
// reads before its first frame, the browser's storage for the best score, and
// the word to the page when the game ends. The page itself (index.html)
// provides Module.print, Module.printErr, Module.showNote, Module.firstFrame and
// Module.gameEnded.
Module.vortlePage = (function () {
  var saveDir = '/save';
  var storageRefused = false;

  // Said once per visit: the game plays on, but its records die with the tab.
  function refuseStorage(error) {
    if (storageRefused) return;
    storageRefused = true;
    console.warn('Storage refused:', error);
    Module.showNote('This browser does not let the page keep anything, so best scores ' +
                    'and initials will not be kept after it closes.');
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

  // The list as the teacher left it: never an older copy from the cache.
  function fetchWordList(name, done) {
    fetch(name, {cache: 'no-cache'}).then(function (response) {
      if (!response.ok) {
        throw new Error('HTTP ' + response.status + (response.statusText ? ' ' + response.statusText : ''));
      }
      return response.arrayBuffer();
    }).then(function (bytes) {
      FS.writeFile('/words.txt', new Uint8Array(bytes));
      done();
    }, function (error) {
      Module.print('Could not fetch the word list ' + name + ' from the page\'s folder: ' +
                   error.message + '.');
      done();
    });
  }

  return {
    prepareFiles: function (listName, ready) {
      var waiting = 2;
      var one = function () {
        if (--waiting === 0) ready();
      };
      openStorage(one);
      fetchWordList(listName, one);
    },
    keepSavedFiles: function () {
      if (storageRefused) return;
      FS.syncfs(false, function (error) {
        if (error) refuseStorage(error);
      });
    },
    firstFrame: function () {
      Module.firstFrame();
    },
    gameEnded: function (status) {
      Module.gameEnded(status);
    },
  };
})();
