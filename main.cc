// sortdemo: prints a built-in list of five file names as built in, sorted by
// byte value, and sorted without regard to letter case.

#include <iterator>
#include <vector>

#include "folded_strings.h"
#include "platform/format.h"
#include "platform/slice.h"
#include "platform/sort.h"

namespace {

constexpr platform::String kBuiltInList[] = {
    "Test.conf", "unit.go", "Makefile", "music.go", "main.go",
};

}  // namespace

int main() {
  // A fresh copy, so that the sorts reorder it and never the built-in list.
  std::vector<platform::String> list(std::begin(kBuiltInList), std::end(kBuiltInList));
  const platform::StringSlice files = platform::SliceOf(list);

  // The results of the writes are ignored: a failed line changes nothing that
  // follows, and the program still ends with status 0.
  platform::Printf("Неотсортированный список: %q\n", files);
  platform::SortStrings(files);
  platform::Printf("Сортировка по байтам: %q\n", files);
  SortFoldedStrings(files);
  platform::Printf("Сортировка пользовательской функцией: %q\n", files);
  return 0;
}
