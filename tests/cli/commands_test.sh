source "$ORVIK_SOURCE/tests/support/check.sh"
region=$ROOT/Assets/StreamingAssets/Database/Korea

# export and print: a designer's edit shows, and a bad sheet changes no file at all.
mkdir -p sheets/other
sheet() { printf 'masked,false\nhash,2059388342\nfield,a\ntype,int\ndefault,0\n7,%s\n' "$1"; }
sheet 1 >sheets/first.csv
sheet 1 >sheets/second.csv
expect_output "Exported 2 datasets" "$ORVIK" export sheets --root "$ROOT"
sheet 2 >sheets/first.csv
sheet x >sheets/second.csv
expect_failure 'sheets/second.csv:6: a: expected a whole number, got "x"' "$ORVIK" export sheets --root "$ROOT"
expect_output "[7].a = 1" "$ORVIK" print first --root "$ROOT"
expect_output "Exported 1 dataset " "$ORVIK" export sheets/first.csv --root "$ROOT"
expect_output "[7].a = 2" "$ORVIK" print first --root "$ROOT"
sheet 3 | tee sheets/second.csv >sheets/other/first.csv
expect_failure "already has the sheet sheets/first.csv" "$ORVIK" export sheets --root "$ROOT"
expect_failure "nowhere: neither a sheet nor a folder" "$ORVIK" export nowhere --root "$ROOT"
expect_failure 'no such dataset "third"' "$ORVIK" print third --root "$ROOT"

# start: the whole life cycle, in order.
"$ORVIK" start --root "$ROOT" | grep -v '^host: device ' >log
diff log - <<END
Lua startup begin...
DatabaseTool: DBLib implement by C#
Lua startup end.
LuaBehaviour.lua loaded.
Awake
OnEnable
Start
host: preload Shaders/ShaderCollection (immortal)
lua DeviceInfo exit.
Loaded 2 datasets with 2 rows from region Korea.
OnDisable
OnDestroy
END
[[ ! -e $ROOT/Assets/link.xml ]] || fail "link.xml outside the editor"
expect_output "save link.xml to: $ROOT/Assets/link.xml" "$ORVIK" start --editor --root "$ROOT"
grep -q '"Engine.Application"' "$ROOT/Assets/link.xml"
expect_failure "no datasets in" "$ORVIK" start --root "$ROOT" --region Mars
echo 'return {' >"$region/broken.lua"
expect_failure "broken.lua:2:" "$ORVIK" start --root "$ROOT"

# run: arguments, the root from the current folder, modules under the script root, failures.
echo 'print(arg[0], #arg, LuaTinker, ...)' >arguments.lua
expect_output $'arguments.lua\t3\tnil\troot\t--help\t[a,b]' "$ORVIK" run arguments.lua root --help '[a,b]'
mkdir -p game/Client/Tools game/Client/Assets/StreamingAssets/LuaRoot
echo 'return "mine"' >game/Client/Assets/StreamingAssets/LuaRoot/own.lua
echo 'print(require("own"), require("ProjectRoot").Path)' >game/Client/Tools/tool.lua
(cd game/Client/Tools && expect_output $'mine\t'"$(cd .. && pwd -P)" "$ORVIK" run tool.lua)
echo 'require("DatabaseTool").CreateFileWriter("unclosed", "w").write("kept") os.exit(0)' >exiting.lua
"$ORVIK" run exiting.lua
expect_output kept cat unclosed
echo 'error("boom")' >failing.lua
expect_failure "failing.lua:1: boom" "$ORVIK" run failing.lua
expect_failure "cannot open missing.lua" "$ORVIK" run missing.lua
expect_failure "a command is required" "$ORVIK"
"$ORVIK" print first --root "$ROOT" >/dev/full 2>/dev/null && fail "lost output reported as success"
exit 0
