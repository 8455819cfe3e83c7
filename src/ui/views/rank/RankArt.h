#pragma once

namespace mj {

// The leaderboard's own atlas and the names of its frames.
struct RankArt {
  static constexpr const char* kAtlas = "res/texture/rank.plist";
  static constexpr const char* kTabNormal = "#btn_tab2_normal.png";
  static constexpr const char* kTabOn = "#btn_tab2_on.png";
  static constexpr const char* kClose = "#btn_close.png";
  static constexpr const char* kHeadFrame = "#public_head_frame_05.png";
  static constexpr const char* kScoreIcon = "#public_yhf_icon_jb.png";
  static constexpr const char* kAwardMark = "#btn_gz_hj.png";
  static constexpr const char* kTotalNormal = "#btn_zb_normal.png";
  static constexpr const char* kTotalOn = "#btn_zb_on.png";
  static constexpr const char* kTotalTitle = "#btn_zb_fonts.png";

  // Loads the leaderboard's, the button and the profile atlases once per screen.
  static void load();
};

}  // namespace mj
