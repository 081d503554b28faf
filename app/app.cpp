/*
 * Runs the app's life around the global stage and stores, in the order configure, start, quit.
 */
#include "app/app.h"

#include "app/app_root.h"
#include "app/placeholder_screen.h"
#include "runtime/language.h"
#include "runtime/library.h"
#include "runtime/random.h"
#include "runtime/stage.h"
#include "runtime/store.h"

namespace yt::app {

void configure(const Options& options) {
  seedRandom(options.seed ? *options.seed : clockSeed());
  Store::closeAll();
  Store::setDataDir(options.dataDir);
  setLanguageOverride(options.lang);
}

void start() {
  Stage::reset();
  // Before the root is created, so the container classes its timeline names all exist.
  registerMissingScreens();
  stage().setRoot(createClip("APP_ROOT"));
}

void quit() {
  // Dropped first so the root never holds a pointer to a closed store.
  if (AppRoot* root = AppRoot::get())
    root->stores.forget("S_iroiro");  // the store goes with closeAll
  Store::closeAll();
  Stage::reset();
}

}  // namespace yt::app
