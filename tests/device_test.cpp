/*
 * Checks the replaceable browser and ad banner through what they write to the trace. The fixture
 * stores each trace entry as one line of text for the tests to compare, and TearDown puts the
 * default services back so that one test cannot affect the next.
 */
#include "runtime/device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/trace.h"

namespace yt {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this fixture, so TearDown has to remove it before the object goes. An
    // entry without details is stored as its bare kind, with no trailing space.
    trace::setSink([this](const std::string& kind, const std::string& details) {
      lines.push_back(details.empty() ? kind : kind + " " + details);
    });
  }
  void TearDown() override {
    trace::setSink({});
    setBrowser(nullptr);
    setAdBanner(nullptr);
  }
  std::vector<std::string> lines;
};

TEST_F(DeviceTest, DefaultBrowserRecordsTheAddress) {
  browser().open("https://yattsu.example/ja/");
  EXPECT_EQ(lines, std::vector<std::string>{"url https://yattsu.example/ja/"});
}

TEST_F(DeviceTest, DesktopBannerIsUnsupportedAndSilent) {
  AdBanner& banner = adBanner();
  EXPECT_FALSE(banner.supported());
  banner.start("7049362810573186/9153062748");
  banner.showSmartBannerBottomCentre();
  EXPECT_TRUE(lines.empty());
}

TEST_F(DeviceTest, InstalledServicesAreUsedUntilReset) {
  struct Counting : Browser {
    int opened = 0;
    void open(const std::string&) override { ++opened; }
  } counting;
  RecordingAdBanner recording;
  setBrowser(&counting);
  setAdBanner(&recording);
  browser().open("https://yattsu.example/");
  EXPECT_EQ(counting.opened, 1);
  EXPECT_TRUE(adBanner().supported());
  adBanner().start("1/2");
  adBanner().showSmartBannerBottomCentre();
  EXPECT_EQ(lines, (std::vector<std::string>{"banner start 1/2", "banner show bottom-centre"}));

  setBrowser(nullptr);
  setAdBanner(nullptr);
  EXPECT_FALSE(adBanner().supported());
  browser().open("x");
  EXPECT_EQ(lines.back(), "url x");
}

}  // namespace
}  // namespace yt
