// Starting and ending the app: what `main` and the tests call.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace yt::app {

struct Options {
  std::optional<uint64_t> seed;  // the random source's seed; the clock when unset
  std::string dataDir;           // where the stores live; the default when empty
  std::string lang;              // the device language override; none when empty
};

// Seeds the random source, sets the store data directory and the language
// override. Call before start(); stores still open are closed so that the
// directory takes effect.
void configure(const Options& options);

// Builds the app: a fresh stage whose root is a new APP_ROOT. Its frames 1
// and 2 run at once and leave it at "title_gamen".
void start();

// Ends the app as a user would: stores closed (what was not flushed is
// lost) and the stage emptied.
void quit();

}  // namespace yt::app
