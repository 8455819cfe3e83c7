#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/ui/ScrollView.h"

namespace mj {

class FriendChatFaceLayer;

class FriendChatFaceLayerTarget : public virtual ViewTarget {
 public:
  // The button's tag is the face id.
  virtual void friendChatFaceLayerOnClicked(FriendChatFaceLayer& layer, VKButton& button) = 0;
};

// The face picker of the friend chat: every face of the face table, four to a row, in a scrolling
// area of a frame without close button. A tap outside or the back key closes it; a chosen face goes
// to the target and closes it too.
class FriendChatFaceLayer : public AlertLayerBase {
 public:
  static constexpr float kWidth = 600;
  static constexpr float kHeight = 426;
  static constexpr float kAreaWidth = 550;
  static constexpr float kAreaHeight = 360;
  static constexpr int kFacesPerRow = 4;
  static constexpr float kRowHeight = 90;
  static constexpr float kFaceScale = 0.85f;
  static constexpr float kPressedScale = 0.84f;
  // The picker stands this far below the screen's centre, wherever it grows from.
  static constexpr float kBelowCentre = 20;
  static constexpr const char* kAtlas = "res/texture/chat.plist";

  explicit FriendChatFaceLayer(const pf::Table& params = pf::Table::object()) : AlertLayerBase(params) {}
  static std::shared_ptr<FriendChatFaceLayer> create();

  // Roots the picker at the point, its anchor chosen so that it stays where it stands; the show
  // animation then grows out of the point.
  void setStartShowPos(const pf::Vec2& point);

  // Rows for a number of faces: every face gets a place.
  static int rowCount(std::size_t faces);

  const AlertFrameNodePtr& getFrame() const { return frame_; }
  const pf::ScrollViewPtr& getFaceArea() const { return area_; }
  const std::vector<VKButtonPtr>& getFaceButtons() const { return buttons_; }

 private:
  void build();
  VKButtonPtr newFaceButton(const pf::Table& row);
  void faceOnClicked(VKButton& button);

  AlertFrameNodePtr frame_;
  pf::ScrollViewPtr area_;
  std::vector<VKButtonPtr> buttons_;
};

using FriendChatFaceLayerPtr = std::shared_ptr<FriendChatFaceLayer>;

}  // namespace mj
