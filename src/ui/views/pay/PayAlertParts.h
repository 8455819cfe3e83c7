#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/models/item/ItemData.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "platform/base/Table.h"

namespace mj {

// How a one-row item grid sits in a width: roomy cells keep a 90-point gap and the grid shrinks to
// them; a few more spread over the width; beyond that 50-point gaps and the grid scrolls sideways.
struct PayGridLayout {
  float gap = 0;
  float width = 0;
  float leftMargin = 0;
  bool scrolls = false;
};

// Pieces the payment dialogs share: their row's texts with the dialogs' defaults, the message, the
// item grid and its cells, and the button pair.
class PayAlertParts {
 public:
  static constexpr float kCellSide = 108;  // an item node at 0.9
  static constexpr float kItemScale = 0.9f;
  static constexpr float kMessageFontSize = 23;
  static constexpr const char* kDefaultMessage = "您有一条消息";
  static constexpr const char* kDefaultAlignment = "居中";
  // The badges and flags of the purchase dialogs.
  static constexpr const char* kAtlas = "texture/pay_result.plist";
  static constexpr const char* kGiftBadge = "#public_icon_song.png";
  static constexpr const char* kFirstGiftBadge = "#public_icon_scs.png";

  // The row's text, or the fallback when it is absent or empty.
  static std::string rowText(const pf::Table& row, const char* field, const std::string& fallback = "");
  static bool rowFlag(const pf::Table& row, const char* field);
  static std::optional<int> rowNumber(const pf::Table& row, const char* field);

  static PayGridLayout gridLayout(int cells, float width);
  // A one-row grid of the cells laid out for the width, asking the target for them; anchored at its
  // bottom centre.
  static GridViewLayerPtr newItemGrid(const ViewTargetPtr& target, int cells, float width);
  // An item with its count at 0.9, with the gift badge (when asked for) or the first-purchase badge.
  static pf::NodePtr newItemCell(const ItemDataPtr& item, bool giftBadge);
  static RichLabelPtr newMessage(const pf::Table& row, float width);
  // The typed button with the title, anchored at its bottom centre; none for an empty title.
  static VKButtonPtr newButton(const std::string& title, std::optional<int> type);
  // Two buttons side by side around the centre, a single one on it.
  static void placeButtons(const VKButtonPtr& left, const VKButtonPtr& right, float centreX, float y);
  // The separator line across the width.
  static pf::NodePtr newSeparator(float width);
};

}  // namespace mj
