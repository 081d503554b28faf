/*
 * Writes the steps of the pot installation into a timeline that a member supplies. The steps are
 * free functions that take the installer clip and look up the game and scene from it each time, so
 * one set serves any member; without a scene they change nothing. They pass results on through the
 * game's fields, and the frames must keep the order hide, set, show, wait, dig, hole.
 */
#include "games/marvet/marvet_pot_installation.h"

#include <initializer_list>

#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"

namespace yt::marvet {

namespace {

void setShown(MarvetScene& s, bool shown) {
  for (const char* item : {"p6", "p10"}) {
    if (Clip* c = s.child(item)) c->setVisible(shown);
  }
}

void digBlocks(Clip& installer, std::initializer_list<const char*> blocks) {
  MarvetScene* s = marvetScene(installer);
  if (!s) return;
  for (const char* name : blocks) {
    if (Clip* b = s->child(name)) b->gotoAndStop("non");
  }
}

void onHide(Clip& installer) {
  MarvetContainer* g = marvetGame(installer);
  MarvetScene* s = g ? g->scene() : nullptr;
  if (!s) return;
  setShown(*s, false);
  // With the home member's frames this jumps from 6 to 40, skipping the plain walk between; the
  // set step at 70 still runs on both paths.
  if (g->tsubo_flower == 1) installer.gotoAndPlay("flower_ok");
}

void onSechi(Clip& installer) {
  if (MarvetContainer* g = marvetGame(installer)) g->tsubo_sechi = 1;
}

void onShow(Clip& installer) {
  MarvetContainer* g = marvetGame(installer);
  MarvetScene* s = g ? g->scene() : nullptr;
  if (!s) return;
  if (Clip* pot = installer.child("tsubo")) {
    pot->setVisible(true);
    if (g->bigfire == 1) {
      pot->gotoAndPlay("haretsu");
    } else {
      pot->gotoAndStop("stay");
    }
  }
  if (g->hashi == 3) {
    if (Clip* bridge = s->child("o1")) bridge->gotoAndPlay("fire_out");
  }
}

// The burst plays the installer on when it ends.
void onBurstStop(Clip& installer) {
  // The fire is read again here, so this halt and the burst begun in onShow both depend on bigfire
  // being 1.
  MarvetContainer* g = marvetGame(installer);
  if (g && g->bigfire == 1) installer.stop();
}

void onHole(Clip& installer) {
  MarvetContainer* g = marvetGame(installer);
  MarvetScene* s = g ? g->scene() : nullptr;
  if (!s) return;
  g->paip_hole = 1;
  // Undoes the hiding done in onHide, so the hole frame must be reached for the two items to show
  // again.
  setShown(*s, true);
  for (const char* item : {"p6", "p10"}) {
    if (Clip* c = s->child(item)) c->gotoAndStop("tsubo_ok");
  }
}

}  // namespace

void addInstallation(Timeline& t, const InstallationFrames& f, int last, Transform potAt) {
  t.label("flower_ok", f.flowerOk)
      .child("MARVET_SURFACE_POT", "tsubo", f.show, last, potAt)
      .child("LEVELUP", "m6", f.show, f.show, potAt)
      .child("LEVELUP", "m9", f.hole, f.hole, potAt)
      .code(f.hide, onHide)
      .code(f.sechi, onSechi)
      .code(f.show, onShow)
      .code(f.burstStop, onBurstStop)
      .code(f.digs[0], [](Clip& c) { digBlocks(c, {"b1_60"}); })
      .code(f.digs[1], [](Clip& c) { digBlocks(c, {"b1_61"}); })
      .code(f.digs[2], [](Clip& c) { digBlocks(c, {"b1_62"}); })
      .code(f.digs[3], [](Clip& c) { digBlocks(c, {"b1_63"}); })
      .code(f.dig62, [](Clip& c) { digBlocks(c, {"b2_62"}); })
      .code(f.digRest,
            [](Clip& c) {
              digBlocks(c, {"b2_63", "b2_61", "b2_60"});
            })
      .code(f.hole, onHole);
}

}  // namespace yt::marvet
