; Vortle's Windows installer, made by scripts/pack-windows.sh:
;   makensis -DVERSION=1.0.0 -DSTAGE=folder -DOUTFILE=setup.exe installer.nsi
; Installs for the current user, without administrator rights, into
; %LOCALAPPDATA%\Programs\Vortle, with a Start-menu entry and an uninstaller;
; /S installs silently. The game, started from there, keeps each player's
; words.txt and high.txt in %APPDATA%\Vortle (src/platform/PlayerFolder.cpp);
; neither an upgrade nor the uninstaller touches them. It speaks English,
; French, German or Spanish, as Windows' display language does (else English).

Unicode true
; A 64-bit installer for a 64-bit game (makensis's default stub is 32-bit).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Vortle"
!define /date BUILT "%Y-%m-%d %H:%M:%S"

Name "Vortle ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Vortle"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Vortle ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

!include "MUI2.nsh"

!if /FileExists "${STAGE}/LICENSE.txt"
  !insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!endif
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The installer and the uninstaller take the one of these that Windows'
; display language is, by its main language (Mexico's Spanish as Spain's);
; the first for any other.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "Spanish"

; The Start-menu entry's tooltip, in the words of the game's own menu entry
; on Linux (packaging/vortle.desktop).
LangString SHORTCUT_COMMENT ${LANG_ENGLISH} "Type the falling words before the pile reaches the top"
LangString SHORTCUT_COMMENT ${LANG_FRENCH} "Tape les mots qui tombent avant que la pile n'atteigne le haut"
LangString SHORTCUT_COMMENT ${LANG_GERMAN} "Tippe die fallenden Wörter, bevor der Stapel oben ankommt"
LangString SHORTCUT_COMMENT ${LANG_SPANISH} "Escribe las palabras que caen antes de que la pila llegue arriba"

Section "Vortle"
  SetOutPath "$INSTDIR"
  ; Pictures and sounds of an earlier version go, so none is left over.
  RMDir /r "$INSTDIR\images"
  RMDir /r "$INSTDIR\sounds"
  File "${STAGE}/vortle.exe"
  File "${STAGE}/words.txt"
  ; The lists in other languages: a first start in French, German or Spanish
  ; takes its own as the player's words.txt.
  File "${STAGE}/words-fr.txt"
  File "${STAGE}/words-de.txt"
  File "${STAGE}/words-es.txt"
  File "${STAGE}/README.txt"
  !if /FileExists "${STAGE}/LICENSE.txt"
    File "${STAGE}/LICENSE.txt"
  !endif
  File /r "${STAGE}/images"
  File /r "${STAGE}/sounds"
  File /r "${STAGE}/licences"
  ; The mark that this copy is installed, so the game plays in the player's
  ; own folder; a new one after each install refreshes that folder's pictures.
  FileOpen $0 "$INSTDIR\installed.txt" w
  FileWrite $0 "Vortle ${VERSION}, installer built ${BUILT}.$\r$\n"
  FileWrite $0 "Your words.txt and high.txt are in %APPDATA%\Vortle.$\r$\n"
  FileClose $0

  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcut starts the game in its own folder: it moves to the player's.
  CreateShortCut "$SMPROGRAMS\Vortle.lnk" "$INSTDIR\vortle.exe" "" "$INSTDIR\vortle.exe" 0 \
    SW_SHOWNORMAL "" "$(SHORTCUT_COMMENT)"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Vortle"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vortle.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Vortle.lnk"
  Delete "$INSTDIR\vortle.exe"
  Delete "$INSTDIR\words.txt"
  Delete "$INSTDIR\words-fr.txt"
  Delete "$INSTDIR\words-de.txt"
  Delete "$INSTDIR\words-es.txt"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\installed.txt"
  RMDir /r "$INSTDIR\images"
  RMDir /r "$INSTDIR\sounds"
  RMDir /r "$INSTDIR\licences"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The player's copies of the pictures and sounds go; their words.txt and
  ; high.txt stay, as their record and list outlive the program.
  RMDir /r "$APPDATA\Vortle\images"
  RMDir /r "$APPDATA\Vortle\sounds"
  Delete "$APPDATA\Vortle\installed-assets.txt"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
