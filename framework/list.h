// An ordered list with the framework's index check: reading or writing outside
// 0 … Count()-1 raises ListIndexError carrying the offending index, which is
// what the user sees when, say, a malformed dictionary line left the code lists
// shorter than the key list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/error.h"

namespace sorane {

template <typename T>
class List {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }

  void Add(T item) { items_.push_back(std::move(item)); }
  void Reserve(std::size_t count) { items_.reserve(count); }
  void Clear() { items_.clear(); }

  const T& operator[](int index) const { return items_[Checked(index)]; }
  T& operator[](int index) { return items_[Checked(index)]; }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& Items() const { return items_; }

 private:
  std::size_t Checked(int index) const {
    if (index < 0 || index >= Count()) throw ListIndexError(index);
    return static_cast<std::size_t>(index);
  }

  std::vector<T> items_;
};

using StringList = List<std::string>;
using IntList = List<std::int32_t>;

}  // namespace sorane
