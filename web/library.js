// emscripten's helper that starts a page's audio at the player's first key,
// click or touch (browsers keep audio off until then), as SDL2's web audio
// calls it. The game stops its audio when it ends: a start still pending
// then is called off, and that is no error of the page's.
mergeInto(LibraryManager.library, {
  $autoResumeAudioContext__deps: ['$listenOnce'],
  $autoResumeAudioContext: function (ctx, elements) {
    if (!elements) {
      elements = [document, document.getElementById('canvas')];
    }
    ['keydown', 'mousedown', 'touchstart'].forEach(function (event) {
      elements.forEach(function (element) {
        if (element) {
          listenOnce(element, event, function () {
            if (ctx.state === 'suspended') ctx.resume().catch(function () {});
          });
        }
      });
    });
  },
});
