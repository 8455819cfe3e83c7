#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "services/models/gameRules/RuleContentTabData.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/rules/RuleContentTabCell.h"
#include "platform/render/Label.h"
#include "platform/ui/ScrollView.h"

namespace mj {

// The right side of the rules dialog: a strip of content tabs over the page of the chosen tab. Text
// pages are cut out of the game type's rule text and laid out a few lines a frame, so a long text
// never stalls a frame; the special-rules page shows the first guide pictures of the game type.
// Rule texts and built pages are kept for the life of the layer (one dialog).
class RulesContentLayer : public NodeBase, public GridViewDelegate {
 public:
  static constexpr float kWidth = 690;
  static constexpr float kHeight = 418;
  static constexpr int kLinesPerFrame = 5;
  static constexpr float kViewHeight = 380;
  static constexpr float kEmptyLineHeight = 46;
  static constexpr int kMaxPictures = 3;
  static constexpr const char* kSpecialRulesName = "特殊规则";
  static constexpr const char* kBadTextToast = "玩法配置txt有问题";

  // One line format of the rule pages.
  struct LineFormat {
    std::string contents;
    float size = 20;
    pf::Color4B color{0x71, 0x38, 0x15, 255};
    bool bold = false;
  };
  // What is left of a text page's section while it loads, and what has been laid out.
  struct TextLoad {
    std::string rest;
    std::vector<pf::LabelPtr> labels;
    float height = 0;
    bool done = false;
  };

  // Params: size ({width, height}), markTabId (the game type), subId (the first position).
  explicit RulesContentLayer(const pf::Table& params = pf::Table::object());
  static std::shared_ptr<RulesContentLayer> create(const pf::Table& params = pf::Table::object());

  // The strip shows the content tabs of the game type; the tab at the position is marked once
  // the rebuilt cells exist.
  void updateTab(int position, int gameType);
  // Shows the page of the position (of the game type when given); nothing changes without one.
  void showView(int position, std::optional<int> gameType = std::nullopt);
  // The page for the current game type at the position, built and kept on first use.
  pf::ScrollViewPtr getContentById(int position);

  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void cellOnClicked(RuleContentTabCell& cell);

  int getCurGameType() const { return curGameType_; }
  int getSelectedPosition() const { return selectedPosition_; }
  const std::vector<RuleContentTabData>& getTabs() const { return tabs_; }
  const GridViewLayerPtr& getStrip() const { return strip_; }
  RuleContentTabCellPtr getCell(int position) const;
  // The page built for the game type and position, none when not built.
  pf::ScrollViewPtr getCachedPage(int gameType, int position) const;

  // The section between <name> and </name>; none when either tag is missing.
  static std::optional<std::string> getSubText(const std::string& text, const std::string& name);
  static std::string getPrefixTagText(const std::string& name) { return "<" + name + ">"; }
  static std::string getPostfixTagText(const std::string& name) { return "</" + name + ">"; }
  // The format whose tag the line carries (the "text" format when none does) and the line
  // without that tag.
  static std::pair<LineFormat, std::string> getStringFormat(const std::string& line);
  // Lays out the next line of the rest into the content node: true when the text was used up.
  static bool doLoadLabel(TextLoad& load, pf::Node& content, float wrapWidth);

  // The page numbers of a guide row's pictures in order, page p at index p - 1.
  static std::vector<int> parseGuideConfig(const pf::Table& config);

 private:
  void buildStrip();
  void markCell(int position);
  std::optional<std::string> getRuleText(int gameType);
  pf::ScrollViewPtr createTextPage(const std::string& section);
  pf::ScrollViewPtr createImageLayer();
  pf::ScrollViewPtr newPageView(float width, const pf::Vec2& origin);

  pf::Size size_;
  int curGameType_ = 1;
  int selectedPosition_ = 1;
  std::vector<RuleContentTabData> tabs_;
  GridViewLayerPtr strip_;
  pf::NodePtr root_;
  std::map<std::pair<int, int>, pf::ScrollViewPtr> pages_;
  std::map<int, std::string> texts_;
};

}  // namespace mj
