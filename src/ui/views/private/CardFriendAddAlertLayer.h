#pragma once
#include <memory>

#include "ui/views/private/SearchResultAlertLayer.h"

namespace mj {

class CardFriendAddAlertLayer;
using CardFriendAddAlertLayerPtr = std::shared_ptr<CardFriendAddAlertLayer>;

// The notice that a card friend was added, of the same make as the search result: a frame titled
// "牌友增加" with a close button, a name plate "玩家" with the default head, and one green "确  定"
// that answers as the search result's cancel. The back key and outside taps leave it open.
class CardFriendAddAlertLayer : public SearchResultAlertLayer {
 public:
  static constexpr const char* kTitle = "牌友增加";
  static constexpr const char* kPlayerName = "玩家";
  static constexpr const char* kConfirmTitle = "确  定";

  static CardFriendAddAlertLayerPtr create();
  CardFriendAddAlertLayer();

  const VKButtonPtr& getOkButton() const { return okButton_; }

 protected:
  void initLayout() override;

 private:
  VKButtonPtr okButton_;
};

}  // namespace mj
