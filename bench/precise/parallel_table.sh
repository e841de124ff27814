#!/usr/bin/env bash
# Whole process against whole process: the long number work of the arbitrary-precision calculator
# through numarix-replay with one thread (NUMARIX_THREADS=1) and with every core, beside gp doing
# the same. One run of each; wall and CPU (user + system) seconds, peak memory, and the most
# threads the calculator's process had. The machine may be shared: read the CPU times beside the
# wall times ("cores used" is the all-cores run's CPU time over its wall time: below the number of
# cores when other work had them).
#
# Usage: bench/precise/parallel_table.sh [build-dir [row-pattern]]    (gp from pari-gp)
set -euo pipefail

build=${1:-build}
only=${2:-}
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
      # (the list ends without a newline, so read reports the end of the file)
      read -r child _ < "/proc/$timer/task/$timer/children" 2> /dev/null || true
    fi
    if [ -n "$child" ]; then
      local key value
      while read -r key value _; do
        [ "$key" = "Threads:" ] && [ "$value" -gt "$threads" ] && threads=$value
      done 2> /dev/null < "/proc/$child/status" || true  # (gone once the process has ended)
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

printf "%-26s | %-22s | %-28s | %-15s | %-11s | %s\n" "command" "NUMARIX 1 thread" \
  "NUMARIX all cores" "gp" "ratio wall" "peak MB (1 / all / gp), threads (all)"
printf "%-26s | %10s %11s | %8s %8s %10s | %6s %8s | %5s %5s |\n" "" "wall s" "cpu s" "wall s" \
  "cpu s" "cores used" "wall s" "cpu s" "1 thr" "all"

row() {
  local label=$1 gp_program=$2
  shift 2
  [[ -z "$only" || "$label" =~ $only ]] || return 0
  read -r w1 c1 m1 t1 < <(NUMARIX_THREADS=1 run one "$replay" precise "$@")
  read -r wa ca ma ta < <(unset NUMARIX_THREADS; run all "$replay" precise "$@")
  read -r wg cg mg tg < <(gp_run gp "$gp_program")
  # the same answer from both thread counts
  local a b
  a=$(python3 -c "import json,sys; print(json.load(open('$out/one.out'))['display'][-12:])")
  b=$(python3 -c "import json,sys; print(json.load(open('$out/all.out'))['display'][-12:])")
  local same="same answer"
  if [ "$label" != "${label#10 random}" ]; then
    same="(random: each process seeds its own stream)"
  elif [ "$a" != "$b" ]; then
    same="ANSWERS DIFFER: $a / $b"
  fi
  printf "%-26s | %10s %11s | %8s %8s %10.2f | %6s %8s | %5.2f %5.2f | %d / %d / %d, %d  %s\n" \
    "$label" "$w1" "$c1" "$wa" "$ca" "$(awk -v a="$ca" -v b="$wa" 'BEGIN {print (b > 0 ? a / b : 0)}')" \
    "$wg" "$cg" \
    "$(awk -v a="$w1" -v b="$wg" 'BEGIN {print a / b}')" \
    "$(awk -v a="$wa" -v b="$wg" 'BEGIN {print a / b}')" \
    $((m1 / 1024)) $((ma / 1024)) $((mg / 1024)) "$ta" "$same"
}

for k in 1000 1500 2000; do
  row "Next Prime after 10^$k" "print(nextprime(10^$k + 1));" "type:$(ten $k)" '#1572'
done
for k in 1000 1500 2000; do
  row "Previous Prime 10^$k" "print(precprime(10^$k - 1));" "type:$(ten $k)" '#1573'
done
# Ten random primes in one process each (one search's time depends on its luck).
tokens=()
for _ in 1 2 3 4 5 6 7 8 9 10; do tokens+=("type:$(two 2048)" '#1579'); done
row "10 random 2048-bit primes" "for(i = 1, 10, print(randomprime([2^2047, 2^2048 - 1])));" "${tokens[@]}"
row "10^6! at 9,999 digits" "default(realprecision, 9999); print(factorial(10^6));" \
  digits:9999 type:1000000 '#1412'
# The two keys that were above gp's time at 9,999 digits, in a fresh process (their constants
# are made on first use).
row "ln 7 at 9,999 digits" "default(realprecision, 9999); print(log(7));" \
  digits:9999 type:7 '#1419'
row "log 7 at 9,999 digits" "default(realprecision, 9999); print(log(7) / log(10));" \
  digits:9999 type:7 '#1418'
