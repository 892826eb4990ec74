#!/usr/bin/env bash
# The zip ./run package-windows makes from a build, signed with a throw-away certificate authority
# and code-signing certificate made here: its files, their sums, and an Authenticode signature
# that verifies against that authority and carries no time stamp. Unsigned, the zip holds the
# built program unchanged; with only one of the two signing variables set, nothing is made.
#   win32_signed_package_test.sh PACKAGE_SCRIPT BUILD_DIR
set -uo pipefail
PACKAGE=$1
BUILD=$2
. "$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/checks.sh"

require_tools openssl osslsigncode zip unzip sha256sum

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
{
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=NUR Test Root" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign \
    -keyout ca.key -out ca.pem &&
    openssl req -newkey rsa:2048 -nodes -subj "/CN=NUR Test Signer" -keyout signer.key \
      -out signer.csr &&
    printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' \
      >signer.ext &&
    openssl x509 -req -in signer.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 \
      -extfile signer.ext -out signer.pem
} >openssl.log 2>&1 || {
  cat openssl.log
  exit 1
}

# package NAME [VARIABLE=VALUE...]: makes the zip into NAME/ and unpacks it into NAME/unpacked/.
package() {
  local name=$1
  shift
  mkdir -p "$name/unpacked"
  env -u NUR_SIGN_CERT -u NUR_SIGN_KEY "$@" bash "$PACKAGE" "$BUILD" "$name" >"$name/zip_path" \
    2>"$name/errors" &&
    unzip -q "$(cat "$name/zip_path")" -d "$name/unpacked"
}
fails() { ! "$@"; }
no_zip_in() { ! ls "$1"/*.zip >/dev/null 2>&1; }
the_folder() { echo "$1"/unpacked/NURActualiza-*-win*; }
holds_files() {
  [ "$(cd "$(the_folder "$1")" && ls | xargs)" = \
    "NURActualiza.exe NURActualiza.ini README.txt SHA256SUMS.txt" ]
}
sums_hold() { (cd "$(the_folder "$1")" && sha256sum --quiet -c SHA256SUMS.txt); }
texts_end_lines_in_crlf() {
  local file
  for file in NURActualiza.ini README.txt SHA256SUMS.txt; do
    [ "$(grep -c $'\r$' "$(the_folder "$1")/$file")" = "$(wc -l <"$(the_folder "$1")/$file")" ] ||
      return 1
  done
}
verifies() {
  osslsigncode verify -in "$(the_folder "$1")/NURActualiza.exe" -CAfile ca.pem >"$1/verify.txt" 2>&1
}

check "signed: the zip is made" package signed NUR_SIGN_CERT=signer.pem NUR_SIGN_KEY=signer.key
check "signed: exe, list, README and sums" holds_files signed
check "signed: the sums match the files" sums_hold signed
check "signed: the text files have Windows line ends" texts_end_lines_in_crlf signed
check "signed: the signature verifies against the test authority" verifies signed
check "signed: the signer is the test certificate" grep -q "CN=NUR Test Signer" signed/verify.txt
check "signed: no time stamp" grep -qi "timestamp is not available\|no timestamp" signed/verify.txt
echo "osslsigncode verify:"
sed 's/^/  /' signed/verify.txt

check "unsigned: the zip is made" package unsigned
check "unsigned: the built program unchanged" \
  cmp -s "$(the_folder unsigned)/NURActualiza.exe" "$BUILD/platform/win32/NURActualiza.exe"
check "unsigned: no signature" fails verifies unsigned

check "only a certificate: refused" fails package half NUR_SIGN_CERT=signer.pem
check "only a certificate: no zip" no_zip_in half
check "only a certificate: says why" grep -q "NUR_SIGN_KEY" half/errors

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
