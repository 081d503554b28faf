// Device services behind small interfaces: the web browser and the advert
// banner. The defaults work without a display: the browser records what it
// was asked into the trace, the banner reports that it is not supported.
#pragma once

#include <string>

namespace yt {

class Browser {
 public:
  virtual ~Browser();
  virtual void open(const std::string& url) = 0;
};

class AdBanner {
 public:
  virtual ~AdBanner();
  virtual bool supported() = 0;
  virtual void start(const std::string& unitId) = 0;
  virtual void showSmartBannerBottomCentre() = 0;
};

// Opens nothing; emits the trace line "url <address>".
class RecordingBrowser : public Browser {
 public:
  void open(const std::string& url) override;
};

// The desktop has no advertising network: unsupported, shows and traces nothing.
class DesktopAdBanner : public AdBanner {
 public:
  bool supported() override { return false; }
  void start(const std::string&) override {}
  void showSmartBannerBottomCentre() override {}
};

// A supported banner that shows nothing and records its calls in the trace:
// "banner start <unit id>" and "banner show bottom-centre".
class RecordingAdBanner : public AdBanner {
 public:
  bool supported() override { return true; }
  void start(const std::string& unitId) override;
  void showSmartBannerBottomCentre() override;
};

// The services in use. Passing nullptr restores the default; the caller
// keeps ownership of what it installs and must keep it alive while installed.
Browser& browser();
void setBrowser(Browser* b);
AdBanner& adBanner();
void setAdBanner(AdBanner* a);

}  // namespace yt
