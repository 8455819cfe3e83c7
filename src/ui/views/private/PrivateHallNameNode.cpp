/*
 * Shows whose room the hall belongs to, as one centred line of rich text in two colours.
 * reloadView fetches the nickname and room id and hands them to updateNameLabel, which makes the
 * label on first use and then replaces its whole markup.
 */
#include "ui/views/private/PrivateHallNameNode.h"

#include "services/ManagerRegistry.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/LocalDataKeys.h"
#include "table/games/gamePrivate/PrivateHallManager.h"

namespace mj {

namespace {

constexpr float kFontSize = 28;
constexpr const char* kNicknameColor = "#ffe36a";
constexpr const char* kTextColor = "#ffffff";

std::string roomText(int roomId) {
  std::string text = PrivateHallNameNode::kRoomFormat;
  // Room 123456 gives "的牌友房(房号:123456)"; the format must keep its %s, as replace throws when find
  // has no match.
  text.replace(text.find("%s"), 2, std::to_string(roomId));
  return text;
}

}  // namespace

PrivateHallNameNode::PrivateHallNameNode() {
  setName(kName);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  setContentSize(pf::Size(kWidth, kHeight));
}

void PrivateHallNameNode::reloadView() {
  const pf::Table nickname = getValue(kNickname);
  // A nickname value that is not a string counts as empty, so the room text still shows.
  updateNameLabel(nickname.is_string() ? nickname.get<std::string>() : "", gMgr().getPrivateHallManager()->getRoomId());
}

void PrivateHallNameNode::updateNameLabel(const std::string& nickname, int roomId) {
  if (!nameLabel_) {
    nameLabel_ = pf::RichText::create();
    nameLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    nameLabel_->setPosition(kWidth / 2, kHeight / 2);
    addChild(nameLabel_);
  }
  // The nickname is the player's own text: fontMarkup escapes it.
  nameLabel_->setXML(pf::RichText::fontMarkup(nickname, kNicknameColor, kFontSize) +
                     pf::RichText::fontMarkup(roomText(roomId), kTextColor, kFontSize));
}

}  // namespace mj
