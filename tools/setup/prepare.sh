# Shared by ./play and ./test: installs what is missing, and builds.

game_packages=(
  g++ cmake ninja-build pkg-config mold
  libsdl2-dev libsdl2-mixer-dev libgl1 libgl1-mesa-dri libpango1.0-dev librsvg2-dev libphysfs-dev libglm-dev
  nlohmann-json3-dev libboost1.81-dev libssl-dev ca-certificates libsqlitecpp-dev libsqlite3-dev
  libspdlog-dev libfmt-dev libcli11-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
)
test_packages=(xvfb xauth xdotool openssl clang-format valgrind)

# install_missing PACKAGE...
install_missing() {
  local missing=() package sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build FOLDER TYPE [TARGET...]
build() {
  local folder=$root/$1 type=$2
  shift 2
  [[ -f $folder/build.ninja ]] ||
    cmake -S "$root" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" --log-level=WARNING
  cmake --build "$folder" --parallel "$(nproc)" --target "${@:-all}"
}
