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
      language: 'Language',
      languageTitle: 'The language of the game and of this page, from the next start',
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
      saveFailed: 'This game could not be kept in the browser\'s storage (it may be full); it is tried again at the end of the next game.',
      historyMovedAside: 'The stored history was not one, and is kept as {name}; a new history starts.',
      noWordList: 'Could not fetch the word list {name} from the page\'s folder: {error}.',
      // A list carried in the link (#words=), and the teacher's page that makes such links.
      linkNotBase64: 'The word list in this link is damaged: part of it was lost or changed as it was copied. Ask for the link again.',
      linkTooLong: 'The word list in this link is too long: a link carries at most 8192 characters of words.',
      linkNotUtf8: 'The word list in this link is not text the game can read. Ask for the link again.',
      linkEmpty: 'This link carries no word list: nothing follows #words= in its address.',
      linkNoPlayableWord: 'The word list in this link has no word that can be typed. What the checker says of it:',
      linkProblems: 'The word list in this link plays, but not quite as it was meant to. What the checker says of it:',
      teacherTitle: 'Vortle: a word list for your class',
      teacherHeading: 'A word list for your class',
      teacherIntro: 'Type or paste a word list. The game\'s checker says, line by line, whatever would surprise a player, and the page makes a link that carries the whole list: whoever opens it plays these words. The list stays in the link; no server receives it.',
      teacherToGame: 'Play',
      teacherList: 'Your word list',
      teacherListHelp: 'One word a line, under the six headers #ANIMALS, #PLACES, #THINGS, #TRANSPORTATION, #MUSIC and #ANIME, each on a line of its own; or one word a line with no header, for every category. Small letters are taken as capitals.',
      teacherReport: 'What the checker says',
      teacherReportHelp: 'The lines vortle --check-words words.txt prints for this list on the desktop.',
      teacherLinkHeading: 'The link for your pupils',
      teacherSeed: 'Challenge name',
      teacherSeedHelp: 'Optional. With a name, everyone who opens the link gets the same words in the same places.',
      teacherLink: 'Link',
      teacherCopy: 'Copy',
      teacherCopied: 'Copied: paste it wherever your pupils will find it.',
      teacherCopyFailed: 'The browser would not copy: select the link and copy it yourself.',
      teacherTry: 'Try it',
      teacherLinkReady: 'Whoever opens this link plays your list ({bytes} of at most 8192 bytes).',
      teacherTooLong: 'No link: this list is too long for one. Its link would be {bytes} bytes, and links are kept under 8 KB (8192 bytes). Shorten the list, or put it as a file beside the game and hand out index.html?words=NAME.txt.',
      teacherNoPlayableWord: 'No link: this list has no word a player can type.',
      teacherEmpty: 'Type or paste a list to get its link.',
      teacherSeedTooLong: 'No link: a challenge name is at most 64 bytes (64 letters without accents).',
      teacherSeedControl: 'No link: a challenge name cannot hold a tab or another control character.',
      teacherNoChecker: 'The checker could not be loaded: {error}',
      typingLabel: 'Your typing: what the on-screen keyboard types goes to the game',
      touchKeysLabel: 'The game\'s keys',
      touchPause: 'Start / pause',
      touchNewGame: 'New game',
      touchProgress: 'Your progress',
      newVersion: 'A new version is ready.',
      newVersionNow: 'Play it now',
      teacherCapitals: 'Small letters were made capitals: the game shows and types its words in capitals.',
      challenge: 'Challenge: {seed}',
      challengeTitle: 'Everyone who plays this challenge with the same list and pace gets the same words, game after game',
      result: 'Challenge {seed}: score {score}, {wpm} words a minute, {accuracy}% right, {date}',
      copy: 'Copy',
      copyTitle: 'Copy this line, to hand it in',
      copied: 'Copied',
      copyRefused: 'Select the line and copy it',
    },
    fr: {
      keys: '{left} commence et met en pause, {right} recommence, {esc} arrête, {tab} montre tes progrès.',
      language: 'Langue',
      languageTitle: 'La langue du jeu et de cette page, au prochain lancement',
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
      saveFailed: 'Cette partie n\'a pas pu être enregistrée dans le navigateur (il est peut-être plein) ; un nouvel essai aura lieu à la fin de la prochaine partie.',
      historyMovedAside: 'L\'historique enregistré n\'en était pas un : il est gardé sous le nom {name}, et un nouvel historique commence.',
      noWordList: 'Impossible de charger la liste de mots {name} depuis le dossier de la page : {error}.',
      // A list carried in the link (#words=), and the teacher's page that makes such links.
      linkNotBase64: 'La liste de mots de ce lien est abîmée : une partie s\'est perdue ou a changé quand il a été copié. Redemande le lien.',
      linkTooLong: 'La liste de mots de ce lien est trop longue : un lien porte au plus 8192 caractères de mots.',
      linkNotUtf8: 'La liste de mots de ce lien n\'est pas un texte que le jeu sait lire. Redemande le lien.',
      linkEmpty: 'Ce lien ne porte aucune liste de mots : rien ne suit #words= dans son adresse.',
      linkNoPlayableWord: 'La liste de mots de ce lien n\'a aucun mot qui puisse être tapé. Ce qu\'en dit le vérificateur :',
      linkProblems: 'La liste de mots de ce lien se joue, mais pas tout à fait comme prévu. Ce qu\'en dit le vérificateur :',
      teacherTitle: 'Vortle : une liste de mots pour votre classe',
      teacherHeading: 'Une liste de mots pour votre classe',
      teacherIntro: 'Tapez ou collez une liste de mots. Le vérificateur du jeu signale, ligne par ligne, ce qui surprendrait un joueur, et la page en fait un lien qui porte toute la liste : qui l\'ouvre joue ces mots. La liste reste dans le lien ; aucun serveur ne la reçoit.',
      teacherToGame: 'Jouer',
      teacherList: 'Votre liste de mots',
      teacherListHelp: 'Un mot par ligne, en majuscules, sous les six en-têtes #ANIMALS, #PLACES, #THINGS, #TRANSPORTATION, #MUSIC et #ANIME, chacun sur sa propre ligne ; ou un mot par ligne sans en-tête, pour toutes les catégories. Les minuscules sont prises pour des majuscules.',
      teacherReport: 'Ce que dit le vérificateur',
      teacherReportHelp: 'Les lignes qu\'écrit vortle --check-words words.txt pour cette liste sur l\'ordinateur.',
      teacherLinkHeading: 'Le lien pour vos élèves',
      teacherSeed: 'Nom du défi',
      teacherSeedHelp: 'Facultatif. Avec un nom, tous ceux qui ouvrent le lien ont les mêmes mots aux mêmes places.',
      teacherLink: 'Lien',
      teacherCopy: 'Copier',
      teacherCopied: 'Copié : collez-le là où vos élèves le trouveront.',
      teacherCopyFailed: 'Le navigateur n\'a pas voulu copier : sélectionnez le lien et copiez-le vous-même.',
      teacherTry: 'Essayer',
      teacherLinkReady: 'Qui ouvre ce lien joue votre liste ({bytes} octets sur 8192 au plus).',
      teacherTooLong: 'Pas de lien : cette liste est trop longue pour un lien. Il ferait {bytes} octets, et les liens restent sous 8 Ko (8192 octets). Raccourcissez la liste, ou mettez-la dans un fichier à côté du jeu et donnez l\'adresse index.html?words=NOM.txt.',
      teacherNoPlayableWord: 'Pas de lien : cette liste n\'a aucun mot qu\'un joueur puisse taper.',
      teacherEmpty: 'Tapez ou collez une liste pour obtenir son lien.',
      teacherSeedTooLong: 'Pas de lien : un nom de défi fait au plus 64 octets (64 lettres sans accents).',
      teacherSeedControl: 'Pas de lien : un nom de défi ne peut pas contenir de tabulation ni d\'autre caractère de contrôle.',
      teacherNoChecker: 'Le vérificateur n\'a pas pu se charger : {error}',
      typingLabel: 'Ta frappe : ce que tape le clavier à l\'écran va au jeu',
      touchKeysLabel: 'Les touches du jeu',
      touchPause: 'Jouer / pause',
      touchNewGame: 'Nouvelle partie',
      touchProgress: 'Tes progrès',
      newVersion: 'Une nouvelle version est prête.',
      newVersionNow: 'Y jouer tout de suite',
      teacherCapitals: 'Les minuscules sont devenues des majuscules : le jeu montre et fait taper ses mots en majuscules.',
      challenge: 'Défi : {seed}',
      challengeTitle: 'Tous ceux qui jouent ce défi avec la même liste et le même rythme ont les mêmes mots, partie après partie',
      result: 'Défi {seed} : score {score}, {wpm} mots par minute, {accuracy} % de justesse, {date}',
      copy: 'Copier',
      copyTitle: 'Copie cette ligne pour la rendre',
      copied: 'Copié',
      copyRefused: 'Sélectionne la ligne et copie-la',
    },
    de: {
      keys: '{left} startet und pausiert, {right} beginnt neu, {esc} beendet, {tab} zeigt deinen Fortschritt.',
      language: 'Sprache',
      languageTitle: 'Die Sprache des Spiels und dieser Seite, ab dem nächsten Start',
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
      saveFailed: 'Dieses Spiel konnte nicht im Browser gespeichert werden (der Speicher ist vielleicht voll); am Ende des nächsten Spiels wird es erneut versucht.',
      historyMovedAside: 'Der gespeicherte Verlauf war keiner und wird als {name} aufbewahrt; ein neuer Verlauf beginnt.',
      noWordList: 'Die Wortliste {name} konnte nicht aus dem Ordner der Seite geladen werden: {error}.',
      // A list carried in the link (#words=), and the teacher's page that makes such links.
      linkNotBase64: 'Die Wortliste in diesem Link ist beschädigt: Beim Kopieren ging ein Teil verloren oder wurde verändert. Frag noch einmal nach dem Link.',
      linkTooLong: 'Die Wortliste in diesem Link ist zu lang: Ein Link trägt höchstens 8192 Zeichen an Wörtern.',
      linkNotUtf8: 'Die Wortliste in diesem Link ist kein Text, den das Spiel lesen kann. Frag noch einmal nach dem Link.',
      linkEmpty: 'Dieser Link trägt keine Wortliste: Nach #words= steht in seiner Adresse nichts.',
      linkNoPlayableWord: 'Die Wortliste in diesem Link hat kein Wort, das man tippen kann. Was die Prüfung dazu sagt:',
      linkProblems: 'Die Wortliste in diesem Link lässt sich spielen, aber nicht ganz wie gedacht. Was die Prüfung dazu sagt:',
      teacherTitle: 'Vortle: eine Wortliste für Ihre Klasse',
      teacherHeading: 'Eine Wortliste für Ihre Klasse',
      teacherIntro: 'Tippen oder fügen Sie eine Wortliste ein. Die Prüfung des Spiels nennt Zeile für Zeile, was einen Spieler überraschen würde, und die Seite macht daraus einen Link, der die ganze Liste trägt: Wer ihn öffnet, spielt diese Wörter. Die Liste bleibt im Link; kein Server bekommt sie.',
      teacherToGame: 'Spielen',
      teacherList: 'Ihre Wortliste',
      teacherListHelp: 'Ein Wort pro Zeile, in Großbuchstaben, unter den sechs Überschriften #ANIMALS, #PLACES, #THINGS, #TRANSPORTATION, #MUSIC und #ANIME, jede in einer eigenen Zeile; oder ein Wort pro Zeile ohne Überschrift, für alle Kategorien. Kleinbuchstaben gelten als Großbuchstaben.',
      teacherReport: 'Was die Prüfung sagt',
      teacherReportHelp: 'Die Zeilen, die vortle --check-words words.txt am Computer für diese Liste ausgibt.',
      teacherLinkHeading: 'Der Link für Ihre Schülerinnen und Schüler',
      teacherSeed: 'Name der Herausforderung',
      teacherSeedHelp: 'Freiwillig. Mit einem Namen bekommen alle, die den Link öffnen, dieselben Wörter an denselben Stellen.',
      teacherLink: 'Link',
      teacherCopy: 'Kopieren',
      teacherCopied: 'Kopiert: Fügen Sie ihn dort ein, wo Ihre Klasse ihn findet.',
      teacherCopyFailed: 'Der Browser wollte nicht kopieren: Markieren Sie den Link und kopieren Sie ihn selbst.',
      teacherTry: 'Ausprobieren',
      teacherLinkReady: 'Wer diesen Link öffnet, spielt Ihre Liste ({bytes} von höchstens 8192 Bytes).',
      teacherTooLong: 'Kein Link: Diese Liste ist für einen Link zu lang. Er hätte {bytes} Bytes, und Links bleiben unter 8 KB (8192 Bytes). Kürzen Sie die Liste, oder legen Sie sie als Datei neben das Spiel und geben Sie index.html?words=NAME.txt weiter.',
      teacherNoPlayableWord: 'Kein Link: Diese Liste hat kein Wort, das man tippen kann.',
      teacherEmpty: 'Tippen oder fügen Sie eine Liste ein, um ihren Link zu bekommen.',
      teacherSeedTooLong: 'Kein Link: Ein Name der Herausforderung hat höchstens 64 Bytes (64 Buchstaben ohne Umlaute).',
      teacherSeedControl: 'Kein Link: Ein Name der Herausforderung darf keinen Tabulator und kein anderes Steuerzeichen enthalten.',
      teacherNoChecker: 'Die Prüfung konnte nicht geladen werden: {error}',
      typingLabel: 'Deine Eingabe: was die Bildschirmtastatur tippt, geht ans Spiel',
      touchKeysLabel: 'Die Tasten des Spiels',
      touchPause: 'Start / Pause',
      touchNewGame: 'Neues Spiel',
      touchProgress: 'Dein Fortschritt',
      newVersion: 'Eine neue Version ist bereit.',
      newVersionNow: 'Jetzt spielen',
      teacherCapitals: 'Kleinbuchstaben wurden zu Großbuchstaben: Das Spiel zeigt seine Wörter in Großbuchstaben, und so werden sie getippt.',
      challenge: 'Herausforderung: {seed}',
      challengeTitle: 'Wer diese Herausforderung mit derselben Liste und demselben Tempo spielt, bekommt dieselben Wörter, Spiel für Spiel',
      result: 'Herausforderung {seed}: {score} Punkte, {wpm} Wörter pro Minute, {accuracy} % richtig, {date}',
      copy: 'Kopieren',
      copyTitle: 'Kopiere diese Zeile, um sie abzugeben',
      copied: 'Kopiert',
      copyRefused: 'Markiere die Zeile und kopiere sie',
    },
    es: {
      keys: '{left} empieza y pausa, {right} vuelve a empezar, {esc} sale, {tab} muestra tu progreso.',
      language: 'Idioma',
      languageTitle: 'El idioma del juego y de esta página, desde el próximo inicio',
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
      saveFailed: 'Esta partida no se pudo guardar en el navegador (puede que esté lleno); se volverá a intentar al final de la próxima partida.',
      historyMovedAside: 'El historial guardado no era un historial y se conserva como {name}; empieza un historial nuevo.',
      noWordList: 'No se pudo cargar la lista de palabras {name} desde la carpeta de la página: {error}.',
      // A list carried in the link (#words=), and the teacher's page that makes such links.
      linkNotBase64: 'La lista de palabras de este enlace está dañada: una parte se perdió o cambió al copiarlo. Pide el enlace otra vez.',
      linkTooLong: 'La lista de palabras de este enlace es demasiado larga: un enlace lleva como mucho 8192 caracteres de palabras.',
      linkNotUtf8: 'La lista de palabras de este enlace no es un texto que el juego sepa leer. Pide el enlace otra vez.',
      linkEmpty: 'Este enlace no lleva ninguna lista de palabras: nada sigue a #words= en su dirección.',
      linkNoPlayableWord: 'La lista de palabras de este enlace no tiene ninguna palabra que se pueda escribir. Lo que dice el revisor:',
      linkProblems: 'La lista de palabras de este enlace se juega, pero no del todo como se pensó. Lo que dice el revisor:',
      teacherTitle: 'Vortle: una lista de palabras para tu clase',
      teacherHeading: 'Una lista de palabras para tu clase',
      teacherIntro: 'Escribe o pega una lista de palabras. El revisor del juego dice, línea por línea, lo que sorprendería a un jugador, y la página hace con ella un enlace que lleva toda la lista: quien lo abre juega estas palabras. La lista se queda en el enlace; ningún servidor la recibe.',
      teacherToGame: 'Jugar',
      teacherList: 'Tu lista de palabras',
      teacherListHelp: 'Una palabra por línea, en mayúsculas, bajo los seis encabezados #ANIMALS, #PLACES, #THINGS, #TRANSPORTATION, #MUSIC y #ANIME, cada uno en su propia línea; o una palabra por línea sin encabezados, para todas las categorías. Las minúsculas se toman como mayúsculas.',
      teacherReport: 'Lo que dice el revisor',
      teacherReportHelp: 'Las líneas que escribe vortle --check-words words.txt para esta lista en el ordenador.',
      teacherLinkHeading: 'El enlace para tus alumnos',
      teacherSeed: 'Nombre del reto',
      teacherSeedHelp: 'Opcional. Con un nombre, todos los que abren el enlace tienen las mismas palabras en los mismos sitios.',
      teacherLink: 'Enlace',
      teacherCopy: 'Copiar',
      teacherCopied: 'Copiado: pégalo donde tus alumnos lo encuentren.',
      teacherCopyFailed: 'El navegador no quiso copiar: selecciona el enlace y cópialo tú.',
      teacherTry: 'Probar',
      teacherLinkReady: 'Quien abre este enlace juega tu lista ({bytes} de 8192 bytes como mucho).',
      teacherTooLong: 'Sin enlace: esta lista es demasiado larga para un enlace. Tendría {bytes} bytes, y los enlaces se quedan por debajo de 8 KB (8192 bytes). Acorta la lista, o ponla en un archivo junto al juego y reparte index.html?words=NOMBRE.txt.',
      teacherNoPlayableWord: 'Sin enlace: esta lista no tiene ninguna palabra que un jugador pueda escribir.',
      teacherEmpty: 'Escribe o pega una lista para obtener su enlace.',
      teacherSeedTooLong: 'Sin enlace: un nombre de reto tiene como mucho 64 bytes (64 letras sin tildes).',
      teacherSeedControl: 'Sin enlace: un nombre de reto no puede tener un tabulador ni otro carácter de control.',
      teacherNoChecker: 'No se pudo cargar el revisor: {error}',
      typingLabel: 'Lo que escribes: lo que escribe el teclado de la pantalla va al juego',
      touchKeysLabel: 'Las teclas del juego',
      touchPause: 'Empezar / pausa',
      touchNewGame: 'Partida nueva',
      touchProgress: 'Tu progreso',
      newVersion: 'Hay una versión nueva lista.',
      newVersionNow: 'Jugarla ya',
      teacherCapitals: 'Las minúsculas se han pasado a mayúsculas: el juego muestra y hace escribir sus palabras en mayúsculas.',
      challenge: 'Reto: {seed}',
      challengeTitle: 'Quien juegue este reto con la misma lista y el mismo ritmo tiene las mismas palabras, partida tras partida',
      result: 'Reto {seed}: {score} puntos, {wpm} palabras por minuto, {accuracy} % de aciertos, {date}',
      copy: 'Copiar',
      copyTitle: 'Copia esta línea para entregarla',
      copied: 'Copiado',
      copyRefused: 'Selecciona la línea y cópiala',
    },
  };
  // French sets a space before ! ? ; and :, which must never start a line.
  var frenchSpaces = {' !': '\u202f!', ' ?': '\u202f?', ' ;': '\u202f;', ' :': '\u00a0:'};

  function spoken(tag) {
    var code = String(tag || '').toLowerCase().split(/[-_]/)[0];
    return table.hasOwnProperty(code) ? code : null;
  }

  // The address's ?lang= when the game speaks it, else the one chosen last
  // on this page (its bar, or the game's Options), else the first of the
  // browser's languages that it speaks, else English.
  function language() {
    var asked = typeof URLSearchParams === 'function' ?
        spoken(new URLSearchParams(location.search).get('lang')) : null;
    if (asked) return asked;
    var kept = null;
    try {
      kept = spoken(localStorage.getItem('vortle-language'));
    } catch (error) {}
    if (kept) return kept;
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
