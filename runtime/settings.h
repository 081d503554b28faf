// The app's settings: the advert unit identifier and the site addresses.
#pragma once

#include <string>

namespace yt {

struct Settings {
  // The advertising network's unit identifier used by the advert banner.
  std::string advertUnitId = "7049362810573186/9153062748";
  // The main address of the site and its five language sections.
  std::string siteMain = "https://yattsu.example/";
  std::string siteJa = "https://yattsu.example/ja/";
  std::string siteFr = "https://yattsu.example/fr/";
  std::string siteEs = "https://yattsu.example/es/";
  std::string siteZhTw = "https://yattsu.example/zh-tw/";
  std::string siteKo = "https://yattsu.example/ko/";
};

const Settings& settings();

// The site address for a device language code, chosen by exact comparison:
// "ja", "fr", "es", "zh-TW" and "ko" have their own section; every other
// code ("fr-CA", "zh-CN", "en", ...) gets the main address.
const std::string& siteAddressFor(const std::string& lang);

}  // namespace yt
