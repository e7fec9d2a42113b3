"$STOCK_LUA" "$ORVIK_SOURCE/tests/cutscene/catalogue.lua" "$ORVIK_CLIENT/Assets/StreamingAssets/Cutscene"
