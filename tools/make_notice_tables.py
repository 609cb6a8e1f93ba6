#!/usr/bin/env python3
"""Prints the two tables of 16-bit numbers that hold the notice line's text.

Character i of the notice is the low byte of table_a[i] + table_b[i]; the tables alone
do not show the text. Run it and paste the output into src/screen/backgrounds.cpp when
the notice changes.
"""
import random
import sys

NOTICE = "Ovanter 3.1  -  free software  -  F1 in an editor for help  -  Esc to go back"
LENGTH = 77


def tables(text, seed=3101):
    text = text[:LENGTH].ljust(LENGTH)
    rng = random.Random(seed)
    first, second = [], []
    for ch in text.encode("cp437"):
        a = rng.randrange(0x10000)
        b = (ch - a + 0x100 * rng.randrange(0x100)) & 0xFFFF
        first.append(a)
        second.append(b)
    return first, second


def cpp_array(name, values):
    rows = [", ".join(f"0x{v:04X}" for v in values[i:i + 10]) for i in range(0, len(values), 10)]
    body = ",\n    ".join(rows)
    return f"constexpr std::array<std::uint16_t, {LENGTH}> {name}{{\n    {body}}};\n"


def main():
    first, second = tables(sys.argv[1] if len(sys.argv) > 1 else NOTICE)
    sys.stdout.write(cpp_array("notice_table_a", first))
    sys.stdout.write(cpp_array("notice_table_b", second))


if __name__ == "__main__":
    main()
