/*
 * The button resolves the packaged picture to a full path at the tap and sends it for the stored
 * uid, passing the same path for both image arguments; the answer's code is toasted.
 */
#include "devtools/TestRequestUserLayer.h"

#include "platform/files/FileUtils.h"
#include "services/configs/ImageResConfig.h"
#include "services/ManagerRegistry.h"
#include "services/models/user/UserManager.h"

namespace mj {

std::shared_ptr<TestRequestUserLayer> TestRequestUserLayer::create() { return TestLayerBase::make<TestRequestUserLayer>(); }

void TestRequestUserLayer::buildContent() {
  addButton("上传头像", [] {
    const std::string path = pf::FileUtils::getInstance().fullPathForFilename(ImageResConfig::HEAD_MAN_JPG);
    gMgr().getUserManager()->requestUploadImage(storedUid(), path, path);
  });
  layoutColumn(80);
  listenWithCodeToast("responseUploadImage", "上传完成");
}

}  // namespace mj
