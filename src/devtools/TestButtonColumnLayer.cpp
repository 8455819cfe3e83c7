/*
 * Keeps a column of titled buttons together with the actions they run. buttons_ and actions_ are
 * parallel lists filled only by addButton(), so one index names the same entry in both.
 * layoutColumn() places just the buttons added so far and belongs after the last addButton().
 */
#include "devtools/TestButtonColumnLayer.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"

namespace mj {

// With duplicate titles the first one added is found, as in press().
VKButtonPtr TestButtonColumnLayer::findButton(const std::string& title) const {
  for (std::size_t i = 0; i < actions_.size(); ++i)
    if (actions_[i].first == title) return buttons_[i];
  return nullptr;
}

bool TestButtonColumnLayer::press(const std::string& title) {
  for (const auto& [name, action] : actions_) {
    if (name != title) continue;
    action();
    return true;
  }
  return false;
}

std::int64_t TestButtonColumnLayer::storedUid() { return pf::TableReader::fieldOr<std::int64_t>(VKData(), kUid, 0); }

VKButtonPtr TestButtonColumnLayer::addButton(const std::string& title, std::function<void()> action) {
  // size() counts bytes, and a common Chinese character takes three in UTF-8, or 40 points here.
  // Six such characters reach the 240 minimum exactly; seven give 280.
  const float width = std::max(240.0f, static_cast<float>(title.size()) * kFontSize / 2.4f);
  auto button = TestLayerBase::getButton(title, kFontSize, width, 50);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setClickedListener([action](VKButton&, bool) { action(); });
  addChild(button, 2);
  buttons_.push_back(button);
  // The listener has already copied the action, so moving it here leaves the button's own copy
  // intact.
  actions_.emplace_back(title, std::move(action));
  return button;
}

void TestButtonColumnLayer::listenForCallbackText(const std::string& name, const std::string& prefix) {
  listen(name, [prefix](const BusPayload& payload) {
    const pf::Table& data = payload.data;
    const auto it = data.is_object() ? data.find("data") : data.end();
    const bool has = data.is_object() && it != data.end() && !it->is_null();
    toast(prefix + (has ? (it->is_string() ? it->get<std::string>() : it->dump()) : std::string("nil")));
  });
}

void TestButtonColumnLayer::layoutColumn(float step) {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // Three buttons with a step of 60 start 60 above the centre, then sit on it and 60 below.
  const float top = screen.height / 2 + step * (static_cast<float>(buttons_.size()) - 1) / 2;
  for (std::size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setPosition(screen.width / 2, top - step * i);
}

}  // namespace mj
