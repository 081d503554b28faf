#include "runtime/language.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace yt {

namespace {

std::string& languageOverride() {
  static std::string code;
  return code;
}

std::string lowerCase(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

bool allLetters(const std::string& s) {
  for (char c : s) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return !s.empty();
}

// "zh_Hant_TW.UTF-8@x" -> {"zh", "Hant", "TW"}: the codeset and modifier are dropped.
std::vector<std::string> localeParts(const std::string& locale) {
  std::string name = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t sep = name.find_first_of("_-", start);
    parts.push_back(name.substr(start, sep - start));
    if (sep == std::string::npos) break;
    start = sep + 1;
  }
  return parts;
}

// Traditional script, or a region that writes it, gives "zh-TW"; all else "zh-CN".
std::string chineseCode(const std::vector<std::string>& parts) {
  for (size_t i = 1; i < parts.size(); ++i) {
    std::string p = lowerCase(parts[i]);
    if (p == "hant") return "zh-TW";
    if (p == "hans") return "zh-CN";
    if (p == "tw" || p == "hk" || p == "mo") return "zh-TW";
  }
  return "zh-CN";
}

}  // namespace

std::string languageFromLocale(const std::string& posixLocale) {
  std::vector<std::string> parts = localeParts(posixLocale);
  std::string language = lowerCase(parts[0]);
  // Language codes are two or three letters; anything else ("C", "POSIX",
  // a codeset alone) is no language.
  if (!allLetters(language) || language.size() < 2 || language.size() > 3) return "en";
  if (language == "zh") return chineseCode(parts);
  return language;
}

std::string deviceLanguage() {
  if (!languageOverride().empty()) return languageOverride();
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return languageFromLocale(value);
  }
  if (const char* value = std::getenv("LANGUAGE"); value && *value) {
    std::string first(value);
    return languageFromLocale(first.substr(0, first.find(':')));
  }
  return "en";
}

void setLanguageOverride(std::string code) { languageOverride() = std::move(code); }

}  // namespace yt
