#!/usr/bin/env python3
"""Compiles .cpp files each on its own (syntax only), outside the batches of the unity build.

A batch of the unity build is one translation unit, so a file can lean on an include or a using-directive of an
earlier file in its batch and still build there; on its own (a plain `cmake` build, another batch split) it
fails. This check takes each file's own command from a build folder configured without batches and runs it with
-fsyntax-only, on top of the folder's precompiled headers, which are built once.

A change breaks not only the files it touches: a header that moves a name into a namespace breaks every file
that includes it, directly or through other headers. So the files chosen by --recent are those whose compile
inputs changed: the file itself or any project header it reaches through its include lines, resolved as the
compiler resolves them (the including file's folder, then the command's include folders). A fresh build folder
has no dependency records yet (the compiler writes them only as it compiles); reading the include lines takes
seconds.

  check-alone.py FILE...          the files named
  check-alone.py --recent HOURS   every .cpp whose compile inputs the commits of the last HOURS before HEAD
                                  changed, or the working tree changes
  check-alone.py --since REV      every .cpp whose compile inputs the commits after REV up to HEAD changed, or
                                  the working tree changes (CI, REV the last commit that landed); the last
                                  --recent-fallback HOURS instead where REV is not in this clone
  check-alone.py --all            every .cpp of the build
  --unity-built FOLDER            leaves out the files that FOLDER, a unity build just built, compiled as
                                  they compile alone: a file outside the batches, or the first of its batch,
                                  sees nothing before it there (CI, after the builds; may be given again)
  --list                          prints the chosen files instead of compiling them

A file that compiled on its own is not compiled again while nothing it reads has changed: each success leaves a
stamp named by the file's command (the checkout's folder taken out) and the contents of every project file it
reaches, in $VELTRIK_ALONE_CACHE (default ~/.cache/veltrik/check-alone). The compiler's version and the
installed packages' versions are part of every stamp, so a new compiler or a new Qt checks everything again.
--no-cache compiles every chosen file.
"""
import argparse
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def configure(folder, again=False):
    if again or not os.path.exists(os.path.join(folder, "build.ninja")):
        # Run again, the configure finds the files added since the folder was made.
        subprocess.run(["cmake", "-S", ROOT, "-B", folder, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                        "-DVELTRIK_BUILD_BENCH=OFF", "-DVELTRIK_UNITY_BUILD=OFF"],
                       check=True, stdout=subprocess.DEVNULL)
    with open(os.path.join(folder, "compile_commands.json")) as f:
        return json.load(f)


def syntax_only(command):
    """The compile command without its output file, checking the syntax only."""
    args = shlex.split(command)
    out, skip = [], False
    for a in args:
        if skip:
            skip = False
        elif a == "-o":
            skip = True
        elif a == "-c":
            pass
        else:
            out.append(a)
    out.insert(1, "-fsyntax-only")
    return out


def build_precompiled_headers(folder, entries, jobs):
    """The precompiled headers the chosen files include, each compiled once by its own command."""
    headers = {}
    for e in entries:
        args = shlex.split(e["command"])
        for i, a in enumerate(args):
            if a == "-include" and args[i + 1].endswith("cmake_pch.hxx"):
                headers[args[i + 1]] = None
    names = []
    for header in headers:
        target = os.path.relpath(header, folder) + ".gch"
        if not os.path.exists(os.path.join(folder, target)):
            names.append(target)

    def make(target):
        commands = subprocess.run(["ninja", "-C", folder, "-t", "commands", target], check=True,
                                  capture_output=True, text=True).stdout.strip().splitlines()
        return subprocess.run(commands[-1], shell=True, cwd=folder, capture_output=True, text=True)

    with ThreadPoolExecutor(jobs) as pool:
        for target, r in zip(names, pool.map(make, names)):
            if r.returncode != 0:
                sys.exit(f"precompiled header {target} failed:\n{r.stderr}")


def changed_files(log_range):
    """Every file that the commits git log selects with LOG_RANGE added, changed or renamed, and every file the
    working tree changes (a developer's check before committing)."""
    names = subprocess.run(["git", "-C", ROOT, "log", *log_range, "--name-only", "--format=",
                            "--diff-filter=AMR"], check=True, capture_output=True, text=True).stdout.split()
    names += subprocess.run(["git", "-C", ROOT, "diff", "HEAD", "--name-only", "--diff-filter=AMR"],
                            check=True, capture_output=True, text=True).stdout.split()
    return {os.path.realpath(os.path.join(ROOT, n)) for n in names}


def recent_files(hours):
    """The files of the commits of the last HOURS before HEAD, and of the working tree."""
    head_time = int(subprocess.run(["git", "-C", ROOT, "log", "-1", "--format=%ct"], check=True,
                                   capture_output=True, text=True).stdout)
    return changed_files([f"--since={head_time - hours * 3600}"])


def files_since(rev, fallback_hours):
    """The files of the commits after REV up to HEAD, and of the working tree; those of the last FALLBACK_HOURS
    where REV is not an ancestor of HEAD in this clone (a shallow clone, a history written anew). Also the
    headers among them that only gained lines since REV (None where REV is not known: then every header
    counts as changed throughout)."""
    known = subprocess.run(["git", "-C", ROOT, "merge-base", "--is-ancestor", rev, "HEAD"],
                           capture_output=True).returncode == 0
    if not known:
        print(f"check-alone: {rev} is not behind HEAD here; the commits of the last {fallback_hours} hours instead")
        return recent_files(fallback_hours), set()
    return changed_files([f"{rev}..HEAD"]), headers_only_added_to(rev)


def headers_only_added_to(rev):
    """The headers whose difference from REV to the working tree has added lines and no removed or changed
    one (a new header among them)."""
    numstat = subprocess.run(["git", "-C", ROOT, "diff", "--numstat", rev, "--", "*.h"], check=True,
                             capture_output=True, text=True).stdout
    added = set()
    for line in numstat.splitlines():
        plus, minus, name = line.split("\t", 2)
        if minus == "0" and plus != "-":
            added.add(os.path.realpath(os.path.join(ROOT, name)))
    return added


INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"\n]+)[>"]', re.MULTILINE)


def include_options(command):
    """The folders a compile command searches for quoted and for all includes, in the compiler's order, and
    its forced includes (-include)."""
    args = shlex.split(command)
    quote, normal, system, forced = [], [], [], []
    flags = (("-iquote", quote), ("-isystem", system), ("-include", forced), ("-I", normal))
    i = 0
    while i < len(args):
        for flag, into in flags:
            if args[i] == flag and i + 1 < len(args):
                into.append(args[i + 1])
                i += 1
                break
            if flag == "-I" and args[i].startswith(flag):
                into.append(args[i][len(flag):])
                break
        i += 1
    return tuple(quote), tuple(normal + system), tuple(forced)


class IncludeGraph:
    """The project files a source reaches through its include lines. An include under a condition counts as
    taken, so a file may be chosen once too often, never once too few; files outside the project (the
    system's, Qt's) are not followed, as no commit changes them."""

    def __init__(self, root):
        self.root = os.path.realpath(root) + os.sep
        self.lines = {}
        self.found = {}

    def includes(self, path):
        if path not in self.lines:
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    self.lines[path] = INCLUDE.findall(f.read())
            except OSError:
                self.lines[path] = []
        return self.lines[path]

    def resolve(self, kind, name, including, quote, folders):
        searched = ((os.path.dirname(including),) + quote if kind == '"' else ()) + folders
        key = (searched, name)
        if key not in self.found:
            self.found[key] = None
            for folder in searched:
                candidate = os.path.join(folder, name)
                if os.path.isfile(candidate):
                    self.found[key] = os.path.realpath(candidate)
                    break
        return self.found[key]

    def inputs(self, source, quote=(), folders=(), forced=()):
        """SOURCE, its forced includes and every project file they reach."""
        seen = set()
        stack = [os.path.realpath(source)] + [os.path.realpath(f) for f in forced]
        while stack:
            path = stack.pop()
            if path in seen:
                continue
            seen.add(path)
            for kind, name in self.includes(path):
                found = self.resolve(kind, name, path, quote, folders)
                if found and found.startswith(self.root) and found not in seen:
                    stack.append(found)
        return seen


def cache_folder():
    default = os.path.join(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "veltrik",
                           "check-alone")
    return os.environ.get("VELTRIK_ALONE_CACHE") or default


def toolchain_key(command):
    """What the compile depends on outside the checkout: the compiler and the installed packages (their
    headers: Qt's, GoogleTest's, the standard library's)."""
    args = [a for a in shlex.split(command) if not a.endswith("ccache")]
    digest = hashlib.sha256()
    for probe in ([args[0], "--version"], ["dpkg-query", "-W", "-f", "${Package} ${Version}\\n"]):
        try:
            digest.update(subprocess.run(probe, capture_output=True, text=True).stdout.encode())
        except OSError:
            digest.update(b"-")
    return digest.hexdigest()


class Stamps:
    """The files that compiled on their own, by the hash of their command and of every project file they read."""

    def __init__(self, folder, toolchain):
        self.folder, self.toolchain, self.contents, self.keys = folder, toolchain, {}, {}
        self.graph = IncludeGraph(ROOT)
        os.makedirs(folder, exist_ok=True)

    def content(self, path):
        if path not in self.contents:
            try:
                with open(path, "rb") as f:
                    self.contents[path] = hashlib.sha256(f.read()).hexdigest()
            except OSError:
                self.contents[path] = "-"
        return self.contents[path]

    def key(self, e):
        root = os.path.realpath(ROOT)
        digest = hashlib.sha256(self.toolchain.encode())
        digest.update(e["command"].replace(root, "<root>").replace(ROOT, "<root>").encode())
        quote, folders, forced = include_options(e["command"])
        for path in sorted(self.graph.inputs(os.path.join(e["directory"], e["file"]), quote, folders, forced)):
            digest.update(os.path.relpath(path, root).encode() + b"\0" + self.content(path).encode() + b"\n")
        return digest.hexdigest()

    def path(self, e):
        if id(e) not in self.keys:
            self.keys[id(e)] = self.key(e)
        return os.path.join(self.folder, self.keys[id(e)])

    def holds(self, e):
        return os.path.exists(self.path(e))

    def record(self, e):
        with open(self.path(e), "w"):
            pass


def changed_inputs(entries, changed, root=ROOT, only_added=frozenset()):
    """The entries of a compile database whose compile inputs include a file of CHANGED (real paths), and the
    headers of ONLY_ADDED that those entries reach, each with the first entry that reaches it.

    A file that compiled on its own before can fail on its own while it still builds in its batch only where
    it lost a name that a file before it in the batch lends it back. A header that only gained lines takes
    no name from a file that includes it: the includer sees all it saw before, and more, alone as in its
    batch. What such a header adds can still lean on a name it does not declare itself, which a file before
    it lends; compiling the header on its own, with the flags of a file that includes it, shows that. So a
    header that only gained lines is compiled on its own once, instead of every file that reaches it, unless
    every file that reaches it is chosen for a change of its own."""
    graph = IncludeGraph(root)
    chosen, headers, reached_unchosen = [], {}, set()
    for e in entries:
        quote, folders, forced = include_options(e["command"])
        inputs = graph.inputs(os.path.join(e["directory"], e["file"]), quote, folders, forced)
        taken = os.path.realpath(os.path.join(e["directory"], e["file"])) in changed or \
            bool(inputs & (changed - only_added))
        if taken:
            chosen.append(e)
        for header in inputs & only_added:
            headers.setdefault(header, e)
            if not taken:
                reached_unchosen.add(header)
    # Where every file that reaches such a header is chosen anyway (a change that reaches them all), those
    # compiles check the header as a plain build uses it, and its own compile would only add to them.
    return chosen, {h: e for h, e in headers.items() if h in reached_unchosen}


def header_entry(header, includer):
    """A compile database entry that compiles HEADER on its own with the command of a file that includes it."""
    source = os.path.join(includer["directory"], includer["file"])
    command = " ".join(shlex.quote(a) for a in shlex.split(includer["command"]) if a != source)
    return {"directory": includer["directory"], "file": header, "command": f"{command} -x c++ {shlex.quote(header)}"}


def built_here(f):
    """A file that exists and that this build folder compiles (the fuzz targets, benchmarks and tools have
    folders of their own)."""
    return os.path.exists(f) and "/fuzz/" not in f and "/bench/" not in f and "/tools/" not in f


def compiled_alone_in(folder):
    """The files a built unity build folder compiled with nothing of another file before them: those outside
    its batches and the first file of each batch."""
    with open(os.path.join(folder, "compile_commands.json")) as f:
        entries = json.load(f)
    alone = set()
    for e in entries:
        source = os.path.join(e["directory"], e["file"])
        if "/Unity/" in source and source.endswith(".cxx"):
            with open(source) as batch:
                first = re.search(r'^#include "([^"]+)"', batch.read(), re.MULTILINE)
            if first:
                alone.add(os.path.realpath(first.group(1)))
        elif source.endswith(".cpp"):
            alone.add(os.path.realpath(source))
    return alone


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("files", nargs="*")
    parser.add_argument("--all", action="store_true")
    parser.add_argument("--recent", type=float, metavar="HOURS")
    parser.add_argument("--since", metavar="REV")
    parser.add_argument("--recent-fallback", type=float, default=8, metavar="HOURS")
    parser.add_argument("--build", default=os.path.join(ROOT, "build-alone"))
    parser.add_argument("--unity-built", metavar="FOLDER", action="append", default=[])
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--no-cache", action="store_true")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count())
    options = parser.parse_args()

    entries = [e for e in configure(options.build) if e["file"].endswith(".cpp")]
    if options.all:
        # The sources, not what the build generates (the meta-object files exist only once it has run).
        source = os.path.join(ROOT, "")
        chosen = [e for e in entries if os.path.realpath(e["file"]).startswith(source)
                  and not os.path.realpath(e["file"]).startswith(os.path.realpath(options.build) + os.sep)]
    else:
        wanted = {os.path.realpath(os.path.abspath(f)) for f in options.files}
        only_added = set()
        if options.since:
            changed, only_added = files_since(options.since, options.recent_fallback)
        elif options.recent is not None:
            changed = recent_files(options.recent)
        else:
            changed = set()
        known = {os.path.realpath(e["file"]) for e in entries}
        if any(built_here(f) and f.endswith(".cpp") for f in (wanted | changed) - known):
            entries = [e for e in configure(options.build, again=True) if e["file"].endswith(".cpp")]
            known = {os.path.realpath(e["file"]) for e in entries}
        chosen = [e for e in entries if os.path.realpath(e["file"]) in wanted]
        if changed:
            named = {id(e) for e in chosen}
            reached, headers = changed_inputs(entries, changed, only_added=only_added)
            chosen += [e for e in reached if id(e) not in named]
            chosen += [header_entry(h, e) for h, e in sorted(headers.items())]
        for f in sorted(wanted - known):
            if built_here(f):
                print(f"not in this build: {os.path.relpath(f, ROOT)}")
    if options.unity_built:
        alone = set().union(*(compiled_alone_in(folder) for folder in options.unity_built))
        kept = [e for e in chosen if os.path.realpath(e["file"]) not in alone]
        print(f"check-alone: {len(chosen) - len(kept)} of {len(chosen)} chosen files were compiled alone by "
              f"the unity build")
        chosen = kept
    if options.list:
        for e in chosen:
            print(os.path.relpath(os.path.realpath(e["file"]), ROOT))
        return 0
    stamps = None
    if chosen and not options.no_cache:
        stamps = Stamps(cache_folder(), toolchain_key(chosen[0]["command"]))
        kept = [e for e in chosen if not stamps.holds(e)]
        if len(kept) != len(chosen):
            print(f"check-alone: {len(chosen) - len(kept)} of {len(chosen)} chosen files compiled on their own "
                  f"before, with every file they read as it is now")
        chosen = kept
    if not chosen:
        print("check-alone: no file to compile")
        return 0
    build_precompiled_headers(options.build, chosen, options.jobs)

    def check(e):
        r = subprocess.run(syntax_only(e["command"]), cwd=e["directory"], capture_output=True, text=True)
        return e, r

    failed = 0
    with ThreadPoolExecutor(options.jobs) as pool:
        for e, r in pool.map(check, chosen):
            if r.returncode == 0:
                if stamps:
                    stamps.record(e)
            else:
                failed += 1
                print(f"FAILED alone: {os.path.relpath(e['file'], ROOT)}\n{r.stderr}", flush=True)
    print(f"check-alone: {len(chosen) - failed} of {len(chosen)} files compile on their own")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
