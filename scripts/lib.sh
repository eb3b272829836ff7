# Shared by the scripts, which source it. It leaves them in the top folder of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

surveys=(KestovaV2 Kestova Dunmorev2 Dunmore Pellin)
build_packages=(g++ make cmake)
test_packages=(libgtest-dev libgmock-dev locales python3)
sanitizer_flags="-O1 -D_GLIBCXX_ASSERTIONS -fsanitize=address,undefined,float-cast-overflow"
sanitizer_flags+=" -fno-sanitize-recover=all"

# Installs those of the named Debian packages that are missing.
need() {
  local package missing=() sudo=()
  for package; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *'ok installed'* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || sudo=(sudo)
  echo "Installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE OPTION...]
build() {
  local folder=$1
  shift
  cmake -S . -B "$folder" --log-level=WARNING -DCMAKE_RULE_MESSAGES=OFF "$@"
  cmake --build "$folder" --parallel "$(nproc)"
}

# run_tests FOLDER [CTEST OPTION...]
run_tests() {
  ctest --test-dir "$@" --parallel "$(nproc)" --output-on-failure --no-tests=error
}
