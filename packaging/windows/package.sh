#!/usr/bin/env bash
# Makes the zip an administrator deploys, from one Windows build:
#   package.sh BUILD_DIR OUTPUT_DIR
# The zip, named after the version and the processor (win32, win64), holds one folder with
# NURActualiza.exe, a sample NURActualiza.ini, README.txt and SHA256SUMS.txt; the text files have
# Windows line ends, which every Windows editor shows. With NUR_SIGN_CERT and NUR_SIGN_KEY set (the
# certificate with its chain, and its unencrypted private key; PEM or DER), the exe is signed first:
# Authenticode, SHA-256, no time stamp (no server is asked for one). Prints the zip's path.
set -euo pipefail
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BUILD=$1
OUT=$2
PROGRAM=$BUILD/platform/win32/NURActualiza.exe

fail() {
  echo "package.sh: $*" >&2
  exit 1
}
[ -f "$PROGRAM" ] || fail "no program in $BUILD (build it first)"
signing=false
if [ -n "${NUR_SIGN_CERT:-}" ] && [ -n "${NUR_SIGN_KEY:-}" ]; then
  signing=true
elif [ -n "${NUR_SIGN_CERT:-}${NUR_SIGN_KEY:-}" ]; then
  fail "set both NUR_SIGN_CERT and NUR_SIGN_KEY to sign, or neither"
fi

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $BUILD/CMakeCache.txt"
# The processor from the PE header: its offset is at byte 60, the machine field 4 bytes further.
header=$(od -An -tu4 -j60 -N4 "$PROGRAM" | tr -d ' ')
case $(od -An -tx2 -j$((header + 4)) -N2 "$PROGRAM" | tr -d ' ') in
  014c) bits=32 ;;
  8664) bits=64 ;;
  *) fail "$PROGRAM is not a 32-bit or 64-bit x86 Windows program" ;;
esac

name=NURActualiza-$version-win$bits
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
folder=$stage/$name
mkdir "$folder"
if $signing; then
  osslsigncode sign -certs "$NUR_SIGN_CERT" -key "$NUR_SIGN_KEY" -h sha256 \
    -n "NUR Actualiza" -in "$PROGRAM" -out "$folder/NURActualiza.exe" >/dev/null
else
  cp "$PROGRAM" "$folder/NURActualiza.exe"
fi
with_crlf() { sed 's/$/\r/' "$1"; }
with_crlf "$HERE/NURActualiza.ini" >"$folder/NURActualiza.ini"
# A UTF-8 mark before the README, so that every version of Notepad shows its accents.
{ printf '\xef\xbb\xbf' && with_crlf "$HERE/README.txt"; } >"$folder/README.txt"
(cd "$folder" && sha256sum NURActualiza.exe NURActualiza.ini README.txt) >"$stage/sums"
with_crlf "$stage/sums" >"$folder/SHA256SUMS.txt"

mkdir -p "$OUT"
zip_file=$(cd "$OUT" && pwd)/$name.zip
rm -f "$zip_file"
(cd "$stage" && zip -qrX "$zip_file" "$name")
echo "$zip_file"
