#include "games/solbin/solbin_scene_flags.h"

namespace yt::solbin {

const std::vector<SceneFlag>& sceneFlags() {
  // clang-format off
  static const std::vector<SceneFlag> flags = {
      // grass maze and back path
      {"michi_oku_ok", false}, {"maze_3d_ok", false}, {"maze_2d_ok", false}, {"kakine_ok", false},
      {"suiro_soshi", false}, {"mizu_umi_load_ok", false},
      // channel, grass tunnel and clock plant
      {"kusa_tunnel", false}, {"tunnel_ok", false}, {"tokeisou_ok", false}, {"suiro_mizo", false},
      {"suiro_ok", false}, {"mizu_keizoku", false},
      // tower and tree house
      {"yagura1_ok", false}, {"dokan_ok", false}, {"glass_ok", false}, {"tou_ok", false},
      {"yagura_mae_ok", false}, {"house_tree_ok", false}, {"tree_house_ok", false},
      // pond and river
      {"ike_ana_ok", false}, {"kawa_ana_ok", false}, {"ike_ok", false}, {"ike_dake_ok", false},
      // cliff, water floors and fishing pond
      {"gake_lvl", 0}, {"mizu_umi_ok", false}, {"tsuribori_ok", false},
      // pasture, herd and bird
      {"kusa_bokujou", false}, {"eat_bokujou", false}, {"tori_tree_ok", false}, {"bokujou_ok", false},
      {"doubutsu_lvl", 0}, {"doubutsu_inai", false}, {"doubutsu_tori", false},
  };
  // clang-format on
  return flags;
}

void resetSceneFlags(Clip& vorn) { frame::resetFlags(vorn, sceneFlags()); }

}  // namespace yt::solbin
