/*
 * Builds the settings once, on the first call, so references returned by either function stay
 * valid for the rest of the run.
 */
#include "runtime/settings.h"

namespace yt {

const Settings& settings() {
  static const Settings instance;
  return instance;
}

const std::string& siteAddressFor(const std::string& lang) {
  const Settings& s = settings();
  if (lang == "ja") return s.siteJa;
  if (lang == "fr") return s.siteFr;
  if (lang == "es") return s.siteEs;
  if (lang == "zh-TW") return s.siteZhTw;
  if (lang == "ko") return s.siteKo;
  return s.siteMain;
}

}  // namespace yt
