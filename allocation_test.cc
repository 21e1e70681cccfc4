// File: allocation_test.cc
//
// The heap allocations of the program's own code. Every form of the global
// operator new is replaced by one that counts, so a test can tell how many
// allocations a call made: comparing short names, sorting the built-in list
// and formatting its lines make none, and a whole run of main makes exactly
// one, for the list it sorts.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "main.h"
#include "platform/buffer.h"
#include "platform/format.h"
#include "platform/lower.h"
#include "platform/slice.h"
#include "platform/utf16.h"
#include "testing/expected_output.h"
#include "testing/expected_output_literals.h"

// main.cc's main, compiled again for this test under this name.
int RunSortdemoMain();

namespace {

std::atomic<long> allocation_count{0};

// Counts, then allocates as the library would; nullptr when out of memory.
void* TryAllocate(std::size_t size, std::size_t alignment) {
  ++allocation_count;
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  // aligned_alloc wants the size to be a multiple of the alignment.
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* Allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
  if (void* memory = TryAllocate(size, alignment)) return memory;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return TryAllocate(size, alignof(std::max_align_t));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return TryAllocate(size, alignof(std::max_align_t));
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return TryAllocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return TryAllocate(size, static_cast<std::size_t>(alignment));
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(memory);
}

namespace {

using platform::String;

// The allocations that calling run makes.
template <typename Run>
long AllocationsIn(Run run) {
  const long before = allocation_count;
  run();
  return allocation_count - before;
}

std::string Repeated(String text, std::size_t times) {
  std::string repeated;
  for (std::size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// U+023A, two bytes, lower-cases to U+2C65, three: the largest growth there is.
constexpr String kGrowingCapital = "\xC8\xBA";
constexpr std::size_t kInline = platform::Lowercased::kInlineInput;

// The number of allocations made by comparing a with b and b with a.
long AllocationsOfLess(const std::string& a, const std::string& b) {
  String pair[] = {a, b};
  const FoldedStrings folded{{pair, 2, 2}};
  return AllocationsIn([&] {
    static_cast<void>(folded.Less(0, 1));
    static_cast<void>(folded.Less(1, 0));
  });
}

TEST(FoldedStringsLessAllocationTest, ElementsUpToTheInlineSizeAllocateNothing) {
  const std::string worst = Repeated(kGrowingCapital, kInline / 2);
  ASSERT_EQ(worst.size(), kInline);
  const struct {
    const char* name;
    std::string text;
  } kCases[] = {
      {"empty", ""},
      {"ASCII capitals", std::string(kInline, 'M')},
      {"largest growth", worst},
      {"Cyrillic capitals", Repeated("Ж", kInline / 2)},
      {"bytes that are not UTF-8", std::string(kInline, '\xFF')},
      {"Kelvin signs, which shrink", Repeated("\xE2\x84\xAA", kInline / 3)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_LE(c.text.size(), kInline);
    EXPECT_EQ(AllocationsOfLess(c.text, worst), 0);
    EXPECT_EQ(AllocationsOfLess(c.text, c.text), 0);
  }
}

// Past the inline size the heap may be used, and the largest growth needs it;
// this also shows that the counting sees Lowercased's heap, so the zeros
// above mean something.
TEST(FoldedStringsLessAllocationTest, WorstCaseOneBytePastTheInlineSizeAllocates) {
  const std::string worst = Repeated(kGrowingCapital, kInline / 2) + "A";
  ASSERT_EQ(worst.size(), kInline + 1);
  EXPECT_GT(AllocationsOfLess(worst, "a"), 0);
}

// The names of one of the program's lines, as views that a slice can hold.
std::vector<String> NamesOf(const testing_support::ExpectedLine& line) {
  return {line.names.begin(), line.names.end()};
}

TEST(SortFoldedStringsAllocationTest, BuiltInNamesAllocateNothing) {
  const std::vector<testing_support::ExpectedLine>& lines = testing_support::ExpectedLines();
  std::vector<String> names = NamesOf(lines[0]);
  EXPECT_EQ(AllocationsIn([&] { SortFoldedStrings(platform::SliceOf(names)); }), 0);
  EXPECT_EQ(names, NamesOf(lines[2]));
}

TEST(AppendFormattedAllocationTest, ProgramLinesAllocateNothing) {
  // The formats of main.cc's three lines, made again from the expected
  // captions; MainAllocationTest runs main.cc's own.
  const platform::Format kFormats[] = {
      SORTDEMO_EXPECTED_CAPTION_1 "%q\n",
      SORTDEMO_EXPECTED_CAPTION_2 "%q\n",
      SORTDEMO_EXPECTED_CAPTION_3 "%q\n",
  };
  const std::vector<testing_support::ExpectedLine>& lines = testing_support::ExpectedLines();
  ASSERT_EQ(lines.size(), std::size(kFormats));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(kFormats[i].Text());
    std::vector<String> names = NamesOf(lines[i]);
    platform::LineBuffer out;  // as Printf builds the line
    EXPECT_EQ(AllocationsIn(
                  [&] { platform::AppendFormatted(kFormats[i], platform::SliceOf(names), out); }),
              0);
    EXPECT_FALSE(out.OnHeap());
    EXPECT_EQ(out.View(), lines[i].text);
  }
}

TEST(MainAllocationTest, WholeRunAllocatesOnlyTheList) {
  int pipe_ends[2];
  ASSERT_EQ(pipe(pipe_ends), 0);
  // The 329 bytes fit a pipe's buffer, so the run never waits for a reader.
  std::fflush(stdout);
  const int saved_stdout = dup(STDOUT_FILENO);
  ASSERT_GE(saved_stdout, 0);
  ASSERT_GE(dup2(pipe_ends[1], STDOUT_FILENO), 0);
  int status = -1;
  const long allocations = AllocationsIn([&] { status = RunSortdemoMain(); });
  dup2(saved_stdout, STDOUT_FILENO);
  close(saved_stdout);
  close(pipe_ends[1]);

  std::string output;
  char chunk[512];
  for (ssize_t n; (n = read(pipe_ends[0], chunk, sizeof chunk)) > 0;) {
    output.append(chunk, static_cast<std::size_t>(n));
  }
  close(pipe_ends[0]);

  EXPECT_EQ(status, 0);
  EXPECT_EQ(allocations, 1);
  EXPECT_EQ(output, testing_support::ExpectedOutput());
}

}  // namespace

namespace {

// The Windows console's path converts each line to UTF-16 before writing it;
// a line far longer than one chunk must still take nothing from the heap.
TEST(Utf8ToUtf16ChunksAllocationTest, ALongLineConvertsWithoutTheHeap) {
  const std::string line =
      Repeated("Makefile \xd0\x9c\xd0\xb5\xd0\xb9\xd0\xba \xf0\x9f\x98\x80\xff ", 2000);
  std::size_t chunks = 0;
  std::size_t units = 0;
  std::size_t converted = 0;
  const long allocations = AllocationsIn([&] {
    converted = platform::Utf8ToUtf16Chunks(line, [&](std::u16string_view chunk) {
      ++chunks;
      units += chunk.size();
      return true;
    });
  });
  EXPECT_EQ(allocations, 0);
  EXPECT_EQ(converted, line.size());
  EXPECT_GT(chunks, 1u);
  // 18 units a repetition: 11 ASCII, 4 Cyrillic, a surrogate pair and U+FFFD.
  EXPECT_EQ(units, 2000u * 18);
}

}  // namespace
