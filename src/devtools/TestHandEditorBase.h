#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Action.h"
#include "platform/render/Sprite.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/Text.h"
#include "ui/uikit/extensions/DraggableProtocolEx.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Where one frame of an edited hand, tile or adornment stands, relative to the editor's anchor.
struct TestHandFrame {
  float posX = 0;
  float posY = 0;
  float rotation = 0;
  float scale = 1;
};

// One frame of a hand's frame-config file as the tile and adornment editors show it.
struct TestHandFileFrame {
  std::string frameName;
  TestHandFrame place;
};

// What the three hand frame editors share: the five numeric fields along the top, the frame-name
// label, orange buttons down both edges, the arrow cross, the anchor near the bottom centre, the
// frame records of the current range and the frame steps. Each editor adds its sprites, loads and
// saves its own kind of frame-config file and plays its own preview.
class TestHandEditorBase : public TestLayerBase {
 public:
  enum Field { kScaleField, kXField, kYField, kRotationField, kDelayField, kFieldCount };
  static constexpr std::array<const char*, kFieldCount> kFieldTitles = {"缩放", "X坐标", "Y坐标", "旋转", "帧速"};
  static constexpr std::array<const char*, kFieldCount> kFieldTexts = {"1", "0", "0", "0", "1"};
  static constexpr const char* kPlayTitle = "播放动画";
  static constexpr const char* kStopTitle = "停止动画";
  static constexpr const char* kPrevFrameTitle = "上一帧";
  static constexpr const char* kNextFrameTitle = "下一帧";
  static constexpr const char* kSaveTitle = "保存配置";
  static constexpr const char* kPrevHandTitle = "上只手";
  static constexpr const char* kNextHandTitle = "下只手";
  static constexpr std::array<const char*, 4> kArrowTitles = {"上", "下", "左", "右"};
  static constexpr float kAnchorHeight = 166;
  static constexpr float kDefaultDelay = 0.125f;
  static constexpr float kLoopPause = 2;

  pf::EditBox& field(Field f) const { return *fields_[f]; }
  // The button of that title; null when the editor has none.
  VKButtonPtr button(const std::string& title) const;
  const pf::TextPtr& getNameLabel() const { return nameLabel_; }
  const pf::NodePtr& getAnchor() const { return anchor_; }
  int getCurrentFrame() const { return current_; }
  int getMin() const { return min_; }
  int getMax() const { return max_; }
  float getDelay() const { return delay_; }
  bool isChanged() const { return changed_; }
  bool isPlaying() const { return playing_; }
  const TestHandFrame& record(int frame) const;

  // Fills the five fields from the current frame and the frame time, "%.2f" each.
  void setEditConfig();
  // "changed" records the fields; "ended" and "return" refill them.
  void onEdit(const std::string& event, pf::EditBox& box);
  virtual void changeConfig() = 0;
  virtual void updateHand() = 0;

  // A field's text as a number, or `fallback` when it is none; also the parser of the fields.
  static double numberOr(const std::string& text, double fallback);
  static std::string twoDecimals(double value);

 protected:
  // Lays out the fields, the label and the buttons; `left` and `right` list the edge buttons from
  // the top, each with its action; the arrow cross stands centred on `cross`.
  using Action = std::function<void()>;
  void buildEditor(const std::vector<std::pair<std::string, Action>>& left,
                   const std::vector<std::pair<std::string, Action>>& right, const pf::Vec2& cross);
  // Called by an arrow with its index in kArrowTitles.
  virtual void onArrow(int arrow) = 0;
  // The arrows' one-point nudge of a piece at (x, y): up and down move Y, left and right move X,
  // written into the fields with two decimals.
  void nudgeFields(int arrow, float x, float y);
  // An action that runs the member (with its argument) on this editor while the editor lives.
  template <class Editor>
  Action bound(void (Editor::*member)()) {
    std::weak_ptr<Editor> weak = std::static_pointer_cast<Editor>(shared_from_this());
    return [weak, member] {
      if (auto self = weak.lock()) (self.get()->*member)();
    };
  }
  template <class Editor>
  Action bound(void (Editor::*member)(int), int by) {
    std::weak_ptr<Editor> weak = std::static_pointer_cast<Editor>(shared_from_this());
    return [weak, member, by] {
      if (auto self = weak.lock()) (self.get()->*member)(by);
    };
  }
  // Makes the node draggable, its position readout hidden; each drag writes the node's place into
  // the X and Y fields and records it, then redraws the hand when asked to.
  std::shared_ptr<DraggableProtocolEx> makeDraggable(const pf::NodePtr& node, bool redraw);
  // The frames and frame time of a hand's frame-config file; none and the default time without one.
  static std::vector<TestHandFileFrame> readHandFile(const std::string& path, float& delay);

  // A new range: every frame the default record, the first frame current, the frame buttons reset.
  void resetFrames(int min, int max);
  // Down (-1) or up (+1) one frame, clamped, with the buttons' enabling; saves nothing.
  void stepFrame(int by);
  // Down or up one entry of `count`, clamped, enabling the two buttons; the new index.
  int stepIndex(int index, int by, int count, const char* prevTitle, const char* nextTitle);
  void setButtonEnabled(const char* title, bool enabled);
  void recordFields();  // the four placement fields into the current frame, and the frame time
  TestHandFrame& currentRecord() { return records_[current_]; }
  void setRecord(int frame, const TestHandFrame& r) { records_[frame] = r; }
  static TestHandFrame frameOf(const pf::Table& fileFrame);
  // Frames of the cache named by the pattern for min..max; none (logged) when one is missing.
  std::optional<std::vector<pf::SpriteFramePtr>> cachedFrames(const std::string& format, int count) const;
  static std::string frameName(const std::string& format, int number);
  static pf::SpriteFramePtr cachedFrame(const std::string& name);
  void setPlayTitle(bool playing);
  // The frames list of a hand file.
  static std::vector<TestHandFileFrame> handFramesOf(const pf::Table& handFile);
  // Shows the hand frame of the number on the sprite, when the cache has its image; its name, or "".
  static std::string showHandFrame(pf::Sprite& sprite, const std::vector<TestHandFileFrame>& frames, int number);
  // The hand's part of a preview: each frame's placement held for t, with the frames' images; none
  // (logged) when an image is missing.
  static pf::FiniteTimeActionPtr handPart(pf::Node& hand, const std::vector<TestHandFileFrame>& frames, float t);
  static pf::FiniteTimeActionPtr jumpTo(pf::Node& node, const TestHandFrame& place);
  // Runs the part and a pause, again and again, on the node.
  static void loop(pf::Node& node, const pf::FiniteTimeActionPtr& part);

  int current_ = 1;
  int min_ = 1;
  int max_ = 1;
  float delay_ = kDefaultDelay;
  bool changed_ = false;
  bool playing_ = false;
  pf::NodePtr anchor_;

 private:
  void buildFields();
  VKButtonPtr addEdgeButton(const std::string& title, const Action& action, float x, float y);

  std::array<pf::EditBoxPtr, kFieldCount> fields_;
  pf::TextPtr nameLabel_;
  std::map<std::string, VKButtonPtr> buttons_;
  std::map<int, TestHandFrame> records_;
};

}  // namespace mj
