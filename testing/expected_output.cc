/*
 * Cuts the text compiled in from the literals into lines and reads the list on each back through
 * ReadQuotedList. The work is done once, on the first call; the views in the result point into a
 * static array, so they outlive every caller.
 */
#include "testing/expected_output.h"

#include <stdexcept>

#include "testing/expected_output_literals.h"
#include "testing/quoted_form.h"

namespace testing_support {

std::string_view ExpectedOutput() {
  static constexpr char kOutput[] = SORTDEMO_EXPECTED_OUTPUT;
  return {kOutput, sizeof kOutput - 1};
}

const std::vector<ExpectedLine>& ExpectedLines() {
  static const std::vector<ExpectedLine> lines = [] {
    std::vector<ExpectedLine> result;
    std::string_view rest = ExpectedOutput();
    while (!rest.empty()) {
      // The generator of the literals has made sure of the line feed and the
      // list on every line.
      const std::string_view text = rest.substr(0, rest.find('\n') + 1);
      rest.remove_prefix(text.size());
      const std::size_t list = text.find('[');
      // The length leaves out the line feed: in a line of 20 bytes with [ at 8, it is 11.
      ReadBack names = ReadQuotedList(text.substr(list, text.size() - 1 - list));
      if (!names.error.empty()) {
        throw std::runtime_error("testing/expected_output.txt: a list that is no list form: " +
                                 names.error);
      }
      result.push_back({text, std::move(names.strings)});
    }
    return result;
  }();
  return lines;
}

}  // namespace testing_support
