#include "folded_strings.h"

#include "platform/compare.h"
#include "platform/lower.h"
#include "platform/sort.h"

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
