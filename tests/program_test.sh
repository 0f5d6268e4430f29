#!/usr/bin/env bash
# Usage: program_test.sh EXECUTABLE
#        LAUNCHER=launcher.exe program_test.sh WINE EXECUTABLE
# Runs the program in each situation of the table at the end.
set -uo pipefail
export LC_ALL=C.UTF-8

program=("$@")
text=$'имяФайла.tar.gz\nимяФайла.zip\nmivron.zip\n'
work=$(mktemp -d) && cd "$work" || exit
trap 'rm -r "$work"' EXIT

# A situation runs the program, returns its status and leaves in the file `out`
# whatever reached a reader.

to_file() { "${program[@]}" >out; }
to_pipe() { "${program[@]}" | cat >out; }
with_input() { LC_ALL=C "${program[@]}" --help %s <<<input >out; }
closed() { "${program[@]}" >&-; }
read_only() { "${program[@]}" 1<out; }
disk_full() { "$@" "${program[@]}" >/dev/full; }
under() { "$@" "${program[@]}" >out; }
launched() { "${program[0]}" "$LAUNCHER" "$1" "${program[1]}"; }

reader_gone() {
  mkfifo pipe
  exec 3<>pipe
  exec >pipe 3<&-
  env --default-signal "${program[@]}"
}

# Usage: faked_write N ANSWER [WRAPPER...]
# Answers the Nth write instead of carrying it out. LeakSanitizer cannot run
# under a tracer.
faked_write() {
  strace -o trace -P "$PWD/out" -e "inject=write:when=$1:$2" \
    -E ASAN_OPTIONS=detect_leaks=0 "${@:3}" "${program[@]}"
} >out

# Sends signal $1 once the program sleeps in its 56-byte write to a full pipe.
blocked() {
  local count=
  mkfifo pipe
  exec 3<>pipe
  dd if=/dev/zero of=pipe oflag=nonblock 2>/dev/null
  env --default-signal "${program[@]}" >pipe 3<&- &
  until ((count == 56)); do
    sleep 0.01
    read -r _ _ _ count _ <"/proc/$!/syscall" || return
  done
  kill -s "$1" $!
  wait $!
}

# Wine draws its console with escape sequences and carriage returns.
to_console() {
  SHELL=$BASH script -qec "${program[*]@Q}" /dev/null </dev/null |
    sed -E 's/\x1b\[[0-9;?]*[A-Za-z]|\r//g' >out
}

failures=0

# Usage: expect STATUS OUTPUT REASON SITUATION...
expect() {
  local status=$1 output=$2 error='' actual
  [[ -z $3 ]] || error="appenders: cannot write to standard output: $3"$'\n'
  shift 3
  rm -f pipe
  : >out
  # Through a pipe, which a limit on the size of files does not cut short.
  "$@" 2>&1 | cat >err
  actual=$?
  if ((actual == status)) && printf %s "$output" | cmp -s - out &&
    printf %s "$error" | cmp -s - err; then
    echo "ok: $*"
  else
    echo "FAILED: $*: status $actual, expected $status"
    tail -v out err
    ((++failures))
  fi
}

head30=$'имяФайла.tar.gz\nимя'
tail26=${text#"$head30"}

expect 0 "$text" '' to_file
expect 0 "$text" '' to_pipe
expect 0 "$text" '' to_console
expect 0 "$text" '' with_input
expect 0 "$text" '' faked_write 2 error=EIO # There is no second write.
expect 0 "$text" '' faked_write 1 error=EINTR
expect 0 "$tail26" '' faked_write 1 retval=30
expect 0 '' '' closed
expect 0 '' '' read_only
expect 0 '' '' reader_gone
expect 2 '' '' blocked INT
if [[ ${program[-1]} == *.exe ]]; then
  expect 0 '' '' launched read_only
  expect 0 '' '' launched reader_gone
  expect 1 '' 'Disk full' disk_full
  japanese=$(iconv -t CP932 <<<'ディスクがいっぱいです。')
  expect 1 '' "$japanese" disk_full env LC_ALL=ja_JP.UTF-8
  # Wine hands back a short count only once its own second write has failed.
  limit=(prlimit --fsize=30 env --ignore-signal=XFSZ)
  expect 1 "$head30" 'General failure' under "${limit[@]}"
  expect 0 "$head30" '' faked_write 3 retval=26 "${limit[@]}"
else
  expect 1 '' 'No space left on device' disk_full
  expect 1 "$head30" 'File too large' under prlimit --fsize=30
  expect 1 '' 'Input/output error' faked_write 1 retval=0
  expect 2 '' '' blocked QUIT # Wine keeps this signal for itself.
fi

((failures == 0))
