/*
 * Names the pictures the red-envelope views share and declares load, which registers their
 * atlases. Names beginning with # are frames inside an atlas, so load has to run before a view
 * draws them; the others are file paths. Views call load at the start of their construction.
 */
#pragma once

namespace mj {

// The red-envelope dialog's atlases and frames.
struct HongBaoArt {
  static constexpr const char* kAtlas = "texture/package_hb.plist";
  static constexpr const char* kDayWordsAtlas = "texture/fonts_phb_num.plist";
  static constexpr const char* kPackagePublicAtlas = "texture/package_public.plist";
  static constexpr const char* kStrip = "#package_phb_csbg.png";
  static constexpr const char* kHintPlate = "#package_phb_csbg2.png";
  static constexpr const char* kPanelBackground = "#package_phb_bg.jpg";
  static constexpr const char* kRedEnvelope = "#package_phb_red.png";
  static constexpr const char* kYellowEnvelope = "#package_phb_yellow.png";
  static constexpr const char* kGlow = "#package_phb_grow.png";
  static constexpr const char* kDoubleBadge = "#package_phb_jb_sb.png";
  static constexpr const char* kExpiredFlag = "#btn_ygq_01.png";
  static constexpr const char* kTakenFlag = "#btn_ylq_01.png";
  static constexpr const char* kTabNormal = "#btn_tab2_normal.png";
  static constexpr const char* kTabOn = "#btn_tab2_on.png";
  static constexpr const char* kRuleButton = "#home_btn_wh.png";
  static constexpr const char* kRebateCard = "#package_flhb.png";
  static constexpr const char* kRebateMark = "#package_flhb_icon_s.png";
  static constexpr const char* kBoughtStamp = "#package_phb_ygm.png";
  // A picture file of its own, stretched as a nine-part frame around the rebate panel.
  static constexpr const char* kRebateFrame = "image/alert/alert_frame_24.png";
  // Default given to the rebate card's icon, for a row without an iconUrl.
  static constexpr const char* kRebateIconDefault = "res/image/icon/icon_shop_gold_06_19.png";
  // The same for the card's second picture, when the row has no infoImgUrl.
  static constexpr const char* kRebateInfoDefault = "res/image/icon/package_flhb_12y.png";

  // Every atlas the dialog and its panels draw from, loaded once.
  static void load();
};

}  // namespace mj
