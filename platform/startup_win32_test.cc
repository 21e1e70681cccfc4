// File: platform/startup_win32_test.cc
//
// Whether the Windows start-up object leaves wildcards in the command line as
// they are. ctest runs this program, linked with that object, with the one
// argument "*" in the source folder, where the run-time would expand it to
// the names of the files there; it passes only if "*" arrives unchanged.

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "*") == 0) return 0;
  std::fprintf(stderr, "expected the one argument \"*\"; got %d:", argc - 1);
  for (int i = 1; i < argc; ++i) std::fprintf(stderr, " \"%s\"", argv[i]);
  std::fprintf(stderr, "\n");
  return 1;
}
