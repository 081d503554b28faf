/*
 * Keeps the browser and the advert banner in use behind two pointers that begin at built-in
 * defaults; the recording versions turn the calls made to them into trace lines.
 */
#include "runtime/device.h"

#include "runtime/trace.h"

namespace yt {

Browser::~Browser() = default;
AdBanner::~AdBanner() = default;

void RecordingBrowser::open(const std::string& url) { trace::emit("url", url); }

void RecordingAdBanner::start(const std::string& unitId) {
  trace::emit("banner", "start " + unitId);
}

void RecordingAdBanner::showSmartBannerBottomCentre() {
  trace::emit("banner", "show bottom-centre");
}

namespace {
RecordingBrowser defaultBrowser;
DesktopAdBanner defaultAdBanner;
// Not null at any time: the setters swap a null for the default, so the accessors dereference
// without a check.
Browser* currentBrowser = &defaultBrowser;
AdBanner* currentAdBanner = &defaultAdBanner;
}  // namespace

Browser& browser() { return *currentBrowser; }
void setBrowser(Browser* b) { currentBrowser = b ? b : &defaultBrowser; }

AdBanner& adBanner() { return *currentAdBanner; }
void setAdBanner(AdBanner* a) { currentAdBanner = a ? a : &defaultAdBanner; }

}  // namespace yt
