# shellcheck shell=bash
# Shared by run.sh, test.sh and .ci/run, which source it.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# shellcheck disable=SC2034
packages=(
  g++ cmake ninja-build pkgconf
  libsdl2-dev libsdl2-mixer-dev librsvg2-dev libcairo2-dev libgdk-pixbuf-2.0-dev fonts-lato
  libpugixml-dev nlohmann-json3-dev libcurl4-openssl-dev libcli11-dev
  libgtest-dev libgmock-dev
)

# Installs those of the given packages that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This is not Debian. The build needs your system's equivalents of: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Install these packages as root, then try again: ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  # It opens links in the browser. Every desktop has it, so its absence alone is no reason to ask for root.
  command -v xdg-open >/dev/null || missing+=(xdg-utils)
  echo "Installing ${missing[*]}"
  # One stale source fails the whole update, although the others may have all that is needed.
  "${as_root[@]}" apt-get update || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
  local folder=$project/$1 target=$2
  shift 2
  if command -v ninja >/dev/null; then export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}; fi
  cmake -S "$project" -B "$folder" --log-level=WARNING "$@"
  cmake --build "$folder" --target "$target" --parallel "${JOBS:-$(nproc)}"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
  ctest --test-dir "$project/$1" --output-on-failure --no-tests=error --parallel "${JOBS:-$(nproc)}" "${@:2}"
}
