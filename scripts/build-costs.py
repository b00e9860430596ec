#!/usr/bin/env python3
"""Sums a Ninja build log by kind of step: compiles of the libraries, of the forms, of the tests, precompiled
headers, links. What ninja logs is each step's wall time, so with more jobs than idle cores the figures grow
with the contention; their shares are what this is for.

  scripts/build-costs.py build/.ninja_log [more logs]
"""
import collections
import sys


def kind(target):
    if target.endswith('.gch'):
        return 'precompiled headers'
    if target.endswith('.o'):
        if 'mocs_compilation' in target or '_autogen' in target:
            return 'compile: meta-object code'
        if target.startswith('tests/'):
            return 'compile: forms tests' if '_forms.dir' in target else 'compile: core tests'
        if target.startswith('fuzz/'):
            return 'compile: fuzz targets'
        if 'veltrik_forms.dir' in target:
            return 'compile: forms library'
        if target.startswith('src/'):
            return 'compile: core library'
        return 'compile: other'
    if target.endswith('.a'):
        return 'archive'
    return 'link and other'


def main(paths):
    for path in paths:
        last, step_of = {}, {}
        with open(path) as log:
            for line in log:
                if line.startswith('#'):
                    continue
                start, end, _, target, command = line.rstrip('\n').split('\t')
                last[target] = int(end) - int(start)
                step_of[target] = command
        # A step with several outputs (the meta-object compiler's) has a line for each: count it once.
        counted = set()
        for target in list(last):
            if step_of[target] in counted:
                del last[target]
            counted.add(step_of[target])
        minutes, count = collections.Counter(), collections.Counter()
        for target, ms in last.items():
            minutes[kind(target)] += ms / 60000
            count[kind(target)] += 1
        total = sum(minutes.values())
        print(path)
        for name, value in minutes.most_common():
            print(f'  {name:28s} {value:7.1f} min {100 * value / total:5.1f} %  {count[name]:4d} steps')
        slowest = sorted(last.items(), key=lambda item: -item[1])[:5]
        print('  slowest: ' + ', '.join(f'{t.split("/")[-1]} {ms / 1000:.0f} s' for t, ms in slowest))


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]) or 0)
