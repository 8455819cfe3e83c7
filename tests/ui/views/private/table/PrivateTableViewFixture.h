#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "services/models/private/PrivatePlayerData.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/game/settle/SettleFixture.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "support/Screenshot.h"

namespace testprivatetable {

// The table's resources and a felt-green running scene, the own player 100, and private records
// made from a few fields.
class PrivateTableViewFixture : public testsupport::SettleFixture {
 protected:
  static constexpr int kOwnUid = 100;

  void SetUp() override {
    SettleFixture::SetUp();
    mj::VKData() = pf::Table::object();
    mj::VKData()[mj::kUid] = kOwnUid;
    scene_->addChild(pf::LayerColor::create(pf::Color4B(30, 100, 60, 255)), -10);
  }
  void TearDown() override {
    mj::VKData() = pf::Table::object();
    SettleFixture::TearDown();
  }

  // A record of a person in the room; `self` follows the uid.
  static mj::PrivatePlayerDataPtr player(int uid, pf::Table fields = pf::Table::object()) {
    fields["uid"] = uid;
    if (!fields.contains("nickname")) fields["nickname"] = "牌友" + std::to_string(uid);
    if (!fields.contains("online")) fields["online"] = true;
    fields["self"] = uid == kOwnUid;
    return mj::PrivatePlayerData::create(fields);
  }
  // A seated player's record as the private manager draws it at a direction.
  static mj::PrivatePlayerDataPtr seated(int uid, int direction, pf::Table fields = pf::Table::object()) {
    fields["direction"] = direction;
    fields["visible"] = true;
    fields["enabled"] = true;
    if (!fields.contains("gold")) fields["gold"] = 12000;
    return player(uid, std::move(fields));
  }
  // An empty seat's placeholder; the host's viewers may invite to it.
  static mj::PrivatePlayerDataPtr emptySeat(int direction, bool enabled, bool isHost = false) {
    auto seat = mj::PrivatePlayerData::create(pf::Table::object());
    seat->setDirection(direction);
    seat->setEnabled(enabled);
    seat->setIsHost(isHost);
    return seat;
  }

  // The texts of the shown labels under a node, depth first.
  static std::vector<std::string> shownTexts(const pf::Node& node) {
    std::vector<std::string> texts;
    collect(node, texts);
    return texts;
  }
  static bool shows(const pf::Node& node, const std::string& text) {
    const auto texts = shownTexts(node);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Whether the node and all its ancestors are visible.
  static bool onScreen(const pf::Node& node) {
    for (const pf::Node* at = &node; at; at = at->getParent()) {
      if (!at->isVisible()) return false;
    }
    return true;
  }
  // The node's content rectangle on the screen.
  static pf::Rect worldRect(const pf::Node& node) {
    const pf::Size size = node.getContentSize();
    const pf::Vec2 low = node.convertToWorldSpace(pf::Vec2());
    const pf::Vec2 high = node.convertToWorldSpace(pf::Vec2(size.width, size.height));
    return pf::Rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y));
  }
  static pf::Vec2 worldCentre(const pf::Node& node) {
    const pf::Size size = node.getContentSize();
    return node.convertToWorldSpace(pf::Vec2(size.width / 2, size.height / 2));
  }

 private:
  static void collect(const pf::Node& node, std::vector<std::string>& texts) {
    if (!node.isVisible()) return;
    if (auto* label = dynamic_cast<const pf::Label*>(&node)) texts.push_back(label->getString());
    for (const auto& child : node.getChildren()) collect(*child, texts);
  }
};

}  // namespace testprivatetable
