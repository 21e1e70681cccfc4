// File: platform/startup_win32.cc
//
// Process start-up on Windows, linked into the executable as an object of its
// own so that the linker cannot drop it.

// The program reads no arguments, so the C run-time must not expand wildcards
// in them either: that would search the file system before main runs.
// mingw-w64's start-up passes _dowildcard to the run-time's argument parser.
// Its library defaults the switch to 0, but a toolchain set to glob links
// CRT_glob.o, which sets -1; defined here, it is 0 whatever the default, and
// such a toolchain fails to link, with two definitions, rather than glob.
// The Windows tests show both: "*" stays as it is, and the link with
// CRT_glob.o fails (cmake/Testing.cmake).
extern "C" {
int _dowildcard = 0;
}
