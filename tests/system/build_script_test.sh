# scripts/build, with a stand-in for cmake that prints what a build would: how far it has got, and
# on failure no more than what went wrong.
source "$ORVIK_SOURCE/tests/support/check.sh"

mkdir bin
cat >bin/cmake <<'END'
#!/usr/bin/env bash
[[ $1 == --build ]] || { echo "-- Configuring done"; exit 0; }
printf '[%d/4] Building step %d\n' 1 1 2 2 3 3
case $(cat "$OUTCOME") in
  sheet) printf '%s\n' 'FAILED: datasets.stamp' 'cd /src && /build/orvik export data/Korea --root x' \
           'orvik: data/Korea/growth/world_lv.csv:7: open_time: expected a whole number, got "3o"' \
           'ninja: build stopped: subcommand failed.'; exit 1 ;;
  code) printf '%s\n' 'FAILED: src/a.o' '/usr/bin/c++ -O3 -c a.cpp' 'a.cpp:1:5: error: expected ";"'; exit 1 ;;
esac
echo '[4/4] Linking'
END
chmod +x bin/cmake
export PATH=$PWD/bin:$PATH OUTCOME=$PWD/outcome
build() { "$ORVIK_SOURCE/scripts/build" release 2>errors >output; }

echo fine >outcome
build || fail "a build that succeeds"
diff errors - <<<$'Building: 25%\nBuilding: 50%\nBuilding: 75%\nBuilding: 100%'
[[ ! -s output ]] || fail "a build that succeeds printed $(cat output)"

echo sheet >outcome
build && fail "a slip in a sheet passed"
diff <(grep -v '^Building: ' errors) - <<<'orvik: data/Korea/growth/world_lv.csv:7: open_time: expected a whole number, got "3o"'

echo code >outcome
build && fail "a compile error passed"
diff <(grep -v '^Building: ' errors) - <<END
FAILED: src/a.o
/usr/bin/c++ -O3 -c a.cpp
a.cpp:1:5: error: expected ";"
END
