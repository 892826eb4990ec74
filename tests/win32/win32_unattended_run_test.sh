#!/usr/bin/env bash
# The built Windows program under Wine as a logon script or a scheduled task runs it: with
# -SILENT it never shows a window or a dialog (one would block until the time limit), each way
# a run can end gives its exit code and its record in the -LOG= file, lists as editors save them
# update every entry, and --help prints its text to redirected output.
#   win32_unattended_run_test.sh PREFIX PROGRAM
set -uo pipefail
PREFIX=$1
PROGRAM=$2
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WINE_RUN="$HERE/../../cmake/wine-run.sh"
WAIT_SECONDS=120
# File names beyond ASCII reach the file system as UTF-8.
export LC_ALL=C.UTF-8

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
win() { printf 'Z:%s' "${1//\//\\}"; }  # the Windows path Wine gives a file of this machine

. "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"

# A case folder with the program, two outdated targets (a.txt, b.txt) and a missing one to
# create (ñ.txt), and the list's lines in $CASE/list.txt, CR LF ended, in UTF-8.
new_case() {
  CASE=$WORK/$1
  mkdir -p "$CASE/app" "$CASE/local" "$CASE/share"
  cp "$PROGRAM" "$CASE/app/NURActualiza.exe"
  local name
  for name in a.txt b.txt; do
    printf 'old %s\n' "$name" >"$CASE/local/$name"
    touch -d '2023-03-01 10:00:00' "$CASE/local/$name"
  done
  for name in a.txt b.txt ñ.txt; do
    printf 'new %s\n' "$name" >"$CASE/share/$name"
    touch -d '2024-05-02 12:30:00' "$CASE/share/$name"
  done
  {
    printf '%s,%s\\\r\n' "$(win "$CASE/local/a.txt")" "$(win "$CASE/share")"
    printf '%s,%s\\\r\n' "$(win "$CASE/local/b.txt")" "$(win "$CASE/share")"
    printf '%s,%s\\,C\r\n' "$(win "$CASE/local/ñ.txt")" "$(win "$CASE/share")"
  } >"$CASE/list.txt"
}

# run ARGUMENTS...: the program from the case folder; STATUS and the record in $CASE/run.log.
run() {
  STATUS=0
  (cd "$CASE" && timeout "$WAIT_SECONDS" "$WINE_RUN" --display "$PREFIX" \
    "$CASE/app/NURActualiza.exe" -LOG=run.log "$@") >"$CASE/wine.log" 2>&1 || STATUS=$?
}

# The record's lines without their time stamps, and whether each line has one.
record() { sed 's/\r$//; s/^[0-9]\{4\}-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9] //' "$CASE/run.log"; }
stamped() { ! grep -qv '^[0-9]\{4\}-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9] ' "$CASE/run.log"; }
content() { [ "$(cat "$CASE/local/$1" 2>/dev/null)" = "$2" ]; }

# Each way a run ends: exit code, record, files.
new_case yes_to_all
cp "$CASE/list.txt" "$CASE/app/NURActualiza.ini"
run -SILENT -CREATEALL
check "yes to all: exit code 0 (was $STATUS)" test "$STATUS" -eq 0
check "yes to all: every file new" eval 'content a.txt "new a.txt" && content b.txt "new b.txt" && content ñ.txt "new ñ.txt"'
check "yes to all: the record" test "$(record)" = "$(printf '%s\n' \
  "Actualizado: $(win "$CASE/local/a.txt")" "Actualizado: $(win "$CASE/local/b.txt")" \
  "Creado: $(win "$CASE/local/ñ.txt")" "Código de salida: 0")"
check "yes to all: each line stamped" stamped

new_case nobody_answers
cp "$CASE/list.txt" "$CASE/app/NURActualiza.ini"
run -silent
check "nobody answers: exit code 1 (was $STATUS)" test "$STATUS" -eq 1
check "nobody answers: nothing replaced" eval 'content a.txt "old a.txt" && [ ! -e "$CASE/local/ñ.txt" ]'
check "nobody answers: the record names the file" test "$(record)" = "$(printf '%s\n' \
  "Sin respuesta posible (sin ventana): Existe una Versión Más Nueva del Archivo '...\\local\\a.txt'. ¿ Desea Actualizarlo ?" \
  "Cancelado en: $(win "$CASE/local/a.txt")" "Código de salida: 1")"

new_case cannot_replace
cp "$CASE/list.txt" "$CASE/app/NURActualiza.ini"
mkdir "$CASE/local/ñ.txt"  # a folder where the created file should go
run -SILENT -CREATEALL
check "cannot replace: exit code 2 (was $STATUS)" test "$STATUS" -eq 2
check "cannot replace: the record warns" test "$(record | tail -2)" = "$(printf '%s\n' \
  "Advertencia: No Se puede Actualizar el Archivo 'ñ.txt'. Verifique que No se Encuentre en Uso y Corra de Nuevo la Verificación de Nuevas Versiones." \
  "Código de salida: 2")"
check "cannot replace: the folder stays" test -d "$CASE/local/ñ.txt"

new_case missing_list
run -SILENT -CREATEALL
check "missing list: exit code 3 (was $STATUS)" test "$STATUS" -eq 3
check "missing list: the record" test "$(record)" = "$(printf '%s\n' \
  "Error: El Archivo de Configuración NURActualiza.ini no existe." "Código de salida: 3")"

# Lists as editors save them: every entry updated.
for encoding in utf8_mark utf16_le utf16_be lf_ends; do
  new_case "$encoding"
  case $encoding in
    utf8_mark) { printf '\xEF\xBB\xBF'; cat "$CASE/list.txt"; } ;;
    utf16_le) { printf '\xFF\xFE'; iconv -f UTF-8 -t UTF-16LE "$CASE/list.txt"; } ;;
    utf16_be) { printf '\xFE\xFF'; iconv -f UTF-8 -t UTF-16BE "$CASE/list.txt"; } ;;
    lf_ends) tr -d '\r' <"$CASE/list.txt" ;;
  esac >"$CASE/app/NURActualiza.ini"
  run -SILENT -CREATEALL
  check "$encoding list: exit code 0 (was $STATUS)" test "$STATUS" -eq 0
  check "$encoding list: every entry updated" eval 'content a.txt "new a.txt" && content b.txt "new b.txt" && content ñ.txt "new ñ.txt"'
done

# --help to redirected output, nothing walked.
new_case help
cp "$CASE/list.txt" "$CASE/app/NURActualiza.ini"
help=$(cd "$CASE" && timeout "$WAIT_SECONDS" "$WINE_RUN" --display "$PREFIX" \
  "$CASE/app/NURActualiza.exe" -CREATEALL --help 2>/dev/null)
STATUS=$?
check "help: exit code 0 (was $STATUS)" test "$STATUS" -eq 0
check "help: the usage text" eval '[[ "$help" == "NUR Actualiza "*"-LOG=<archivo>"* ]]'
check "help: nothing walked" content a.txt "old a.txt"

[ "$failed" -eq 0 ] || for log in "$WORK"/*/wine.log; do sed "s|^|  $log: |" "$log"; done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
