#include "frontend/window.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <utility>

#include "frontend/audio.h"
#include "frontend/browser.h"
#include "frontend/frame_pacer.h"
#include "runtime/damage.h"
#include "frontend/render/render.h"
#include "frontend/screen.h"
#include "runtime/player/player.h"
#include "runtime/sound.h"
#include "runtime/stage.h"

namespace yt::frontend {

namespace {

double now() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// Thrown out of a scripted run when the user closes the window.
struct WindowClosed {};

// Puts the desktop's devices in place for the run and takes them out again,
// however the run ends.
class Devices {
 public:
  Devices() : audio_(SdlAudio::open()) {
    if (audio_) setSoundDevice(audio_.get());
    setBrowser(&browser_);
  }
  ~Devices() {
    setBrowser(nullptr);
    setSoundDevice(nullptr);
  }
  Devices(const Devices&) = delete;
  Devices& operator=(const Devices&) = delete;

 private:
  std::unique_ptr<SdlAudio> audio_;  // null: no audio device, the app runs silent
  SdlBrowser browser_;
};

class Session {
 public:
  Session(Screen& screen, bool scripted) : screen_(screen), scripted_(scripted) {}

  int freePlay(const WindowRun& run) {
    if (run.start) run.start();
    FramePacer pacer(now());
    while (!closed_) {
      if (screen_.needsDraw()) screen_.draw();
      waitFor(pacer);
      if (closed_) break;
      stage().tick();
      pacer.ticked(now(), stage().frameRate());
    }
    if (run.quit) run.quit();
    return 0;
  }

  int scripted(const WindowRun& run) {
    std::ifstream file;
    std::istream* script = &std::cin;
    if (run.scriptFile != "-") {
      file.open(run.scriptFile);
      if (!file) {
        std::cerr << "yattsu: cannot read the script '" << run.scriptFile << "'\n";
        return 2;
      }
      script = &file;
    }
    FramePacer pacer(now());
    player::Hooks hooks;
    hooks.start = run.start;
    hooks.quit = run.quit;
    hooks.snapshot = render::snapshotPng;
    hooks.afterTick = [&] {
      pacer.ticked(now(), stage().frameRate());
      if (screen_.needsDraw()) screen_.draw();
      waitFor(pacer);
      if (closed_) throw WindowClosed{};
    };
    int status = 0;
    try {
      player::Player player(std::move(hooks), std::cout, std::cerr);
      status = player.run(*script);
    } catch (const WindowClosed&) {
      std::cout.flush();
      status = 0;
    }
    // The app ends as a user would end it: its stores are flushed.
    if (run.quit) run.quit();
    return status;
  }

 private:
  // Handles events until the next tick is due or the window is closed,
  // sleeping in between: an idle window costs next to nothing.
  void waitFor(const FramePacer& pacer) {
    SDL_Event e;
    for (;;) {
      while (SDL_PollEvent(&e)) handle(e);
      if (closed_) return;
      if (screen_.exposed()) screen_.draw();
      double wait = pacer.wait(now());
      if (wait <= 0) return;
      // Rounded up, so the wake-up is at or after the deadline, never a
      // spin of zero-length waits just before it.
      if (SDL_WaitEventTimeout(&e, int(std::ceil(wait * 1000)))) handle(e);
    }
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        windowEvent(e.window);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        setActive(false);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        setActive(true);
        break;
      case SDL_RENDER_TARGETS_RESET:
        screen_.markExposed();
        break;
      case SDL_RENDER_DEVICE_RESET:
        screen_.lostTextures();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        mouseButton(e.button);
        break;
      case SDL_MOUSEMOTION:
        mouseMotion(e.motion);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        finger(e.tfinger);
        break;
      default:
        break;
    }
  }

  void windowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_CLOSE:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        screen_.markExposed();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        setActive(false);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        setActive(true);
        break;
      default:
        break;
    }
  }

  // Losing focus and going to the background may both be reported for one
  // change: the app hears of each change once. A script drives focus itself.
  void setActive(bool on) {
    if (scripted_ || on == active_) return;
    active_ = on;
    if (on) {
      stage().activate();
    } else {
      stage().deactivate();
    }
  }

  // A script drives the pointer itself, so a run is the same whatever the
  // mouse does meanwhile. Mouse events SDL makes up from touches are
  // dropped: the touches themselves are handled.
  bool takesPointer(uint32_t mouseId) const { return !scripted_ && mouseId != SDL_TOUCH_MOUSEID; }

  void mouseButton(const SDL_MouseButtonEvent& b) {
    if (!takesPointer(b.which) || b.button != SDL_BUTTON_LEFT || touch_) return;
    Point p = screen_.pointToStage(b.x, b.y);
    if (b.type == SDL_MOUSEBUTTONDOWN) {
      mouseDown_ = true;
      stage().pointerDown(p);
    } else if (mouseDown_) {
      mouseDown_ = false;
      stage().pointerUp(p);
    }
  }

  void mouseMotion(const SDL_MouseMotionEvent& m) {
    if (!takesPointer(m.which) || !mouseDown_) return;
    stage().pointerMove(screen_.pointToStage(m.x, m.y));
  }

  // The stage has one pointer: the first finger down is it until it lifts.
  void finger(const SDL_TouchFingerEvent& f) {
    if (scripted_ || mouseDown_) return;
    std::pair<SDL_TouchID, SDL_FingerID> id{f.touchId, f.fingerId};
    Point p = screen_.fractionToStage(f.x, f.y);
    if (f.type == SDL_FINGERDOWN) {
      if (touch_) return;
      touch_ = id;
      stage().pointerDown(p);
    } else if (touch_ == id) {
      if (f.type == SDL_FINGERMOTION) {
        stage().pointerMove(p);
      } else {
        touch_.reset();
        stage().pointerUp(p);
      }
    }
  }

  Screen& screen_;
  bool scripted_;
  bool closed_ = false;
  bool active_ = true;
  bool mouseDown_ = false;
  std::optional<std::pair<SDL_TouchID, SDL_FingerID>> touch_;
};

}  // namespace

int runWindow(const WindowRun& run) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "yattsu: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  struct SdlQuit {
    ~SdlQuit() { SDL_Quit(); }
  } sdlQuit;  // declared first, so it runs after the window and devices are gone
  int status = 1;
  {
    Screen screen;
    std::string why;
    screen.onDrawn(run.drawn);
    if (screen.open(why, run.width, run.height)) {
      Devices devices;
      Session session(screen, !run.scriptFile.empty());
      damage::setTracking(true);  // redraw only what changed
      status = run.scriptFile.empty() ? session.freePlay(run) : session.scripted(run);
      damage::setTracking(false);
    } else {
      std::fprintf(stderr, "yattsu: %s\n", why.c_str());
    }
  }
  return status;
}

}  // namespace yt::frontend
