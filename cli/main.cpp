// yattsu: the game in a window, or the headless player that runs a script
// and prints the trace.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "frontend/render/render.h"
#include "frontend/window.h"
#include "runtime/player/player.h"

namespace {

const char* const kUsage =
    "usage: yattsu [--headless] [--script FILE|-] [--seed N] [--data-dir DIR] [--lang CODE]\n"
    "\n"
    "  (no options)        play in a window\n"
    "  --headless          run without a window or sound; read a script from\n"
    "                      standard input (or --script) and print the trace\n"
    "  --script FILE       the script to run; '-' reads standard input; without\n"
    "                      --headless the script is played in the window\n"
    "  --seed N            seed the random source (for reproducible runs)\n"
    "  --data-dir DIR      keep the stores in DIR\n"
    "  --lang CODE         use this language code instead of the device's\n"
    "  --help              show this help\n";

// Defaults describe a bare call: windowed, no script, options as the app sets them. An unset
// script and "-" both mean standard input in a headless run, but the window run tells them apart.
struct CommandLine {
  bool headless = false;
  bool help = false;
  std::optional<std::string> script;
  yt::app::Options options;
};

// A whole decimal number that fits 64 bits, nothing else.
std::optional<uint64_t> parseSeed(const std::string& text) {
  // Twenty characters is the length of the largest 64-bit value, so longer text is refused even if
  // it is only padded with leading zeros.
  if (text.empty() || text.size() > 20) return std::nullopt;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    uint64_t digit = static_cast<uint64_t>(c - '0');
    // Tested before multiplying, because unsigned overflow would wrap silently. With
    // 1844674407370955161 read so far, a next digit of 5 just fits, while 6 lowers the limit to
    // 1844674407370955160 and is refused.
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// Fills `out`, or returns why the command line cannot be used.
std::optional<std::string> parse(const std::vector<std::string>& args, CommandLine& out) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inlineValue;
    // Only the first '=' splits, so "--data-dir=a=b" yields the value "a=b". A short option is
    // never split, which leaves "-h=x" to fail as unknown.
    if (arg.rfind("--", 0) == 0) {
      if (size_t eq = arg.find('='); eq != std::string::npos) {
        inlineValue = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
      }
    }
    // Takes the inline value if there is one, else consumes the next argument by advancing the
    // loop's own index. That argument is taken whatever it looks like: "--script --headless" names
    // a script called "--headless". Call it at most once per option.
    auto value = [&]() -> std::optional<std::string> {
      if (inlineValue) return inlineValue;
      if (i + 1 < args.size()) return args[++i];
      return std::nullopt;
    };
    // An empty inline value still counts as one, so "--headless=" is refused too.
    auto flagOnly = [&]() -> std::optional<std::string> {
      if (inlineValue) return "option '" + arg + "' takes no value";
      return std::nullopt;
    };

    if (arg == "--headless") {
      if (auto why = flagOnly()) return why;
      out.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      if (auto why = flagOnly()) return why;
      out.help = true;
    } else if (arg == "--script") {
      auto v = value();
      if (!v || v->empty()) return std::string("option '--script' needs a file name (or '-')");
      out.script = *v;
    } else if (arg == "--seed") {
      auto v = value();
      if (!v) return std::string("option '--seed' needs a number");
      auto seed = parseSeed(*v);
      if (!seed)
        return "bad value for '--seed': '" + *v +
               "' is not a whole number from 0 to 18446744073709551615";
      out.options.seed = *seed;
    } else if (arg == "--data-dir") {
      auto v = value();
      if (!v || v->empty()) return std::string("option '--data-dir' needs a directory");
      out.options.dataDir = *v;
    } else if (arg == "--lang") {
      auto v = value();
      if (!v || v->empty()) return std::string("option '--lang' needs a language code");
      out.options.lang = *v;
    } else {
      // Uses the argument as typed, not the part before '='; the index has not moved, since no
      // value was taken in this branch.
      return "unknown option '" + args[i] + "'";
    }
  }
  return std::nullopt;
}

int runHeadless(const CommandLine& cl) {
  std::ifstream file;
  std::istream* script = &std::cin;
  // The script is opened before the app is configured, so an unreadable file ends the run with
  // status 2 and nothing started.
  if (cl.script && *cl.script != "-") {
    file.open(*cl.script);
    if (!file) {
      std::cerr << "yattsu: cannot read the script '" << *cl.script << "'\n";
      return 2;
    }
    script = &file;
  }
  yt::app::configure(cl.options);
  yt::player::Hooks hooks;
  hooks.start = yt::app::start;
  hooks.quit = yt::app::quit;
  hooks.snapshot = yt::render::snapshotPng;
  // The inner scope destroys the player before the app quits; only its status outlives it.
  int status;
  {
    yt::player::Player player(hooks, std::cout, std::cerr);
    status = player.run(*script);
  }
  yt::app::quit();
  std::cout.flush();
  return status;
}

int runWindowed(const CommandLine& cl) {
  // A throwaway stream tests that the file opens, since the window run is handed the name and not
  // a stream.
  if (cl.script && *cl.script != "-" && !std::ifstream(*cl.script)) {
    std::cerr << "yattsu: cannot read the script '" << *cl.script << "'\n";
    return 2;
  }
  yt::app::configure(cl.options);
  yt::frontend::WindowRun run;
  run.start = yt::app::start;
  run.quit = yt::app::quit;
  // The parser refuses an empty script name, so an empty string here can only mean that none was
  // given; "-" is passed on unchanged.
  run.scriptFile = cl.script.value_or("");
  return yt::frontend::runWindow(run);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl;
  if (auto why = parse(args, cl)) {
    std::cerr << "yattsu: " << *why << "\n"
              << "Try 'yattsu --help'.\n";
    return 2;
  }
  // Checked after the whole line has parsed, so "--help --bogus" reports the unknown option and
  // returns 2.
  if (cl.help) {
    std::cout << kUsage;
    return 0;
  }
  return cl.headless ? runHeadless(cl) : runWindowed(cl);
}
