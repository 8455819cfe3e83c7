#include "ui/views/private/table/PrivateOnlookerChatAlertLayer.h"

#include "services/models/chat/ChatData.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AlertViewRegistry.h"

namespace mj {

std::shared_ptr<PrivateOnlookerChatAlertLayer> PrivateOnlookerChatAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<PrivateOnlookerChatAlertLayer>(params);
  // An onlooker sends no faces: the phrases tab whatever was used last at a seat.
  VKData()[kChatTabId] = ChatData::kChat;
  layer->initLayout();
  layer->getFaceTab()->setVisible(false);
  layer->getFacePanel()->setVisible(false);
  return layer;
}

void PrivateOnlookerChatAlertLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr {
    return create(args.params);
  });
}

}  // namespace mj
