# Shared by scripts/test, scripts/fuzz and scripts/run-example: installs what is missing,
# configures a Release build with Ninja and ccache, and builds it quietly.
set -euo pipefail

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${HYGRION_BUILD_DIR:-$TOP/build}
JOBS=${HYGRION_JOBS:-$(nproc 2>/dev/null || echo 2)}
# The build with the address and undefined-behaviour sanitizers (clang), shared by the sanitized
# unit tests (scripts/test --sanitize) and the fuzz targets (scripts/fuzz): every library is
# compiled once, with the fuzzer's coverage instrumentation. Without the enum check: several
# Parts give meanings to values outside an enumeration ("operators outside oper_t always
# pass"), and the tests pass such values on purpose.
SANITIZE_BUILD_DIR=${HYGRION_SANITIZE_BUILD_DIR:-$TOP/build-sanitize}
SANITIZE_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=enum -fno-sanitize-recover=all \
-fno-omit-frame-pointer -gline-tables-only"
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$TOP/tests/fuzz/lsan.supp}

install_missing_packages() {
  local missing=()
  local pkg
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done < "$TOP/scripts/packages"
  [[ ${#missing[@]} -eq 0 ]] && return 0
  if [[ $(id -u) -ne 0 ]]; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Run this script as root once, or install them with apt-get." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # a log of our own: a fixed name in the shared temporary folder could be another user's file or link
  local aptlog
  aptlog=$(mktemp "${TMPDIR:-/tmp}/hygrion-apt.XXXXXX")
  if ! apt-get install -y -q --no-install-recommends "${missing[@]}" >"$aptlog" 2>&1; then
    apt-get update -q >>"$aptlog" 2>&1
    apt-get install -y -q --no-install-recommends "${missing[@]}" >>"$aptlog" 2>&1 \
      || { cat "$aptlog" >&2; rm -f "$aptlog"; exit 1; }
  fi
  rm -f "$aptlog"
}

# configure_and_build_sanitized: the sanitizer build in SANITIZE_BUILD_DIR with tests and fuzz targets
# (clang warns of other things than gcc: the warning check is the gcc build's). Without the
# graphical libraries and their tests unless HYGRION_SANITIZE_GUI=ON: Qwt and the widget code
# would double the time of the CI run, and they are tested in the Release build.
configure_and_build_sanitized() {
  # the Qwt tarball that the Release build fetched is taken instead of a second download
  local release_qwt="$BUILD_DIR/qwt-fetch/qwt_6.3.0.orig.tar.bz2"
  if [[ -z "${HYGRION_QWT_TARBALL:-}" && -f "$release_qwt" ]]; then
    export HYGRION_QWT_TARBALL=$release_qwt
  fi
  local gui=${HYGRION_SANITIZE_GUI:-OFF}
  BUILD_DIR=$SANITIZE_BUILD_DIR
  [[ "$gui" == ON ]] || local SKIP_QWT=1
  ALLOW_WARNINGS=1 configure_and_build -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    "-DCMAKE_C_FLAGS=$SANITIZE_FLAGS" "-DCMAKE_CXX_FLAGS=$SANITIZE_FLAGS" -DHYGRION_TEST_COMPILE_OPTIONS=-O0 \
    -DHYGRION_BUILD_TESTS=ON -DHYGRION_BUILD_FUZZERS=ON -DHYGRION_BUILD_GUI="$gui"
}

configure_and_build() {
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$TOP}
  mkdir -p "$BUILD_DIR"
  # the sources of Qwt (third_party/qwt), fetched and checked once per build folder
  [[ -n "${SKIP_QWT:-}" ]] || "$TOP/scripts/fetch-qwt" "$BUILD_DIR"
  local log="$BUILD_DIR/build.log"
  # BUILD_TARGET, when set, builds only these targets (a list separated by blanks)
  local targets=()
  [[ -z "${BUILD_TARGET:-}" ]] || read -r -a targets <<<"$BUILD_TARGET"
  if ! { cmake -S "$TOP" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" \
         && cmake --build "$BUILD_DIR" -j "$JOBS" ${targets[@]:+--target "${targets[@]}"}; } >"$log" 2>&1; then
    tail -n 200 "$log" >&2
    echo "Build failed; the full log is $log" >&2
    exit 1
  fi
  if [[ -z "${ALLOW_WARNINGS:-}" ]] && grep -q 'warning:' "$log"; then
    grep -A3 'warning:' "$log" >&2
    echo "The build printed warnings (see $log)." >&2
    exit 1
  fi
}

# program_path NAME: the built program NAME of BUILD_DIR, from the list that the configure step
# writes (BUILD_DIR/programs.txt, one "NAME=path" per program). Ends the script with a message
# when the list does not name the program or the program is not there.
program_path() {
  local wanted=$1 list="$BUILD_DIR/programs.txt" name path
  if [[ ! -f "$list" ]]; then
    echo "$list is missing: configure the build folder $BUILD_DIR first (scripts/test or scripts/run-example)." >&2
    exit 1
  fi
  while IFS='=' read -r name path; do
    if [[ "$name" == "$wanted" ]]; then
      if [[ ! -x "$path" ]]; then
        echo "$wanted is missing: $path (where $list says the build puts it) is no program." >&2
        exit 1
      fi
      printf '%s\n' "$path"
      return 0
    fi
  done <"$list"
  local hint=""
  case "$wanted" in
    Hygrion6 | PlotwiseApp) hint=" (built with HYGRION_BUILD_GUI=OFF?)" ;;
  esac
  echo "$wanted is not built in $BUILD_DIR: $list does not name it$hint." >&2
  exit 1
}
