// What the app footer's link buttons share: one caption button "link_btn"
// at (12, 8) on a single stopped frame, whose click is handed to onClick().
#pragma once

#include <string>

#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::app {

class FooterLinkButton : public Clip {
 protected:
  // `clickKey` names the click listener on the button, so it can be removed.
  FooterLinkButton(const Timeline& frames, std::string clickKey);

  // The frame table: stopped on frame 1 with a button of class `lookClass`
  // as "link_btn"; frame 1 starts listening to its click.
  static Timeline frameTable(const std::string& lookClass);

  // Takes the click listener off the button (a second click does nothing).
  void stopListening();

  virtual void onClick() = 0;

 private:
  void onFirstFrame();

  std::string clickKey_;
};

}  // namespace yt::app
