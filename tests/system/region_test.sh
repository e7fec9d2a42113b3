# Every shipped dataset reads the same in the stock interpreter and through both loaders.
source "$ORVIK_SOURCE/tests/support/check.sh"

expect_output "Loaded 243 datasets" "$ORVIK" start

basename -s .csv "$ORVIK_SOURCE"/data/Korea/*/*.csv >names
dump=$ORVIK_SOURCE/tests/system/dump_region.lua
DUMP=stock "$STOCK_LUA" "$dump" "$ORVIK_CLIENT"
DUMP=script expect_output "implement by Lua" "$ORVIK" run "$dump" "$ORVIK_CLIENT"
DUMP=native expect_output "implement by C#" "$ORVIK" start "$dump"
diff stock script
diff stock native

# The same sheets give the same bytes, in a process whose tables iterate in another order.
"$ORVIK" export "$ORVIK_SOURCE/data/Korea" --root "$ROOT"
diff -r {"$ROOT","$ORVIK_CLIENT"}/Assets/StreamingAssets/Database/Korea
