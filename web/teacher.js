// The teacher's page: a list typed or pasted is checked by the game's own
// checker (vortle-check.js, built from the game's C++) as it changes, and
// made into a link to the game beside this page that carries the whole list
// after #words=, with the pace and the challenge chosen here.
(function () {
  'use strict';
  var text = vortleTexts.text;
  vortleTexts.translate(document);
  document.title = text('teacherTitle');

  var list = document.getElementById('list');
  var report = document.getElementById('report');
  var pace = document.getElementById('pace');
  var seed = document.getElementById('seed');
  var link = document.getElementById('link');
  var copy = document.getElementById('copy');
  var tryIt = document.getElementById('try');
  var linkStatus = document.getElementById('link-status');

  // Links are kept under 8 KB, whole, which every browser and mail program
  // passes on; the game refuses a longer list.
  var maxLinkBytes = 8192;
  // The name the report gives the list: the lines are those of
  // `vortle --check-words words.txt` for a words.txt holding it.
  var checkedName = 'words.txt';
  // The game's rule for a challenge's name (seedProblem in
  // src/shell/Challenge.h): 1 to 64 bytes of text, no control character.
  var maxSeedBytes = 64;
  var controlCharacter = /[\u0000-\u001f\u007f-\u009f]/;

  var checker = null;
  var encoder = new TextEncoder();

  function say(line) {
    linkStatus.textContent = line;
  }

  // Bytes into the checker's memory, freed by the caller.
  function copyIn(bytes) {
    var at = checker._malloc(bytes.length + 1);
    checker.HEAPU8.set(bytes, at);
    checker.HEAPU8[at + bytes.length] = 0;
    return at;
  }

  // The list checked as --check-words checks a file, and its link's words.
  function check(listText) {
    var bytes = encoder.encode(listText);
    var textAt = copyIn(bytes);
    var nameAt = copyIn(encoder.encode(checkedName));
    try {
      var status = checker._vortleCheckList(textAt, bytes.length, nameAt);
      return {
        status: status,
        report: checker.UTF8ToString(checker._vortleCheckedReport()),
        words: checker.UTF8ToString(checker._vortleCheckedLink()),
        refusal: checker.UTF8ToString(checker._vortleCheckedRefusal()),
        capitals: checker._vortleCheckedCapitals() === 1,
      };
    } finally {
      checker._free(textAt);
      checker._free(nameAt);
    }
  }

  function showReport(checked) {
    report.textContent = '';
    var lines = checked.report.replace(/\n$/, '').split('\n');
    lines.forEach(function (line, i) {
      var item = document.createElement('li');
      item.textContent = line;
      if (i === lines.length - 1) {
        item.className = 'verdict ' + (checked.status === 0 ? 'plays' : 'problems');
      }
      report.appendChild(item);
    });
  }

  // The game beside this page, at the pace and challenge chosen, with the list.
  function addressFor(words, seedText) {
    var query = '?pace=' + encodeURIComponent(pace.value);
    if (seedText) query += '&seed=' + encodeURIComponent(seedText);
    return new URL('index.html' + query + '#words=' + words, location.href).href;
  }

  function showLink(address, why) {
    link.value = address || '';
    copy.disabled = !address;
    if (address) {
      tryIt.href = address;
    } else {
      tryIt.removeAttribute('href');
    }
    say(why);
  }

  function seedProblem(seedText) {
    if (encoder.encode(seedText).length > maxSeedBytes) return text('teacherSeedTooLong');
    if (controlCharacter.test(seedText)) return text('teacherSeedControl');
    return null;
  }

  function update() {
    if (!checker) return;
    var checked = check(list.value);
    showReport(checked);
    // Said once, above the report, however many lines had small letters.
    document.getElementById('capitals').hidden = !checked.capitals;
    var seedText = seed.value.trim();
    if (checked.refusal === 'empty') {
      showLink(null, text('teacherEmpty'));
      return;
    }
    // A list of this page is always UTF-8 and its encoding base64url: what
    // else the game would refuse is a list with nothing to type, or too long.
    if (checked.refusal !== 'none' && checked.refusal !== 'tooLong') {
      showLink(null, text('teacherNoPlayableWord'));
      return;
    }
    var problem = seedProblem(seedText);
    if (problem) {
      showLink(null, problem);
      return;
    }
    // A list too long for the game's cap is too long for a link whatever
    // its address: its length is said as the link would have it.
    var address = addressFor(checked.words, seedText);
    var bytes = encoder.encode(address).length;
    if (checked.refusal === 'tooLong' || bytes > maxLinkBytes) {
      showLink(null, text('teacherTooLong', {bytes: bytes}));
      return;
    }
    showLink(address, text('teacherLinkReady', {bytes: bytes}));
  }

  copy.addEventListener('click', function () {
    var address = link.value;
    if (!address) return;
    // Where the clipboard is not offered (an address without https, an older
    // browser), the link is selected and copied the old way.
    var byHand = function () {
      link.focus();
      link.select();
      var copied = false;
      try {
        copied = document.execCommand('copy');
      } catch (error) {}
      say(text(copied ? 'teacherCopied' : 'teacherCopyFailed'));
    };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(address).then(function () {
        say(text('teacherCopied'));
      }, byHand);
    } else {
      byHand();
    }
  });
  list.addEventListener('input', update);
  seed.addEventListener('input', update);
  pace.addEventListener('change', update);
  showLink(null, '');

  function checkerMissing(error) {
    say(text('teacherNoChecker', {error: error && error.message || error}));
  }
  if (typeof vortleChecker !== 'function') {
    checkerMissing('vortle-check.js');
    return;
  }
  vortleChecker().then(function (module) {
    checker = module;
    document.body.dataset.state = 'ready';
    update();
  }, checkerMissing);
})();
