#include "frame/panel_button.h"

#include <algorithm>

#include "runtime/click_listener.h"
#include "frame/game_container.h"
#include "frame/layout.h"
#include "frame/live_game.h"
#include "frame/panel_tray.h"
#include "frame/timeline_cache.h"
#include "runtime/library.h"
#include "runtime/text_field.h"

namespace yt::frame {

namespace {

// The reveal ends (with its sound) on frame 19; it starts at most three
// frames before, and late enough to end before the tray, a few frames after
// revealing its last panel, reaches its ready frame.
constexpr int kRevealEnd = 19;
int revealStart(const GameParams& p) {
  return kRevealEnd - std::clamp(p.tray.ready - p.tray.reveal - 1, 1, 3);
}
constexpr int kOnStay = 22;
constexpr int kKinshi = 32;
constexpr int kGo = 40;
constexpr int kDrop = 44;
constexpr int kOrderShown = 47;
constexpr int kGoEnd = 53;
constexpr int kFinish = 56;
constexpr int kRollCall = 60;

// The MAX picture `panel.p`: nothing at frame 1, a star at "max".
class PanelMaxMark : public Clip {
 public:
  PanelMaxMark() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stop(1).label("max", 2).stop(2);
    return t;
  }

 protected:
  void frameChanged() override {
    if (currentFrame() < 2) {
      setShapes({});
      return;
    }
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
      double r = i % 2 == 0 ? 16 : 7;
      double a = -M_PI / 2 + i * M_PI / 5;
      star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    setShapes({Shape::polygon(star, layout::kHighlight, rgb(0xb07800), 2)});
  }
};
RegisterClip<PanelMaxMark> regMax("PANEL_MAX");

// Where the item's disc stands on a panel's face.
struct Disc {
  double cx, cy, r;
  bool tall;  // a one-row tray's high panels
};
Disc discOf(const Rect& box) {
  bool tall = box.h > 90;
  double r = std::min(box.w, box.h) * (tall ? 0.28 : 0.22);
  return {box.w / 2, tall ? box.h * 0.48 : box.h * 0.5, r, tall};
}

}  // namespace

PanelButton::PanelButton(const GameParams& params)
    : PanelButton(params, cachedTimeline(params, "PANEL_BUTTON", &PanelButton::buildTimeline)) {}

PanelButton::PanelButton(const GameParams& params, const Timeline& timeline)
    : Clip(timeline), params_(params) {
  build();
}

Timeline PanelButton::buildTimeline(const GameParams& p) {
  Timeline t;
  t.frames(kRollCall)
      .stop(1)
      .label("on", revealStart(p))
      .stop(kRevealEnd)
      .label("on_stay", kOnStay)
      .stop(kOnStay)
      .label("kinshi", kKinshi)
      .stop(kKinshi)
      .label("go", kGo)
      .stop(kGoEnd)
      .label("finish", kFinish)
      .stop(kRollCall)
      .at(1, &PanelButton::frameChanged)
      .at(kRevealEnd, &PanelButton::onRevealEnd)
      .at(kOnStay, &PanelButton::onStay)
      .at(kKinshi, &PanelButton::onLocked)
      .at(kGo, &PanelButton::onGo)
      .at(kDrop, &PanelButton::onDrop)
      .at(kOrderShown, &PanelButton::onOrderShown)
      .at(kGoEnd, &PanelButton::onGoEnd)
      .at(kRollCall, &PanelButton::onFinish);
  return t;
}

void PanelButton::build() {
  Rect box = layout::panelBox(params_.panels);
  auto btn = std::make_shared<Clip>();
  btn->setName("p_btn");
  btn->setShapes(layout::buttonShapes(box.w, box.h, layout::kPaper));
  addChild(btn);

  auto face = std::make_shared<Clip>();
  face->setName("panel");
  face->setMouseEnabled(false);
  face->setMouseChildren(false);
  ClipPtr mark = createClip("PANEL_MAX");
  mark->setName("p");
  // A badge on the item's disc, clear of the order number and the level.
  Disc disc = discOf(box);
  mark->setPosition(disc.cx + disc.r * 0.8, disc.cy - disc.r * 0.8);
  mark->setScale(disc.tall ? 1.0 : 0.75);
  face->addChild(mark);
  addChild(face);

  bool tall = box.h > 90;
  addChild(layout::makeText("junban_txt", 0, 4, box.w, tall ? 22 : 16, layout::kInk, true));
  addChild(layout::makeText("lvl_txt", 0, box.h - (tall ? 24 : 18), box.w, tall ? 13 : 11,
                            rgb(0x8a2b2b), true));
  setVisible(false);
}

int PanelButton::number() const {
  const std::string& n = name();
  if (n.size() < 2 || n[0] != 'p') return 0;
  std::string digits = n.substr(1, 2);
  if (!std::all_of(digits.begin(), digits.end(), ::isdigit)) return 0;
  return std::stoi(digits);
}

std::string PanelButton::orderText() const {
  if (!params_.panel.twoDigitOrder) return std::to_string(panel_zumi_i);
  // The number plus 100 without its first character: always two digits,
  // and empty for a panel that was never placed.
  return std::to_string(panel_zumi_i).substr(1);
}

TextField* PanelButton::junban_txt() const { return childAs<TextField>("junban_txt"); }
TextField* PanelButton::lvl_txt() const { return childAs<TextField>("lvl_txt"); }

void PanelButton::onRevealEnd() {
  if (GameContainer* g = liveGame(*this)) g->se_F(params_.panel.panelSound);
}

void PanelButton::onStay() {
  if (!liveGame(*this)) return;
  auto* tray = dynamic_cast<PanelTray*>(parent());
  if (tray && tray->rollCallBegun()) return;  // the game is over
  listenForClick(*this, "p_btn", &PanelButton::click_F);
}

void PanelButton::onLocked() { stopListening(*this, "p_btn"); }

// "go" is entered by a jump from "on_stay" that skips the locking frame, so
// it stops listening itself: a placed panel ignores taps.
void PanelButton::onGo() { onLocked(); }

void PanelButton::click_F() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  ClipPtr keep = shared_from_this();
  const int n = number();
  g->se_F(params_.panel.tapSound);
  if (Clip* skip = g->footer() ? g->footer()->child("f_skip") : nullptr) skip->gotoAndStop("on");
  g->markPlaced(n);
  g->d_name = name();
  g->panel_zumi_i += 1;
  if (n == params_.panel.helperPanel) {
    g->set("hobbit", 1);  // it places no item: it calls the helper
  } else {
    g->junban.push_back(name());
  }
  if (Clip* tray = parent()) {
    for (int j = 1; j <= g->panel_i; ++j) {
      if (!g->available(j)) continue;
      if (Clip* other = tray->child("p" + std::to_string(j))) other->gotoAndStop("kinshi");
    }
  }
  if (params_.panel.onTap) params_.panel.onTap(*this, *g);
  gotoAndPlay("go");
  g->vorn_chu = 1;
}

void PanelButton::onDrop() {
  if (!params_.panel.dropsItem) return;
  GameContainer* g = liveGame(*this);
  if (!g) return;
  if (Clip* drop = g->child("touka")) drop->gotoAndPlay(name());
}

void PanelButton::onOrderShown() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  panel_zumi_i = g->panel_zumi_i + (params_.panel.twoDigitOrder ? 100 : 0);
  if (TextField* t = junban_txt()) t->setText(orderText());
}

void PanelButton::onGoEnd() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  bool start = params_.panel.turnStart == TurnStart::Always ||
               (params_.panel.turnStart == TurnStart::IfPlacing && g->vorn_chu == 1);
  if (!start) return;
  if (Clip* seq = g->child("all") ? g->child("all")->child("junban") : nullptr)
    seq->gotoAndPlay("start");
}

void PanelButton::onFinish() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  const int n = number();
  g->se_F(params_.panel.panelSound);
  if (TextField* t = junban_txt()) t->setText(orderText());
  Value lv = g->level(n);
  bool isMax = params_.panel.maxByCap ? lv.isNumber() && lv.asNumber() >= g->cap(n)
                                      : lv == Value("MAX");
  if (TextField* t = lvl_txt()) t->setText(isMax ? "Lvl.MAX" : "Lvl." + lv.toText());
  if (!isMax) return;
  g->t_max_i += 1;
  if (Clip* mark = find("panel.p")) mark->gotoAndStop("max");
}

void PanelButton::frameChanged() {
  const int f = currentFrame();
  Rect box = layout::panelBox(params_.panels);
  setVisible(f > 1);
  const int on = revealStart(params_);
  setAlpha(f < kRevealEnd ? std::max(0.2, (f - on + 1) / double(kRevealEnd - on + 1)) : 1.0);
  const bool locked = f >= kKinshi && f < kGo;
  const bool placed = f >= kGo;
  if (locked) {
    setColorTransform({0.5, 0.5, 0.5, 1, 100, 100, 100, 0});
  } else {
    setColorTransform({});
  }
  if (Clip* btn = child("p_btn")) {
    btn->setShapes(
        layout::buttonShapes(box.w, box.h, placed ? rgb(0xfff1c4) : layout::kPaper, placed));
  }
  // The art fades the order number during "go"; the order reveal button
  // brings it back.
  if (TextField* t = junban_txt(); t && f >= kOrderShown && f <= kGoEnd) {
    t->setAlpha(1.0 - 0.6 * (f - kOrderShown) / double(kGoEnd - kOrderShown));
  }
  // The item's colour and caption, drawn once the panel knows its number.
  Clip* face = child("panel");
  const int n = number();
  if (face && n > 0 && face->shapes().empty()) {
    Color color = n <= static_cast<int>(params_.itemColors.size()) ? params_.itemColors[n - 1]
                                                                   : rgb(0x7aa6c2);
    Disc disc = discOf(box);
    face->setShapes({Shape::circle(disc.cx, disc.cy, disc.r, color, layout::kInk, 2)});
    if (n <= static_cast<int>(params_.itemNames.size())) {
      auto caption = layout::makeText("caption", 0, disc.cy + disc.r + 1, box.w, disc.tall ? 11 : 9,
                                      layout::kInk);
      caption->setText(params_.itemNames[n - 1]);  // set before it is shown: no trace
      face->addChild(caption);
    }
  }
}

}  // namespace yt::frame
