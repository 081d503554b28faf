// SOLBIN_CONTAINER: the landscape puzzle's `vorn`. Besides the common
// contract it holds the scene flags (solbin_scene_flags.h), the collection
// of children (the store "solbin", the count found, this game's kid clips
// and new medals, the album page), three colour transforms shared by the
// scene's clips, and the short-sound stage `s_poko` with `se_poko_F`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/game_container.h"
#include "runtime/geometry.h"

namespace yt::solbin {

class SolbinContainer : public frame::GameContainer {
 public:
  SolbinContainer();

  static constexpr int kids_i_max = 150;
  static constexpr int max_page = 5;

  // Visit members: kept across retries.
  int local_kids_i = 0;  // children found so far (the stored "kids_i")
  int now_page = 1;      // album page shown, 1 to max_page
  ColorTransform color_shiro{0, 0, 0, 1, 255, 255, 255, 0};
  ColorTransform color_kuro{0, 0, 0, 1, 0, 0, 0, 0};
  ColorTransform color_reset{};

  // Game members: emptied at every game start. Entries of clips that have
  // gone read as empty.
  std::vector<std::weak_ptr<Clip>> kids_array;        // kid clips and props, in registration order
  std::vector<std::weak_ptr<Clip>> kids_medal_array;  // medals of new children, as found

  // The variant and suffix of the short sound played last (se_poko_F).
  int kataban = 0;
  std::string skip_i;

  // Plays one variant of a short sound on `s_poko`, its fast version while
  // fast-forward is on; nothing while effects are off.
  void se_poko_F(const std::string& sound);
  // Registers a kid clip or prop for the judging (the name is not used).
  void kids_load_F(Clip& clip, const std::string& name);
  // One of the 23 kid predicates by name ("kids_tunnel_F").
  bool kids_F(const std::string& predicate) const;

  // The retry button as the game stands when the album closes: "on" while
  // the game runs, blinking once it is over.
  void retryAfterAlbum();
  // The album `Album`, open or not, when it is there.
  Clip* album() const { return child("Album"); }
  bool albumOpen() const;

  // Writes 0 under "kids_i" when absent, then reads it into local_kids_i.
  void shoki_all_F() override;

  // Whether the kids button blinked when this game started (a retry keeps a
  // blinking button blinking).
  bool kidsBlinkingAtStart() const { return kidsBlinking_; }
  // Called by the retry before it restarts the game.
  void noteKidsButtonBeforeRestart();

 protected:
  void onEntry() override;
  void resetGameFlags() override;

 private:
  bool kidsBlinking_ = false;
};

// The SOLBIN game shown, when `self` belongs to it.
SolbinContainer* solbinGame(const Clip& self);

// A stored count of children as the game uses it: a whole number of at
// least 0, else 0.
int storedKidsCount(const Value& stored);

}  // namespace yt::solbin
