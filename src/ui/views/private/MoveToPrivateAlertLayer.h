#pragma once
#include <cstdint>
#include <memory>

#include "ui/views/private/SearchResultAlertLayer.h"

namespace mj {

class MoveToPrivateAlertLayer;
using MoveToPrivateAlertLayerPtr = std::shared_ptr<MoveToPrivateAlertLayer>;

// The notice that a host accepted the player's application: they are card friends now and the
// player may go to the host's room at once. A frame titled "前往私人房" holds the room number, the
// host's name plate and head, the question and "取  消" / "前  往", which report to the target's
// alertDidClickedLeft and alertDidClickedRight (the dialog closes when it lacks them). The frame's
// close button goes to the controller's advert close, so the home screen's start-up dialogs go on.
// It opens without the pop-in; the back key and outside taps leave it open.
class MoveToPrivateAlertLayer : public SearchResultAlertLayer {
 public:
  static constexpr const char* kViewName = "MoveToPrivateAlertLayer";
  static constexpr const char* kTitle = "前往私人房";
  static constexpr const char* kQuestion = "是否马上前往私人房?";
  static constexpr const char* kGoTitle = "前  往";

  // The answer push {fromuid, rid, fromname, icon, sex}.
  static MoveToPrivateAlertLayerPtr create(const pf::Table& answer);
  static void registerView();

  explicit MoveToPrivateAlertLayer(const pf::Table& answer = {});

  // The host's uid, 0 when the push named none.
  std::int64_t getUid() const { return uid_; }
  void setUid(std::int64_t uid) { uid_ = uid; }
  const pf::LabelPtr& getQuestionLabel() const { return questionLabel_; }
  const VKButtonPtr& getLeftButton() const { return leftButton_; }
  const VKButtonPtr& getRightButton() const { return rightButton_; }

  void alertDidClickedLeft(VKButton& button);
  void alertDidClickedRight(VKButton& button);

 protected:
  void initLayout() override;

 private:
  VKButtonPtr addButton(int type, const char* title, float x, bool left);

  std::int64_t uid_ = 0;
  pf::LabelPtr questionLabel_;
  VKButtonPtr leftButton_, rightButton_;
};

}  // namespace mj
