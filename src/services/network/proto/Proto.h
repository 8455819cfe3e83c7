#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sproto/SprotoResult.h"
#include "platform/sproto/SprotoSchema.h"

namespace mj {

// The codec's four message sets. Each schema module gives two texts, "proto/<module>.c2s.sproto"
// (what the client sends) and "proto/<module>.s2c.sproto" (what the server sends unasked); a set is
// the shared types ("proto/types.sproto") followed by one direction of its modules, in order.
// The texts are resources, so a resource update can replace them.
class Proto {
 public:
  using Reader = std::function<std::optional<std::string>(const std::string& name)>;

  static const std::vector<std::string>& httpModules();
  static const std::vector<std::string>& socketModules();

  // Reads the texts with `reader` (default: the resource search paths) and parses the four sets.
  static pf::SprotoResult<std::shared_ptr<const Proto>> load(const Reader& reader = {});

  std::shared_ptr<const pf::SprotoSchema> http_c2s;
  std::shared_ptr<const pf::SprotoSchema> http_s2c;
  std::shared_ptr<const pf::SprotoSchema> socket_c2s;
  std::shared_ptr<const pf::SprotoSchema> socket_s2c;
};

// The codec module, loaded on first use. Schemas that do not load are a packaging fault: the error
// is thrown for the global error handler.
const Proto& getProto();
void resetProto();

}  // namespace mj
