#pragma once
#include <memory>

#include "ui/views/private/table/PrivatePlayerInfoAlertLayer.h"

namespace mj {

class PrivateHeadInfoAlertLayer;
using PrivateHeadInfoAlertLayerPtr = std::shared_ptr<PrivateHeadInfoAlertLayer>;

// The player card as a bubble beside a seat head at the table. An invisible catcher closes it on
// a tap outside. Its seat button asks a seated player off his seat, or invites a card friend who is
// free; the voice button refuses the viewer's own head.
class PrivateHeadInfoAlertLayer : public PrivatePlayerInfoAlertLayer {
 public:
  static constexpr float kTopMargin = 44;

  static PrivateHeadInfoAlertLayerPtr create(const pf::Table& params);

  using PrivatePlayerInfoAlertLayer::PrivatePlayerInfoAlertLayer;

  // Beside the head, on the side with more room, kept on the screen.
  void setHeadCellRect(const pf::Rect& headRect) override;
  // The bubble's lower-left corner for a head's rectangle on a screen of that size.
  static pf::Vec2 bubbleOrigin(const pf::Rect& headRect, const pf::Size& bubble, const pf::Size& screen);

 protected:
  bool isSilenceEnabled(const pf::Table& params) const override;
  int seatTag(const pf::Table& params) const override;
  bool isSeatEnabled(const pf::Table& params, int tag) const override;
  void initLayout(const pf::Table& params) override;
};

}  // namespace mj
