/*
 * Lays out one standings row and fills it from a data table, reporting clicks to a target that may
 * be absent. All visible parts hang from one node, parts_, placed at the row's top edge, so a
 * height change moves a single node. reloadView() decides which parts show; arrowOnClicked() flips
 * the expanded state, passes it to the members, resizes the row and then lets the target restack.
 * The buttons hold weak references to the row, and create() must finish before any of this is
 * used.
 */
#include "ui/views/game/arena/SituationGroupCell.h"

#include "platform/base/TableReader.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/game/arena/SituationGroupListView.h"

namespace mj {
namespace {

using pf::TableReader;

constexpr float kRowY = -6;  // the members' tops below the row's top
// Shared by the arrow and the watch button; reloadView() shows the arrow for a settled table and
// the watch button for an unsettled one, so they don't overlap.
constexpr float kArrowX = 30;
constexpr float kArrowY = -60;
constexpr float kEnvelopeOffset = 74;
constexpr float kEnvelopeY = -52;
constexpr float kEnvelopeHeight = 50;
constexpr float kVersusX = 264;
constexpr float kWatchWidth = 42;
constexpr float kWatchHeight = 100;
constexpr float kArrowPressedScale = 1.1f;

}  // namespace

std::shared_ptr<SituationGroupCell> SituationGroupCell::create() {
  auto cell = std::make_shared<SituationGroupCell>();
  // Kept out of the constructor because the layout calls shared_from_this(), which needs the
  // shared_ptr to exist already.
  cell->initLayout();
  return cell;
}

SituationGroupCell::SituationGroupCell() = default;

// With the list's column widths the four centres come out at 122, 378, 588 and 798. The versus
// mark at 264 falls between the first two.
float SituationGroupCell::memberX(int column) {
  if (column == 0) return SituationGroupListView::columnLeft(0) + 122;
  return SituationGroupListView::columnLeft(column) + 78;
}

void SituationGroupCell::initLayout() {
  setContentSize(pf::Size(SituationGroupListView::kWidth, kMinHeight));
  parts_ = std::make_shared<pf::Node>();
  addChild(parts_);
  auto self = std::static_pointer_cast<SituationGroupCell>(shared_from_this());
  for (int column = 0; column < kColumns; ++column) {
    auto member = SituationGroupMemberNode::create();
    member->setPosition(memberX(column), kRowY);
    member->setTarget(self);
    parts_->addChild(member, 1);
    members_[column] = member;
  }
  versus_ = pf::Sprite::create(kVersusFrame);
  versus_->setPosition(kVersusX, kArrowY);
  parts_->addChild(versus_, 2);
  initButtons();
  applyHeight();
}

// The listeners capture a weak pointer: the row owns the buttons and the buttons own their
// listeners, so a strong capture would form a cycle and keep the row alive for good.
void SituationGroupCell::initButtons() {
  std::weak_ptr<SituationGroupCell> weak = std::static_pointer_cast<SituationGroupCell>(shared_from_this());
  for (int column = 0; column < kColumns; ++column) {
    auto envelope = RedEnvelopeButton::create();
    const float height = envelope->getContentSize().height;
    // Shrinks a tall envelope to 50 high and leaves a smaller one alone; a height of 100 gives
    // scale 0.5.
    if (height > kEnvelopeHeight) envelope->setScale(kEnvelopeHeight / height);
    // Tags run from 1 to 4, so a handler that gets the button back finds the column as tag minus
    // 1.
    envelope->setTag(column + 1);
    envelope->setPosition(memberX(column) + kEnvelopeOffset, kEnvelopeY);
    envelope->setVisible(false);
    envelope->setClickedListener([weak](VKButton& button, bool) {
      auto self = weak.lock();
      if (auto target = self ? self->target_.as<SituationGroupCellTarget>() : nullptr) target->clickedGroupRedEnvelope(*self, button);
    });
    parts_->addChild(envelope, 3);
    envelopes_[column] = envelope;
  }
  // The image is kept apart from its button so that applyHeight() can turn the picture without
  // turning the button.
  arrowImage_ = pf::Sprite::create(kArrowFrame);
  arrow_ = ButtonHelper::createScaleButton(arrowImage_, kArrowPressedScale, std::nullopt, false);
  arrow_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  arrow_->setPosition(kArrowX, kArrowY);
  arrow_->setVisible(false);
  arrow_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->arrowOnClicked();
  });
  parts_->addChild(arrow_, 3);
  const pf::Size size(kWatchWidth, kWatchHeight);
  auto normal = pf::Scale9Sprite::create("#btn_a_green.png", pf::Rect(40, 40, 106, 7));
  normal->setPreferredSize(size);
  auto disabled = pf::Scale9Sprite::create("#btn_a_gray.png", pf::Rect(40, 40, 106, 7));
  disabled->setPreferredSize(size);
  watchLabel_ = pf::Label::createWithSystemFont(kWatchText, "", 18);
  watch_ = VKButton::createWithNode(size, normal, nullptr, disabled, nullptr, watchLabel_, false);
  watch_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  watch_->setPosition(kArrowX, kArrowY);
  watch_->setVisible(false);
  watch_->setClickedListener([weak](VKButton& button, bool) {
    auto self = weak.lock();
    if (auto target = self ? self->target_.as<SituationGroupCellTarget>() : nullptr) target->clickedGroupOnlookers(*self, button);
  });
  parts_->addChild(watch_, 3);
}

// The expanded state is left as it is. A non-object row counts as an empty one: no arrow, no watch
// button and no new member data.
void SituationGroupCell::reloadView(const pf::Table& row) {
  data_ = row.is_object() ? row : pf::Table::object();
  // Hidden first, because showWatchButton() can only show it and a reload may no longer call for
  // it.
  watch_->setVisible(false);
  const bool isDone = TableReader::fieldOr(data_, "isDone", false);
  const bool isAllDone = TableReader::fieldOr(data_, "isAllDone", false);
  const bool isMyGroup = TableReader::fieldOr(data_, "isMyGroup", false);
  arrow_->setVisible(isDone);
  if (!isDone && !isMyGroup && TableReader::fieldOr(data_, "isMyGroupDone", false)) showWatchButton(data_);
  const pf::Table& players = TableReader::listField(data_, "playerArr");
  for (int column = 0; column < kColumns; ++column) {
    // Columns beyond the end of the player list get null, which the member node ignores; with
    // three players the fourth node of a new row stays hidden.
    const auto member = static_cast<std::size_t>(column) < players.size() ? ArenaMemberData::create(players[column]) : nullptr;
    members_[column]->reloadView(member, isDone, isAllDone, isMyGroup);
  }
  // Must follow the member loop, since an envelope is shown only where the member node already
  // holds data.
  showRedEnvelopeBtn(TableReader::listField(data_, "groupWinStatusArr"));
}

// The first player of the row stands for the table: if beOnlookUid equals that player's uid, the
// button reads as watching and is disabled.
void SituationGroupCell::showWatchButton(const pf::Table& row) {
  const pf::Table& players = TableReader::listField(row, "playerArr");
  const int watched = TableReader::fieldOr(row, "beOnlookUid", 0);
  const int mate = players.empty() ? 0 : TableReader::fieldOr(players[0], "uid", 0);
  // The test against 0 matters because both values default to 0; without it, a row with no players
  // and no watched uid would count as being watched.
  const bool watching = watched != 0 && watched == mate;
  watchLabel_->setString(watching ? kWatchingText : kWatchText);
  watch_->setEnabled(!watching);
  watch_->setVisible(true);
}

void SituationGroupCell::showRedEnvelopeBtn(const pf::Table& winStatus) {
  // Stops at the shorter of the two, so a status list of two entries touches the first two columns
  // and an empty one touches none.
  for (int column = 0; column < kColumns && static_cast<std::size_t>(column) < winStatus.size(); ++column) {
    // Only a member who is there has an envelope to open.
    if (winStatus[column] == true && members_[column]->getData()) envelopes_[column]->setVisible(true);
  }
}

// The state flips before the target is called, because the list restacks its rows from
// getHeight(), which depends on it. Note the negation: setStretch() takes true for collapsed.
void SituationGroupCell::arrowOnClicked() {
  expanded_ = !expanded_;
  for (const auto& member : members_) member->setStretch(!expanded_);
  applyHeight();
  if (auto target = target_.as<SituationGroupCellTarget>()) target->groupSettleCellArrowOnClicked(*this, *arrow_, expanded_);
}

// The parts have negative y values measured from the top edge, so moving their node to the new
// height, 124 or 215, keeps them in place relative to that edge.
void SituationGroupCell::applyHeight() {
  const float height = getHeight();
  setContentSize(pf::Size(SituationGroupListView::kWidth, height));
  parts_->setPosition(0, height);
  // The arrow points down to offer expanding, up to offer collapsing.
  arrowImage_->setRotation(expanded_ ? 0 : 180);
}

// Adds this row to the member's click, so the target learns which table it came from; the head
// isn't passed on.
void SituationGroupCell::clickedMemberHeadNode(SituationGroupMemberNode& member, GroupMemberHeadNode& head) {
  (void)head;
  if (auto target = target_.as<SituationGroupCellTarget>()) target->clickedGroupMemberHeadNode(*this, member);
}

}  // namespace mj
