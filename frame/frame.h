// The whole order-puzzle template, for a game's files that use most of it.
#pragma once

#include "frame/footer_buttons.h"
#include "frame/game_container.h"
#include "frame/game_params.h"
#include "frame/register_game.h"
#include "frame/layout.h"
#include "frame/level_marker.h"
#include "frame/level_up_effect.h"
#include "frame/live_game.h"
#include "frame/order_reveal_button.h"
#include "frame/order_sequencer.h"
#include "frame/panel_button.h"
#include "frame/panel_tray.h"
#include "frame/scene_item.h"
#include "frame/sound_stages.h"
#include "frame/stop_registry.h"
#include "frame/turn_scene.h"
