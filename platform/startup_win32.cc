// File: platform/startup_win32.cc
//
// Process start-up on Windows, linked into the executable as an object of its
// own so that the linker cannot drop it.

// The program reads no arguments, so the C runtime must not expand wildcards
// in them either: that would search the file system before main runs.
extern "C" {
int _CRT_glob = 0;
}
