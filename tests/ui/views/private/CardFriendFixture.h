#pragma once
// Card friends as the server sends them, and a stand-in hall controller that records what the
// private lists tell it.
#include <string>
#include <utility>
#include <vector>

#include "services/configs/PrivateHallConfig.h"
#include "platform/render/Sprite.h"
#include "services/models/private/CardFriendData.h"
#include "ui/views/private/CardFriendListView.h"
#include "ui/views/private/CardFriendOperationListView.h"
#include "support/ScreenFixture.h"

namespace testsupport {

using mj::CardFriendData;
using mj::CardFriendDataPtr;
using mj::CardFriendStatusConfig;
using mj::CardFriendListTarget;
using mj::CardFriendListView;
using mj::CardFriendOperationListTarget;
using mj::CardFriendOperationListView;
using mj::CardFriendOperationCell;

inline CardFriendDataPtr cardFriend(int uid, bool online, CardFriendStatusConfig status, int vip = 0,
                                    const std::string& nickname = "") {
  return CardFriendData::create(pf::Table{{"uid", uid},
                                          {"online", online},
                                          {"status", static_cast<int>(status)},
                                          {"nickname", nickname.empty() ? "牌友" + std::to_string(uid) : nickname},
                                          {"vipLevel", vip},
                                          {"sex", uid % 2}});
}

// `count` friends with uids 101, 102, ...: every third offline, the others free, watching or
// playing in turn.
inline std::vector<CardFriendDataPtr> cardFriends(int count) {
  std::vector<CardFriendDataPtr> list;
  for (int i = 0; i < count; ++i) {
    const auto status = static_cast<CardFriendStatusConfig>(i % 3);
    list.push_back(cardFriend(101 + i, i % 3 != 2, status, i % 4, "牌友" + std::to_string(101 + i)));
  }
  return list;
}

// How many of the pictures under a node draw grey, of how many.
inline std::pair<int, int> greyPictures(const pf::Node& node) {
  std::pair<int, int> count{0, 0};
  if (auto* picture = dynamic_cast<const pf::Sprite*>(&node)) {
    ++count.second;
    count.first += picture->isGreyShaded();
  }
  for (const auto& child : node.getChildren()) {
    const auto below = greyPictures(*child);
    count.first += below.first;
    count.second += below.second;
  }
  return count;
}

// What the hall controller hears from the lists, in order, as "<call> <uid> <flag>".
class RecordingHall : public CardFriendListTarget, public CardFriendOperationListTarget {
 public:
  void onCardFriendListButtonClicked(CardFriendListView&) override { calls.push_back("strip"); }
  void onOperationListButtonClicked(CardFriendOperationListView&) override { calls.push_back("close"); }
  void listViewEnterOnClicked(CardFriendOperationListView&, CardFriendOperationCell& cell) override {
    calls.push_back("enter " + std::to_string(cell.getUid()));
  }
  void listViewInviteOnClicked(CardFriendOperationListView&, CardFriendOperationCell& cell) override {
    calls.push_back("invite " + std::to_string(cell.getUid()) + (cell.getCanInvite() ? " sent" : " refused"));
  }
  void listViewHeadOnClicked(CardFriendOperationCell& cell, bool buttonPressed) override {
    calls.push_back("head " + std::to_string(cell.getUid()) + (buttonPressed ? " button" : " row"));
  }
  std::vector<std::string> calls;
};

}  // namespace testsupport
