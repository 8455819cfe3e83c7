/*
 * Looks up the running screen anew on each call and keeps no state of its own. Without an app
 * context or a screen, the lookups give null and a toast is dropped, so callers must test the
 * result of screen and alerts.
 */
#include "ui/views/hongbao/HongBaoViewSupport.h"

#include "platform/base/TableReader.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/item/AwardData.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TextFunctions.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ToastNode.h"

namespace mj {

ScreenContextPtr HongBaoViewSupport::screen() {
  AppContext* context = app();
  return context ? context->getScreen() : nullptr;
}

AlertRootLayer* HongBaoViewSupport::alerts() {
  // The returned pointer does not own the dialog stack, so use it at once and do not store it.
  const ScreenContextPtr current = screen();
  return current ? current->getAlertRootLayer().get() : nullptr;
}

bool HongBaoViewSupport::isGuest() { return pf::TableReader::fieldOr(VKData(), kIsGuest, false); }

std::optional<std::int64_t> HongBaoViewSupport::storedUid() {
  return pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid);
}

void HongBaoViewSupport::toast(const std::string& text) {
  if (const ScreenContextPtr current = screen()) current->addToast(text, ToastNode::kDefaultDelay);
}

std::string HongBaoViewSupport::yuanOf(long long fen) { return numberText(static_cast<double>(fen) / 100); }

long long HongBaoViewSupport::envelopeMoneyOf(const pf::Table& award) {
  if (!award.is_object()) return 0;
  const auto data = AwardData::create(award);
  if (!data) return 0;
  long long fen = 0;
  for (const auto& item : data->getItemDataArr()) {
    // Several envelope lines add up: counts of 120 and 80 give 200 fen. Empty entries and other
    // goods are skipped.
    if (item && item->getId() == ItemId::kHongBao) fen += item->getCount();
  }
  return fen;
}

}  // namespace mj
