#!/usr/bin/env bash
# Installs the Debian packages that Veltrik needs to build, test and run; only those that are missing.
# With --fuzz also clang and its runtime libraries, which the fuzz targets need (scripts/fuzz.sh).
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config lld python3
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
  # The toolkit's own texts (file dialogs) in Dutch and French.
  qt6-translations-l10n
  libzip-dev zlib1g-dev libjpeg-dev libpugixml-dev
  # The connection exchange tests validate the documents they write with libxml2's schema validator.
  libxml2-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  liblapack-dev libblas-dev libopenblas0-serial
  xvfb xauth
  # The test driven by real X events: its pointer and keys, a window manager, and its screen grabs.
  xdotool openbox x11-apps
  # The drawing tests measure text in "Liberation Sans", the metric twin of the "Arial" the program asks for,
  # with its bold and italic faces; the stored pictures have their labels in the desktop's "DejaVu Sans".
  fontconfig fonts-liberation2 fonts-dejavu-core
  poppler-utils locales
  # The report test reads the RTF it wrote with an independent reader, the RTF writer's test lays it out as
  # a word processor does, and the DXF tests read the drawings back with a reader of their own.
  unrtf libreoffice-writer-nogui python3-ezdxf
)
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The units tests format numbers under a locale whose decimal separator is a comma.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the locale de_DE.UTF-8"
  if grep -q '^# *de_DE\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    $SUDO sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^de_DE\.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen
fi
