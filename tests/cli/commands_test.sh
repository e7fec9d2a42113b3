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

# print: a row that gives no field still shows, masked or not.
mkdir defaults
sheet 0 >defaults/plain.csv
printf 'masked,true\nhash,2059388342\nfield,a\ntype,int\ndefault,0\n7,0\n8,1\n' >defaults/masked.csv
"$ORVIK" export defaults --root "$ROOT" >/dev/null
expect_output $'[7] holds only defaults\n__name = plain' "$ORVIK" print plain --root "$ROOT"
expect_output $'[7] holds only defaults\n[8].__mask = B\n[8].a = 1\n' "$ORVIK" print masked --root "$ROOT"
rm "$region"/{plain,masked}.lua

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
# An error reads as the stand-alone interpreter gives it, less the frame of its own C code.
for value in '"boom"' '{}' 42 nil 'setmetatable({}, {__tostring = function() return "shown" end})'; do
  echo "error($value)" >failing.lua
  expected=$("$STOCK_LUA" failing.lua 2>&1 | sed -e "s|^$STOCK_LUA: ||" -e $'/^\t\\[C\\]: in ?$/d') || true
  actual=$("$ORVIK" run failing.lua 2>&1 | sed 's/^orvik: //') && fail "error($value) succeeded"
  [[ $actual == "$expected" ]] || fail "error($value): expected \"$expected\", got \"$actual\""
done
# File names longer than the interpreter shows, in messages, tracebacks and compile errors.
long=$PWD/$(printf 'a-long-folder-name/%.0s' {1..4})Client
mkdir -p "$long/Assets/StreamingAssets/LuaRoot"
printf 'local function f()\n  error("deep")\nend\nf()\n' >"$long/deep.lua"
expect_failure "$long/deep.lua:2: deep"$'\nstack traceback:\n\t[C]: in function \'error\'\n\t'"$long/deep.lua:2: in local 'f'" "$ORVIK" run "$long/deep.lua"
echo 'return = 1' >"$long/Assets/StreamingAssets/LuaRoot/broken.lua"
echo 'require "broken"' >requiring.lua
expect_failure "$long/Assets/StreamingAssets/LuaRoot/broken.lua:1: unexpected symbol" "$ORVIK" run requiring.lua "$long"
expect_failure "cannot open missing.lua" "$ORVIK" run missing.lua

# The program's conventions: --version, and a usage slip exits 2 with a message like any failure's.
version=$(sed -n 's/^project(Orvik VERSION \([0-9.]*\).*/\1/p' "$ORVIK_SOURCE/CMakeLists.txt")
[[ $("$ORVIK" --version) == "orvik $version" ]] || fail "--version"
expect_failure "a command is required" "$ORVIK"
for slip in print bogus "print --bad world_lv" "readers --root"; do
  status=0
  "$ORVIK" $slip >/dev/null 2>errors || status=$?
  [[ $status == 2 && $(head -c 7 errors) == "orvik: " ]] || fail "orvik $slip: $status, $(cat errors)"
done
for command in "print first --root $ROOT" --version --help "export --help"; do
  expect_failure "orvik: cannot write to standard output" bash -c '"$@" >/dev/full' - "$ORVIK" $command
done
exit 0
