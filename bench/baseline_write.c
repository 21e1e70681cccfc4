/* File: bench/baseline_write.c
 *
 * The floor for sortdemo's whole-process instruction count: a static C
 * program that writes the same 329 bytes (the three lines end_to_end_test.py
 * expects) with one write(2) a line and does nothing else. Whatever sortdemo
 * executes beyond this is the cost of its own work and its start-up.
 */

#include <unistd.h>

static const char kLine1[] =
    "Неотсортированный список: [\"Test.conf\" \"unit.go\" \"Makefile\" \"music.go\" "
    "\"main.go\"]\n";
static const char kLine2[] =
    "Сортировка по байтам: [\"Makefile\" \"Test.conf\" \"main.go\" \"music.go\" \"unit.go\"]\n";
static const char kLine3[] =
    "Сортировка пользовательской функцией: [\"main.go\" \"Makefile\" \"music.go\" "
    "\"Test.conf\" \"unit.go\"]\n";

int main(void) {
  /* Failed writes are ignored and the status is 0, as in sortdemo. */
  write(STDOUT_FILENO, kLine1, sizeof kLine1 - 1);
  write(STDOUT_FILENO, kLine2, sizeof kLine2 - 1);
  write(STDOUT_FILENO, kLine3, sizeof kLine3 - 1);
  return 0;
}
