#pragma once
#include <string>
#include <utility>
#include <vector>

#include "services/utils/BusPayload.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// A tool window that hears bus events while it is on screen: its listeners are registered when the
// entering transition has finished and all dropped when the exit transition starts.
class TestListeningLayer : public TestLayerBase {
 public:
  using Handler = std::function<void(const BusPayload& payload)>;

  using TestLayerBase::TestLayerBase;
  ~TestListeningLayer() override;

  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;

  // The text form of a code field: the number, or "nil" when there is none.
  static std::string codeText(const pf::Table& data);

 protected:
  // Called from the constructor or buildContent; the listener starts with the next entering.
  void listen(const std::string& name, Handler handler);
  // A toast of the label and " Code=" with the payload's code.
  void listenWithCodeToast(const std::string& name, const std::string& label);

 private:
  std::vector<std::pair<std::string, Handler>> handlers_;
};

}  // namespace mj
