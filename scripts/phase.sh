# Sourced by the build and test scripts. `phase NAME command...` runs the command; where VELTRIK_PHASE_LOG
# names a file, it also appends a line "NAME wall user system" (seconds, the command and all it started) to
# that file. scripts/ci-time.sh reads those lines.
phase() {
  local name=$1
  shift
  if [ -z "${VELTRIK_PHASE_LOG:-}" ]; then
    "$@"
    return
  fi
  local TIMEFORMAT="$name %R %U %S"
  { time "$@" 2>&3; } 3>&2 2>>"$VELTRIK_PHASE_LOG"
}
