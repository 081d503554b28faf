// The app shell through its C++ API: start-up and the store "iroiro", the
// title menu's buttons, the footer, the focus handlers, the screen contract
// of every game label, and the yattsu command line.
#include <cairo.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_root.h"
#include "app/games.h"
#include "app/placeholder_screen.h"
#include "runtime/library.h"
#include "runtime/player/player.h"
#include "runtime/settings.h"
#include "runtime/sound.h"
#include "runtime/stage.h"
#include "runtime/store.h"
#include "runtime/trace.h"
#include "tests/support/app_fixture.h"

namespace fs = std::filesystem;
using namespace yt;
using yt::app::AppRoot;

namespace {

using test::TraceLog;

// Records what the sound stages ask of the mixer.
class RecordingSound : public SoundDevice {
 public:
  // The integer is dropped here and in stopStage, so an entry tells what was asked but not for
  // which number. Tests rely on the exact prefixes "play " and "prepare ".
  void play(int, const std::string& label) override { log.push_back("play " + label); }
  void stopStage(int) override { log.push_back("stop stage"); }
  void stopAll() override { log.push_back("stop all"); }
  // Logs one entry per label, so a test can look up a single label; an empty list leaves no trace
  // in the log.
  void prepare(const std::vector<std::string>& labels) override {
    for (const std::string& l : labels) log.push_back("prepare " + l);
  }
  std::vector<std::string> log;
};

using test::centreOf;

// Starts and stops nothing by itself: a test calls app::start() when its store and sound device
// are ready. Clips are addressed by dotted paths such as "footer.sound", which resolve against
// what is on display at that moment.
class AppShell : public test::ConfiguredAppFixture {
 protected:
  AppShell() : ConfiguredAppFixture("yattsu_app_shell") {}
  // Drops the device pointer, because the tests pass a RecordingSound that is a local of the test
  // body and must not stay registered for a later test.
  void afterQuit() override { setSoundDevice(nullptr); }

  // EXPECT_NE records a failure but does not stop the test, so the dereference still needs a live
  // root: call this between app::start() and app::quit().
  AppRoot& root() {
    AppRoot* r = AppRoot::get();
    EXPECT_NE(r, nullptr);
    return *r;
  }
  // Sends the pointer-down alone, at the centre of the clip in stage coordinates. The sound
  // panel's buttons are expected to act on that alone, without a release.
  void press(const std::string& path) {
    Point p = centreOf(at(path));
    stage().pointerDown(p);
  }
};

TEST_F(AppShell, StartUpSetsTheStageAndRestsOnTheSilentTitle) {
  TraceLog trace;
  app::start();
  EXPECT_EQ(stage().quality(), Stage::Quality::Best);
  EXPECT_EQ(stage().scaleMode(), Stage::ScaleMode::ShowAll);
  EXPECT_EQ(stage().align(), Stage::Align::Top);
  EXPECT_EQ(stage().frameRate(), 17);
  EXPECT_EQ(root().className(), "APP_ROOT");
  EXPECT_EQ(root().currentLabel(), "title_gamen");
  EXPECT_EQ(root().currentFrame(), 6);
  EXPECT_FALSE(root().isPlaying());
  EXPECT_EQ(root().fps_org, 17);
  EXPECT_EQ(root().lang_i, "en");
  ASSERT_NE(root().vorn(), nullptr);
  EXPECT_EQ(root().vorn()->className(), "TITLE_MENU");
  EXPECT_EQ(root().vorn()->now_bgm, Value("OFF"));
  EXPECT_EQ(root().vorn()->s_bgm()->currentLabel(), "stay");
  EXPECT_EQ(at("footer").currentLabel(), "title_gamen");
  EXPECT_EQ(at("footer.sound").currentLabel(), "stay");
  // The whole trace is compared, so the order counts: both missing switches are stored before the
  // title shows, and the title then stops all sounds and sets the frame rate.
  EXPECT_EQ(trace.lines,
            (std::vector<std::string>{"store iroiro se_on true", "store iroiro bgm_on true",
                                      "screen title_gamen", "stopall", "fps 17"}));
}

// What start-up leaves in the store and in the root's switch for each
// value an earlier run may have stored under "se_on".
TEST_F(AppShell, StartUpWritesOnlyMissingSwitches) {
  // One earlier store state and its outcome. `after` is the stored value, `switchOn` the root's
  // Boolean, and `written` tells whether start-up stored true itself.
  struct Case {
    const char* what;
    Value before;  // undefined: the key is absent
    Value after;
    bool switchOn;
    bool written;
  };
  // Undefined and null both count as missing and become true. A stored 0 is a real value: it stays
  // the number 0 and is not rewritten as false, yet the switch reads it as off.
  const std::vector<Case> cases = {
      {"absent", Value(), true, true, true}, {"null", Value::null(), true, true, true},
      {"false", false, false, false, false}, {"true", true, true, true, false},
      {"zero", 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Wiping the data directory also removes "bgm_on" left by the previous case, so the music
    // switch starts from its default of true every time round.
    fs::remove_all(dir);
    if (!c.before.isUndefined()) storeBeforeStart("se_on", c.before);
    TraceLog trace;
    app::start();
    // same() is needed because loose equality would hide a rewrite: Value(0) == Value(false)
    // holds, so a 0 replaced by false would pass with EXPECT_EQ.
    EXPECT_TRUE(stored("se_on").same(c.after));
    EXPECT_EQ(root().se_on, c.switchOn);
    EXPECT_EQ(root().bgm_on, true);
    // Searches for the one line instead of comparing the whole trace, which also holds the write
    // of the missing "bgm_on".
    bool wrote = std::find(trace.lines.begin(), trace.lines.end(), "store iroiro se_on true") !=
                 trace.lines.end();
    EXPECT_EQ(wrote, c.written);
    // Quitting inside the loop makes the next case start up again and read the store afresh.
    app::quit();
  }
}

TEST_F(AppShell, SiteLinkOpensTheSectionOfTheLanguage) {
  const Settings& s = settings();
  // The language must match exactly, case included: "fr" has its own section, while "fr-FR", "JA"
  // and "zh-tw" fall back to the main address, as "en" does.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ja", s.siteJa},   {"fr", s.siteFr},      {"es", s.siteEs},      {"zh-TW", s.siteZhTw},
      {"ko", s.siteKo},   {"fr-FR", s.siteMain}, {"zh-CN", s.siteMain}, {"en", s.siteMain},
      {"JA", s.siteMain}, {"zh-tw", s.siteMain},
  };
  for (const auto& [lang, address] : cases) {
    SCOPED_TRACE(lang);
    app::configure({.seed = 1, .dataDir = dir.string(), .lang = lang});
    std::ostringstream out, err;
    {
      // The inner block ends the player before its output is examined. The app outlives it, since
      // the root is still read below, so the test calls app::quit() itself before the next
      // language.
      player::Hooks hooks;
      hooks.start = app::start;
      hooks.quit = app::quit;
      player::Player p(hooks, out, err);
      std::istringstream script("tap footer.site.link_btn\n");
      EXPECT_EQ(p.run(script), 0) << err.str();
    }
    EXPECT_EQ(root().lang_i, lang);
    const std::string trace = out.str();
    // The leading 0 is the tick, as the script taps without ticking first. The newline after the
    // address makes the match complete, so an address that merely begins with the expected one
    // fails.
    EXPECT_NE(trace.find("0 se s_se f_push\n0 url " + address + "\n"), std::string::npos) << trace;
    app::quit();
  }
}

// Every game label shows its container as `vorn` with the screen contract
// the root relies on; this holds for placeholders and real containers alike.
TEST_F(AppShell, EveryGameLabelShowsAScreenThatTheRootCanSilence) {
  app::start();
  for (const app::GameEntry& g : app::games()) {
    SCOPED_TRACE(g.label);
    TraceLog trace;
    tap(std::string("vorn.btn_") + g.label);
    // An assertion, not an expectation, because the next two lines index the trace. More lines are
    // allowed, since a container may trace things of its own when it appears.
    ASSERT_GE(trace.lines.size(), 2u);
    EXPECT_EQ(trace.lines[0], "se s_se f_push");
    EXPECT_EQ(trace.lines[1], std::string("screen ") + g.label);
    EXPECT_EQ(root().currentLabel(), g.label);
    EXPECT_FALSE(root().isPlaying());
    EXPECT_EQ(at("footer").currentLabel(), "game");
    // Lets the container run a few frames first, so the checks below see a screen in motion and
    // not just one fresh from its constructor.
    for (int i = 0; i < 5; ++i) stage().tick();
    app::Screen* shown = root().vorn();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->className(), g.container);
    ASSERT_NE(shown->s_bgm(), nullptr);
    // The music clip must have a frame labelled "OFF", whatever the container is.
    EXPECT_GT(shown->s_bgm()->timeline().frameOf("OFF"), 0);
    // Going back is also what makes the next round possible: the "vorn.btn_" paths resolve only
    // while the title menu is the one named `vorn`.
    tap("footer.back.link_btn");
    EXPECT_EQ(root().currentLabel(), "title_gamen");
    EXPECT_EQ(at("footer").currentLabel(), "title_gamen");
    EXPECT_EQ(root().vorn()->className(), "TITLE_MENU");
  }
}

TEST_F(AppShell, EachEntryCreatesTheContainerAnew) {
  app::start();
  tap("vorn.btn_tarquel");
  // A weak pointer watches the container without keeping it alive. It expires on the way back only
  // if nothing else still owns the old screen.
  std::weak_ptr<Clip> first = root().vorn()->weak_from_this();
  tap("footer.back.link_btn");
  EXPECT_TRUE(first.expired());
  tap("vorn.btn_tarquel");
  EXPECT_NE(root().vorn(), nullptr);
  EXPECT_EQ(root().vorn()->className(), "TARQUEL_CONTAINER");
}

TEST_F(AppShell, ASecondTapWhileTheTitleChangesScreenDoesNothing) {
  app::start();
  // Owning pointers keep the buttons alive after the title has gone; by then their paths no longer
  // lead to them.
  std::vector<ClipPtr> buttons;
  for (const app::GameEntry& g : app::games()) {
    buttons.push_back(at(std::string("vorn.btn_") + g.label).shared_from_this());
  }
  for (const ClipPtr& b : buttons) EXPECT_TRUE(b->hasListeners(PointerEvent::Click));
  tap("vorn.btn_fobrel");
  // The trace starts after the first tap, so it must stay empty: a second tap may bring neither a
  // click sound nor a change of screen.
  TraceLog trace;
  for (const ClipPtr& b : buttons) {
    EXPECT_FALSE(b->hasListeners(PointerEvent::Click)) << b->name();
    b->dispatch(PointerEvent::Click);  // the old title's buttons, tapped again
  }
  EXPECT_TRUE(trace.lines.empty());
  EXPECT_EQ(root().currentLabel(), "fobrel");
}

TEST_F(AppShell, LeavingAGameStopsAllSoundsAndRestoresSeventeenFps) {
  app::start();
  tap("vorn.btn_wintam");
  stage().setFrameRate(60);  // as a game's fast-forward leaves it
  TraceLog trace;
  tap("footer.back.link_btn");
  // The first "stopall" comes before the back button's click and belongs to leaving the game. The
  // second comes with the title, which traces the same three lines here as at start-up.
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"stopall", "se s_se f_push",
                                                   "screen title_gamen", "stopall", "fps 17"}));
  EXPECT_EQ(stage().frameRate(), 17);
}

// The title's stop-all comes right after the back button's click in the
// same tick; the click must still be heard.
TEST_F(AppShell, TheBackButtonsClickIsHeard) {
  RecordingSound sound;
  setSoundDevice(&sound);
  app::start();
  tap("vorn.btn_solbin");
  // This tick lets the sounds of entering the game reach the device before the log is cleared, so
  // they cannot be mistaken for the back button's.
  stage().tick();
  sound.log.clear();
  tap("footer.back.link_btn");
  stage().tick();
  ASSERT_FALSE(sound.log.empty());
  // Checking the last entry covers the order too: a "stop all" or "stop stage" logged after the
  // click would take its place and fail the test.
  EXPECT_EQ(sound.log.back(), "play f_push");
}

// The sound stages ask for their sounds to be made ahead as they come: every
// sound played from the start to a game's first turn was asked for before.
TEST_F(AppShell, EverySoundPlayedWasAskedForAhead) {
  RecordingSound sound;
  setSoundDevice(&sound);
  app::start();
  tap("vorn.btn_fobrel");
  for (int i = 0; i < 120; ++i) stage().tick();
  tap("footer.back.link_btn");
  stage().tick();
  std::set<std::string> asked;
  int played = 0;
  // The log is walked in order, so a label prepared only after it was played still fails. The
  // offsets 8 and 5 are the lengths of "prepare " and "play ".
  for (const std::string& line : sound.log) {
    if (line.rfind("prepare ", 0) == 0) asked.insert(line.substr(8));
    if (line.rfind("play ", 0) != 0) continue;
    ++played;
    EXPECT_TRUE(asked.count(line.substr(5))) << line << " was not asked for ahead";
  }
  // A lower bound keeps the loop above from passing on a log without any played sounds.
  EXPECT_GE(played, 3);  // the game's music, the entry's whoosh, the back button's click
  for (const char* label : {"shutsugen", "Lv1", "p_ok", "f_push"})
    EXPECT_TRUE(asked.count(label)) << label;
}

TEST_F(AppShell, EffectsSwitchIsHeardGoingOffAndSilentComingOn) {
  app::start();
  // The panel is opened before the trace starts, so that the buttons inside it can be reached and
  // the opening leaves no lines in the comparison.
  press("footer.sound.sound_btn");
  TraceLog trace;
  press("footer.sound.bgm_se.SEm.se_off_btn");
  // The click comes before the store line, so it is asked for while effects are still on. Coming
  // on, the store line stands alone.
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"se s_se f_push", "store iroiro se_on false"}));
  EXPECT_FALSE(root().se_on);
  EXPECT_EQ(at("footer.sound.bgm_se.SEm").currentLabel(), "OFF");
  trace.lines.clear();
  press("footer.sound.bgm_se.SEm.se_on_btn");
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"store iroiro se_on true"}));
  EXPECT_TRUE(root().se_on);
  EXPECT_EQ(at("footer.sound.bgm_se.SEm").currentLabel(), "ON");
}

// A screen that plays music, standing in for a game's container.
class MusicScreen : public app::Screen {
 public:
  // The child must be named "s_bgm", the name of the music clip that game screens carry.
  MusicScreen() {
    auto music = std::make_shared<Clip>();
    music->setName("s_bgm");
    addChild(music);
  }
  // Records the request in place of starting music, so a test sees which label was asked for and
  // how often.
  void bgm_F(const std::string& label) override { asked.push_back(label); }
  std::vector<std::string> asked;
};

class AppShellInGame : public AppShell {
 protected:
  // Enters a game and puts a music screen in its place.
  MusicScreen& enterMusicScreen(Value nowBgm) {
    // Starts the app itself, so a test that calls this twice has to quit in between.
    app::start();
    tap("vorn.btn_lispet");
    Clip* placeholder = root().child("vorn");
    root().removeChild(*placeholder);
    auto screen = std::make_shared<MusicScreen>();
    screen->setName("vorn");
    screen->now_bgm = nowBgm;
    // Index 0 puts the screen beneath the root's other children, so the footer stays on top and
    // its buttons still take presses. The name "vorn" set above is how the root finds it.
    root().addChildAt(screen, 0);
    // The shared pointer keeps the returned reference valid even if the root lets go of the
    // screen. A second call replaces it, after which the earlier reference must no longer be used.
    shown = screen;
    return *screen;
  }
  std::shared_ptr<MusicScreen> shown;
};

TEST_F(AppShellInGame, BackgroundAndBackResumesTheScreensMusic) {
  MusicScreen& screen = enterMusicScreen("Lv1");
  TraceLog trace;
  stage().deactivate();
  // Losing focus turns both switches off and keeps their former values in `back_mae_se` and
  // `back_mae_bgm`, from which activation restores them.
  EXPECT_FALSE(root().se_on);
  EXPECT_FALSE(root().bgm_on);
  EXPECT_TRUE(root().back_mae_se);
  EXPECT_TRUE(root().back_mae_bgm);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"stopall"}));
  stage().activate();
  EXPECT_TRUE(root().se_on);
  EXPECT_TRUE(root().bgm_on);
  EXPECT_EQ(screen.asked, (std::vector<std::string>{"Lv1"}));
  // The switching off for the background is not stored: the trace above has no store line and the
  // key still holds true. Stored, it would silence the next run if the app ended in the
  // background.
  EXPECT_TRUE(stored("se_on").same(true));
}

TEST_F(AppShellInGame, NoMusicResumesWhenMusicIsOffOrNotAskedForYet) {
  // An undefined `now_bgm` stands for a screen that has not asked for music yet; resuming must
  // neither request a label nor fill the field.
  MusicScreen& unasked = enterMusicScreen(Value());
  stage().deactivate();
  stage().activate();
  EXPECT_TRUE(unasked.asked.empty());
  EXPECT_TRUE(unasked.now_bgm.isUndefined());
  app::quit();

  MusicScreen& screen = enterMusicScreen("Lv2");
  press("footer.sound.sound_btn");
  press("footer.sound.bgm_se.BGMm.bgm_off_btn");
  stage().deactivate();
  stage().activate();
  // Each switch returns to its own former value: music was turned off by hand and stays off,
  // although a label is remembered, while effects come back on.
  EXPECT_FALSE(root().bgm_on);
  EXPECT_TRUE(root().se_on);
  EXPECT_TRUE(screen.asked.empty());
}

TEST_F(AppShellInGame, SwitchingMusicOnRestartsTheScreensMusic) {
  MusicScreen& screen = enterMusicScreen("Lv1");
  press("footer.sound.sound_btn");
  TraceLog trace;
  press("footer.sound.bgm_se.BGMm.bgm_off_btn");
  // The sounds are stopped before the click is asked for, so the click follows the stop. Effects
  // are on throughout, so both directions click, unlike the effects switch's own way back on.
  EXPECT_EQ(trace.lines,
            (std::vector<std::string>{"stopall", "se s_se f_push", "store iroiro bgm_on false"}));
  trace.lines.clear();
  press("footer.sound.bgm_se.BGMm.bgm_on_btn");
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"se s_se f_push", "store iroiro bgm_on true"}));
  // The label comes from the screen's `now_bgm`, which survived the time the music was off, and it
  // is requested exactly once.
  EXPECT_EQ(screen.asked, (std::vector<std::string>{"Lv1"}));
}

// Focus events that do not come in pairs keep the user's switches.
TEST_F(AppShell, UnpairedFocusEventsKeepTheSwitches) {
  app::start();
  // No focus was lost before this, so there are no remembered values to restore; the switches must
  // stay as start-up left them.
  stage().activate();  // as a platform may report at start-up
  EXPECT_TRUE(root().se_on);
  EXPECT_TRUE(root().bgm_on);
  stage().deactivate();
  // The second loss finds both switches already off. If it saved them again, the remembered values
  // would become false and the activation below would leave the sound off.
  stage().deactivate();
  stage().activate();
  EXPECT_TRUE(root().se_on);
  EXPECT_TRUE(root().bgm_on);
}

TEST_F(AppShell, DecorationsLetTapsThrough) {
  app::start();
  Clip& bunting = at("vorn.deco");
  EXPECT_FALSE(bunting.mouseEnabled());
  EXPECT_FALSE(bunting.mouseChildren());
  Clip& strip = at("footer.strip");
  EXPECT_FALSE(strip.mouseEnabled());
  // A point on a flag of the bunting that hangs over the first button
  // reaches the button.
  const Point overlap{60, 200};
  // Shapes are tested in the clip's own coordinates, so the stage point is converted first.
  Point onBunting = bunting.stageToLocal(overlap);
  // Establishes that the point really lies on a drawn flag. Without this, the hit test at the end
  // could pass simply because the bunting was not there.
  EXPECT_TRUE(std::any_of(bunting.shapes().begin(), bunting.shapes().end(),
                          [&](const Shape& s) { return s.hits(onBunting); }));
  EXPECT_TRUE(at("vorn.btn_fobrel").bounds().contains(overlap));
  EXPECT_EQ(stage().hitTest(overlap), &at("vorn.btn_fobrel"));
}

TEST_F(AppShell, PlaceholdersStandInOnlyForUnregisteredContainers) {
  app::start();
  // Every game has a screen, and the built ones their own (others may join
  // them: a game becoming real needs no change here).
  const std::set<std::string> built = {"FOBREL", "WINTAM", "LISPET", "HUMBRAY"};
  for (const app::GameEntry& g : app::games()) {
    ASSERT_TRUE(hasClipClass(g.container)) << g.container;
    ClipPtr screen = createClip(g.container);
    // Containers outside the set pass either way; for them it is enough that the class is
    // registered and can be created.
    if (built.count(g.name)) {
      EXPECT_FALSE(app::isPlaceholder(*screen)) << g.name << " shows a placeholder";
    }
  }
}

// The yattsu program's command line.
struct CliRun {
  // The exit status, or -1 when the process did not exit normally, for instance when a signal
  // ended it.
  int status;
  std::string out, err;
};

// Runs the program through the shell with its three streams tied to files. `args` goes into the
// command unquoted, so callers quote paths themselves; the process id in the directory name keeps
// parallel test processes apart.
CliRun runYattsu(const std::string& args, const std::string& input = "") {
  fs::path tmp = fs::path(::testing::TempDir()) / ("yattsu_cli_" + std::to_string(getpid()));
  fs::create_directories(tmp);
  // The unnamed stream closes at the end of this statement, so the input is completely written
  // before the program reads it.
  std::ofstream(tmp / "in") << input;
  std::string cmd = std::string("'") + YATTSU_BINARY + "' " + args + " <'" + (tmp / "in").string() +
                    "' >'" + (tmp / "out").string() + "' 2>'" + (tmp / "err").string() + "'";
  // system() returns a wait status, not the exit code, so it is decoded with WIFEXITED and
  // WEXITSTATUS below.
  int raw = std::system(cmd.c_str());
  auto slurp = [](const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  CliRun r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(tmp / "out"), slurp(tmp / "err")};
  fs::remove_all(tmp);
  return r;
}

TEST(YattsuCommandLine, RejectsWhatItCannotUseWithStatusTwo) {
  // Messages are matched as parts of the error output. The twenty-digit seed is beyond 64 bits,
  // whose largest unsigned value is 18446744073709551615, and must be refused instead of wrapping
  // or saturating.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--bogus", "unknown option '--bogus'"},
      {"--headless --seed", "'--seed' needs a number"},
      {"--headless --seed abc", "bad value for '--seed'"},
      {"--headless --seed -3", "bad value for '--seed'"},
      {"--headless --seed 99999999999999999999", "bad value for '--seed'"},
      {"--headless --lang", "'--lang' needs"},
      {"--headless --data-dir", "'--data-dir' needs"},
      {"--headless --script", "'--script' needs"},
      {"--headless --script /nonexistent/x.script",
       "cannot read the script '/nonexistent/x.script'"},
      {"--script /nonexistent/x.script", "cannot read the script"},
      {"--headless=yes", "takes no value"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(args);
    CliRun r = runYattsu(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(message), std::string::npos) << r.err;
    // Empty output shows that the refusal comes before the app starts, since starting would
    // already trace lines such as "screen title_gamen".
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

TEST(YattsuCommandLine, HelpAndHeadlessRuns) {
  CliRun help = runYattsu("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);

  fs::path data = fs::path(::testing::TempDir()) / ("yattsu_cli_data_" + std::to_string(getpid()));
  // A directory left by an earlier process with the same id would already hold the switches, and
  // the two store lines expected below would be missing.
  fs::remove_all(data);
  const std::string options = "--seed 5 --lang ja --data-dir '" + data.string() + "'";
  CliRun fromStdin = runYattsu("--headless " + options, "tick 2\ntap footer.site.link_btn\n");
  EXPECT_EQ(fromStdin.status, 0) << fromStdin.err;
  // The number before each line is the tick: start-up happens at 0, and after "tick 2" the tap is
  // traced at 2.
  EXPECT_EQ(fromStdin.out,
            "0 store iroiro se_on true\n0 store iroiro bgm_on true\n0 screen title_gamen\n"
            "0 stopall\n0 fps 17\n2 se s_se f_push\n2 url " +
                settings().siteJa + "\n");

  // A second run on the same data directory finds both keys.
  CliRun dash = runYattsu("--headless --script=- " + options, "tick 1\nbogus\n");
  // A script error is reported when its line is reached, so the start-up trace from before it
  // stays in the output, now without the store lines.
  EXPECT_EQ(dash.status, 2);
  EXPECT_EQ(dash.out, "0 screen title_gamen\n0 stopall\n0 fps 17\n");
  EXPECT_NE(dash.err.find("error: line 2:"), std::string::npos) << dash.err;
  fs::remove_all(data);
}

}  // namespace

// The real program in a real window (under a virtual X server in CI): a short
// script reaches the title, takes a snapshot that is not blank, and the
// process exits 0.
TEST(YattsuCommandLine, RunsAScriptInTheRealWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  // SDL's software renderer: a virtual X server's OpenGL emulation leaks when
  // it is unloaded, which the leak checker would report at the process's exit.
  setenv("SDL_RENDER_DRIVER", "software", 1);
  // Like the driver above, this is set in the test's own environment, which the program inherits
  // through system().
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  fs::path tmp = fs::path(::testing::TempDir()) / ("yattsu_window_" + std::to_string(getpid()));
  fs::create_directories(tmp);
  const fs::path png = tmp / "title.png";
  std::ofstream(tmp / "title.script")
      << "until vorn.btn_fobrel exists\ntick 3\nsnapshot " << png.string() << "\n";
  CliRun r = runYattsu("--script '" + (tmp / "title.script").string() +
                       "' --seed 1 --lang en --data-dir '" + (tmp / "data").string() + "'");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("screen title_gamen"), std::string::npos) << r.out;

  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  // On failure cairo returns a surface in an error state, not a null pointer, so the status has to
  // be checked before the pixels are read.
  ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
  std::set<uint32_t> colours;
  const unsigned char* d = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  // Sampling every seventh pixel both ways looks at about one in 49, enough to tell a drawing from
  // a blank frame.
  for (int y = 0; y < cairo_image_surface_get_height(s); y += 7) {
    for (int x = 0; x < cairo_image_surface_get_width(s); x += 7) {
      // Reads four bytes a pixel; rows are found by the stride, which may be larger than width
      // times four.
      colours.insert(*reinterpret_cast<const uint32_t*>(d + y * stride + x * 4));
    }
  }
  cairo_surface_destroy(s);
  EXPECT_GT(colours.size(), 20u);  // a drawn title, not a blank frame
  fs::remove_all(tmp);
}
