#!/usr/bin/env bash
# MocCacheTest.sh <moc-cached> <moc>: the build's moc cache gives what moc
# gives, takes an output from the cache only while every file moc read is
# unchanged, and passes a call it does not understand on to moc.
set -euo pipefail
cached=$1
moc=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ORVANE_MOC_CACHE_DIR="$work/cache"
mkdir -p "$work/include"

fail() { echo "FAIL: $*" >&2; exit 1; }
entries() { find "$ORVANE_MOC_CACHE_DIR" -name '*.sums' 2>/dev/null | wc -l; }

# The signal's argument type comes from an included header, so what moc
# writes depends on a file other than the one it is given.
printf '#define SIGNAL_ARGUMENT int\n' > "$work/include/argument.h"
cat > "$work/widget.h" <<'HEADER'
#include <QObject>
#include "argument.h"
class Widget : public QObject
{
    Q_OBJECT
signals:
    void changed(SIGNAL_ARGUMENT value);
};
HEADER

# run_both <step>: the cache's output and moc's own for the same call (the
# output's name is part of the call, so every step writes first.cpp).
run_both() {
    "$cached" -I"$work/include" --output-dep-file -o "$work/first.cpp" "$work/widget.h"
    "$moc" -I"$work/include" --output-dep-file -o "$work/first.expected.cpp" "$work/widget.h"
    cmp -s "$work/first.cpp" "$work/first.expected.cpp" || fail "$1: the output differs from moc's"
}

run_both first
[ "$(entries)" -eq 1 ] || fail "first: no entry was stored"
grep -q 'changed(int' "$work/first.cpp" || fail "first: moc did not see the included type"

# Unchanged: taken from the cache, written byte for byte with its
# dependency file.
cp "$work/first.cpp.d" "$work/first.expected.d"
rm -f "$work/first.cpp" "$work/first.cpp.d"
"$cached" -I"$work/include" --output-dep-file -o "$work/first.cpp" "$work/widget.h"
cmp -s "$work/first.cpp" "$work/first.expected.cpp" || fail "again: the cached output differs"
cmp -s "$work/first.cpp.d" "$work/first.expected.d" || fail "again: the dependency file differs"
[ "$(entries)" -eq 1 ] || fail "again: moc ran although nothing changed"

# An included header changed: the cache must not answer with the old output.
printf '#define SIGNAL_ARGUMENT double\n' > "$work/include/argument.h"
run_both changed
grep -q 'changed(double' "$work/first.cpp" || fail "changed: the old output was reused"
[ "$(entries)" -eq 2 ] || fail "changed: the new output was not stored"

# An entry whose output went missing is not used: the one that matches is
# removed and stored anew (the entry of the old header stays, as it is).
rm -f "$ORVANE_MOC_CACHE_DIR"/*/*/*.out
run_both missing
[ "$(entries)" -eq 2 ] || fail "missing: the broken entry stayed beside the new one"

# Without a dependency file the cache stays out of the way.
"$cached" -I"$work/include" -o "$work/plain.cpp" "$work/widget.h"
"$moc" -I"$work/include" -o "$work/plain.expected.cpp" "$work/widget.h"
cmp -s "$work/plain.cpp" "$work/plain.expected.cpp" || fail "plain: the output differs from moc's"

echo "moc cache: outputs as moc's, reused only while every file moc read is unchanged"
