#!/usr/bin/env python3
"""Fills a language's column of the shipped language files from a table of that language's wording of
the English texts (scripts/lang/<language>.tsv: English TAB wording, one text a line; "=" for a text that
reads the same, such as a unit or a code's name).

Only empty cells are filled: a wording already in a file is kept. The English text's leading and trailing
blanks are put around the wording, since the windows place the texts beside their values. A wording whose
placeholders (%s, %d, %%s, %1, ^0 ...) differ from the English text's is refused: the program would put the
values in the wrong place or read past its arguments.

    scripts/fill-language-column.py [--language french] [--check]

--check changes nothing and exits 1 when a text the program shows has no wording in that language.
"""
import argparse
import collections
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LANG = os.path.join(ROOT, "data", "lang")

# Per language file: the column of each language among the texts (1-based, as the program numbers them).
# The assistants keep their own order (German, Dutch, French, English, Spanish).
FORM_FILES = {
    "TaalStr.Txt": {"dutch": 1, "french": 2, "english": 4},
    "TaalStrDLL.Txt": {"dutch": 1, "french": 2, "english": 4},
    "TaalStrAss.Txt": {"dutch": 2, "french": 3, "english": 4},
}
# The numbered texts: group TAB number TAB Dutch TAB French TAB German TAB English ...
TABLE_FILE = "Veltrik_strings.txt"
TABLE_COLUMNS = {"dutch": 3, "french": 4, "english": 6}

PLACEHOLDER = re.compile(r"%%[sdSD]|%[-0-9.]*[sdfgSD]|%[0-9]|\^[0-9]|@[0-9]{5}")


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text))


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            english, sep, wording = line.partition("\t")
            if not sep:
                sys.exit(f"{path}:{n}: no TAB between the English text and its wording")
            table[english] = english if wording == "=" else wording
    return table


def dress(english, wording):
    """The wording with the English text's leading and trailing blanks."""
    lead = english[: len(english) - len(english.lstrip())]
    trail = english[len(english.rstrip()):]
    return lead + wording.strip() + trail


def lines_of(path):
    with open(path, "rb") as f:
        data = f.read().decode("utf-8")
    return data.splitlines(keepends=True)


def split_end(line):
    body = line.rstrip("\r\n")
    return body, line[len(body):]


class Filler:
    def __init__(self, table, check):
        self.table = table
        self.check = check
        self.missing = []
        self.refused = []
        self.filled = 0

    def wording(self, english, where):
        key = english.strip()
        if key not in self.table:
            self.missing.append(f"{where}: {english}")
            return None
        text = dress(english, self.table[key])
        if placeholders(text) != placeholders(english):
            self.refused.append(f"{where}: {english!r} -> {text!r}")
            return None
        return text

    def form_file(self, name, columns, language):
        path = os.path.join(LANG, name)
        out = []
        col = 2 + columns[language] - 1  # key|name, kind, texts...
        eng = 2 + columns["english"] - 1
        for line in lines_of(path):
            body, end = split_end(line)
            fields = body.split("\t")
            if len(fields) < 3 or fields[0].endswith("|") or len(fields) <= max(col, eng):
                out.append(line)
                continue
            english = fields[eng]
            if fields[col] not in ("", "*") or english in ("", "*"):
                out.append(line)
                continue
            text = self.wording(english, f"{name} {fields[0]}")
            if text is None or text == "":
                out.append(line)
                continue
            fields[col] = text
            self.filled += 1
            out.append("\t".join(fields) + end)
        self.write(path, out)

    def table_file(self, language):
        path = os.path.join(LANG, TABLE_FILE)
        out = []
        col = TABLE_COLUMNS[language] - 1
        eng = TABLE_COLUMNS["english"] - 1
        for line in lines_of(path):
            body, end = split_end(line)
            fields = body.split("\t")
            english = fields[eng] if len(fields) > eng else ""
            if english.strip() == "" or (len(fields) > col and fields[col] != ""):
                out.append(line)
                continue
            text = self.wording(english, f"{fields[0]}/{fields[1]}")
            if not text:
                out.append(line)
                continue
            while len(fields) <= col:
                fields.append("")
            fields[col] = text
            self.filled += 1
            out.append("\t".join(fields) + end)
        self.write(path, out)

    def write(self, path, lines):
        if self.check:
            return
        with open(path, "wb") as f:
            f.write("".join(lines).encode("utf-8"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--language", default="french")
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    table = read_table(os.path.join(ROOT, "scripts", "lang", args.language + ".tsv"))
    filler = Filler(table, args.check)
    for name, columns in FORM_FILES.items():
        filler.form_file(name, columns, args.language)
    filler.table_file(args.language)
    for m in filler.refused:
        print("placeholders differ:", m)
    for m in filler.missing:
        print("no wording:", m)
    verb = "would fill" if args.check else "filled"
    print(f"{verb} {filler.filled}, without wording {len(filler.missing)}, refused {len(filler.refused)}")
    if filler.refused or (args.check and (filler.missing or filler.filled)):
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
