#!/usr/bin/env bash
# scripts/fetch-qwt on copies of the checked Qwt tarball, without network (a download attempt would
# go to a closed port): a tarball with one changed byte stops the script with both hashes and
# nothing unpacked; the good tarball is unpacked once, and a second run does nothing.
#   test_fetch_qwt.sh SOURCE_DIR TARBALL
set -uo pipefail
top=$1
tarball=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HYGRION_DEBIAN_MIRROR=http://127.0.0.1:9/debian
expected=dcb085896c28aaec5518cbc08c0ee2b4e60ada7ac929d82639f6189851a6129a
failures=0
check() {
  if ! eval "$2"; then
    echo "FAILED: $1" >&2
    failures=$((failures + 1))
  fi
}

# one byte in the middle changed
cp "$tarball" "$work/bad.tar.bz2"
offset=2000000
byte=$(dd if="$tarball" bs=1 skip=$offset count=1 status=none | od -An -tu1 | tr -d ' ')
printf "\\$(printf '%03o' $(((byte + 1) % 256)))" | dd of="$work/bad.tar.bz2" bs=1 seek=$offset conv=notrunc status=none
bad=$(sha256sum "$work/bad.tar.bz2" | cut -d' ' -f1)

HYGRION_QWT_TARBALL="$work/bad.tar.bz2" "$top/scripts/fetch-qwt" "$work/build" >"$work/out" 2>&1
status=$?
check "a changed byte fails" '[[ $status -ne 0 ]]'
check "the message names the expected hash" 'grep -q "$expected" "$work/out"'
check "the message names the found hash" 'grep -q "$bad" "$work/out"'
check "nothing unpacked" '[[ ! -e "$work/build/qwt-fetch/qwt-6.3.0" ]]'
check "the bad tarball is not kept as the checked one" '[[ ! -e "$work/build/qwt-fetch/qwt_6.3.0.orig.tar.bz2" ]]'

HYGRION_QWT_TARBALL="$tarball" "$top/scripts/fetch-qwt" "$work/build" >"$work/out" 2>&1
check "the good tarball is taken" '[[ $? -eq 0 ]]'
check "and unpacked" '[[ -f "$work/build/qwt-fetch/qwt-6.3.0/src/qwt_plot.h" ]]'
"$top/scripts/fetch-qwt" "$work/build" >"$work/out" 2>&1
check "a second run succeeds without a tarball to take" '[[ $? -eq 0 ]]'
check "and does nothing" '[[ ! -s "$work/out" ]]'

# the tarball in the build folder is checked on every run
cp "$work/bad.tar.bz2" "$work/build/qwt-fetch/qwt_6.3.0.orig.tar.bz2"
touch "$work/build/qwt-fetch/qwt-6.3.0/marker"
"$top/scripts/fetch-qwt" "$work/build" >"$work/out" 2>&1
status=$?
check "a changed tarball in the build folder fails" '[[ $status -ne 0 ]] && grep -q "$bad" "$work/out"'
check "and the unpacked sources are left alone" '[[ -e "$work/build/qwt-fetch/qwt-6.3.0/marker" ]]'

if [[ $failures -ne 0 ]]; then
  cat "$work/out" >&2
  exit 1
fi
echo "fetch-qwt: all checks passed"
