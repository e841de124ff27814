# Sourced by the scripts a person runs: each step prints one line and sends its output to a log
# file under build/logs, which a failure names, with the log's last lines.
steps_logs="$(pwd)/build/logs"

# step "building…" NAME COMMAND...: runs COMMAND with its output in build/logs/NAME.log.
step() {
  local title="$1" log="$steps_logs/$2.log"
  shift 2
  echo "$title"
  mkdir -p "$steps_logs"
  if ! "$@" >"$log" 2>&1; then
    echo "failed: see $log; its last lines:" >&2
    tail -n 30 "$log" | sed 's/^/  /' >&2
    return 1
  fi
}
