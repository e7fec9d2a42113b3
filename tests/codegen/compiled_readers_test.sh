# Compiles the readers of every shipped dataset, and of the sheets beside this file, against a small
# host, and runs them on the exported files. Once for each script runtime.
here=$ORVIK_SOURCE/tests/codegen
shipped=$ORVIK_CLIENT/Assets/StreamingAssets/Database/Korea
region=$ROOT/Assets/StreamingAssets/Database/Korea

cp "$shipped"/*.lua "$region"
"$ORVIK" export "$here/sheets" --root "$ROOT"
"$ORVIK" readers --root "$ROOT"
mapfile -t datasets < <(basename -s .lua "$region"/*.lua)
"$ORVIK" run "$here/generate.lua" "$ROOT" "${datasets[@]}" >/dev/null

for symbol in USE_NATIVE_LUA USE_MANAGED_LUA; do
  echo "With $symbol"
  # 414: a class without scalar fields keeps a defaults record that it never reads.
  mcs -define:$symbol -warnaserror -nowarn:414 -out:checks.exe \
    "$here"/*.cs "$here"/host/*.cs "$ROOT"/Assets/Code/Database/*.cs
  mono checks.exe "$region" "$shipped"
done
