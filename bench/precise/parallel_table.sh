#!/usr/bin/env bash
# Whole process against whole process: the long number work of the arbitrary-precision calculator
# through numarix-replay with one thread (NUMARIX_THREADS=1) and with every core, beside gp doing
# the same. One run of each; wall and CPU (user + system) seconds, peak memory, and the most
# threads the calculator's process had. The machine may be shared: read the CPU times beside the
# wall times.
#
# Usage: bench/precise/parallel_table.sh [build-dir]    (gp from the pari-gp package)
set -euo pipefail

build=${1:-build}
replay=$build/bin/numarix-replay
command -v gp > /dev/null || { echo "gp is missing (apt-get install pari-gp)" >&2; exit 2; }
[ -x "$replay" ] || { echo "no $replay: build first" >&2; exit 2; }

ten() { python3 -c "print('1' + '0' * $1)"; }
two() { python3 -c "print(2 ** $1)"; }

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# run NAME COMMAND...: one run under /usr/bin/time; prints "wall cpu peak-KB threads"
run() {
  local name=$1
  shift
  /usr/bin/time -f "%e %U %S %M" -o "$out/$name.time" "$@" > "$out/$name.out" 2> /dev/null &
  local timer=$! child="" threads=0
  # A look at the process's thread count four times a second, with shell builtins only: the
  # polling must not take a core from what it measures.
  while kill -0 "$timer" 2> /dev/null; do
    if [ -z "$child" ]; then
      read -r child _ < "/proc/$timer/task/$timer/children" 2> /dev/null || child=""
    fi
    if [ -n "$child" ]; then
      local key value
      while read -r key value _; do
        [ "$key" = "Threads:" ] && [ "$value" -gt "$threads" ] && threads=$value
      done < "/proc/$child/status" 2> /dev/null || true
    fi
    sleep 0.25
  done
  wait "$timer" || true
  awk -v t="$threads" '{printf "%.2f %.2f %d %d\n", $1, $2 + $3, $4, t}' "$out/$name.time"
}

gp_run() {
  local name=$1 program=$2
  # (gp drops the rest of the line that changes its stack)
  printf 'default(parisizemax, 2^32)\n%s\n' "$program" > "$out/$name.gp"
  run "$name" gp -q -f "$out/$name.gp" < /dev/null
}

printf "%-26s | %-22s | %-22s | %-15s | %-11s | %s\n" "command" "NUMARIX 1 thread" \
  "NUMARIX all cores" "gp" "ratio wall" "peak MB (1 / all / gp), threads"
printf "%-26s | %10s %11s | %10s %11s | %6s %8s | %5s %5s |\n" "" "wall s" "cpu s" "wall s" \
  "cpu s" "wall s" "cpu s" "1 thr" "all"

row() {
  local label=$1 gp_program=$2
  shift 2
  read -r w1 c1 m1 t1 < <(NUMARIX_THREADS=1 run one "$replay" precise "$@")
  read -r wa ca ma ta < <(unset NUMARIX_THREADS; run all "$replay" precise "$@")
  read -r wg cg mg tg < <(gp_run gp "$gp_program")
  # the same answer from both thread counts
  local a b
  a=$(python3 -c "import json,sys; print(json.load(open('$out/one.out'))['display'][-12:])")
  b=$(python3 -c "import json,sys; print(json.load(open('$out/all.out'))['display'][-12:])")
  local same="same answer"
  [ "$a" = "$b" ] || same="ANSWERS DIFFER: $a / $b"
  printf "%-26s | %10s %11s | %10s %11s | %6s %8s | %5.2f %5.2f | %d / %d / %d, %d  %s\n" \
    "$label" "$w1" "$c1" "$wa" "$ca" "$wg" "$cg" \
    "$(awk -v a="$w1" -v b="$wg" 'BEGIN {print a / b}')" \
    "$(awk -v a="$wa" -v b="$wg" 'BEGIN {print a / b}')" \
    $((m1 / 1024)) $((ma / 1024)) $((mg / 1024)) "$ta" "$same"
}

for k in 1000 1500 2000; do
  row "Next Prime after 10^$k" "nextprime(10^$k + 1);" "type:$(ten $k)" '#1572'
done
for k in 1000 1500 2000; do
  row "Previous Prime 10^$k" "precprime(10^$k - 1);" "type:$(ten $k)" '#1573'
done
# Ten random primes in one process each (one search's time depends on its luck).
tokens=()
for _ in 1 2 3 4 5 6 7 8 9 10; do tokens+=("type:$(two 2048)" '#1579'); done
row "10 random 2048-bit primes" "for(i = 1, 10, randomprime([2^2047, 2^2048 - 1]));" "${tokens[@]}"
row "10^6! at 9,999 digits" "default(realprecision, 9999); Str(factorial(10^6));" \
  digits:9999 type:1000000 '#1412'
