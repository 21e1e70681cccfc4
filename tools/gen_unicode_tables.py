#!/usr/bin/env python3
"""Generates platform/unicode_tables.cc from the Unicode Character Database.

The tables give, for every code point, its simple lower-case mapping (field 13
of UnicodeData.txt) and whether it is printable (general category L, M, N, P
or S, or the space U+0020). Their layout is fixed by
platform/internal/unicode_tables.h.

  python3 tools/gen_unicode_tables.py --output platform/unicode_tables.cc
  python3 tools/gen_unicode_tables.py --check platform/unicode_tables.cc

--check exits 0 when the file is what this script would write, 1 (with a
unified diff on stderr) when it is not, and 77 when the Unicode data is not
installed, which ctest reports as a skipped test. Any problem with the data
itself stops the script with exit status 2.
"""

import argparse
import dataclasses
import difflib
import os
import re
import sys

# The data edition the committed tables are made from. Moving to another one
# is a deliberate change: bump this, regenerate, and review the diff.
UNICODE_VERSION = "15.0.0"

DEFAULT_UCD = "/usr/share/unicode"
OUTPUT_NAME = "platform/unicode_tables.cc"
REGENERATE = f"python3 tools/gen_unicode_tables.py --output {OUTPUT_NAME}"

# Must equal kUnicodeBlockShift and kUnicodeMidShift in unicode_tables.h; the
# generated file checks this at compile time.
BLOCK_SHIFT = 4
MID_SHIFT = 6

TABLE_END = 0x110000
SURROGATES = range(0xD800, 0xE000)

# The element types that unicode_tables.h gives each table, as the number of
# distinct values each can hold.
INDEX_LIMIT = 1 << 8  # kUnicodeIndex: uint8_t mid-run numbers
MID_LIMIT = 1 << 16  # kUnicodeMid: uint16_t block numbers
BLOCK_LIMIT = 1 << 8  # kUnicodeBlocks: uint8_t record numbers

EXIT_DIFFERENT = 1
EXIT_BAD_DATA = 2
EXIT_SKIPPED = 77

GENERAL_CATEGORIES = frozenset(
    "Lu Ll Lt Lm Lo Mn Mc Me Nd Nl No Pc Pd Ps Pe Pi Pf Po Sm Sc Sk So "
    "Zs Zl Zp Cc Cf Cs Co Cn".split()
)
PRINTABLE_MAJOR_CLASSES = frozenset("LMNPS")
SPACE = 0x20

FIELD_COUNT = 15
CATEGORY_FIELD = 2
LOWERCASE_FIELD = 13
CODE_POINT_RE = re.compile(r"[0-9A-F]{4,6}")
RANGE_NAME_RE = re.compile(r"<(?P<range>[^,<>]+), (?P<end>First|Last)>")
DERIVED_AGE_RE = re.compile(r"# DerivedAge-(?P<version>\d+\.\d+\.\d+)\.txt")


class DataError(Exception):
    """The Unicode data is not what this script knows how to read."""


class MissingData(Exception):
    """The Unicode data directory or one of its files is not there."""


@dataclasses.dataclass(frozen=True)
class Record:
    lowercase_delta: int
    printable: bool


def read_lines(ucd, name):
    path = os.path.join(ucd, name)
    try:
        with open(path, encoding="utf-8") as f:
            return f.read().splitlines()
    except FileNotFoundError as e:
        raise MissingData(f"{path}: not found") from e


def read_version(ucd):
    lines = read_lines(ucd, "DerivedAge.txt")
    match = DERIVED_AGE_RE.fullmatch(lines[0].strip()) if lines else None
    if not match:
        raise DataError("DerivedAge.txt: first line does not name the Unicode version")
    version = match.group("version")
    if version != UNICODE_VERSION:
        raise DataError(
            f"the data in {ucd} is Unicode {version}, but this script is pinned "
            f"to {UNICODE_VERSION}; update UNICODE_VERSION on purpose to move"
        )
    return version


def parse_code_point(text, where):
    if not CODE_POINT_RE.fullmatch(text):
        raise DataError(f"{where}: {text!r} is not a code point")
    value = int(text, 16)
    if value >= TABLE_END:
        raise DataError(f"{where}: {text} is above U+10FFFF")
    return value


def read_unicode_data(ucd):
    """Returns the general category and lower-case mapping of each code point.

    Code points absent from UnicodeData.txt are unassigned (Cn) and map to
    themselves. A "<..., First>" line and the "<..., Last>" line after it give
    their properties to every code point between them.
    """
    categories = ["Cn"] * TABLE_END
    lowercase = list(range(TABLE_END))
    previous = -1
    open_range = None  # (line number, range name, first code point, fields)

    for number, line in enumerate(read_lines(ucd, "UnicodeData.txt"), start=1):
        where = f"UnicodeData.txt:{number}"
        fields = line.split(";")
        if len(fields) != FIELD_COUNT:
            raise DataError(f"{where}: {len(fields)} fields, expected {FIELD_COUNT}")
        code_point = parse_code_point(fields[0], where)
        if code_point <= previous:
            raise DataError(f"{where}: U+{code_point:04X} is out of order")
        previous = code_point
        category = fields[CATEGORY_FIELD]
        if category not in GENERAL_CATEGORIES:
            raise DataError(f"{where}: unknown general category {category!r}")
        mapping_text = fields[LOWERCASE_FIELD]
        if mapping_text:
            if " " in mapping_text.strip():
                raise DataError(
                    f"{where}: lower-case mapping {mapping_text!r} is not one code point"
                )
            mapping = parse_code_point(mapping_text, where)
            if mapping in SURROGATES:
                raise DataError(f"{where}: lower-case mapping to surrogate {mapping_text}")
        else:
            mapping = code_point

        range_name = RANGE_NAME_RE.fullmatch(fields[1])
        if open_range is not None:
            first_number, name, first, first_fields = open_range
            if not range_name or range_name.group("end") != "Last":
                raise DataError(
                    f"UnicodeData.txt:{first_number}: range {name!r} has no Last line"
                )
            if range_name.group("range") != name:
                raise DataError(f"{where}: Last of {range_name.group('range')!r} "
                                f"closes range {name!r}")
            if fields[2:] != first_fields[2:]:
                raise DataError(f"{where}: range {name!r} ends with other properties "
                                "than it starts with")
            if mapping != code_point:
                raise DataError(f"{where}: range {name!r} has a lower-case mapping")
            start = first
            open_range = None
        elif range_name:
            if range_name.group("end") != "First":
                raise DataError(f"{where}: Last line without a First line")
            open_range = (number, range_name.group("range"), code_point, fields)
            continue
        else:
            start = code_point

        for c in range(start, code_point + 1):
            categories[c] = category
        lowercase[code_point] = mapping

    if open_range is not None:
        raise DataError(f"UnicodeData.txt:{open_range[0]}: range {open_range[1]!r} "
                        "has no Last line")
    return categories, lowercase


def utf8_length(code_point):
    if code_point < 0x80:
        return 1
    if code_point < 0x800:
        return 2
    if code_point < 0x10000:
        return 3
    return 4


def check_guarantees(lowercase):
    """Fails on data that breaks what the C++ code relies on."""
    for c, lower in enumerate(lowercase):
        # Lower-casing routines size their output as 3/2 of their input.
        if 2 * utf8_length(lower) > 3 * utf8_length(c):
            raise DataError(
                f"U+{c:04X} lower-cases to U+{lower:04X}, whose UTF-8 form is more "
                "than 3/2 as long; platform/lower.h relies on that bound"
            )
    # unicode.cc answers ASCII without the tables.
    for c in range(0x80):
        expected = c + 32 if ord("A") <= c <= ord("Z") else c
        if lowercase[c] != expected:
            raise DataError(
                f"U+{c:04X} lower-cases to U+{lowercase[c]:04X}, which the ASCII "
                "path of platform/unicode.cc does not know"
            )


def deduplicate(items, size, limit, what):
    """Splits items into pieces of size; returns (piece numbers, unique pieces).

    Pieces are numbered in order of first appearance, which keeps the output
    the same from run to run.
    """
    numbers = {}
    order = []
    pieces = []
    for start in range(0, len(items), size):
        piece = tuple(items[start : start + size])
        if piece not in numbers:
            numbers[piece] = len(pieces)
            pieces.append(piece)
        order.append(numbers[piece])
    if len(pieces) > limit:
        raise DataError(
            f"{len(pieces)} distinct {what} do not fit the element type that "
            f"platform/internal/unicode_tables.h gives their numbers (at most {limit}); "
            "widen it there"
        )
    return order, pieces


def is_printable(code_point, category):
    return code_point == SPACE or category[0] in PRINTABLE_MAJOR_CLASSES


def build_tables(categories, lowercase):
    numbers = {}  # (lowercase_delta, printable) -> record number
    per_code_point = []
    for c in range(TABLE_END):
        key = (lowercase[c] - c, is_printable(c, categories[c]))
        number = numbers.get(key)
        if number is None:
            number = numbers[key] = len(numbers)
        per_code_point.append(number)
    if len(numbers) > BLOCK_LIMIT:
        raise DataError(f"{len(numbers)} records do not fit a uint8_t")
    # Dictionaries keep insertion order, which is the numbering.
    record_list = [Record(delta, printable) for delta, printable in numbers]

    block_of, blocks = deduplicate(per_code_point, 1 << BLOCK_SHIFT, MID_LIMIT, "blocks")
    mid_of, mids = deduplicate(block_of, 1 << MID_SHIFT, INDEX_LIMIT, "mid runs")
    return mid_of, mids, blocks, record_list


def format_rows(values, per_row, width, label):
    """Formats numbers as rows of an initializer.

    label(start) names the row whose first value is values[start], or returns
    None to leave it unnamed (the rows after the first of a run).
    """
    lines = []
    label_width = 0
    for start in range(0, len(values), per_row):
        row = ",".join(f"{v:>{width}}" for v in values[start : start + per_row])
        name = label(start)
        if name is None:
            prefix = " " * label_width
        else:
            prefix = f"/* {name} */ "
            label_width = len(prefix)
        lines.append(f"    {prefix}{row},")
    return lines


def generate(ucd):
    version = read_version(ucd)
    categories, lowercase = read_unicode_data(ucd)
    check_guarantees(lowercase)
    mid_of, mids, blocks, records = build_tables(categories, lowercase)

    index_span = 1 << (MID_SHIFT + BLOCK_SHIFT)
    mid_entries = [n for mid in mids for n in mid]
    block_entries = [n for block in blocks for n in block]
    printable_count = sum(1 for c in range(TABLE_END) if is_printable(c, categories[c]))
    mapped_count = sum(1 for c in range(TABLE_END) if lowercase[c] != c)

    out = [
        f"// File: {OUTPUT_NAME}",
        "//",
        "// GENERATED by tools/gen_unicode_tables.py from the Unicode Character",
        f"// Database, Unicode {version}. Do not edit. To regenerate:",
        f"//   {REGENERATE}",
        "//",
        "// The simple lower-case mapping and the printable flag of every code point,",
        "// in the three-step layout described in platform/internal/unicode_tables.h.",
        f"// Of the code points, {mapped_count} have a lower-case mapping and",
        f"// {printable_count} are printable.",
        "//",
        "// Guaranteed by the generator, which fails on data that breaks it: the UTF-8",
        "// form of SimpleLowercase(c) is never more than 3/2 as long as that of c, and",
        "// the only ASCII characters with a lower-case mapping are A to Z.",
        "",
        '#include "platform/internal/unicode_tables.h"',
        "",
        "#include <cstdint>",
        "",
        "namespace platform::internal {",
        "",
        f"static_assert(kUnicodeBlockShift == {BLOCK_SHIFT} && kUnicodeMidShift == {MID_SHIFT},",
        '              "unicode_tables.h and unicode_tables.cc disagree; regenerate the tables");',
        "",
        "// clang-format off",
        "",
        f"// The mid run of each {index_span} code points, from the one labelled.",
        "const std::uint8_t kUnicodeIndex[kUnicodeIndexSize] = {",
        *format_rows(mid_of, 16, 2, lambda i: f"U+{i * index_span:06X}"),
        "};",
        "",
        f"// {len(mids)} runs, labelled by number, of {1 << MID_SHIFT} block numbers.",
        f"const std::uint16_t kUnicodeMid[{len(mids)} << kUnicodeMidShift] = {{",
        *format_rows(
            mid_entries,
            16,
            3,
            lambda i: None if i % (1 << MID_SHIFT) else f"{i >> MID_SHIFT:2}",
        ),
        "};",
        "",
        f"// {len(blocks)} blocks, labelled by number, of {1 << BLOCK_SHIFT} record numbers.",
        f"const std::uint8_t kUnicodeBlocks[{len(blocks)} << kUnicodeBlockShift] = {{",
        *format_rows(block_entries, 16, 2, lambda i: f"{i >> BLOCK_SHIFT:3}"),
        "};",
        "",
        f"// {len(records)} records: {{lowercase_delta, printable}}, then the number.",
        f"const UnicodeRecord kUnicodeRecords[{len(records)}] = {{",
        *(
            f"    {{{r.lowercase_delta}, {'true' if r.printable else 'false'}}},  // {n}"
            for n, r in enumerate(records)
        ),
        "};",
        "",
        "// clang-format on",
        "",
        "}  // namespace platform::internal",
        "",
    ]
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ucd", default=DEFAULT_UCD, help="Unicode Character Database directory")
    mode = parser.add_mutually_exclusive_group(required=True)
    mode.add_argument("--output", metavar="FILE", help="write the generated source to FILE")
    mode.add_argument("--check", metavar="FILE", help="compare FILE with the generated source")
    args = parser.parse_args()
    program = os.path.basename(sys.argv[0])

    try:
        text = generate(args.ucd)
    except MissingData as e:
        if args.check:
            print(f"{program}: skipped: {e}", file=sys.stderr)
            return EXIT_SKIPPED
        print(f"{program}: error: {e}", file=sys.stderr)
        return EXIT_BAD_DATA
    except DataError as e:
        print(f"{program}: error: {e}", file=sys.stderr)
        return EXIT_BAD_DATA

    if args.output:
        with open(args.output, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        return 0

    try:
        with open(args.check, encoding="utf-8", newline="") as f:
            existing = f.read()
    except FileNotFoundError:
        existing = ""
    if existing == text:
        return 0
    sys.stderr.writelines(
        difflib.unified_diff(
            existing.splitlines(keepends=True),
            text.splitlines(keepends=True),
            fromfile=args.check,
            tofile="generated",
        )
    )
    print(f"{program}: {args.check} is out of date; run: {REGENERATE}", file=sys.stderr)
    return EXIT_DIFFERENT


if __name__ == "__main__":
    sys.exit(main())
