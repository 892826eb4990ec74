# Sourced by the end-to-end scripts. `make_program_folder DIR PROGRAM` gives DIR a copy of the
# program and one outdated target, target.txt ("old"), whose newer version ("new") is in DIR/share/.
make_program_folder() {
  local dir=$1 program=$2
  mkdir -p "$dir/share"
  cp "$program" "$dir/NURActualiza"
  printf 'old\n' >"$dir/target.txt"
  touch -d '2023-01-01 10:00:00' "$dir/target.txt"
  printf 'new\n' >"$dir/share/target.txt"
  touch -d '2024-01-01 10:00:00' "$dir/share/target.txt"
}
