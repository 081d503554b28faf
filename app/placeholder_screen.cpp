/*
 * Fills the gaps among the game containers. Registration walks the games table and gives each
 * unclaimed class a factory for a plain screen drawn from its entry, which then follows the same
 * music rule as the title.
 */
#include "app/placeholder_screen.h"

#include <memory>

#include "app/app_root.h"
#include "app/games.h"
#include "app/look.h"
#include "runtime/library.h"
#include "runtime/text_field.h"

namespace yt::app {

namespace {

class PlaceholderScreen : public Screen {
 public:
  explicit PlaceholderScreen(const GameEntry& game) : Screen(frameTable()) {
    setShapes({
        Shape::rect({0, 0, 480, 800}, tint(game.colour, 0.82)),
        Shape::rect({0, 0, 480, 168}, game.colour),
    });
    // Added after the backgrounds, so the emblem lies over them; it fits a 70 px radius round
    // (240, 330).
    std::vector<Shape> emblem = emblemShapes(game.emblem, 240, 330, 70, tint(game.colour, 0.35));
    for (const Shape& s : emblem) addShape(s);
    addTextField(*this, "title", 0, 48, 480, {72, rgb(0xFFFFFF), true, TextField::Align::Center},
                 game.name);
    addTextField(*this, "note", 0, 460, 480,
                 {26, shade(game.colour, 0.6), true, TextField::Align::Center}, "coming soon");
  }

  // The title's rule: the label is kept in every case and played while
  // music is on; the stage holds only "OFF", so nothing is heard.
  void bgm_F(const std::string& label) override { playOnShownScreen(label); }

 private:
  static const Timeline& frameTable() {
    static const Timeline t = Timeline()
                                  .stop(1)
                                  .child("SHELL_BGM_STAGE", "s_bgm", 1, 1)
                                  .at(1, &PlaceholderScreen::onFirstFrame);
    return t;
  }
  // Makes now_bgm present from the first frame, so switching back to the app replays "OFF" through
  // bgm_F.
  void onFirstFrame() { now_bgm = "OFF"; }
};

}  // namespace

void registerMissingScreens() {
  for (const GameEntry& g : games()) {
    if (hasClipClass(g.container)) continue;
    // Points into the static games table, so the pointer outlives this loop and stays valid
    // whenever the factory runs.
    const GameEntry* game = &g;
    registerClip(g.container, [game] { return std::make_shared<PlaceholderScreen>(*game); });
  }
}

bool isPlaceholder(const Clip& clip) {
  // The class is local to this file, so other code can only ask through here.
  return dynamic_cast<const PlaceholderScreen*>(&clip) != nullptr;
}

}  // namespace yt::app
