/*
 * Fills a framed page with a rich text looked up by alert id and puts it in a vertical scroll
 * view. Everything happens once, in the constructor, and the text is measured before the scroll
 * content is sized.
 */
#include "ui/views/arena/ArenaRulePanel.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/alert/AlertManager.h"
#include "platform/base/TableReader.h"
#include "ui/views/arena/ArenaLevelPanel.h"

namespace mj {

ArenaRulePanel::ArenaRulePanel() {
  setContentSize(pf::Size(kWidth, kHeight));
  ArenaLevelPanel::layFrame(*this);
  const std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(AlertId::kArenaRules);
  if (!row) return;
  const pf::Size area(kWidth - 2 * kPadding, kHeight - 2 * kPadding);
  label_ = RichLabel::create(pf::Table{{"fontSize", 24}, {"maxWidth", area.width}, {"lineSpace", 8}});
  label_->setString(pf::TableReader::fieldOr(*row, "msg", std::string()));
  scrollView_ = pf::ScrollView::create();
  scrollView_->setDirection(pf::ScrollDirection::Vertical);
  scrollView_->setContentSize(area);
  scrollView_->setBounceEnabled(true);
  scrollView_->setScrollBarEnabled(true);
  scrollView_->setPosition(kPadding, kPadding);
  addChild(scrollView_, 1);
  const pf::Size text = label_->getContentSize();
  // The content is at least as tall as the visible area, 470 - 2 * 20 = 430. A text 200 high gets
  // 430 and hangs from its top edge; one 900 high gets 900 and scrolls.
  const float contentHeight = std::max(area.height, text.height);
  scrollView_->setInnerContainerSize(pf::Size(area.width, contentHeight));
  // Centred across, at the top of the content.
  label_->setAnchorPoint(pf::Vec2(0.5f, 1));
  label_->setPosition(area.width / 2, contentHeight);
  scrollView_->getInnerContainer()->addChild(label_);
  scrollView_->jumpToTop();
}

}  // namespace mj
