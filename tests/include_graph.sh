#!/usr/bin/env bash
# The include graph points one way: boards/ and printing/ use app/, app/ uses neither, and
# boards/ and printing/ do not use each other; sound/ likewise uses app/ alone. Only src/main.cpp and src/program.cpp know
# every part. Every include of the project's own headers names its folder, except within
# the same folder.
set -euo pipefail
src=$(cd "$(dirname "$0")/../src" && pwd)
status=0
check() { # folder, what it must not include
    local hits
    hits=$(grep -nE "#include \"($2)/" "$src/$1"/*.h "$src/$1"/*.cpp || true)
    if [ -n "$hits" ]; then echo "FAIL: $1/ includes $2/:"; echo "$hits"; status=1; fi
}
check app 'boards|printing'
check boards printing
check printing boards
check app sound
check boards sound
check printing sound
check sound 'boards|printing'
# A bare name must be a header of the including file's own folder.
for file in "$src"/*/*.h "$src"/*/*.cpp "$src"/*.h "$src"/*.cpp; do
    dir=$(dirname "$file")
    while read -r name; do
        [ -f "$dir/$name" ] || { echo "FAIL: $file includes \"$name\", which is not in its folder"; status=1; }
    done < <(sed -nE 's/^#include "([^/"]+)"$/\1/p' "$file")
done
[ $status = 0 ] && echo "include graph: one way"
exit $status
