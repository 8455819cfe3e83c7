#include "services/models/notice/NoticeData.h"

namespace mj {

const ModelBase::Schema& NoticeData::schema() {
  static const Schema fields = {
      {"id", "number", 0},
      {"model", "number", 0},
      {"content", "string", pf::Table()},
      {"btnTitle", "string", pf::Table()},
      {"actionInfo", "string", pf::Table()},
  };
  return fields;
}

}  // namespace mj
