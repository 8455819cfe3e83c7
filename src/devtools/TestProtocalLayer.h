#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "services/network/RequestBase.h"
#include "services/network/SocketClient.h"
#include "devtools/TestListLayerBase.h"

namespace mj {

// One ready-made message of a protocol tester.
struct TestProtocalEntry {
  std::string name;
  pf::Table request;
};

// A protocol tester: one row per ready-made message; a tap sends it as it stands, and its answer
// shows in a text dialog with the dump of what went out and what came back.
class TestProtocalLayer : public TestListLayerBase {
 public:
  static constexpr const char* kConfirm = "确    定";

  explicit TestProtocalLayer(const std::vector<TestProtocalEntry>& entries);

  const std::vector<TestProtocalEntry>& getEntries() const { return entries_; }
  // Sends the 1-based entry; the channel's refusal is not shown.
  SendResult sendEntry(int index);
  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;

  // The dialog's message: the request dump, two line breaks, the answer dump.
  static std::string dumpText(const pf::Table& request, const pf::Table& answer);

 protected:
  void buildContent() override;
  virtual SendResult send(const RequestPtr& request) = 0;
  // What a window does with an answer before its dialog.
  virtual void beforeDialog(const std::string&, const pf::Table&) {}

 private:
  void answered(RequestBase& request);

  std::vector<TestProtocalEntry> entries_;
};

// Over HTTP to the game server.
class TestProtocalHttpLayer : public TestProtocalLayer {
 public:
  static std::shared_ptr<TestProtocalHttpLayer> create();
  // The entries of this run, captured at the first opening.
  static const std::vector<TestProtocalEntry>& entries();
  static void resetEntries();
  TestProtocalHttpLayer();

 protected:
  SendResult send(const RequestPtr& request) override;
};

// Over the socket to the game server; a limited-offer answer files its package first.
class TestProtocalSocketLayer : public TestProtocalLayer {
 public:
  static std::shared_ptr<TestProtocalSocketLayer> create();
  static const std::vector<TestProtocalEntry>& entries();
  static void resetEntries();
  TestProtocalSocketLayer();

 protected:
  SendResult send(const RequestPtr& request) override;
  void beforeDialog(const std::string& name, const pf::Table& answer) override;
};

}  // namespace mj
