#pragma once
#include <memory>

#include "ui/views/game/chat/ChatAlertLayer.h"

namespace mj {

// The table chat for an onlooker of a private room: the phrases and free text only. It always opens
// on the phrases tab, and the faces tab and its panel stay hidden.
class PrivateOnlookerChatAlertLayer : public ChatAlertLayer {
 public:
  static constexpr const char* kViewName = "PrivateOnlookerChatAlertLayer";

  using ChatAlertLayer::ChatAlertLayer;
  static std::shared_ptr<PrivateOnlookerChatAlertLayer> create(const pf::Table& params = pf::Table::object());
  // Makes "PrivateOnlookerChatAlertLayer" of the dialog root layer this class.
  static void registerView();
};

}  // namespace mj
