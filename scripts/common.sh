# Shared by scripts/test and scripts/run-example: installs what is missing,
# configures a Release build with Ninja and ccache, and builds it quietly.
set -euo pipefail

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${HYGRION_BUILD_DIR:-$TOP/build}
JOBS=${HYGRION_JOBS:-$(nproc 2>/dev/null || echo 2)}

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

configure_and_build() {
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$TOP}
  mkdir -p "$BUILD_DIR"
  local log="$BUILD_DIR/build.log"
  if ! { cmake -S "$TOP" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" \
         && cmake --build "$BUILD_DIR" -j "$JOBS"; } >"$log" 2>&1; then
    tail -n 200 "$log" >&2
    echo "Build failed; the full log is $log" >&2
    exit 1
  fi
  if grep -q 'warning:' "$log"; then
    grep -A3 'warning:' "$log" >&2
    echo "The build printed warnings (see $log)." >&2
    exit 1
  fi
}
