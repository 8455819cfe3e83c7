/*
 * Gathers the picture names used by the activity pages and offers the load step that makes them
 * available. Besides kAtlas, load() adds the dialog, button and home atlases, so
 * ActivityDetailsRootLayer::build calls it before it creates its frame and panel.
 */
#pragma once

namespace mj {

// The activity centre's own atlas and the names of its pictures.
struct ActivityArt {
  // A plist path for KitAtlas::addPlist, unlike the names below, which start with "#" and stand
  // for single pictures.
  static constexpr const char* kAtlas = "res/texture/activity.plist";
  static constexpr const char* kTitle = "#activity_title.png";
  static constexpr const char* kDetailsTitle = "#activity_details_title.png";
  static constexpr const char* kTabNormal = "#activity_tab_normal.png";
  static constexpr const char* kTabSelected = "#activity_tab_selected.png";
  // The details screen stretches this one around the inner rectangle (16, 16, 16, 16), so a
  // replacement picture needs borders that fit it.
  static constexpr const char* kPanel = "#activity_panel.png";
  static constexpr const char* kHeader = "#activity_header.png";
  static constexpr const char* kHostFrame = "#activity_host_frame.png";
  static constexpr const char* kSpinner = "#activity_spinner.png";
  // The code page stretches it with the same rectangle, both for its input and for its description
  // box.
  static constexpr const char* kInputFrame = "#activity_input.png";
  static constexpr const char* kSignCell = "#sign_cell_normal.png";
  static constexpr const char* kSignCellViolet = "#sign_cell_violet.png";
  static constexpr const char* kSignCellToday = "#sign_cell_today.png";
  static constexpr const char* kSignTaken = "#sign_stamp_taken.png";
  static constexpr const char* kSignExpired = "#sign_stamp_expired.png";
  static constexpr const char* kSignVip = "#sign_vip_double.png";
  static constexpr const char* kSignGlow = "#sign_glow.png";
  static constexpr const char* kSpark = "#sign_spark.png";
  static constexpr const char* kCountBox = "#sign_count_box.png";
  static constexpr const char* kNewbieCell = "#newbie_cell.png";
  static constexpr const char* kNewbieClaimed = "#newbie_claimed.png";
  static constexpr const char* kNewbieExpired = "#newbie_expired.png";
  static constexpr const char* kChoiceOff = "#qa_choice_off.png";
  static constexpr const char* kChoiceOn = "#qa_choice_on.png";

  // Loads the atlas once.
  static void load();
};

}  // namespace mj
