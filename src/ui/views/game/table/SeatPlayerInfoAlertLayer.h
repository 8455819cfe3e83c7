#pragma once
#include <memory>

#include "ui/views/friend/PlayerInfoAlertLayerBase.h"
#include "platform/base/Geometry.h"
#include "platform/render/Label.h"

namespace mj {

class SeatPlayerData;

// The player card opened from a head at the table: a small panel with the player's nickname and
// stake, placed beside the head on its roomier side and always fully on screen.
class SeatPlayerInfoAlertLayer : public PlayerInfoAlertLayerBase {
 public:
  static constexpr float kCardWidth = 300;
  static constexpr float kCardHeight = 150;
  // Kept free under the top edge of the screen when the card grows upwards.
  static constexpr float kTopMargin = 44;

  explicit SeatPlayerInfoAlertLayer(std::shared_ptr<SeatPlayerData> player);
  static std::shared_ptr<SeatPlayerInfoAlertLayer> create(std::shared_ptr<SeatPlayerData> player);

  std::optional<std::int64_t> getUid() const override;
  std::string getNickname() const override;
  bool getIsRobot() const override;

  // Places the card beside the head's rectangle on screen.
  void setHeadCellRect(const pf::Rect& rect);
  // The card's lower-left corner for a head rectangle, a card size and a screen size.
  static pf::Vec2 cardOrigin(const pf::Rect& head, const pf::Size& card, const pf::Size& screen);
  const pf::NodePtr& getCard() const { return card_; }

 private:
  // At a table a touch outside the card, or the back key, closes it; the card takes its own touches.
  void closeOnOutsideTouch();

  std::shared_ptr<SeatPlayerData> player_;
  pf::NodePtr card_;
};

}  // namespace mj
