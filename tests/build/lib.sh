# Shared by the build tests: checks that count failures, and a program run
# in a private tmux server whose screen is waited for by polling.
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
ok() { echo "ok:   $*"; }
finish() {
  if ((failures)); then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all checks passed"
}

# pane_start DIR COMMAND: runs COMMAND in DIR in an 80 by 25 pane, which
# stays after it ends; its exit status lands in DIR/status.
pane_start() {
  pane_socket="$1/tmux.socket"
  rm -f "$1/status"
  echo "set -g remain-on-exit on" >"$1/tmux.conf"
  tmux -S "$pane_socket" -f "$1/tmux.conf" new-session -d -x 80 -y 25 -c "$1" \
    "TERM=tmux-256color LANG=C.UTF-8 $2; echo \$? >status.new && mv status.new status"
}
pane_keys() { tmux -S "$pane_socket" send-keys "$@"; }
pane_screen() { tmux -S "$pane_socket" capture-pane -p -S -100 2>/dev/null; }
pane_stop() { tmux -S "$pane_socket" kill-server 2>/dev/null || true; }
# pane_wait TEXT: polls the screen until it shows TEXT, for at most 20 s.
pane_wait() {
  local deadline=$((SECONDS + 20))
  while ((SECONDS < deadline)); do
    pane_screen | grep -qF -- "$1" && return 0
    sleep 0.05
  done
  echo "--- the screen, without \"$1\":"
  pane_screen
  return 1
}
# pane_status DIR: waits for the program in the pane to end and prints its status.
pane_status() {
  local deadline=$((SECONDS + 20))
  while ((SECONDS < deadline)) && [ ! -f "$1/status" ]; do
    sleep 0.05
  done
  cat "$1/status" 2>/dev/null || echo "still running"
}
# pane_wait_gone TEXT: polls the screen until it no longer shows TEXT, for
# at most 20 s; a key sent while a closed window is still drawn can be lost.
pane_wait_gone() {
  local deadline=$((SECONDS + 20))
  while ((SECONDS < deadline)); do
    pane_screen | grep -qF -- "$1" || return 0
    sleep 0.05
  done
  echo "--- the screen, still with \"$1\":"
  pane_screen
  return 1
}
