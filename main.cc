// File: main.cc
//
// sortdemo: prints a built-in list of five file names as built in, sorted by
// byte value, and sorted without regard to letter case. This is all of the
// program's own code: the list, the case-insensitive ordering FoldedStrings
// with SortFoldedStrings, and main; everything it calls is the platform layer.

#include "main.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>

#include "platform/compare.h"
#include "platform/format.h"
#include "platform/lower.h"
#include "platform/slice.h"
#include "platform/sort.h"
#include "platform/types.h"

namespace {

constexpr platform::String kBuiltInList[] = {
    "Test.conf", "unit.go", "Makefile", "music.go", "main.go",
};

}  // namespace

platform::Int FoldedStrings::Len() const { return strings.length; }

bool FoldedStrings::Less(platform::Int i, platform::Int j) const {
  // Indexing checks each position just before that element is read.
  const platform::Lowercased form_i(strings[i]);
  const platform::Lowercased form_j(strings[j]);
  return platform::Compare(form_i.View(), form_j.View()) < 0;
}

void FoldedStrings::Swap(platform::Int i, platform::Int j) const {
  // Both positions are checked before either element is written.
  platform::String& at_i = strings[i];
  const platform::String kept = at_i;
  platform::String& at_j = strings[j];
  at_i = at_j;
  at_j = kept;
}

void SortFoldedStrings(platform::StringSlice slice) {
  FoldedStrings folded{slice};
  platform::Sort(folded);
}

int main() {
  // A fresh copy on the heap, so that the sorts reorder it and never the
  // built-in list; unique_ptr gives the memory back without a release by hand.
  constexpr std::size_t kCount = std::size(kBuiltInList);
  const std::unique_ptr<platform::String[]> list(new platform::String[kCount]);
  std::copy(std::begin(kBuiltInList), std::end(kBuiltInList), list.get());
  const platform::StringSlice files{list.get(), platform::Int{kCount}, platform::Int{kCount}};

  // The results of the writes are ignored: a failed line changes nothing that
  // follows, and the program still ends with status 0.
  platform::Printf("Неотсортированный список: %q\n", files);
  platform::SortStrings(files);
  platform::Printf("Сортировка по байтам: %q\n", files);
  SortFoldedStrings(files);
  platform::Printf("Сортировка пользовательской функцией: %q\n", files);
  return 0;
}
