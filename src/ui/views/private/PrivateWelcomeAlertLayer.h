#pragma once
#include <memory>

#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/private/CardFriendHeadNode.h"
#include "platform/render/Label.h"

namespace mj {

class PrivateWelcomeAlertLayer;
using PrivateWelcomeAlertLayerPtr = std::shared_ptr<PrivateWelcomeAlertLayer>;

// A welcome into a room, in a frame titled "欢迎来到私人房" without a close button: the room number,
// the player's wins and losses of the day (highlighted), "再和牌友一起约战到天亮吧", the player's name
// plate with his head, and the button "好  嘞", which closes it. Nothing opens it yet.
class PrivateWelcomeAlertLayer : public AlertLayerBase {
 public:
  static constexpr float kWidth = 578;
  static constexpr float kHeight = 360;

  // {rid, win, lose, nickname, icon, sex, uid}, every field optional.
  static PrivateWelcomeAlertLayerPtr create(const pf::Table& params);
  static void registerView();
  // The results line in rich-label markup.
  static std::string resultText(int wins, int losses);

  explicit PrivateWelcomeAlertLayer(const pf::Table& params = {});

  const pf::LabelPtr& getRoomLabel() const { return roomLabel_; }
  const RichLabelPtr& getResultLabel() const { return resultLabel_; }
  const CardFriendHeadNodePtr& getHeadNode() const { return headNode_; }
  const VKButtonPtr& getOkButton() const { return okButton_; }

 private:
  void initLayout(const pf::Table& params);
  void addPlayer(const pf::Table& params, pf::Node& root);

  pf::LabelPtr roomLabel_;
  RichLabelPtr resultLabel_;
  CardFriendHeadNodePtr headNode_;
  VKButtonPtr okButton_;
};

}  // namespace mj
