#pragma once
#include <memory>
#include <vector>

#include "platform/base/Table.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/item/ItemData.h"
#include "services/utils/BusPayload.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/LayerBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/activity/ActivityTabPage.h"

namespace mj {

// The first-charge pack page: the pack's picture, its price, worth and gold in picture digits, the
// other gift items in a sideways row, and one or two buy buttons. A paid result for either of the
// row's goods, bought here or anywhere else, turns the buttons to "已购买" for good.
class ActivityRechargePackageLayer : public LayerBase, public ActivityTabPage, public GridViewDelegate {
 public:
  static constexpr const char* kBuyReason = "首充礼包";
  static constexpr const char* kBoughtTitle = "已购买";
  static constexpr const char* kDigitAtlas = "texture/fonts_cz_num.plist";
  static constexpr const char* kWordAtlas = "texture/package_first_charge.plist";
  static constexpr float kGridWidth = 350;
  static constexpr float kCellSize = 72;

  // {size} (821.5 × 471 when absent), {data} = {goodsData, config, isOnlyLeft, tipInfo}.
  explicit ActivityRechargePackageLayer(const pf::Table& params = pf::Table::object());
  void build();

  void showLayer() override;
  void hideLayer() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;

  const pf::Table& getConfig() const { return config_; }
  const ItemDataArr& getItems() const { return items_; }
  const VKButtonPtr& getLeftButton() const { return left_; }
  // None in the one-button form.
  const VKButtonPtr& getRightButton() const { return right_; }
  const GridViewLayerPtr& getGrid() const { return grid_; }
  // None without a tip.
  const RichLabelPtr& getTip() const { return tip_; }
  // None when the pack gives no gold.
  const RichLabelPtr& getGoldLine() const { return goldLine_; }
  // The gold the gold line names: the first gift item's count, or, for goods without gift items, the
  // gold that one purchase gives.
  static long long packGold(const GoodsData* goods);

  // The price, worth and gold lines as markup of picture digits and words.
  static std::string priceMarkup(double rmb);
  static std::string worthMarkup(double cost);
  static std::string goldMarkup(long long gold);

 private:
  void addLines(float centre, float top);
  void addGrid(float centre, float top);
  void addTip(const pf::Table& tip, float centre);
  void addButtons(float centre);
  VKButtonPtr makeButton(const char* typeKey, const std::string& title, const char* gidKey, const std::string& statTitle);
  void buy(const char* gidKey, const std::string& title);
  void onOrderResult(const BusPayload& msg);

  pf::Table data_;
  pf::Table config_;
  std::shared_ptr<GoodsData> goods_;
  ItemDataArr items_;  // the gift items after the first (the gold)
  GridViewLayerPtr grid_;
  RichLabelPtr tip_;
  RichLabelPtr goldLine_;
  VKButtonPtr left_;
  VKButtonPtr right_;
};

}  // namespace mj
