#pragma once
#include <any>
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "services/models/base/DataBase.h"
#include "services/models/base/ModelBase.h"
#include "platform/base/Table.h"
#include "platform/base/TableReader.h"

// The ways a request class turns an answer record into the response model its callback reads.
// Every one accepts a record that lacks its fields, so failure answers are converted too.
namespace mj {

namespace detail {
// A record of class R from one table: R's own create; else new, for a class built from a table;
// else the create of its record base.
template <class R>
std::shared_ptr<R> createRecord(const pf::Table& table) {
  if constexpr (requires { { R::create(table) } -> std::convertible_to<std::shared_ptr<R>>; }) {
    return R::create(table);
  } else if constexpr (std::is_constructible_v<R, const pf::Table&>) {
    return std::make_shared<R>(table);
  } else if constexpr (std::is_base_of_v<DataBase, R>) {
    return DataBase::create<R>(table);
  } else {
    static_assert(std::is_base_of_v<ModelBase, R>, "a record class");
    return ModelBase::create<R>(table);
  }
}
}  // namespace detail

// The answer record itself.
inline std::any answerAsIs(const pf::Table& answer) { return answer; }

// The award of the answer (an AwardDataPtr), nothing without items.
std::any answerAward(const pf::Table& answer);

// The records of class R built from the list under `field` (a std::vector<std::shared_ptr<R>>, in
// the answer's order, entries that build nothing left out). A value that is not a list comes back
// as it is (nothing for a missing field); an empty list gives nothing.
template <class R>
std::any answerList(const pf::Table& answer, const char* field) {
  const pf::Table& list = pf::TableReader::field(answer, field);
  if (list.is_null()) return {};
  if (!list.is_array()) return list;
  if (list.empty()) return {};
  std::vector<std::shared_ptr<R>> records;
  for (const pf::Table& entry : list) {
    if (auto record = detail::createRecord<R>(entry)) records.push_back(std::move(record));
  }
  return records;
}

// A record of class R built from the whole answer (a std::shared_ptr<R>), nothing when R's create
// gives none.
template <class R>
std::any answerRecord(const pf::Table& answer) {
  if (auto record = detail::createRecord<R>(answer)) return record;
  return {};
}

// The player record of the answer (a UserDataPtr), with defaults for a failure answer.
std::any answerUserRecord(const pf::Table& answer);

// The answer's field alone (a pf::Table), nothing when absent.
std::any answerField(const pf::Table& answer, const char* field);

}  // namespace mj
