#!/usr/bin/env bash
# The Windows program as it ships, read from the file without running it (so the 32-bit program is
# checked too): the PE header names Windows 7 as the oldest system, every import is a function a
# Windows 7 system has, the manifest asks for the common controls 6, and neither debug information
# nor a folder of the build machine is in the file.
#   win32_release_form_test.sh PROGRAM OBJDUMP OBJCOPY IMPORTS_LIST SOURCE_DIR BUILD_DIR
set -uo pipefail
PROGRAM=$1 OBJDUMP=$2 OBJCOPY=$3 IMPORTS_LIST=$4 SOURCE_DIR=$5 BUILD_DIR=$6

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
"$OBJDUMP" -p "$PROGRAM" >"$WORK/headers.txt" || exit 1
"$OBJDUMP" -h "$PROGRAM" >"$WORK/sections.txt" || exit 1
"$OBJCOPY" -O binary --only-section=.rsrc "$PROGRAM" "$WORK/resources.bin" || exit 1
# Its texts, in single bytes and in UTF-16 as Windows keeps them.
{ strings -a "$PROGRAM" && strings -a -el "$PROGRAM"; } >"$WORK/texts.txt" || exit 1
"$OBJDUMP" -h "${PROGRAM%.exe}.debug" >"$WORK/debug_sections.txt" 2>&1

. "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"
header_says() { grep -qP "^$1\t+$2$" "$WORK/headers.txt"; }
version_is() { header_says "Major$1" "$2" && header_says "Minor$1" "$3"; }
resources_hold() { grep -qaF "$1" "$WORK/resources.bin"; }
has_section() { grep -qE "^ +[0-9]+ +$1 " "${2:-$WORK/sections.txt}"; }
lacks_debug_sections() { ! grep -qE "^ +[0-9]+ +\.debug_" "$WORK/sections.txt"; }
# The entry under each Language Table of the resource directory is the resource's language.
all_resources_in_spanish() {
  [ "$(awk '/Language Table/ { getline; sub(",", "", $4); print $4 }' "$WORK/headers.txt" |
    sort -u)" = 0x000c0a ]
}
lacks_text() { ! grep -qF "$1" "$WORK/texts.txt"; }

echo "$PROGRAM:"
grep -E "^(Major|Minor)(Subsystem|OSystem)Version" "$WORK/headers.txt" | sed 's/^/  /'
grep -aoE 'name="Microsoft.Windows.Common-Controls" version="[^"]*"' "$WORK/resources.bin" |
  sed 's/^/  manifest dependency: /'

check "subsystem version 6.1 (Windows 7)" version_is SubsystemVersion 6 1
check "operating system version 6.1 (Windows 7)" version_is OSystemVersion 6 1
check "a GUI program" grep -qF "(Windows GUI)" "$WORK/headers.txt"

# The imports as "dll function" (DLL names in lower case: Windows compares them so), against the
# list of what Windows 7 provides.
awk '/^\tDLL Name: / { dll = tolower($3) }
     /^\tvma: / { in_dll = 1; next }
     in_dll && NF == 0 { in_dll = 0 }
     in_dll && NF >= 3 { print dll, $3 }
     in_dll && NF == 2 { print dll, "ordinal-" $2 }' "$WORK/headers.txt" | sort -u >"$WORK/imports.txt"
awk '/^\[.*\]$/ { dll = tolower(substr($0, 2, length($0) - 2)); next }
     /^[A-Za-z_]/ { print dll, $1 }' "$IMPORTS_LIST" | sort -u >"$WORK/floor.txt"
comm -23 "$WORK/imports.txt" "$WORK/floor.txt" >"$WORK/beyond.txt"
echo "  imports: $(wc -l <"$WORK/imports.txt") functions from $(cut -d' ' -f1 "$WORK/imports.txt" |
  sort -u | xargs)"
check "imports found" test -s "$WORK/imports.txt"
check "every import is in $(basename "$IMPORTS_LIST")" test ! -s "$WORK/beyond.txt"
if [ -s "$WORK/beyond.txt" ]; then
  echo "  imports not listed as present on Windows 7 (check each, then list it):"
  sed 's/^/    /' "$WORK/beyond.txt"
fi

check "the manifest depends on the common controls 6" \
  resources_hold 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'
check "the manifest runs the program as the invoker" resources_hold 'level="asInvoker"'
check "the manifest names Windows 7 as a supported system" \
  resources_hold '{35138b9a-5d96-4fbd-8e2d-a2440225f93a}'
check "the manifest keeps the program unaware of the screen's density" \
  resources_hold '>false</dpiAware>'

check "every resource in Spanish, as the version strings are" all_resources_in_spanish

check "no debug information" lacks_debug_sections
check "a link to its debug file" has_section .gnu_debuglink
check "the debug file beside it holds the debug information" \
  has_section .debug_info "$WORK/debug_sections.txt"
check "no source folder in the file" lacks_text "$SOURCE_DIR"
check "no build folder in the file" lacks_text "$BUILD_DIR"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
