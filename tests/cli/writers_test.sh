source "$ORVIK_SOURCE/tests/support/check.sh"

# An unclosed writer replaces its file only when the script ends well; otherwise the old file stays
# and the draft goes.
while read -r ending kept; do
  printf old >out.txt
  printf 'local w = require("DatabaseTool").CreateFileWriter("out.txt", "w")\nw.write("partial")\n%s\n' \
    "$ending" >script.lua
  "$ORVIK" run script.lua "$ROOT" 2>/dev/null || true
  [[ $(cat out.txt) == "$kept" ]] || fail "$ending: out.txt holds \"$(cat out.txt)\", not \"$kept\""
  [[ -z $(ls | grep '\.tmp$') ]] || fail "$ending: a draft stayed: $(ls)"
done <<'CASES'
return partial
os.exit() partial
os.exit(0) partial
os.exit(true) partial
error("failed") old
os.exit(3) old
os.exit(false) old
CASES
