/* File: bench/baseline_write.c
 *
 * The floor for sortdemo's whole-process instruction count: a static C
 * program that writes the same 329 bytes, those of testing/expected_output.txt,
 * with one write(2) a line and does nothing else. Whatever sortdemo executes
 * beyond this is the cost of its own work and its start-up.
 */

#include <unistd.h>

#include "testing/expected_output_literals.h"

static const char kLine1[] = SORTDEMO_EXPECTED_LINE_1;
static const char kLine2[] = SORTDEMO_EXPECTED_LINE_2;
static const char kLine3[] = SORTDEMO_EXPECTED_LINE_3;

int main(void) {
  /* Failed writes are ignored and the status is 0, as in sortdemo. */
  write(STDOUT_FILENO, kLine1, sizeof kLine1 - 1);
  write(STDOUT_FILENO, kLine2, sizeof kLine2 - 1);
  write(STDOUT_FILENO, kLine3, sizeof kLine3 - 1);
  return 0;
}
