/*
 * Shows one level badge at a time and animates the change to another. Arrow presses go through
 * slide, jumps through moveCellByIndex; both hold moving_ until the incoming badge's last action
 * stores the new selectedIndex_ and reports the resting place to the target. The cells must exist
 * first, since either move needs a badge at both ends. A badge that leaves is put back at the
 * centre while hidden, ready for its next turn.
 */
#include "ui/views/arena/ArenaHomeLevelListView.h"

#include "services/utils/NodeHelpers.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"

namespace mj {

namespace {

// The three actions run side by side, so the badge reaches the slot, full size and full opacity at
// the same moment.
pf::FiniteTimeActionPtr arrive(const pf::Vec2& slot, float time) {
  return pf::Spawn::create({pf::MoveTo::create(time, slot), pf::ScaleTo::create(time, 1), pf::FadeTo::create(time, 255)});
}

}  // namespace

ArenaHomeLevelListView::ArenaHomeLevelListView() {
  setContentSize(pf::Size(kWidth, kHeight));
}

// Half a shrunken badge in from the edge: 300 * 0.6 / 2 = 90, so a side badge just touches the
// view's border. The right slot mirrors it at 340 - 90 = 250.
pf::Vec2 ArenaHomeLevelListView::leftSlot() const {
  return pf::Vec2(ArenaHomeLevelCell::kWidth * kSideScale / 2, kHeight / 2);
}

pf::Vec2 ArenaHomeLevelListView::rightSlot() const {
  return pf::Vec2(kWidth - ArenaHomeLevelCell::kWidth * kSideScale / 2, kHeight / 2);
}

// A position outside 1 to the cell count gives nullptr, so callers can ask for a neighbour beyond
// either end and test the result.
ArenaHomeLevelCellPtr ArenaHomeLevelListView::cellAt(int position) const {
  if (position < 1 || position > static_cast<int>(cells_.size())) return nullptr;
  return cells_[position - 1];
}

int ArenaHomeLevelListView::eventFor(int position) const {
  if (position <= 1) return endLeft;
  if (position >= static_cast<int>(cells_.size())) return endRight;
  return normal;
}

void ArenaHomeLevelListView::report(int event) {
  if (auto target = target_.as<ArenaHomeLevelListTarget>()) target->levelListViewMoveEvent(*this, event);
}

void ArenaHomeLevelListView::reloadView(const std::vector<ArenaLevelDataPtr>& list, int defaultIndex) {
  defaultIndex_ = defaultIndex;
  if (!cells_.empty()) {
    // Every later reload brings the carousel back to the player's level.
    if (defaultIndex_ != selectedIndex_) moveCellByIndex(selectedIndex_, defaultIndex_);
    return;
  }
  // An empty list leaves cells_ empty, so the next call builds from its own list instead of
  // jumping.
  rows_ = list;
  selectedIndex_ = defaultIndex;
  for (const auto& row : rows_) {
    auto cell = std::make_shared<ArenaHomeLevelCell>();
    cell->setVisible(false);
    cell->setPosition(centreSlot());
    cell->reloadView(row.get(), true);
    addChild(cell);
    cells_.push_back(cell);
  }
  if (cells_.empty()) return;
  // A default position without a badge falls back to 1; defaultIndex_ keeps the given value, so
  // isDefaultCell stays false.
  if (!cellAt(selectedIndex_)) selectedIndex_ = 1;
  cellAt(selectedIndex_)->setVisible(true);
  report(eventFor(selectedIndex_));
}

void ArenaHomeLevelListView::moveToLeft() { slide(-1); }

void ArenaHomeLevelListView::moveToRight() { slide(1); }

void ArenaHomeLevelListView::resetHidden(ArenaHomeLevelCell& cell, const pf::FiniteTimeActionPtr& leave) {
  cell.stopAllActions();
  // Position, scale and opacity are restored only after Hide, so the 0.1 s reset is not seen.
  cell.runAction(pf::Sequence::create({leave, pf::Hide::create(), arrive(centreSlot(), kResetTime)}));
}

// step -1 shows the lower level, +1 the higher one.
void ArenaHomeLevelListView::slide(int step) {
  if (moving_) return;
  moving_ = true;
  const int end = step < 0 ? 1 : static_cast<int>(cells_.size());
  auto leaving = cellAt(selectedIndex_);
  auto coming = cellAt(selectedIndex_ + step);
  // No action will run in this case, so moving_ has to be released here or every later move would
  // be dropped.
  if (selectedIndex_ == end || !leaving || !coming) {
    moving_ = false;
    report(step < 0 ? endLeft : endRight);
    return;
  }
  // Sent while selectedIndex_ still holds the old position, so isDefaultCell answers for the
  // leaving badge until the slide ends.
  report(normal);
  // From position 3 with step 1, badge 3 leaves to the left slot and badge 4 enters from the right
  // one.
  const pf::Vec2 exitSlot = step < 0 ? rightSlot() : leftSlot();
  const pf::Vec2 entrySlot = step < 0 ? leftSlot() : rightSlot();
  leaving->setPosition(centreSlot());
  resetHidden(*leaving, pf::Spawn::create({pf::MoveTo::create(kMoveTime, exitSlot), pf::ScaleTo::create(kMoveTime, kSideScale),
                                           pf::FadeTo::create(kMoveTime, 0)}));
  // This badge may still be in the 0.1 s reset of the previous slide, which outlasts moving_. Left
  // running, it would work against the new position, scale and fade.
  coming->stopAllActions();
  coming->setPosition(entrySlot);
  coming->setScale(kSideScale);
  coming->setOpacity(kSideOpacity);
  coming->setVisible(true);
  // The callback holds the list weakly, so a running move does not keep the list alive.
  std::weak_ptr<ArenaHomeLevelListView> self = std::static_pointer_cast<ArenaHomeLevelListView>(shared_from_this());
  const int next = selectedIndex_ + step;
  coming->runAction(pf::Sequence::create({arrive(centreSlot(), kMoveTime), pf::CallFunc::create([self, next] {
                                            auto list = self.lock();
                                            if (!list) return;
                                            // The index changes before the report because the
                                            // listener reads it through isDefaultCell. moving_ is
                                            // cleared last, so a move started from within the
                                            // report is dropped.
                                            list->selectedIndex_ = next;
                                            list->report(list->eventFor(next));
                                            list->moving_ = false;
                                          })}));
}

void ArenaHomeLevelListView::setGrayRange(int first, int last, bool gray) {
  for (int position = first; position <= last; ++position) {
    if (auto cell = cellAt(position)) NodeHelpers::setGray(*cell, gray);
  }
}

void ArenaHomeLevelListView::moveCellByIndex(int from, int to) {
  if (moving_ || from == to) return;
  auto leaving = cellAt(from);
  auto coming = cellAt(to);
  if (!leaving || !coming) return;
  // Set only after both badges are known to exist; an unknown position returns above without
  // locking the carousel.
  moving_ = true;
  std::weak_ptr<ArenaHomeLevelListView> self = std::static_pointer_cast<ArenaHomeLevelListView>(shared_from_this());
  leaving->stopAllActions();
  leaving->runAction(pf::Sequence::create(
      {pf::Spawn::create({pf::ScaleTo::create(kMoveTime, kJumpScale), pf::FadeTo::create(kMoveTime, 0)}), pf::Hide::create(),
       arrive(centreSlot(), kResetTime), pf::CallFunc::create([self, from, to] {
         auto list = self.lock();
         if (!list) return;
         // Only the jumped range changes its grey: down greys what lies above the target.
         if (from > to) list->setGrayRange(to + 1, from, true);
         // A jump from 5 to 3 greys 4 and 5; one from 3 to 5 clears 3, 4 and 5.
         if (from < to) list->setGrayRange(from, to, false);
       })}));
  coming->stopAllActions();
  coming->setPosition(centreSlot());
  coming->setScale(kSideScale);
  coming->setOpacity(kSideOpacity);
  NodeHelpers::setGray(*coming, false);
  // The 0.5 s wait matches the old badge's fade-out, so the new one starts growing from 0.6 only
  // when the centre is free.
  coming->runAction(pf::Sequence::create(
      {pf::DelayTime::create(kMoveTime), pf::Show::create(),
       pf::Spawn::create({pf::ScaleTo::create(kMoveTime, 1), pf::FadeTo::create(kMoveTime, 255)}), pf::CallFunc::create([self, to] {
         auto list = self.lock();
         if (!list) return;
         list->selectedIndex_ = to;
         list->report(list->eventFor(to));
         list->moving_ = false;
       })}));
}

void ArenaHomeLevelListView::updateCurrentIndex(std::optional<int> index) {
  if (!index || *index == selectedIndex_) return;
  defaultIndex_ = *index;
  moveCellByIndex(selectedIndex_, *index);
  // The refresh acts at once, while a jump's grey change comes about 0.6 s later and so has the
  // last word on the jumped range.
  updateCellData();
}

void ArenaHomeLevelListView::updateCellData() {
  // Badge i belongs to row i, because reloadView fills both lists in the same order.
  for (std::size_t i = 0; i < cells_.size() && i < rows_.size(); ++i) cells_[i]->reloadView(rows_[i].get(), true);
}

}  // namespace mj
