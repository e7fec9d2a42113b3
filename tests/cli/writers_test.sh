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

# A read-only file in a folder that takes new files is replaced, as removing it first would allow; a
# folder that takes none is refused with the file's name, and no text goes to standard output.
as_user=()
mkdir users
if ((EUID == 0)); then
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  chmod 755 . && chown nobody users
fi
cd users
"${as_user[@]}" bash -c 'printf old >ro.txt && chmod 444 ro.txt && mkdir locked &&
  printf old >locked/file.txt && chmod 555 locked'
printf 'local w = require("DatabaseTool").CreateFileWriter(arg[2], "w")\nw.write("new")\nw.close()\n' \
  >write.lua
"${as_user[@]}" "$ORVIK" run write.lua "$ROOT" ro.txt >/dev/null
[[ $(cat ro.txt) == new && $(stat -c %a ro.txt) == 444 ]] || fail "ro.txt: $(stat -c %a ro.txt) $(cat ro.txt)"
expect_failure "CreateFileWriter: cannot write locked/file.txt: Permission denied" \
  "${as_user[@]}" "$ORVIK" run write.lua "$ROOT" locked/file.txt
[[ $("${as_user[@]}" "$ORVIK" run write.lua "$ROOT" locked/file.txt 2>/dev/null) != *new* ]] ||
  fail "the text went to standard output"
[[ $(cat locked/file.txt) == old ]] || fail "locked/file.txt changed"
"${as_user[@]}" chmod 755 locked  # so that the scratch folder can go
