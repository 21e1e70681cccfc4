// File: testing/checked_sequence.h
//
// Values behind platform::Sort's three operations, with every call checked
// against what Sort promises: Len once, before anything else, and positions
// only within 0 to Len() - 1. The first call that breaks a promise throws
// ContractViolation, naming it, so that a sort gone astray can neither reach
// past the values nor go on scanning: a unit test asserts that nothing is
// thrown, a fuzzer stops with the message.
//
//   std::vector<int> values = {3, 1, 2, -1};  // -1 lies past the length
//   testing_support::CheckedSequence<int> data(values, 3);
//   platform::Sort(data);  // values is {1, 2, 3, -1}

#ifndef TESTING_CHECKED_SEQUENCE_H_
#define TESTING_CHECKED_SEQUENCE_H_

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace testing_support {

class ContractViolation : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <typename T>
class CheckedSequence {
 public:
  using Order = std::function<bool(const T&, const T&)>;

  // Views the first length values; those past them stand for the rest of a
  // capacity, which Sort must leave alone. less is the order Less answers by;
  // it may ignore the values, to answer as no strict weak order would.
  CheckedSequence(std::vector<T>& values, platform::Int length, Order less = std::less<T>())
      : values_(values), length_(length), less_(std::move(less)) {}
  // Neither copyable nor movable, so Sort can only work through the reference
  // it is given.
  CheckedSequence(const CheckedSequence&) = delete;
  CheckedSequence& operator=(const CheckedSequence&) = delete;

  platform::Int Len() {
    if (len_calls_ != 0) Violated("Len called again");
    if (less_calls_ + swap_calls_ != 0) Violated("Len called after Less or Swap");
    ++len_calls_;
    return length_;
  }

  bool Less(platform::Int i, platform::Int j) {
    CheckPositions("Less", i, j);
    ++less_calls_;
    return less_(At(i), At(j));
  }

  void Swap(platform::Int i, platform::Int j) {
    CheckPositions("Swap", i, j);
    ++swap_calls_;
    std::swap(At(i), At(j));
  }

  long long len_calls() const { return len_calls_; }
  long long less_calls() const { return less_calls_; }
  long long swap_calls() const { return swap_calls_; }

 private:
  [[noreturn]] static void Violated(const std::string& what) { throw ContractViolation(what); }

  void CheckPositions(const char* operation, platform::Int i, platform::Int j) const {
    if (len_calls_ == 0) Violated(std::string(operation) + " called before Len");
    for (const platform::Int position : {i, j}) {
      if (position < 0 || position >= length_) {
        Violated(std::string(operation) + " passed position " + std::to_string(position) +
                 ", outside 0.." + std::to_string(length_ - 1));
      }
    }
  }

  T& At(platform::Int position) { return values_[static_cast<std::size_t>(position)]; }

  std::vector<T>& values_;
  const platform::Int length_;
  const Order less_;
  long long len_calls_ = 0;
  long long less_calls_ = 0;
  long long swap_calls_ = 0;
};

}  // namespace testing_support

#endif  // TESTING_CHECKED_SEQUENCE_H_
