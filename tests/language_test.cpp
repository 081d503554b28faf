/*
 * Checks how a locale name maps to a language code and which source decides the device's language.
 * The first test only passes strings to languageFromLocale. The fixture's tests change
 * process-wide state, the override and the locale variables, and read the outcome through
 * deviceLanguage, so the variables are saved and unset before each test and put back after it.
 */
#include "runtime/language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace yt {
namespace {

TEST(Language, FromLocale) {
  struct Case {
    const char* locale;
    const char* code;
  };
  // Encoding and modifier are dropped and case is ignored. For Chinese the script outranks the
  // region: zh_HK gives zh-TW, but zh_Hans_HK gives zh-CN.
  const std::vector<Case> cases = {
      {"ja_JP.UTF-8", "ja"},
      {"fr_FR", "fr"},
      {"fr_CA.UTF-8", "fr"},
      {"es_ES@euro", "es"},
      {"ko_KR.eucKR", "ko"},
      {"en_US.UTF-8", "en"},
      {"de", "de"},
      {"JA_jp", "ja"},
      {"ast_ES", "ast"},
      {"pt-BR", "pt"},
      {"C", "en"},
      {"C.UTF-8", "en"},
      {"POSIX", "en"},
      {"", "en"},
      {"zh_TW.UTF-8", "zh-TW"},
      {"zh_HK", "zh-TW"},
      {"zh_MO.Big5", "zh-TW"},
      {"zh_Hant", "zh-TW"},
      {"zh_Hant_HK", "zh-TW"},
      {"zh-Hant-CN", "zh-TW"},
      {"zh_CN.UTF-8", "zh-CN"},
      {"zh_SG", "zh-CN"},
      {"zh", "zh-CN"},
      {"zh_Hans_HK", "zh-CN"},
      {"ZH_tw", "zh-TW"},
  };
  for (const Case& c : cases) EXPECT_EQ(languageFromLocale(c.locale), c.code) << c.locale;
}

// Sets the locale variables for one test and puts the old ones back.
class DeviceLanguage : public ::testing::Test {
 protected:
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

  void SetUp() override {
    setLanguageOverride("");  // an earlier test may have started the app with --lang
    for (const char* name : kVariables) {
      const char* v = std::getenv(name);
      // Copied into a string because later setenv or unsetenv calls may invalidate getenv's
      // pointer; nullopt marks a variable that TearDown must unset.
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    setLanguageOverride("");
    for (size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i]) setenv(kVariables[i], saved_[i]->c_str(), 1);
      else unsetenv(kVariables[i]);
    }
  }
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(DeviceLanguage, TakesTheFirstSetVariable) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* language;
    const char* code;
  };
  // In the last row C.UTF-8 in LANG already decides on en, so ja in LANGUAGE is not reached. Of
  // the list ko_KR:ja:en the first entry counts.
  const std::vector<Case> cases = {
      {"ja_JP.UTF-8", "fr_FR", "es_ES", "ko", "ja"},
      {nullptr, "fr_FR", "es_ES", "ko", "fr"},
      {"", "fr_FR", "es_ES", "ko", "fr"},
      {nullptr, nullptr, "zh_TW.UTF-8", "ko", "zh-TW"},
      {nullptr, nullptr, nullptr, "ko_KR:ja:en", "ko"},
      {nullptr, nullptr, nullptr, nullptr, "en"},
      {nullptr, nullptr, "C.UTF-8", "ja", "en"},
  };
  for (const Case& c : cases) {
    const char* values[] = {c.lcAll, c.lcMessages, c.lang, c.language};
    for (size_t i = 0; i < 4; ++i) {
      // Null entries are unset so that no value is left over from the row before.
      if (values[i]) setenv(kVariables[i], values[i], 1);
      else unsetenv(kVariables[i]);
    }
    EXPECT_EQ(deviceLanguage(), c.code) << "expected " << c.code;
  }
}

// The override skips the locale mapping: fr-CA keeps its region, while fr_CA.UTF-8 as a locale
// gives fr.
TEST_F(DeviceLanguage, OverrideIsUsedAsGiven) {
  setenv("LANG", "ja_JP.UTF-8", 1);
  setLanguageOverride("fr-CA");
  EXPECT_EQ(deviceLanguage(), "fr-CA");
  setLanguageOverride("");
  EXPECT_EQ(deviceLanguage(), "ja");
}

}  // namespace
}  // namespace yt
