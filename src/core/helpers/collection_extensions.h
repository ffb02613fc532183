#pragma once

#include <algorithm>
#include <iterator>
#include <list>

#include "engine/base/error.h"
#include "engine/base/random.h"

namespace smithereens {

namespace CollectionExtensions {

// A copy of one element, each as likely as the next. Throws for an empty sequence.
template <class Sequence>
auto Random(const Sequence& source, RandomSource& random) {
  const auto count = static_cast<int>(std::distance(std::begin(source), std::end(source)));
  if (count == 0) throw Error("Cannot pick from an empty sequence");
  return *std::next(std::begin(source), random.Range(0, count));
}

}  // namespace CollectionExtensions

// Neighbours in a list whose ends meet. They throw for a value that is not in it.
namespace LinkedListExtensions {

template <class T>
auto NodeOf(const std::list<T>& list, const T& value) {
  const auto node = std::find(list.begin(), list.end(), value);
  if (node == list.end()) throw Error("The value is not in the list");
  return node;
}

template <class T>
const T& GetNextFor(const std::list<T>& list, const T& value) {
  const auto next = std::next(NodeOf(list, value));
  return next == list.end() ? list.front() : *next;
}

template <class T>
const T& GetPreviousFor(const std::list<T>& list, const T& value) {
  const auto node = NodeOf(list, value);
  return node == list.begin() ? list.back() : *std::prev(node);
}

}  // namespace LinkedListExtensions

}  // namespace smithereens
