# Installs the Debian packages Lodestone needs when any is missing. Sourced by play and test.
lodestone_packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  libsdl2-mixer-dev timgm6mb-soundfont
  espeak-ng
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  desktop-file-utils appstream dpkg-dev
  fonts-liberation
  clang libclang-rt-14-dev clang-format
)

lodestone_install_missing() {
  local missing=()
  for p in "${lodestone_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
