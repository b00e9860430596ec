#!/usr/bin/env python3
"""Writes src/UnityLayers.cmake: the layers that keep the unity build of the libraries from changing what a
call reaches.

A batch of the unity build is one translation unit, so a name local to one file (anonymous namespace or
static) is seen by every later file of its batch. Where another file of the batch defines, declares or only
uses the same name, the compiler either refuses the batch or, worse, quietly takes the other file's function
as a better overload (an earlier file's headers stay in scope for the files after it). Every file therefore
gets the lowest layer in which no other file of its folder shares one of its local names, and a file with a
"using namespace" at namespace scope compiles alone (it would lend those names to the files after it). The scan reads the sources as text, conservatively: a name that only looks
local costs a smaller batch, never a wrong one.

  scripts/unity-layers.py            rewrite src/UnityLayers.cmake
  scripts/unity-layers.py --check    exit 1 if the file is not what the sources give (a test runs this)
"""
import collections
import os
import re
import sys

KEYWORDS = {'if', 'for', 'while', 'switch', 'return', 'sizeof', 'catch', 'decltype', 'static_assert', 'alignof',
            'noexcept', 'operator', 'const', 'constexpr'}

HEADER = '''# Written by scripts/unity-layers.py; run it again after adding a file to src/ (the test unity_layers_hold
# fails until then). The unity build's layers of the libraries (see veltrik_unity_build in the top
# CMakeLists.txt): a file never shares a batch with another file of its folder that defines or uses one of its
# local names; "alone" files have a "using namespace" at namespace scope and compile by themselves.
set(VELTRIK_SRC_UNITY_LAYERS
'''


def strip(text):
    """The code without comments, string and character literals and preprocessor lines."""
    text = re.sub(r'//[^\n]*', '', text)
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    text = re.sub(r'R"(\w*)\(.*?\)\1"', '""', text, flags=re.S)
    text = re.sub(r'"(\\.|[^"\\\n])*"', '""', text)
    text = re.sub(r"'(\\.|[^'\\\n])*'", "''", text)
    return re.sub(r'^\s*#[^\n]*(\\\n[^\n]*)*', '', text, flags=re.M)


def without_template_arguments(segment):
    """The segment with every <...> after a name removed, nested ones included (not the < of an operator)."""
    out, depth = [], 0
    for i, c in enumerate(segment):
        if c == '<' and (depth or re.search(r'\w\s*$', segment[:i])):
            depth += 1
        elif c == '>' and depth:
            depth -= 1
        elif not depth:
            out.append(c)
    return ''.join(out)


def declared_names(segment, ending):
    """The names a declaration at namespace scope introduces (a type, alias, variable(s) or function)."""
    segment = segment.strip()
    if not segment:
        return set()
    m = re.match(r'(template\s*<.*?>\s*)?(struct|class|enum(\s+class)?|union)\s+(\w+)', segment, re.S)
    if m:
        return {m.group(4)}
    if re.match(r'enum\s*(:|$)', segment):
        return set()
    m = re.match(r'using\s+(\w+)\s*=', segment)
    if m:
        return {m.group(1)}
    m = re.match(r'typedef\b.*?(\w+)\s*(\[.*\])?$', segment, re.S)
    if m:
        return {m.group(1)}
    if '=' in segment.split('(')[0]:
        return set(re.findall(r'(\w+)\s*(?:\[[^\]]*\])*\s*=(?!=)', segment))
    # A pointer to a function: "void (*Hook)() = nullptr".
    m = re.search(r'\(\s*\*\s*(\w+)\s*\)\s*\(', segment)
    if m:
        return {m.group(1)}
    # A function: the first name before "(" once the template arguments of its return type are taken out
    # ("std::function<int()>& Opener()" declares Opener, not int).
    m = re.search(r'(\w+)\s*\(', without_template_arguments(segment))
    if m and m.group(1) not in KEYWORDS:
        return set() if segment[:m.start(1)].rstrip().endswith('::') else {m.group(1)}
    m = re.search(r'(\w+)\s*(\[[^\]]*\])*\s*$', segment)
    return {m.group(1)} if m else set()


def scan(code):
    """(local names, names defined at namespace scope with external linkage, whether a "using namespace" stands at
    namespace scope) of one file. One inside a function lends its names to that function only."""
    local, public = set(), set()
    using_namespace = False
    stack = []  # 'ns', 'anon' or 'block' per open brace
    start = 0

    def local_scope(segment):
        if not all(s in ('ns', 'anon') for s in stack):
            return False
        return 'anon' in stack or re.match(r'\s*(inline\s+)?static\s', segment) is not None

    for i, c in enumerate(code):
        if c == '{':
            segment = code[start:i]
            m = re.search(r'\bnamespace\s*([\w:]*)\s*$', segment)
            if m and not re.search(r'=\s*$', segment):
                stack.append('anon' if m.group(1) == '' else 'ns')
            else:
                names = declared_names(segment, '{')
                # The enumerators of an enum that is not scoped belong to the enclosing namespace too.
                if re.search(r'\benum\b(?!\s+(class|struct)\b)[^;]*$', segment):
                    end = code.find('}', i)
                    body = re.sub(r'=[^,]*', '', code[i + 1:end if end >= 0 else len(code)])
                    names |= set(re.findall(r'\b([A-Za-z_]\w*)\s*(?=,|$)', body.strip()))
                if local_scope(segment):
                    local |= names
                elif all(s == 'ns' for s in stack):
                    public |= names
                stack.append('block')
            start = i + 1
        elif c == '}':
            if stack:
                stack.pop()
            start = i + 1
        elif c == ';':
            segment = code[start:i]
            if all(s in ('ns', 'anon') for s in stack) and re.match(r'\s*using\s+namespace\s+[\w:]+\s*$', segment):
                using_namespace = True
            if local_scope(segment) and not re.match(r'\s*using\s+(namespace\b|[\w:]+::\w+\s*$)', segment):
                local |= declared_names(segment, ';')
            start = i + 1
    return local - KEYWORDS, public - KEYWORDS, using_namespace


def layers_of(src):
    folders = collections.defaultdict(list)
    for directory, _, names in os.walk(src):
        for name in names:
            if name.endswith('.cpp'):
                rel = os.path.relpath(os.path.join(directory, name), src)
                if rel != 'main.cpp':
                    folders[os.path.dirname(rel)].append(rel)
    rows = []
    for folder in sorted(folders):
        taken = []  # per layer: (local names, public names, all tokens) of its files
        for rel in sorted(folders[folder]):
            with open(os.path.join(src, rel), errors='replace') as f:
                code = strip(f.read())
            local, public, using_namespace = scan(code)
            if using_namespace:
                rows.append(('alone', rel))
                continue
            tokens = set(re.findall(r'\b[A-Za-z_]\w*\b', code))
            layer = 0
            while True:
                if layer == len(taken):
                    taken.append((set(), set(), set()))
                their_local, their_public, their_tokens = taken[layer]
                # An earlier file's headers stay in scope for the files after it, and those are the names it
                # uses: a local name of this file must not meet them either.
                if not (local & (their_local | their_public | their_tokens)) and not ((public | tokens) & their_local):
                    break
                layer += 1
            taken[layer][0].update(local)
            taken[layer][1].update(public)
            taken[layer][2].update(tokens)
            if layer:
                rows.append((str(layer), rel))
    return HEADER + ''.join('  %s %s\n' % row for row in sorted(rows, key=lambda r: r[1])) + ')\n'


def main():
    top = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    target = os.path.join(top, 'src', 'UnityLayers.cmake')
    text = layers_of(os.path.join(top, 'src'))
    if '--check' in sys.argv[1:]:
        with open(target) as f:
            if f.read() != text:
                print('src/UnityLayers.cmake is not what the sources give: run scripts/unity-layers.py')
                return 1
        return 0
    with open(target, 'w') as f:
        f.write(text)
    return 0


if __name__ == '__main__':
    sys.exit(main())
