#pragma once
#include <string>
#include <vector>

namespace mj {

// One animated hand the hand editor edits: a skin, a hand mode and a side of the landed frame
// tables. Frame numbers run from min (1) to max; the save path is relative to the writable folder.
struct TestHandEntry {
  std::string plistFile;
  std::string frameFormat;  // one integer placeholder, the frame number
  std::string tempPlist;    // reference frames of the same animation, numbered alike
  std::string tempFormat;
  int min = 1;
  int max = 1;
  std::string savePath;
  float width = 0;
  float height = 0;
  // Where the landed tables of this skin, mode and side lie ("configs/equip/hand_x/mode_1/bottom").
  std::string tablePlace;
};

// The hand editor's list: every skin × mode × side whose landed hand table loads, in skin, mode,
// side order. The default skin's hands are the templates the others are aligned on. Files are
// saved under kSaveRoot of the writable folder, in the same folders as the landed tables, so that
// a saved folder copied to the writable folder's configs/equip is what the table plays.
class TestHandConfig {
 public:
  static constexpr const char* kSaveRoot = "handtool/";
  static constexpr const char* kFileName = "frame_config.txt";

  static const std::vector<TestHandEntry>& entries();
  // The save path of one part ("hand", "card" or an adornment's name) of the entry's skin, mode and side.
  static std::string savePathOf(const TestHandEntry& entry, const std::string& part);
  // The frame-name pattern of an atlas: its file name without ".plist", then "_%02d.png".
  static std::string frameFormatOf(const std::string& plistFile);
};

}  // namespace mj
