#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "table/ai/DealCardManager.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/game/seat/HandAndPairNode.h"
#include "devtools/TestLayerBase.h"
#include "devtools/TestPointReport.h"

namespace mj {

// Pages through the deal models of one rule family: each step draws the current model afresh as a
// hand, and "算番" scores that hand with its last tile as the winning one. The position wraps at
// both ends of the model list.
class TestDealCardClientLayerBase : public TestLayerBase {
 public:
  static constexpr const char* kFrontTitle = "上一个模型";
  static constexpr const char* kNextTitle = "下一个模型";
  static constexpr const char* kRandomTitle = "再获取一次";
  static constexpr const char* kSettleTitle = "算番";
  static constexpr const char* kNoTiles = "无牌可算";

  // The model index (1..count) of a position, wrapping both ways; 0 without models.
  static int indexOf(int position, int count);

  void frontOnClicked();
  void nextOnClicked();
  // A fresh draw at the current position; the server testers ask the server instead.
  virtual void randomOnClicked();
  void settleOnClicked();
  // {id, name, cards} of a fresh draw at the current position; null without models.
  pf::Table getData();
  void resetData(const pf::Table& record);

  int getPosition() const { return id_; }
  const std::vector<DealCardModelDataPtr>& getAllModel() const { return allModel_; }
  const CardDataArr& getCardDataArr() const { return cardDataArr_; }
  const pf::TextPtr& getLabel() const { return label_; }
  const std::vector<VKButtonPtr>& getButtons() const { return buttons_; }
  NormalAlertLayerPtr getResultDialog() const { return dialog_.lock(); }

 protected:
  // The deal manager whose models are paged; none for the windows that ask the server.
  virtual DealCardManager* manager() const = 0;
  virtual TestPointFamily family() const = 0;

  void buildContent() override;

 private:
  void addButton(const std::string& title, int type, float x, float y, void (TestDealCardClientLayerBase::*call)());

  int id_ = 1;
  std::vector<DealCardModelDataPtr> allModel_;
  CardDataArr cardDataArr_;
  pf::TextPtr label_;
  std::shared_ptr<HandAndPairNode> handNode_;
  std::vector<VKButtonPtr> buttons_;
  std::weak_ptr<NormalAlertLayer> dialog_;
};

}  // namespace mj
