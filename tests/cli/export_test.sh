source "$ORVIK_SOURCE/tests/support/check.sh"
database=$ROOT/Assets/StreamingAssets/Database
sheet() { printf 'masked,false\nhash,2059388342\nfield,a\ntype,int\ndefault,0\n7,%s\n' "$1"; }

# Sheets in data/<region>/ go to that region, and a --region that says otherwise is refused.
mkdir -p data/Korea/growth data/China/growth
sheet 1 >data/Korea/growth/level.csv
sheet 2 >data/China/growth/level.csv
"$ORVIK" export data/Korea --root "$ROOT" >/dev/null
expect_output "Exported 1 dataset to $database/China" "$ORVIK" export data/China --root "$ROOT"
expect_output "[7].a = 1" "$ORVIK" print level --root "$ROOT"
expect_output "[7].a = 2" "$ORVIK" print level --root "$ROOT" --region China
expect_failure "a sheet of the region China, but --region says Korea" \
  "$ORVIK" export data/China --root "$ROOT" --region Korea
expect_output "to $database/Korea" "$ORVIK" export data --root "$ROOT"

# A sheet elsewhere goes to --region, which must be a region already.
sheet 3 >loose.csv
expect_failure 'unknown region "Kroea": '"$database has only China, Korea" \
  "$ORVIK" export loose.csv --root "$ROOT" --region Kroea
[[ ! -e $database/Kroea ]] || fail "a misspelt region made a folder"
expect_failure '"../x" is no region' "$ORVIK" export loose.csv --root "$ROOT" --region ../x

# The region is the folder below data/ at any depth, a linked one by its own name; Korea's file stays.
mkdir -p data/China/growth/sub elsewhere
sheet 4 >data/China/flat.csv
sheet 5 >data/China/growth/sub/deep.csv
sheet 6 >elsewhere/linked.csv
ln -s "$PWD/elsewhere" data/Japan
mkdir loose && sheet 1 >loose/flat.csv && sheet 1 >loose/deep.csv
"$ORVIK" export loose --root "$ROOT" >/dev/null
expect_output "to $database/China" "$ORVIK" export data/China/flat.csv --root "$ROOT"
expect_output "to $database/China" "$ORVIK" export data/China/growth/sub --root "$ROOT"
expect_output "to $database/Japan" "$ORVIK" export data/Japan --root "$ROOT" --region Japan
expect_output "[7].a = 1" "$ORVIK" print flat --root "$ROOT"
expect_output "[7].a = 5" "$ORVIK" print deep --root "$ROOT" --region China
expect_output "[7].a = 6" "$ORVIK" print linked --root "$ROOT" --region Japan
sheet 7 >data/stray.csv
expect_failure "data/stray.csv: a sheet directly in data/ has no region" \
  "$ORVIK" export data/stray.csv --root "$ROOT"
rm data/stray.csv

# Names that make one file, or a hidden one, are refused with both sheets, and nothing is written.
while read -r first second error; do
  rm -rf sheets && mkdir sheets
  sheet 1 >"sheets/$first.csv"
  sheet 1 >"sheets/$second.csv"
  expect_failure "$error" "$ORVIK" export sheets --root "$ROOT"
done <<'CASES'
a.b a..b sheets/a..b.csv: "a..b" is no dataset name
x .x sheets/.x.csv: ".x" is no dataset name
world_lv World_LV the sheet sheets/World_LV.csv makes World_LV.lua: one file where case does not count
a.b A.B sheets/a.b.csv: dataset a.b makes the file a/b.lua, and the sheet sheets/A.B.csv makes A/B.lua
CASES
rm -rf sheets && mkdir sheets && sheet 1 >sheets/..csv
expect_failure 'sheets/..csv: "." is no dataset name' "$ORVIK" export sheets --root "$ROOT"
[[ ! -e $database/Korea/a && ! -e $database/Korea/.lua ]] || fail "a refused export wrote files"

# So is a name that differs only in case from a file that an earlier run wrote; its own file is not.
rm -rf sheets && mkdir sheets && sheet 1 >sheets/world_lv.csv
"$ORVIK" export sheets/world_lv.csv --root "$ROOT" >/dev/null
"$ORVIK" export sheets/world_lv.csv --root "$ROOT" >/dev/null
mv sheets/world_lv.csv sheets/World_LV.csv
expect_failure "sheets/World_LV.csv: dataset World_LV makes the file World_LV.lua, and $database/Korea/world_lv.lua is there" \
  "$ORVIK" export sheets/World_LV.csv --root "$ROOT"
[[ ! -e $database/Korea/World_LV.lua ]] || fail "a name that differs in case was written"

# A killed run's drafts go at the next run; those of a live process stay.
rm -rf sheets && mkdir sheets && sheet 1 >sheets/kept.csv
sleep 100 & live=$!
touch "$database/Korea/kept.lua.999999999-0.tmp" "$database/Korea/kept.lua.$live-0.tmp"
"$ORVIK" export sheets --root "$ROOT" >/dev/null
kill $live
[[ ! -e $database/Korea/kept.lua.999999999-0.tmp ]] || fail "a stale draft stayed"
[[ -e $database/Korea/kept.lua.$live-0.tmp ]] || fail "a live process's draft went"
