/*
 * Checks the values behind settings(): which site address each language code yields, how the
 * addresses relate, and the shape of the advert unit id.
 */
#include "runtime/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace yt {
namespace {

TEST(Settings, SiteAddressIsChosenByExactLanguageCode) {
  const Settings& s = settings();
  // Near misses such as "zh-tw", "fr-CA" and "ja " must fall back to siteMain, like the empty
  // code.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ja", s.siteJa},      {"fr", s.siteFr},      {"es", s.siteEs},      {"zh-TW", s.siteZhTw},
      {"ko", s.siteKo},      {"en", s.siteMain},    {"", s.siteMain},      {"zh-CN", s.siteMain},
      {"zh-tw", s.siteMain}, {"zh_TW", s.siteMain}, {"fr-CA", s.siteMain}, {"JA", s.siteMain},
      {"ja ", s.siteMain},   {"de", s.siteMain},
  };
  for (const auto& [lang, address] : cases)
    EXPECT_EQ(siteAddressFor(lang), address) << "'" << lang << "'";
}

TEST(Settings, SixDistinctAddressesOfOneSite) {
  const Settings& s = settings();
  std::set<std::string> distinct = {s.siteMain, s.siteJa, s.siteFr, s.siteEs, s.siteZhTw, s.siteKo};
  // The set drops duplicates, so two equal addresses would leave fewer than 6.
  EXPECT_EQ(distinct.size(), 6u);
  // rfind from position 0 can match only at the start, making this a prefix test.
  for (const std::string& address : distinct)
    EXPECT_EQ(address.rfind(s.siteMain, 0), 0u) << address;
}

TEST(Settings, AdvertUnitIdHasSixteenAndTenDigits) {
  const std::string& id = settings().advertUnitId;
  // 16 + 1 + 10 characters; stopping here keeps the indexing below within a shorter id.
  ASSERT_EQ(id.size(), 27u);
  EXPECT_EQ(id[16], '/');
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  EXPECT_TRUE(std::all_of(id.begin(), id.begin() + 16, isDigit)) << id;
  EXPECT_TRUE(std::all_of(id.begin() + 17, id.end(), isDigit)) << id;
}

}  // namespace
}  // namespace yt
