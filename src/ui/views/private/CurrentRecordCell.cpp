/*
 * Lays out one row of the standings table and refills it in place. The constructor builds the
 * nodes once, at positions fixed by the column constants; resetData() then changes only texts,
 * amounts and visibility, so one cell can serve many rounds.
 */
#include "ui/views/private/CurrentRecordCell.h"

#include <cstdio>

#include "services/utils/TimeFunctions.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/views/private/RecordSummary.h"
#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"

namespace mj {

namespace {
const pf::Color4B kRoundColor{255, 236, 200, 255};
const pf::Color4B kLineColor{255, 255, 255, 40};
}  // namespace

std::string CurrentRecordCell::roundText(const pf::Table& round) {
  const std::string id = RecordSummary::fieldText(round, "id", "1");
  const std::string date = dateString(pf::TableReader::fieldOr<std::int64_t>(round, "time", 0));
  // A date text of the form "day 10:30" is cut to " 10:30", blank included. The format adds a
  // blank of its own, so round 3 reads "第3局  10:30". A text without a blank gives no clock.
  const auto blank = date.find(' ');
  const std::string clock = blank == std::string::npos ? "" : date.substr(blank);
  char text[96];
  // The write is bounded by the buffer and zero-terminated, so an overlong id is cut short.
  std::snprintf(text, sizeof text, "第%s局 %s", id.c_str(), clock.c_str());
  return text;
}

CurrentRecordCell::CurrentRecordCell() {
  setContentSize(pf::Size(kWidth, kHeight));
  LabelParams text;
  text.size = 22;
  roundLabel_ = CompatDisplay::newTTFLabel(text);
  roundLabel_->setTextColor(kRoundColor);
  roundLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  roundLabel_->setPosition(kFirstColumn / 2, kHeight / 2);
  addChild(roundLabel_);
  for (std::size_t place = 0; place < amounts_.size(); ++place) {
    amounts_[place] = RecordAmountNode::create();
    amounts_[place]->setPosition(placeCentre(place), kHeight / 2);
    addChild(amounts_[place]);
  }
  // The line under the row and the separators between the columns.
  addChild(pf::LayerColor::create(kLineColor, kWidth, 1), -1);
  for (std::size_t place = 0; place < amounts_.size(); ++place) {
    auto separator = pf::LayerColor::create(kLineColor, 1, kHeight);
    separator->setPosition(kFirstColumn + kPlaceColumn * place, 0);
    addChild(separator, -1);
  }
}

void CurrentRecordCell::resetData(const pf::Table& round) {
  roundLabel_->setString(roundText(round));
  const pf::Table& players = pf::TableReader::field(round, "playerList");
  for (std::size_t place = 0; place < amounts_.size(); ++place) {
    const bool has = players.is_array() && place < players.size() && players[place].is_object();
    // Visibility is set on every call, both ways, because a reused cell would otherwise keep
    // amounts from its former round or leave new ones hidden.
    amounts_[place]->setVisible(has);
    if (has) amounts_[place]->setAmount(pf::TableReader::fieldOr<long long>(players[place], "gold", 0));
  }
}

}  // namespace mj
