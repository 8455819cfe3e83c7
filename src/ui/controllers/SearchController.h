#pragma once
#include "ui/controllers/ControllerBase.h"
#include "ui/views/search/SearchRootLayer.h"

namespace mj {

// The wait for opponents after an online quick entry: it starts the online game, gives up after
// 15 s (home, with the search marked as failed) and sends the player home with a failure code on
// any connection failure; it never logs in again by itself, and the back key does nothing.
class SearchController : public ControllerBase {
 public:
  static constexpr float kSearchTimeout = 15;
  static constexpr int kFailedSocketClosed = 4;
  static constexpr int kFailedSocketConnect = 5;
  static constexpr int kFailedHttp = 6;
  static constexpr int kFailedNetworkChange = 7;

  SearchController() : ControllerBase("SearchController") {}
  void onEnterTransitionFinish() override;
  void backOnClicked() override {}

  std::shared_ptr<SearchRootLayer> getSearchRootLayer() const;

  void socketClosed(const BusPayload& payload) override;
  void socketConnectFailed(const BusPayload& payload) override;
  void httpRequestFailed(const BusPayload& payload) override;
  void networkStatusChanged(int status) override;

 protected:
  std::shared_ptr<SceneRootLayer> createSceneRootLayer(const pf::Table& params) override;
  void initEventListener() override;

 private:
  void goHomeWith(int failedCode);
};

}  // namespace mj
