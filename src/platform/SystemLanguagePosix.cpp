// The system's language on Linux and in the browser: the locale variables.
#include <cstdlib>

#include "platform/SystemLanguage.h"

namespace {

std::string variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

Language systemLanguage() {
  LocaleSettings settings;
  settings.languageList = variable("LANGUAGE");
  settings.lcAll = variable("LC_ALL");
  settings.lcMessages = variable("LC_MESSAGES");
  settings.lang = variable("LANG");
  return languageOfSettings(settings);
}
