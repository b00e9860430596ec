#!/usr/bin/env python3
"""The compile-alone check chooses every .cpp whose compile inputs a change touches: the file, or a header it
reaches through its includes, as the compiler finds them; a header that only gained lines is compiled on its
own instead of its includers; it leaves out what a built unity build already compiled with nothing before it,
and what compiled on its own before while nothing it reads has changed."""
import importlib.util
import json
import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
spec = importlib.util.spec_from_file_location("check_alone", os.path.join(ROOT, "scripts", "check-alone.py"))
check_alone = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_alone)


def write(path, text=""):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


class SmallTree(unittest.TestCase):
    """src/ and tests/ as the build lays them out: src on every include path, tests on the tests' own."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = os.path.realpath(self.folder.name)
        r = self.root
        write(f"{r}/src/base/Texts.h", "#pragma once\n#include <string>\n")
        write(f"{r}/src/base/Names.h", '#pragma once\n#include "Texts.h"\n')
        write(f"{r}/src/model/Model.h", '#pragma once\n#include "base/Names.h"\n#include <vector>\n')
        write(f"{r}/src/model/Model.cpp", '#include "model/Model.h"\n')
        write(f"{r}/src/model/Other.cpp", '#include <cmath>\n#  include   "model/Local.h"\n')
        write(f"{r}/src/model/Local.h", "#pragma once\n")
        # A header of the same name beside the includer wins over the include path for a quoted include,
        # never for an angled one.
        write(f"{r}/tests/model/Local.h", "#pragma once\n")
        write(f"{r}/tests/model/ModelTest.cpp", '#include "Local.h"\n#include "model/Model.h"\n')
        write(f"{r}/tests/model/AngledTest.cpp", "#include <model/Local.h>\n")
        write(f"{r}/tests/Support.h", '#pragma once\n#include "base/Texts.h"\n')
        write(f"{r}/tests/model/ForcedTest.cpp", "int main() {}\n")
        # An include under a condition counts: the choice may take a file once too often, never too few.
        write(f"{r}/tests/model/CondTest.cpp", '#ifdef NEVER\n#include "Support.h"\n#endif\n')

        def entry(source, folders, forced=()):
            flags = " ".join(f"-I{r}/{f}" for f in folders) + "".join(f" -include {x}" for x in forced)
            return {"directory": f"{r}/build", "file": f"{r}/{source}",
                    "command": f"/usr/bin/c++ {flags} -O2 -o x.o -c {r}/{source}"}

        self.entries = [
            entry("src/model/Model.cpp", ["src"]),
            entry("src/model/Other.cpp", ["src"]),
            entry("tests/model/ModelTest.cpp", ["src", "tests"]),
            entry("tests/model/AngledTest.cpp", ["src", "tests"]),
            entry("tests/model/ForcedTest.cpp", ["src", "tests"], [f"{r}/tests/Support.h"]),
            entry("tests/model/CondTest.cpp", ["tests", "src"]),
        ]

    def tearDown(self):
        self.folder.cleanup()

    def chosen(self, *changed, only_added=()):
        found, headers = check_alone.changed_inputs(self.entries, {f"{self.root}/{c}" for c in changed}, self.root,
                                                    {f"{self.root}/{c}" for c in only_added})
        return sorted(os.path.relpath(e["file"], self.root) for e in found) + \
            sorted(f"{os.path.relpath(h, self.root)} as {os.path.relpath(e['file'], self.root)} compiles"
                   for h, e in headers.items())

    def test_a_change_chooses_the_files_whose_inputs_it_touches(self):
        cases = [
            # A header reached through two others, by a test and by the library file alike.
            (["src/base/Texts.h"], ["src/model/Model.cpp", "tests/model/CondTest.cpp",
                                    "tests/model/ForcedTest.cpp", "tests/model/ModelTest.cpp"]),
            (["src/model/Model.h"], ["src/model/Model.cpp", "tests/model/ModelTest.cpp"]),
            (["src/model/Local.h"], ["src/model/Other.cpp", "tests/model/AngledTest.cpp"]),
            (["tests/model/Local.h"], ["tests/model/ModelTest.cpp"]),
            (["tests/model/ForcedTest.cpp"], ["tests/model/ForcedTest.cpp"]),
            (["tests/Support.h"], ["tests/model/CondTest.cpp", "tests/model/ForcedTest.cpp"]),
            # Files no build compiles, and the system's headers, choose nothing.
            (["README.md"], []),
            (["src/model/Gone.h"], []),
        ]
        for changed, expected in cases:
            with self.subTest(changed=changed):
                self.assertEqual(self.chosen(*changed), expected)

    def test_a_header_that_only_gained_lines_is_compiled_on_its_own_instead_of_its_includers(self):
        cases = [
            # Texts.h only gained lines: none of its four includers, the header itself once.
            ((["src/base/Texts.h"], ["src/base/Texts.h"]), ["src/base/Texts.h as src/model/Model.cpp compiles"]),
            # Names.h lost a line as well: every file that reaches it, and Texts.h once on its own.
            ((["src/base/Texts.h", "src/base/Names.h"], ["src/base/Texts.h"]),
             ["src/model/Model.cpp", "tests/model/ModelTest.cpp",
              "src/base/Texts.h as src/model/Model.cpp compiles"]),
            # A changed source is chosen itself whatever its headers did.
            ((["src/model/Model.cpp", "src/model/Model.h"], ["src/model/Model.h"]),
             ["src/model/Model.cpp", "src/model/Model.h as src/model/Model.cpp compiles"]),
            # Every file that reaches it is chosen for a change of its own: they check it, no compile of its own.
            ((["src/model/Model.cpp", "tests/model/ModelTest.cpp", "src/model/Model.h"], ["src/model/Model.h"]),
             ["src/model/Model.cpp", "tests/model/ModelTest.cpp"]),
        ]
        for (changed, only_added), expected in cases:
            with self.subTest(changed=changed, only_added=only_added):
                self.assertEqual(self.chosen(*changed, only_added=only_added), expected)
        # Its command is the includer's, the header in the place of the source, read as C++.
        _, headers = check_alone.changed_inputs(self.entries, {f"{self.root}/src/base/Names.h"}, self.root,
                                                {f"{self.root}/src/base/Names.h"})
        header, includer = next(iter(headers.items()))
        command = check_alone.syntax_only(check_alone.header_entry(header, includer)["command"])
        self.assertEqual(command[-3:], ["-x", "c++", f"{self.root}/src/base/Names.h"])
        self.assertNotIn(f"{self.root}/src/model/Model.cpp", command)
        self.assertIn("-fsyntax-only", command)

    def test_a_file_is_compiled_again_only_when_something_it_reads_changed(self):
        r = self.root
        saved_root = check_alone.ROOT
        check_alone.ROOT = r
        try:
            stamps = check_alone.Stamps(f"{r}/stamps", "toolchain 1")
            model, other = self.entries[0], self.entries[1]
            self.assertFalse(stamps.holds(model))
            stamps.record(model)
            self.assertTrue(check_alone.Stamps(f"{r}/stamps", "toolchain 1").holds(model))
            self.assertFalse(check_alone.Stamps(f"{r}/stamps", "toolchain 1").holds(other))
            # Another compiler or another set of packages checks everything again.
            self.assertFalse(check_alone.Stamps(f"{r}/stamps", "toolchain 2").holds(model))
            # A header three includes deep changes: the file is compiled again; a file it does not reach
            # changes nothing.
            write(f"{r}/src/model/Local.h", "#pragma once\nint local;\n")
            self.assertTrue(check_alone.Stamps(f"{r}/stamps", "toolchain 1").holds(model))
            write(f"{r}/src/base/Texts.h", "#pragma once\n#include <string>\nint added;\n")
            self.assertFalse(check_alone.Stamps(f"{r}/stamps", "toolchain 1").holds(model))
        finally:
            check_alone.ROOT = saved_root

    def test_a_stamp_holds_in_another_clone_of_the_same_tree(self):
        clones = []
        for name in ("one", "two"):
            root = os.path.join(self.root, name)
            write(f"{root}/src/a/A.h", "#pragma once\n")
            write(f"{root}/src/a/A.cpp", '#include "a/A.h"\n')
            clones.append((root, {"directory": f"{root}/build", "file": f"{root}/src/a/A.cpp",
                                  "command": f"c++ -I{root}/src -o x.o -c {root}/src/a/A.cpp"}))
        saved_root = check_alone.ROOT
        try:
            check_alone.ROOT = clones[0][0]
            check_alone.Stamps(f"{self.root}/stamps", "t").record(clones[0][1])
            check_alone.ROOT = clones[1][0]
            self.assertTrue(check_alone.Stamps(f"{self.root}/stamps", "t").holds(clones[1][1]))
        finally:
            check_alone.ROOT = saved_root

    def test_a_built_unity_build_vouches_for_the_files_it_compiled_with_nothing_before_them(self):
        r = self.root
        unity = f"{r}/unity"
        write(f"{unity}/Unity/unity_0_cxx.cxx", "/* generated by CMake */\n\n"
              f'#include "{r}/tests/model/ModelTest.cpp"\n\n#include "{r}/tests/model/AngledTest.cpp"\n')
        with open(f"{unity}/compile_commands.json", "w") as f:
            json.dump([{"directory": unity, "file": f"{unity}/Unity/unity_0_cxx.cxx", "command": "c++"},
                       {"directory": unity, "file": f"{r}/src/model/Other.cpp", "command": "c++"}], f)
        alone = check_alone.compiled_alone_in(unity)
        self.assertEqual(sorted(os.path.relpath(p, r) for p in alone),
                         ["src/model/Other.cpp", "tests/model/ModelTest.cpp"])


class ThisTree(unittest.TestCase):
    """The project's own layout: headers that a forms test reaches directly and through others."""

    def test_a_header_chooses_its_includers_also_through_other_headers(self):
        entries = []
        for folder in ("src/platform", "tests/model", "tests/mainwindow/forms"):
            for name in sorted(os.listdir(os.path.join(ROOT, folder))):
                if name.endswith(".cpp"):
                    entries.append({"directory": ROOT, "file": os.path.join(ROOT, folder, name),
                                    "command": f"c++ -I{ROOT}/src -I{ROOT}/tests -c {folder}/{name}"})

        def chosen(header):
            return {os.path.relpath(e["file"], ROOT)
                    for e in check_alone.changed_inputs(entries, {os.path.join(ROOT, header)})[0]}

        # Included by the test itself.
        direct = chosen("tests/mainwindow/forms/ProgramDialogStandIns.h")
        self.assertIn("tests/mainwindow/forms/ReportOutputTest.cpp", direct)
        self.assertIn("tests/mainwindow/forms/FirstHourTest.cpp", direct)
        self.assertNotIn("tests/model/TCombinatiesTest.cpp", direct)
        # Reached four includes deep (the report, the RTF document and file, the canvas), from another layer.
        deep = chosen("src/platform/Region.h")
        self.assertIn("tests/mainwindow/forms/ReportOutputTest.cpp", deep)
        self.assertIn("src/platform/Region.cpp", deep)
        self.assertNotIn("tests/model/ShapeCentroidTest.cpp", deep)


class CommitsSinceALandedOne(unittest.TestCase):
    """CI checks the files of the commits after the last one that landed, and of the working tree; where that
    commit is not in the clone it falls back to the commits of the last hours."""

    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = os.path.realpath(self.folder.name)
        self.saved_root = check_alone.ROOT
        check_alone.ROOT = self.root

    def tearDown(self):
        check_alone.ROOT = self.saved_root
        self.folder.cleanup()

    def git(self, *args):
        env = dict(os.environ, GIT_AUTHOR_NAME="t", GIT_AUTHOR_EMAIL="t@t", GIT_COMMITTER_NAME="t",
                   GIT_COMMITTER_EMAIL="t@t")
        return subprocess.run(["git", "-C", self.root, *args], check=True, capture_output=True, text=True,
                              env=env).stdout.strip()

    def commit(self, name, day):
        write(f"{self.root}/{name}", name)
        self.git("add", name)
        date = f"2026-01-{day:02d}T12:00:00"
        os.environ["GIT_COMMITTER_DATE"] = date
        try:
            self.git("commit", "-q", "-m", name, "--date", date)
        finally:
            del os.environ["GIT_COMMITTER_DATE"]
        return self.git("rev-parse", "HEAD")

    def test_the_commits_after_the_landed_one_and_the_working_tree(self):
        self.git("init", "-q")
        self.commit("old.cpp", 1)
        landed = self.commit("landed.cpp", 2)
        self.commit("a.cpp", 10)
        self.commit("b.h", 10)
        write(f"{self.root}/landed.cpp", "changed in the working tree")

        def names(found):
            return sorted(os.path.relpath(f, self.root) for f in found)

        self.assertEqual(names(check_alone.files_since(landed, 8)[0]), ["a.cpp", "b.h", "landed.cpp"])
        # Not in this clone: the commits of the last eight hours before HEAD, and the working tree.
        self.assertEqual(names(check_alone.files_since("0" * 40, 8)[0]), ["a.cpp", "b.h", "landed.cpp"])
        self.assertEqual(names(check_alone.files_since("0" * 40, 24 * 30)[0]),
                         ["a.cpp", "b.h", "landed.cpp", "old.cpp"])

    def test_the_headers_that_only_gained_lines_since_the_landed_one(self):
        self.git("init", "-q")
        write(f"{self.root}/grows.h", "int a;\n")
        write(f"{self.root}/changes.h", "int b;\n")
        write(f"{self.root}/shrinks.h", "int c;\nint d;\n")
        self.git("add", ".")
        self.git("commit", "-q", "-m", "start")
        landed = self.git("rev-parse", "HEAD")
        write(f"{self.root}/grows.h", "int a;\nint a2;\n")
        write(f"{self.root}/changes.h", "long b;\n")
        write(f"{self.root}/new.h", "int e;\n")
        self.git("add", ".")
        self.git("commit", "-q", "-m", "later")
        # The working tree counts too.
        write(f"{self.root}/shrinks.h", "int c;\n")
        self.assertEqual(sorted(os.path.basename(h) for h in check_alone.files_since(landed, 8)[1]),
                         ["grows.h", "new.h"])
        # Where the landed commit is not in the clone, every header counts as changed throughout.
        self.assertEqual(check_alone.files_since("0" * 40, 8)[1], set())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
