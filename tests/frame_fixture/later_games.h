// Three more fixture games for the frame's tests, one for each kind of
// order puzzle the four-panel fixture does not stand for, with stand-ins
// for the clips those games bring of their own.
//
// FXM_CONTAINER, MARVET-like (later generation, ten panels, curtain that
// opens again): panel p9 calls a helper: its item plays the scene from "on";
// the scene's frame 9 hands the turn on, and after every later turn's steps
// the scene plays on to its frame 11, which logs "dig", ends the turn and
// steps back. Item p3's step ends the game early (max_check, tray "finish")
// while the container's `early` is 1; the scene's last turn plays "clear"
// while `clear` is 1. How-to sheet opened by the tray on a first visit
// (store "iroiro", done value 0). Footer: f_how_to, f_medal, sonota and a
// cue in f_skip that plays "skip". Verdict: above 35 "braboo", below 20 "boo".
//
// FXK_CONTAINER, KESTRUM-like (later generation, four panels, 21 fps):
// the intro arrow `yazirushi` sends the tray to "retry" at once when the
// visit has dealt already (or "kestrum" holds a cong_lvl), else after its
// animation; a tap's "go" drops the item (`touka`) onto the landing marker
// `all.boss.vorn`, which starts the sequencer; after the steps the boss
// `all.boss.boss` logs "boss" and ends the turn with end_F(). After the
// roll-call the scene's arrow plays the tray on and the hero `all.player`
// logs "adventure". How-to made usable by the tray (store "kestrum", done
// value true). Curtain restarts the tray and rests.
//
// FXS_CONTAINER, SOLBIN-like (earlier generation, six panels, levels from
// 0, placed panels true): the album button `kids`, the end clips
// `maku.cong` (cheer: "braboo" on its frame 11, plays the tray on at 43)
// and `maku.tokei` (results: retry "tenmetsu", kids "on" at its end).
//
// Every item shows its entry and one step, each raising its level, then
// rests (tests/frame_fixture/fixture_item.h).
#pragma once

#include "frame/game_container.h"
#include "frame/game_params.h"
#include "tests/frame_fixture/fixture_item.h"

namespace yt::fixture {

const frame::GameParams& marvetLikeParams();
const frame::GameParams& kestrumLikeParams();
const frame::GameParams& solbinLikeParams();

}  // namespace yt::fixture
