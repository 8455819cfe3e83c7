#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/ui/RichText.h"
#include "platform/render/Label.h"

namespace mj {

class RoomSpriteNode;
using RoomSpriteNodePtr = std::shared_ptr<RoomSpriteNode>;

// What the hall's two tiles report to their target, the tile first.
class RoomSpriteTarget : public virtual ViewTarget {
 public:
  virtual void roomDidClicked(RoomSpriteNode&) {}
  virtual void searchDidClickedAdd(RoomSpriteNode&) {}
};

// The own-room tile of the private hall: a scale button of the tile picture, the hint under it and
// the room label on it with the people count and the room's state. The label starts at 0 people
// and "空闲" and changes only through updateRoomLabel.
class RoomSpriteNode : public NodeBase {
 public:
  static constexpr float kPressScale = 1.06f;
  static constexpr const char* kName = "RoomSpriteNode";
  static constexpr const char* kHint = "告诉牌友房号 邀请朋友入房";
  static constexpr const char* kPauseText = "暂停中";
  static constexpr const char* kIdleText = "空闲";

  static RoomSpriteNodePtr create();
  RoomSpriteNode();

  int getPeople() const { return people_; }
  void setPeople(int people) { people_ = people; }
  std::optional<int> getStatus() const { return status_; }
  void setStatus(std::optional<int> status) { status_ = status; }
  const pf::RichTextPtr& getRoomLabel() const { return roomLabel_; }
  const pf::LabelPtr& getHintLabel() const { return hintLabel_; }

  void updateRoomLabel(int people, std::optional<int> status);
  // "%s人 %s" with the state highlighted.
  static std::string getRoomText(int people, const std::string& statusText);
  // Every state but the pause, an absent one too, reads as idle.
  static std::string getStatusText(std::optional<int> status);
  virtual std::string getSpriteName() const;
  // Made once.
  VKButtonPtr getAddButton();

 protected:
  // The build steps; the search tile leaves out the room label.
  virtual void build();
  virtual void reportClick();
  void createLable(const std::string& text);
  void createRoomLabel();

 private:
  int people_ = 0;
  std::optional<int> status_;
  VKButtonPtr addButton_;
  pf::LabelPtr hintLabel_;
  pf::RichTextPtr roomLabel_;
};

}  // namespace mj
