-- Run by the stock interpreter: the suffixes, lengths and names that the game relies on.
local check = require "check"

local folder = arg[1]

local durations = {
  map1_1 = 48, map1_2 = 25, map1_3 = 13, map1_5 = 10.5, map1_64 = 4, map1_65 = 44, map1_66 = 42,
  map1_10000 = 11, map1_20001 = 13, map1_20002 = 13.5, map1_20003 = 10, map1_20004 = 10,
  map1_20007 = 42, map2_6 = 14.3, map2_7 = 19.5, map2_67 = 30.5, map2_68 = 31, map2_69 = 15.5,
  map2_70 = 27, map2_10000 = 16, map2_10001 = 12.5, map2_10002 = 9, map2_10003 = 13,
  map2_10004 = 11, map3_8 = 13.5, map3_9 = 12, map3_10 = 9, map3_71 = 30, map3_72 = 11,
  map3_73 = 25, map4_6 = 11, map4_7 = 11, map4_12 = 14.7, map4_74 = 60, map4_75 = 53,
  map4_76 = 27, map4_77 = 26.5, map9_31 = 21.5, map100_1 = 6.5, map100_2 = 8.5, map100_3 = 8,
  map100_5 = 15.5, map100_6 = 8, map101_4 = 13, map101_6 = 16, map101_7 = 7, map102_11 = 12.3,
  map103_13 = 12.3, map103_14 = 35, map2010_1 = 10, map10000_1 = 13, map10000_2 = 7.8,
  map10000_3 = 7, map10000_4 = 14, map10000_5 = 6.3, map10000_6 = 3.3, map10000_8 = 16,
  ["10001_2"] = 13.5, map10001_1 = 16, map10001_2 = 13.5, map10001_3 = 15, map10001_4 = 11.6,
  map10001_5 = 13, map10001_6 = 13, map10001_7 = 13, map10001_8 = 6.5, map50008_1 = 18,
}
local other_names = {
  map1_20001 = "map1_1", map1_20002 = "map1_2", map1_20003 = "map1_3", map1_20004 = "map1_4",
  map1_64 = "map1", map3_10 = "map3", map4_76 = "map4", map9_31 = "map9_31.xml",
  map10001_2 = "10001_2", map10001_3 = "10001_3",
}

local sequences = {}
for suffix, duration in pairs(durations) do
  local sequence = assert(loadfile(("%s/Sequence_%s.lua"):format(folder, suffix), "t", {}))()
  check.equal(sequence.Duration, duration, suffix)
  check.equal(sequence.Name, "Sequence_" .. (other_names[suffix] or suffix), suffix)
  sequences[suffix] = sequence
end

for i = 1, 3 do
  check.equal(sequences["10001_2"].TimelineContainers[i], sequences.map10001_2.TimelineContainers[i],
              "the twins open alike")
end
