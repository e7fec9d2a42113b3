source "$ORVIK_SOURCE/tests/support/check.sh"
code=$ROOT/Assets/Code/Database
readers() { "$ORVIK" readers --root "$ROOT" "$@"; }

[[ -d $ORVIK_CLIENT/Assets/Code/Database ]] || fail "tool scripts have no code root in the built tree"

# Every reader has its dataset's hash, however little the rows say about the fields.
mkdir sheets
heading='masked,false\nhash,2059388342\nfield,a\ntype,text\ndefault,x\n'
printf "$heading" >sheets/no_rows.csv
printf "${heading}5,x\n" >sheets/all_default.csv
printf "${heading}1,\n2,@7\n" >sheets/some_text.csv
printf 'masked,false\nhash,0\nfield\ntype\ndefault\n5\n' >sheets/no_fields.csv
"$ORVIK" export sheets --root "$ROOT"

expect_output "Wrote 1 reader to $code" readers no_rows no_rows
[[ $(ls "$code") == NoRows.cs ]] || fail "more than the named reader was written"
expect_output "Wrote 3 readers to $code; 1 was up to date" readers
expect_output "Wrote 0 readers to $code; 4 were up to date" readers
expect_output "VersionHash = 0x7abfc5b6;" cat "$code/NoRows.cs"
expect_output "VersionHash = 0x7abfc5b6;" cat "$code/AllDefault.cs"
expect_output "VersionHash = 0x00000000;" cat "$code/NoFields.cs"
expect_output "DecodeToLocalizedString" cat "$code/SomeText.cs"

# A failure writes nothing.
rm -r "$code"
expect_failure 'no such dataset "missing"' readers no_rows missing
cp sheets/no_rows.csv sheets/norows.csv
"$ORVIK" export sheets --root "$ROOT"
expect_failure "datasets no_rows and norows would share the file $code/NoRows.cs" readers
[[ ! -e $code ]] || fail "a failed run left files"
touch "$code"
expect_failure "cannot write $code/NoRows.cs" readers no_rows
