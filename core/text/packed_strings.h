// A list of byte strings kept end to end in one block: a
// string costs its bytes and one offset, not a string object and a heap
// block of its own, so a list of millions stays small.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sorane {

class PackedStrings {
 public:
  int Count() const { return static_cast<int>(ends_.size()); }

  // Room for `count` strings of `bytes` bytes in all. Memory the strings
  // never fill is only address space: its pages are never touched.
  void Reserve(std::size_t count, std::size_t bytes) {
    ends_.reserve(count);
    bytes_.reserve(bytes);
  }

  void Add(std::string_view item) {
    bytes_.append(item);
    ends_.push_back(bytes_.size());
  }

  // Reading outside 0 … Count()-1 is a fault of the caller:
  // std::out_of_range.
  std::string_view operator[](int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("PackedStrings index");
    const auto at = static_cast<std::size_t>(index);
    const std::size_t begin = at == 0 ? 0 : ends_[at - 1];
    return std::string_view(bytes_).substr(begin, ends_[at] - begin);
  }

  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    for (int i = 0; i < Count(); ++i) items.emplace_back((*this)[i]);
    return items;
  }

 private:
  std::string bytes_;
  std::vector<std::size_t> ends_;
};

}  // namespace sorane
