# `orvik play`, on the shipped sequences and on a hand-written one.
source "$ORVIK_SOURCE/tests/support/check.sh"

expect_output 'cut     cam_map2010_1/cameraComponent_01' "$ORVIK" play map2010_1

expect_failure 'no such sequence "map0_0"' "$ORVIK" play map0_0

assets=Assets/StreamingAssets
mkdir "$ROOT/$assets/Cutscene"
sed 's/IsLoopping = false/IsLoopping = true/' \
  "$ORVIK_SOURCE/tests/cutscene/fixtures/Sequence_events.lua" >"$ROOT/$assets/Cutscene/Sequence_a.lua"
expect_failure 'no such dataset "subtitle"' "$ORVIK" play a --root "$ROOT"

cp "$ORVIK_CLIENT/$assets/Database/Korea/subtitle.lua" "$ROOT/$assets/Database/Korea"
"$ORVIK" play a --root "$ROOT" | grep '2.91 line .*, voice sc_2_m$'
"$ORVIK" play a --root "$ROOT" --female | grep '2.91 line .*, voice sc_2_f$'

# The logging stage finds any node in a model, however deep; such a path must not eat the memory.
deep=$(printf '/x%.0s' {1..5000})
sed "s|/cameraComponent_01|$deep|" "$ORVIK_CLIENT/$assets/Cutscene/Sequence_map2010_1.lua" \
  >"$ROOT/$assets/Cutscene/Sequence_deep.lua"
"$ORVIK" play deep --root "$ROOT" | grep -c 'names no object'
