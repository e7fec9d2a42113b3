# Assertions for the shell tests.

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# expect_output TEXT COMMAND...: the command succeeds and prints TEXT among its output.
expect_output() {
  local output
  output=$("${@:2}") || fail "${*:2}"
  [[ $output == *"$1"* ]] || fail "${*:2}: expected \"$1\" in: $output"
}

# expect_failure TEXT COMMAND...: the command fails and says TEXT on standard error.
expect_failure() {
  local errors
  errors=$("${@:2}" 2>&1 >/dev/null) && fail "${*:2}: succeeded"
  [[ $errors == *"$1"* ]] || fail "${*:2}: expected \"$1\" in: $errors"
}
