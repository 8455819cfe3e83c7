#pragma once
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "platform/ui/RichText.h"

namespace mj {

class PrivateHallNameNode;
using PrivateHallNameNodePtr = std::shared_ptr<PrivateHallNameNode>;

// The private hall's banner: the own nickname, highlighted, followed by "的牌友房(房号:%s)". Empty
// until the first reload, which creates its one rich label; later reloads change only the text.
class PrivateHallNameNode : public NodeBase {
 public:
  static constexpr const char* kName = "PrivateHallNameNode";
  static constexpr const char* kRoomFormat = "的牌友房(房号:%s)";
  static constexpr float kWidth = 560;
  static constexpr float kHeight = 56;

  PrivateHallNameNode();

  // None before the first reload.
  const pf::RichTextPtr& getNameLabel() const { return nameLabel_; }
  // Reads the own nickname and the own room number.
  void reloadView();
  void updateNameLabel(const std::string& nickname, int roomId);

 private:
  pf::RichTextPtr nameLabel_;
};

}  // namespace mj
