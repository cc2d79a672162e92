// The system's language on Windows: the user's interface language.
#include <windows.h>

#include "platform/SystemLanguage.h"

Language systemLanguage() {
  switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_FRENCH:
      return Language::french;
    case LANG_GERMAN:
      return Language::german;
    case LANG_SPANISH:
      return Language::spanish;
    default:
      return Language::english;
  }
}
