# The table's columns, shared by the benchmark scripts (sourced, not run).
# table_header / table_row ROW CASE PROGRAM REFERENCE RATIO GOAL MET
table_header() {
  printf '%-3s %-52s %-18s %-26s %7s  %-10s %s\n' row case program reference ratio goal met
}
table_row() { printf '%-3s %-52s %-18s %-26s %7s  %-10s %s\n' "$@"; }

# met VALUE LIMIT: "yes" when VALUE is at most LIMIT.
met() { awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l ? "yes" : "no") }'; }
# ratio A B: A / B with two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
# seconds S: S formatted with its unit.
seconds() { awk -v s="$1" 'BEGIN { printf "%.4f s", s }'; }
