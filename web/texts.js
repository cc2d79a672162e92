// The page's own words in each language the game's pictures speak, and the
// one rule that chooses the language. index.html writes its bar and messages
// from here, and page.js hands the same choice to the game for its pictures,
// so the page and the picture below it never speak two languages.
// Plain old JavaScript: this runs in browsers too old for the game, to tell
// them so in the player's language.
var vortleTexts = (function () {
  'use strict';
  // {left} and the rest are keys, named once per language as its keyboards
  // label them. The arrow keys carry arrows in France, Germany and Spain, as
  // the game's pictures draw them: French names them by the arrow alone,
  // German by name and arrow, Spanish, whose names are long, by name alone,
  // so that its line of keys still fits the bar. {name} and {error} are
  // filled in by whoever says the line.
  var keys = {
    en: {left: 'Left', right: 'Right', esc: 'Escape', tab: 'Tab'},
    fr: {left: '←', right: '→', esc: 'Échap', tab: 'Tab'},
    de: {left: 'Links (←)', right: 'Rechts (→)', esc: 'Esc', tab: 'Tab'},
    es: {left: 'Izquierda', right: 'Derecha', esc: 'Esc', tab: 'Tab'},
  };
  // The players are children: short, plain and friendly, and the key line
  // fits the bar in two lines beside the rest, as the English does.
  var table = {
    en: {
      keys: '{left} starts and pauses, {right} starts anew, {esc} stops, {tab} shows your progress.',
      pace: 'Pace',
      paceTitle: 'How the words come: gentle for beginners, rising gets faster, adaptive keeps up with you',
      paceNormal: 'normal',
      paceGentle: 'gentle',
      paceRising: 'rising',
      paceAdaptive: 'adaptive',
      progress: 'Progress',
      progressTitle: 'Your games as a spreadsheet: speed, accuracy, the keys you miss',
      licences: 'Licences',
      licencesTitle: 'The game is under the MIT licence, its pictures and sounds under CC BY 4.0',
      fullscreen: 'Fullscreen',
      canvasLabel: 'The game; click it to type',
      messagesLabel: 'Messages from the game',
      loading: 'Loading the game…',
      downloading: 'Downloading the game…',
      noWebAssembly: 'This browser cannot run the game: it has no WebAssembly. Try a current Firefox, Chrome, Edge or Safari.',
      noWebGl: 'This browser cannot draw the game: WebGL is missing or switched off. Try a current browser, or switch on hardware acceleration.',
      notLoaded: 'Could not load the game: {error}',
      endedByEscape: 'The game has stopped: {esc} was pressed.',
      refused: 'The game cannot start: see the message below.',
      failed: 'The game has stopped: see the message below.',
      again: 'Play again',
      noGamesYet: 'No games yet: play one and type its words, and your progress can be saved here.',
      storageRefused: 'This browser does not let the page keep anything, so best scores and initials will not be kept after it closes.',
      noWordList: 'Could not fetch the word list {name} from the page\'s folder: {error}.',
    },
    fr: {
      keys: '{left} commence et met en pause, {right} recommence, {esc} arrête, {tab} montre tes progrès.',
      pace: 'Rythme',
      paceTitle: 'Comment tombent les mots : doux pour débuter, croissant de plus en plus vite, adapté suit ton rythme',
      paceNormal: 'normal',
      paceGentle: 'doux',
      paceRising: 'croissant',
      paceAdaptive: 'adapté',
      progress: 'Progrès',
      progressTitle: 'Tes parties dans un tableur : vitesse, précision, les touches que tu rates',
      licences: 'Licences',
      licencesTitle: 'Le jeu est sous licence MIT, ses images et ses sons sous CC BY 4.0',
      fullscreen: 'Plein écran',
      canvasLabel: 'Le jeu ; clique dessus pour taper',
      messagesLabel: 'Messages du jeu',
      loading: 'Chargement du jeu…',
      downloading: 'Téléchargement du jeu…',
      noWebAssembly: 'Ce navigateur ne peut pas faire marcher le jeu : il n\'a pas WebAssembly. Essaie un Firefox, Chrome, Edge ou Safari récent.',
      noWebGl: 'Ce navigateur ne peut pas dessiner le jeu : WebGL manque ou est désactivé. Essaie un navigateur récent, ou active l\'accélération matérielle.',
      notLoaded: 'Le jeu n\'a pas pu se charger : {error}',
      endedByEscape: 'Le jeu s\'est arrêté : tu as appuyé sur {esc}.',
      refused: 'Le jeu ne peut pas démarrer : lis le message en bas.',
      failed: 'Le jeu s\'est arrêté : lis le message en bas.',
      again: 'Rejouer',
      noGamesYet: 'Pas encore de partie : joue et tape des mots, et tu pourras enregistrer tes progrès ici.',
      storageRefused: 'Ce navigateur ne laisse rien enregistrer : les records et les initiales seront perdus quand il se fermera.',
      noWordList: 'Impossible de charger la liste de mots {name} depuis le dossier de la page : {error}.',
    },
    de: {
      keys: '{left} startet und pausiert, {right} beginnt neu, {esc} beendet, {tab} zeigt deinen Fortschritt.',
      pace: 'Tempo',
      paceTitle: 'Wie die Wörter kommen: sanft für den Anfang, steigend wird immer schneller, angepasst hält mit dir Schritt',
      paceNormal: 'normal',
      paceGentle: 'sanft',
      paceRising: 'steigend',
      paceAdaptive: 'angepasst',
      progress: 'Fortschritt',
      progressTitle: 'Deine Spiele als Tabelle: Tempo, Genauigkeit, die Tasten, die du verfehlst',
      licences: 'Lizenzen',
      licencesTitle: 'Das Spiel steht unter der MIT-Lizenz, seine Bilder und Töne unter CC BY 4.0',
      fullscreen: 'Vollbild',
      canvasLabel: 'Das Spiel; klicke darauf, um zu tippen',
      messagesLabel: 'Meldungen des Spiels',
      loading: 'Das Spiel wird geladen…',
      downloading: 'Das Spiel wird heruntergeladen…',
      noWebAssembly: 'Dieser Browser kann das Spiel nicht ausführen: Ihm fehlt WebAssembly. Probier einen aktuellen Firefox, Chrome, Edge oder Safari.',
      noWebGl: 'Dieser Browser kann das Spiel nicht zeichnen: WebGL fehlt oder ist ausgeschaltet. Probier einen aktuellen Browser oder schalte die Hardwarebeschleunigung ein.',
      notLoaded: 'Das Spiel konnte nicht geladen werden: {error}',
      endedByEscape: 'Das Spiel ist beendet: Du hast {esc} gedrückt.',
      refused: 'Das Spiel kann nicht starten: Lies die Meldung unten.',
      failed: 'Das Spiel wurde angehalten: Lies die Meldung unten.',
      again: 'Noch mal spielen',
      noGamesYet: 'Noch keine Spiele: Spiel eine Runde und tippe Wörter, dann kannst du hier deinen Fortschritt speichern.',
      storageRefused: 'Dieser Browser lässt die Seite nichts speichern: Rekorde und Initialen gehen verloren, wenn er geschlossen wird.',
      noWordList: 'Die Wortliste {name} konnte nicht aus dem Ordner der Seite geladen werden: {error}.',
    },
    es: {
      keys: '{left} empieza y pausa, {right} vuelve a empezar, {esc} sale, {tab} muestra tu progreso.',
      pace: 'Ritmo',
      paceTitle: 'Cómo caen las palabras: suave para empezar, creciente cada vez más rápido, adaptado va a tu ritmo',
      paceNormal: 'normal',
      paceGentle: 'suave',
      paceRising: 'creciente',
      paceAdaptive: 'adaptado',
      progress: 'Progreso',
      progressTitle: 'Tus partidas en una hoja de cálculo: velocidad, precisión, las teclas que fallas',
      licences: 'Licencias',
      licencesTitle: 'El juego tiene licencia MIT; sus imágenes y sonidos, CC BY 4.0',
      fullscreen: 'Pantalla completa',
      canvasLabel: 'El juego; haz clic en él para escribir',
      messagesLabel: 'Mensajes del juego',
      loading: 'Cargando el juego…',
      downloading: 'Descargando el juego…',
      noWebAssembly: 'Este navegador no puede ejecutar el juego: no tiene WebAssembly. Prueba con un Firefox, Chrome, Edge o Safari actual.',
      noWebGl: 'Este navegador no puede dibujar el juego: falta WebGL o está desactivado. Prueba con un navegador actual o activa la aceleración por hardware.',
      notLoaded: 'No se pudo cargar el juego: {error}',
      endedByEscape: 'El juego se ha parado: has pulsado {esc}.',
      refused: 'El juego no puede empezar: lee el mensaje de abajo.',
      failed: 'El juego se ha parado: lee el mensaje de abajo.',
      again: 'Jugar otra vez',
      noGamesYet: 'Aún no hay partidas: juega una y escribe sus palabras, y aquí podrás guardar tu progreso.',
      storageRefused: 'Este navegador no deja que la página guarde nada: los récords y las iniciales se perderán al cerrarlo.',
      noWordList: 'No se pudo cargar la lista de palabras {name} desde la carpeta de la página: {error}.',
    },
  };
  // French sets a space before ! ? ; and :, which must never start a line.
  var frenchSpaces = {' !': '\u202f!', ' ?': '\u202f?', ' ;': '\u202f;', ' :': '\u00a0:'};

  function spoken(tag) {
    var code = String(tag || '').toLowerCase().split(/[-_]/)[0];
    return table.hasOwnProperty(code) ? code : null;
  }

  // The address's ?lang= when the game speaks it, else the first of the
  // browser's languages that it speaks, else English.
  function language() {
    var asked = typeof URLSearchParams === 'function' ?
        spoken(new URLSearchParams(location.search).get('lang')) : null;
    if (asked) return asked;
    var preferred = navigator.languages || [navigator.language];
    for (var i = 0; i < preferred.length; ++i) {
      if (spoken(preferred[i])) return spoken(preferred[i]);
    }
    return 'en';
  }

  // The line named `id` in the page's language, its keys and `values` filled in.
  function text(id, values) {
    var lang = language();
    var line = table[lang][id];
    if (line === undefined) line = table.en[id];
    line = line.replace(/\{(\w+)\}/g, function (whole, name) {
      if (values && values.hasOwnProperty(name)) return values[name];
      return keys[lang].hasOwnProperty(name) ? keys[lang][name] : whole;
    });
    if (lang === 'fr') {
      for (var plain in frenchSpaces) line = line.split(plain).join(frenchSpaces[plain]);
    }
    return line;
  }

  // Writes the page's words into the elements that name them: data-text for
  // what is shown, data-title and data-label for the tooltip and what a
  // screen reader says.
  function translate(root) {
    document.documentElement.lang = language();
    var named = root.querySelectorAll('[data-text], [data-title], [data-label]');
    for (var i = 0; i < named.length; ++i) {
      var element = named[i];
      if (element.dataset.text) element.textContent = text(element.dataset.text);
      if (element.dataset.title) element.title = text(element.dataset.title);
      if (element.dataset.label) element.setAttribute('aria-label', text(element.dataset.label));
    }
  }

  return {language: language, text: text, translate: translate};
})();
