// The device language code: "ja", "fr", "es", "ko", "en", ... with the
// region kept only for Chinese ("zh-TW", "zh-CN").
#pragma once

#include <string>

namespace yt {

// The language code of a POSIX locale name such as "ja_JP.UTF-8".
// "C", "POSIX", an empty or unparsable name give "en".
std::string languageFromLocale(const std::string& posixLocale);

// The user's language: the override if one is set, else the first of
// LC_ALL, LC_MESSAGES, LANG and LANGUAGE (its first entry) that is set.
std::string deviceLanguage();

// A code given on the command line (`--lang`); used as it is, not parsed.
// An empty code removes the override.
void setLanguageOverride(std::string code);

}  // namespace yt
