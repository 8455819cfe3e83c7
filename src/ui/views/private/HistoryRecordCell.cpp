/*
 * Draws one past game as a table row: a summary on the left, a column per player and the buttons
 * on the right. The constructor builds all the views once without data, and resetData fills them
 * for each game shown. Because the table reuses rows, resetData and resetPlace must overwrite or
 * hide what the previous game left. Win and total figures come from RecordSummary, and button taps
 * go to the cell's target.
 */
#include "ui/views/private/HistoryRecordCell.h"

#include <cstdio>

#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/NicknameFunctions.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/views/private/RecordSummary.h"
#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

namespace {

constexpr float kHeadScale = 0.55f;
constexpr float kNameSize = 18;
constexpr float kLineSize = 16;
const pf::Color4B kTextColor{255, 236, 200, 255};
const pf::Color4B kGreen{108, 253, 118, 255};
const pf::Color4B kLineColor{255, 255, 255, 40};

pf::LabelPtr textLabel(float size, const pf::Vec2& at, const pf::Vec2& anchor = pf::Vec2(0.5f, 0.5f),
                       const pf::Color4B& colour = kTextColor) {
  LabelParams params;
  params.size = size;
  auto label = CompatDisplay::newTTFLabel(params);
  label->setTextColor(colour);
  label->setAnchorPoint(anchor);
  label->setPosition(at);
  return label;
}

// Empty when no user id is stored or the stored value cannot be read as a number.
std::optional<std::int64_t> ownUid() { return pf::TableReader::as<std::int64_t>(getValue(kUid)); }

float placeCentre(std::size_t place) {
  // The half moves from the column's left edge to its middle: place 0 lies half a column past
  // kFirstColumn, place 1 one and a half.
  return HistoryRecordCell::kFirstColumn + HistoryRecordCell::kPlaceColumn * (place + 0.5f);
}

}  // namespace

HistoryRecordCell::HistoryRecordCell(bool hasShare) {
  setContentSize(pf::Size(kWidth, kHeight));
  auto plate = pf::Scale9Sprite::create("#private_row_bg.png");
  plate->setAnchorPoint(pf::Vec2(0, 0));
  // The plate is 6 shorter than the row and raised by 3, which leaves a gap of 6 between the
  // plates of neighbouring rows.
  plate->setPreferredSize(pf::Size(kWidth, kHeight - 6));
  plate->setPosition(0, 3);
  addChild(plate, 0);
  buildSummary();
  for (std::size_t place = 0; place < places_.size(); ++place) buildPlace(place);
  // The loop runs one past the last place because the columns need a closing line as well: 4
  // places would take 5 lines.
  for (std::size_t line = 0; line <= places_.size(); ++line) {
    auto separator = pf::LayerColor::create(kLineColor, 1, kHeight - 30);
    separator->setPosition(kFirstColumn + kPlaceColumn * line, 15);
    addChild(separator, 1);
  }
  buildButtons(hasShare);
}

void HistoryRecordCell::buildSummary() {
  const float middle = kFirstColumn / 2;
  // The losing image is just a starting picture; resetData picks the right one for each game.
  resultImage_ = pf::Sprite::create(kLoseImage);
  resultImage_->setPosition(middle, kHeight - 30);
  addChild(resultImage_, 2);
  auto box = CompatDisplay::newColorLayer(pf::Color4B(0, 0, 0, 120));
  box->setContentSize(pf::Size(kFirstColumn - 20, 74));
  box->setPosition(10, 12);
  addChild(box, 1);
  roomLabel_ = textLabel(kLineSize, pf::Vec2(20, 73), pf::Vec2(0, 0.5f));
  roundNumLabel_ = textLabel(kLineSize, pf::Vec2(20, 49), pf::Vec2(0, 0.5f));
  roundNumLabel_->setString("局数:");
  // The value starts where the title ends, so the title's text must be set before its width is
  // measured here.
  roundNumValue_ = textLabel(kLineSize, pf::Vec2(20 + roundNumLabel_->getContentSize().width, 49), pf::Vec2(0, 0.5f), kGreen);
  dateLabel_ = textLabel(kLineSize, pf::Vec2(20, 25), pf::Vec2(0, 0.5f));
  for (const auto& label : {roomLabel_, roundNumLabel_, roundNumValue_, dateLabel_}) addChild(label, 2);
}

void HistoryRecordCell::buildPlace(std::size_t place) {
  const float x = placeCentre(place);
  PlaceViews& views = places_[place];
  views.head = CardFriendHeadNode::create();
  views.head->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  views.head->setScale(kHeadScale);
  views.head->setPosition(x, 110);
  views.head->setEnabled(false);
  addChild(views.head, 2);
  views.name = textLabel(kNameSize, pf::Vec2(x, 62));
  views.wins = textLabel(kLineSize, pf::Vec2(x, 39));
  addChild(views.name, 2);
  addChild(views.wins, 2);
  views.totalRow = pf::Node::create();
  // The row node stands on the column's centre, so resetPlace can centre the title and amount
  // around x 0 without knowing the column.
  views.totalRow->setPosition(x, 16);
  views.totalTitle = textLabel(kLineSize, pf::Vec2(), pf::Vec2(0, 0.5f));
  views.totalTitle->setString("统计: ");
  views.totalRow->addChild(views.totalTitle);
  views.total = RecordAmountNode::create(kLineSize);
  views.totalRow->addChild(views.total);
  addChild(views.totalRow, 2);
}

void HistoryRecordCell::buildButtons(bool hasShare) {
  // This runs within the constructor, where shared_from_this cannot be used yet, so the shared
  // pointer is fetched at the time of a tap. The listeners thus store no owning pointer and form
  // no cycle with the cell.
  auto self = [this] { return std::static_pointer_cast<HistoryRecordCell>(shared_from_this()); };
  // The middle of the space right of the last column: if the columns ended at 800 in a row 900
  // wide, x would be 850.
  const float x = kFirstColumn + kPlaceColumn * places_.size() + (kWidth - kFirstColumn - kPlaceColumn * places_.size()) / 2;
  viewButton_ = PrivateCellButton::create(PrivateCellButtonConfig::kCheck);
  // Alone, the button is centred vertically; with a share button the two stand 30 above and 30
  // below the middle.
  viewButton_->setPosition(x, hasShare ? kHeight / 2 + 30 : kHeight / 2);
  viewButton_->setClickedListener([this, self](VKButton&, bool) {
    // Holds the cell while the target runs, since the target may close the list and release its
    // rows.
    auto keep = self();
    if (auto target = target_.as<HistoryRecordCellTarget>()) target->recordCellDidViewClicked(*this);
  });
  addChild(viewButton_, 3);
  // shareButton_ stays null in a list without sharing. The choice is made at construction, so a
  // reused row cannot gain the button later.
  if (!hasShare) return;
  shareButton_ = PrivateCellButton::create(PrivateCellButtonConfig::kShare);
  shareButton_->setPosition(x, kHeight / 2 - 30);
  shareButton_->setClickedListener([this, self](VKButton&, bool) {
    auto keep = self();
    if (auto target = target_.as<HistoryRecordCellTarget>()) target->recordCellDidShareClicked(*this);
  });
  addChild(shareButton_, 3);
}

void HistoryRecordCell::resetData(const pf::Table& game) {
  game_ = game;
  roomLabel_->setString("房间:" + RecordSummary::fieldText(game, "rid", ""));
  roundNumValue_->setString(RecordSummary::fieldText(game, "roundNum", ""));
  dateLabel_->setString(RecordSummary::dayText(pf::TableReader::fieldOr<std::int64_t>(game, "time", 0)));
  // The user id is read afresh for every record shown, not kept in the cell.
  const RecordSummary summary = RecordSummary::of(game, ownUid());
  for (std::size_t place = 0; place < places_.size(); ++place) {
    const RecordSummary::Place& result = summary.places[place];
    resetPlace(place, result.player, result.total, result.wonRounds);
  }
  // A total of 5 is a win; 0, a negative total or no total of the player's own all show the losing
  // image.
  isWin_ = summary.ownTotal.value_or(0) > 0;
  // The image constants carry a leading character for Sprite::create that setSpriteFrame must not
  // get, so substr(1) drops it.
  resultImage_->setSpriteFrame(std::string(isWin_ ? kWinImage : kLoseImage).substr(1));
}

// The total and the player are checked separately, so a place with a total but no player record
// still shows its figures, with name and head cleared.
void HistoryRecordCell::resetPlace(std::size_t place, const pf::Table& player, std::optional<long long> total,
                                   int wonRounds) {
  PlaceViews& views = places_[place];
  // A reused row keeps nothing of the record it showed before.
  views.wins->setVisible(total.has_value());
  views.totalRow->setVisible(total.has_value());
  // The text needs at most 24 bytes: 12 for the UTF-8 words and punctuation, 11 for the longest
  // int and the closing zero.
  char wins[48];
  std::snprintf(wins, sizeof wins, "胜局: %d 局", wonRounds);
  views.wins->setString(wins);
  // Set even when the row is hidden, so no old amount remains, and before the centring below,
  // which measures its width.
  views.total->setAmount(total.value_or(0));
  // "统计: " and the amount centred together on the column.
  const float title = views.totalTitle->getContentSize().width;
  // The title is placed by its left edge and the amount by its centre. With widths 40 and 60 the
  // whole is 100: the title starts at -50 and the amount is centred at -50 + 40 + 30 = 20, ending
  // at 50.
  const float whole = title + views.total->getWidth();
  views.totalTitle->setPositionX(-whole / 2);
  views.total->setPositionX(-whole / 2 + title + views.total->getWidth() / 2);
  // Anything but an object marks an empty place, whose name, id and picture are cleared.
  if (!player.is_object()) {
    views.name->setString("");
    views.head->setUid(0);
    views.head->setIconUrl(std::nullopt);
    views.head->showImageView(false);
    return;
  }
  // The name gets the column's width less 14, which keeps it clear of the separators.
  views.name->setString(getNicknameLabelString(static_cast<int>(kPlaceColumn - 14),
                                               pf::TableReader::fieldOr(player, "nickname", ""),
                                               static_cast<int>(kNameSize)));
  views.head->setUid(pf::TableReader::fieldOr<std::int64_t>(player, "uid", 0));
  views.head->setSex(pf::TableReader::fieldOr<int>(player, "sex", 0));
  const std::string icon = pf::TableReader::fieldOr(player, "icon", "");
  // An empty icon is passed on as no address, so NetHeadImageUrl is not asked to build one from
  // nothing.
  views.head->setIconUrl(icon.empty() ? std::nullopt : std::optional<std::string>(NetHeadImageUrl(icon)));
  // Undoes the hiding done for an empty place, which this reused row may have shown before.
  views.head->showImageView(true);
}

}  // namespace mj
