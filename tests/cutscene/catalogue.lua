-- Run by the stock interpreter: the suffixes, lengths and names that the game relies on, and the
-- size and shape of the catalogue as a whole.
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

-- The objects of a sequence, and the kinds of timeline of each container, in one text.
local function build_of(s)
  local parts = {}
  for _, object in ipairs(s.USSeqActorRoot.InternalObjects or {}) do parts[#parts + 1] = object.hierarchy end
  for _, actor in ipairs(s.USSeqActorRoot.externalActors or {}) do parts[#parts + 1] = actor.hierarchy end
  for _, c in ipairs(s.TimelineContainers) do
    local kinds = {}
    for _, t in ipairs(c.Timelines or {}) do kinds[#kinds + 1] = t.Type end
    table.sort(kinds)
    parts[#parts + 1] = (c.AffectedObject and c.AffectedObject.hierarchyPath or "-") .. ": " .. table.concat(kinds, " ")
  end
  table.sort(parts)
  return table.concat(parts, "\n")
end

-- What a sequence's cameras do and what its lines say.
local function moves_and_lines_of(s)
  local parts = {}
  for _, c in ipairs(s.TimelineContainers) do
    for _, t in ipairs(c.Timelines or {}) do
      for _, k in ipairs(t.keyframes or {}) do
        parts[#parts + 1] = ("%s %g %g %g"):format(c.Name, k.t, table.unpack(k.p or {0, 0, 0}))
      end
      for _, e in ipairs(t.Events or {}) do parts[#parts + 1] = e.subtitleId end
    end
  end
  return table.concat(parts, " ")
end

-- The times of a sequence's events, kind by kind.
local function event_times_of(s)
  local times = {}
  for _, c in ipairs(s.TimelineContainers) do
    for _, t in ipairs(c.Timelines or {}) do
      for _, e in ipairs(t.Events or {}) do times[#times + 1] = {e.Type, e.FireTime} end
    end
  end
  table.sort(times, function(a, b) return a[1] < b[1] or a[1] == b[1] and a[2] < b[2] end)
  return times
end

for _, other in ipairs({"map10001_6", "map10001_7"}) do
  local mine, theirs = event_times_of(sequences.map10001_5), event_times_of(sequences[other])
  check.equal(#theirs, #mine, other .. " has the events of map10001_5")
  for i, event in ipairs(mine) do
    check.equal(theirs[i][1] == event[1] and math.abs(theirs[i][2] - event[2]) <= 0.7, true,
                ("%s fires its %s near where map10001_5 does"):format(other, event[1]))
  end
  check.equal(build_of(sequences[other]), build_of(sequences.map10001_5), other .. " is built like map10001_5")
  check.equal(moves_and_lines_of(sequences[other]) ~= moves_and_lines_of(sequences.map10001_5), true,
              other .. " has camera moves and lines of its own")
end

local function count_of(list, keep)
  local n = 0
  for _, item in ipairs(list) do
    if keep(item) then n = n + 1 end
  end
  return n
end

-- "1:45 2:35 ..." for the numbers in `counts`, keyed by number.
local function histogram(counts)
  local keys = {}
  for key in pairs(counts) do keys[#keys + 1] = key end
  table.sort(keys, function(a, b)
    if type(a) == type(b) then return a < b end
    return type(a) == "number"
  end)
  local parts = {}
  for _, key in ipairs(keys) do parts[#parts + 1] = ("%s:%d"):format(key, counts[key]) end
  return table.concat(parts, " ")
end

local function bump(counts, key) counts[key] = (counts[key] or 0) + 1 end

local function bounds(values)
  if #values == 0 then return "none" end
  local low, high = math.huge, -math.huge
  for _, v in ipairs(values) do low, high = math.min(low, v), math.max(high, v) end
  return ("%g to %g"):format(low, high)
end

local function push(t, key, value)
  t[key] = t[key] or {}
  table.insert(t[key], value)
end

-- Counts and bounds over the whole catalogue. A distribution is written "value:count ...".
local stated = {
  ["sequences"] = 67,
  ["sequences whose observer container has Index 0, 1"] = "0:54 1:13",
  ["observer keys in a sequence"] = "1 to 14",
  ["sequences whose first cut comes after 0, and when"] = "15, 0.01 to 0.04",
  ["sequences with cuts out of time order"] = 5,
  ["sequences with a cut past the end, at the end"] = "1, 1",
  ["observer containers with another label"] = "Sequence_map100_2",
  ["sequences that skip an Index"] = 1,
  ["containers without an object"] = 2,
  ["components of object paths"] = "2 to 7",
  ["sequences whose cuts begin with one to no camera"] = 1,
  ["moved actor roots"] = 2,
  ["cameras: fields of view; masks; aspects; background alpha with an aspect, without"] =
    "45 50; -98342913 -30709761; 0.88 1.33 1.78 1.93 1.94 none; 0.02, 0",
  ["moved roots with a node at the world origin, turned back"] = "map101_6 map2_7",
  ["object names with two blanks in a row"] = "USCamera  c World  Origin",
  ["object paths with two blanks in a row"] = "USSeqActorRoot/USCamera  c",
  ["presets: sequences with more than their actors, fewer, as many; an Npc first on a player body"] =
    "1, 1, 2; 1",
  ["presets by type; careers of players; bodies of players, of the others"] =
    "Monster:2 Npc:4 Player:2; Sword; 0 106; 101 105 192 564 2007",
  ["strings that are not printable ASCII, other than preset names; preset names that are"] = "0; 8",
  ["actor assets by folder; models found in both"] = "CS_Prefab:1 Prefab:123; m_36",
  ["actors named apart from their model; below a node; player bodies by skin"] =
    "player_2_112(Clone)1 player_self_0; Root/player_2_112(Clone)1; None:1 Self:50",
  ["actor turns past a round; keys of the actors turned 184.5 and -3176.16; actors not upright"] =
    "-3176.16 463.61; {0, 1, 0, -0.04} {0, -0.53, 0, -0.85}; rig 0 270 30.57",

  ["transform timelines (sequences), without keys"] = "108 (55), 6",
  ["transform timelines by keys"] = "1:45 2:35 3:15 4:2 5:2 6:1 7:1 10:1",
  ["transform key times"] = "0 to 17.11",
  ["the longest move between keys 0.1 s apart"] = 47,
  ["transform keys past the end, how far"] = "3, 0.02 to 0.04",
  ["transform timelines whose first key is at 0"] = 76,
  ["transform keys that give p, r, s; that hold t alone; scales"] = "197, 191, 1; 4; 1.5 1.5 1.5 at 0",
  ["consecutive transform keys turned more than half round"] = 0,
  ["lengths of the rotations of transform keys; shorter than 0.9"] = "0.987 to 1.006; 0.8",
  ["equal consecutive transform keys: pairs, how long they hold, most in a row"] = "18, 0.17 to 11.02, 3",
  ["transform timelines on cameras, shake mounts, the cast, markers, nothing"] = "58, 4, 43, 1, 2",
  ["clip timelines (sequences), without keys"] = "59 (34), 2",
  ["clip timelines by keys"] = "1:37 2:9 3:8 4:1 5:1 6:1",
  ["clip keys that loop, that play idle"] = "59, 41",
  ["distinct clips"] = 35,
  ["clip timelines whose first key is at 0"] = 40,
  ["clip timelines on the cast, camera rigs, wings"] = "52, 6, 1",
  ["rig cameras seen after their clip ends, how long; before it starts, how long"] = "5, 0.08 to 4.09; 1, 1 to 1",
  ["clip key times, lengths"] = "0 to 47.86, 0.03 to 8.8",
  ["clip keys with c (sequences), values, of them looping; time left after the last"] = "5 (2), -1, 0; 6.7 8.5",
  ["looping clip keys that another follows, how long after"] = "25, 1.06 to 28.74",
  ["models whose idle keys differ in length; idle lengths by model; longer"] = "0; 1 to 1.67; 8.33",
  ["clip keys that play once: followed, of them at their end; last, of them past the end"] = "12, 10, 23, 2",

  ["paths (sequences)"] = "17 (10)",
  ["paths by solver"] = "CubicBezierSplineSolver:7 LinearSplineSolver:5 QuadraticSplineSolver:5",
  ["paths by orientation"] = "LookAtTransform:10 ManualOrientation:7",
  ["paths by colour"] = "{0.38, 1, 0.59, 1}:1 {1, 1, 1, 1}:16",
  ["path starts"] = "0:13 4.1:1 4.51:1 6.46:1 6.49:1",
  ["path spans, ends"] = "2.19 to 16.97, 3.03 to 16.97",
  ["paths on cameras, markers, the cast, other nodes"] = "9, 6, 1, 1",
  ["transform timelines on mounts that are ridden"] = 0,
  ["containers with transform keys and a path; of them with the path first"] = "3; 0",
  ["keys inside a path's span on a camera, how far from where the path has it"] = "1, 5.5",
  ["path sources of paths from 0: at the first point, all zeros, elsewhere on the curve; " ..
    "of later paths: on the curve, how far off"] = "7, 1, 5; 3, 1.35",
  ["the walker's keys: facing along its path; the last at its end point, how long before its end"] =
    "3 of 3; true, 0.01",

  ["event timelines (sequences), without events"] = "165 (59), 9",
  ["event lists by events"] = "1:94 2:43 3:14 4:4 5:1",
  ["event lists out of time order, of mixed kinds"] = "20, 4",
  ["event timelines with another label"] = "Effect_02 Effect_04",
  ["events at 0"] = 83,
  ["most event timelines in a container"] = 7,
  ["event timelines in containers of cameras, actors, other nodes"] = "3, 1, 161",
  ["marker node names"] = "PosFixer",
  ["walks under a looping walk clip"] = "16.3 units over 4.27 s",
  ["event lists with two events at one time"] = 0,
  ["events without Duration"] = "3, 3 of them the only line of its sequence",
  ["USFadeScreenEvent: events (sequences), FireTime, span"] = "108 (51), 0 to 40.63, 0.5 to 4",
  ["USSetDialogContentEvent: events (sequences), FireTime, span"] = "41 (18), 0.07 to 19.49, 1 to 11.2",
  ["USPlaySlotVFX: events (sequences), FireTime, span"] = "39 (15), 0 to 9.15, 1 to 27",
  ["USSoundEvent: events (sequences), FireTime, span"] = "32 (21), 0 to 6.81, 0.3 to 122.59",
  ["USShowDialogEvent: events (sequences), FireTime, span"] = "19 (19), 0 to 6.59, 3.72 to 44.44",
  ["USShakeEvent: events (sequences), FireTime, span"] = "4 (3), 1.48 to 8.17, 0.3 to 3",
  ["spans that outlast their sequence"] =
    "USFadeScreenEvent:26 USPlaySlotVFX:6 USSetDialogContentEvent:2 USShowDialogEvent:14 USSoundEvent:12",

  ["fades that are black, on the back layer"] = "99, 1",
  ["fade curves by keys"] = "2:64 3:30 4:6 5:5 7:3",
  ["fade curves by shape"] = "dip:23 in:41 out:44",
  ["fade-ins that fire later than 0"] = 0,
  ["fades of each shape: keys, spans"] = "in: 2 3 4 5, 0.5 to 4; out: 2 3 5, 0.5 to 3.02; dip: 3 4 5 7, 0.97 to 3",
  ["curves that begin near 0, near 1; end near 0, near 1"] =
    "-0.07 to 0.01, 0.99 to 1.14; -0.13 to 0.03, 0.94 to 1.18",
  ["fades in a sequence"] = "dip:2 dip,out:5 in:2 in,dip:4 in,dip,dip,dip,out:1 in,dip,dip,out:2 " ..
    "in,dip,out:5 in,out:26 in,out,out:1 out:3",
  ["fade-outs that end before the end, at it, after it, and fire after it"] = "17, 1, 25, 1",
  ["curve keys below 0, above 1, flat"] = "41, 53, 236",
  ["curves with flat keys only, of them with two keys"] = "81, 61",
  ["curves whose first key is at 0"] = 75,
  ["curves whose last key is not at the fade's Duration; fades that overlap"] = "0; 0",
  ["curve first key times, values, slopes"] = "-0.07 to 0.03, -0.13 to 1.18, -2.2 to 3",
  ["curve keys with a slope: inner, at an end"] = "44, 8",
  ["inner curve slopes outside the steepness on either side"] = "",
  ["dip peaks"] = "0.62 to 1.13",
  ["names of containers that hold fades"] = 16,

  ["subtitle ids: bounds, distinct, in two sequences"] = "180 to 275, 38, 3",
  ["lines of the player's own"] = 2,
  ["lines in a sequence"] = "1:4 2:8 3:3 4:3",
  ["dialog boxes at 0, past the end, without lines"] = "15, 14, 1",
  ["first line after its box opens; between lines; last lines that outlast their box"] =
    "0.06 to 7.07; -0.09 to 1.96; 2",
  ["sounds: names, with an offset"] = "17, 1",
  ["sounds that outlast their sequence: spans; sequences where map1 plays 122.59 s, and their lengths"] =
    "58.33 to 122.59; 6, 6.3 to 16",
  ["lines of the player's own: which of how many; lines outside their box"] = "1 of 2, 3 of 4; 0",
  ["effects by slot"] = "LeftHand:1 Origin:35 RightHand:1 UnDefined:2",
  ["effects with a target, with scale 3"] = "6, 2",
  ["untargeted effects turned about two or three axes"] = "{-60, 60, 0} {6.04, -119, -1.05}",
  ["shakes by power, by pattern"] = "0.2:1 0.3:1 1:2, Default:3 Random:1",
  ["shakes on the camera that renders then, on one that renders 0.04 s later"] = "3, 1",
  ["shaker cameras that no shake moves"] = "",
}

local function facts()
  local f = {}
  local observer_index, keys_per_cut, late_first, late_first_times = {}, {}, 0, {}
  local unordered, past, at_end, labels, skips, lost, moved = 0, 0, 0, {}, 0, 0, 0
  local transform, transform_seqs, transform_empty, transform_keys = 0, 0, 0, {}
  local transform_times, transform_at0 = {}, 0
  local clips, clip_seqs, clip_empty, clip_keys, loops, idles, names, clip_at0 = 0, 0, 0, {}, 0, 0, {}, 0
  local paths, path_seqs, solvers, modes, starts, spans, ends = 0, 0, {}, {}, {}, {}, {}
  local event_tl, event_seqs, event_empty, list_sizes, unordered_lists, mixed = 0, 0, 0, {}, 0, 0
  local tl_labels, at0, no_duration, sole_lines = {}, 0, 0, 0
  local kinds, kind_seqs, fires, kind_spans, outlast = {}, {}, {}, {}, {}
  local black, back, curve_keys, shapes, late_ins, patterns, out_ends = 0, 0, {}, {}, 0, {}, {0, 0, 0, 0}
  local below, above, flat, flat_curves, flat_two, first_at0, fade_holders = 0, 0, 0, 0, 0, 0, {}
  local subtitle_ids, subtitle_seqs, own, lines_per, boxes0, boxes_past, bare_boxes = {}, {}, 0, {}, 0, 0, 0
  local sound_names, offsets, slots, targeted, scaled, powers, patterns_shake = {}, 0, {}, 0, 0, {}, {}
  local depths, blank_first, on_kind, clip_on, clip_times, clip_lengths = {}, 0, {}, {}, {}, {}
  local once = {0, 0, 0, 0}
  local path_on, most_timelines, same_time = {}, 0, 0
  local events_on, markers, walks, effect_turns, blank_paths = {}, {}, {}, {}, {}
  local shake_aims, idle_shakers, steep_misfits = {}, {}, {}
  local first_times, values, slopes, inner_sloped, end_sloped, peaks = {}, {}, {}, 0, 0, {}
  local box_to_line, between, line_past_box = {}, {}, 0
  local shape_keys, shape_spans, near = {}, {}, {{}, {}, {}, {}}
  local off_end, overlaps = 0, 0
  local given = {p = 0, r = 0, s = 0, alone = 0, scales = {}, long_way = 0, lengths = {}, short = {}}
  local longest_jump = 0
  local equal = {pairs = 0, holds = {}, most = 1}
  local rig_after, rig_before = {}, {}
  local keyed_paths, path_first = 0, 0
  local past_end, walker = {}, "none"
  local loop_gaps, idle_by_model = {}, {}
  local odd_turns, odd_keys, rig_turns = {}, {}, {}
  local origin_nodes, two_blanks = {}, {}
  local strays, colours = {}, {}
  local lenses = {fov = {}, mask = {}, aspect = {}, alpha = {{}, {}}}
  local with_c = {keys = 0, seqs = 0, values = {}, loops = 0, left = {}}
  local sources = {early = {0, 0, 0}, on = 0, off = {}}
  -- Where a path has its object at time `time`.
  local function on_path(path, time)
    local u = math.max(0, math.min(1, (time - path.StartTime) / (path.EndTime - path.StartTime)))
    local p, solver, at = path.Keyframes, path.ObjectSpline.SplineSolver, {}
    for i = 1, 3 do
      if solver == "LinearSplineSolver" then
        at[i] = p[1][i] + u * (p[2][i] - p[1][i])
      elseif solver == "QuadraticSplineSolver" then
        at[i] = (1 - u) ^ 2 * p[1][i] + 2 * u * (1 - u) * p[2][i] + u ^ 2 * p[3][i]
      else
        at[i] = (1 - u) ^ 3 * p[1][i] + 3 * u * (1 - u) ^ 2 * p[3][i] + 3 * u ^ 2 * (1 - u) * p[4][i] +
          u ^ 3 * p[2][i]
      end
    end
    return at
  end
  local preset_fit, npc_first, preset_types, careers, bodies = {0, 0, 0}, 0, {}, {}, {{}, {}}
  local foreign, utf8_names, folders, folders_of, renamed, under_node, skins = 0, 0, {}, {}, {}, {}, {}
  local function strings(value, skip)
    if type(value) == "string" then
      if value:find("[^\32-\126]") then foreign = foreign + 1 end
    elseif type(value) == "table" then
      for key, item in pairs(value) do if item ~= skip then strings(item) end end
    end
  end
  local long_sounds, map1_long, own_places, outside = {}, {}, {}, 0
  local function same(a, b)
    if not a or not b then return a == b end
    for i = 1, #a do
      if a[i] ~= b[i] then return false end
    end
    return true
  end
  -- How the keys of a walker on a straight path face, and where its last key stands.
  local function walker_keys(c, path)
    local keys
    for _, t in ipairs(c.Timelines) do
      if t.Type == "USTimelineKeyframe" and t.keyframes then keys = t.keyframes end
    end
    local from, to = path.Keyframes[1], path.Keyframes[#path.Keyframes]
    local way = {to[1] - from[1], to[2] - from[2], to[3] - from[3]}
    local length = math.sqrt(way[1] ^ 2 + way[2] ^ 2 + way[3] ^ 2)
    local along = 0
    for _, k in ipairs(keys) do
      local x, y, z, w = table.unpack(k.r or {0, 0, 0, 1})
      local n = math.sqrt(x * x + y * y + z * z + w * w)
      x, y, z, w = x / n, y / n, z / n, w / n
      local forward = {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)}
      local dot = (forward[1] * way[1] + forward[2] * way[2] + forward[3] * way[3]) / length
      if dot > 0.999 then along = along + 1 end
    end
    local last = keys[#keys]
    return ("%d of %d; %s, %g"):format(along, #keys, tostring(same(last.p, to)),
      math.floor((path.EndTime - last.t) * 100 + 0.5) / 100)
  end
  local function shape(keys)
    local first, last = keys[1][2] > 0.5, keys[#keys][2] > 0.5
    if first and not last then return "in" end
    if last and not first then return "out" end
    return "dip"
  end

  for suffix, s in pairs(sequences) do
    f["sequences"] = (f["sequences"] or 0) + 1
    local observer = s.TimelineContainers[1]
    bump(observer_index, observer.Index)
    if observer.Name ~= "_Timelines for Observer" then labels[#labels + 1] = observer.Name end
    local cuts = observer.Timelines[1].observerKeyframes
    keys_per_cut[#keys_per_cut + 1] = #cuts
    if (cuts[1].FireTime or 0) > 0 then
      late_first = late_first + 1
      late_first_times[#late_first_times + 1] = cuts[1].FireTime
    end
    for i = 2, #cuts do
      if (cuts[i].FireTime or 0) < (cuts[i - 1].FireTime or 0) then unordered = unordered + 1; break end
    end
    if count_of(cuts, function(c) return (c.FireTime or 0) > s.Duration end) > 0 then past = past + 1 end
    if count_of(cuts, function(c) return c.FireTime == s.Duration end) > 0 then at_end = at_end + 1 end
    for i, c in ipairs(s.TimelineContainers) do
      if i > 1 and c.Index ~= s.TimelineContainers[i - 1].Index + 1 then skips = skips + 1 end
    end
    if not cuts[1].FireTime and not cuts[1].KeyframeCamera then blank_first = blank_first + 1 end
    local root = s.USSeqActorRoot
    for key, item in pairs(s) do if key ~= "USSeqActorRoot" then strings(item) end end
    for key, item in pairs(root) do if key ~= "actorSkins" then strings(item) end end
    local presets, actors = root.actorSkins or {}, root.externalActors or {}
    for _, preset in ipairs(presets) do
      strings(preset, preset.name)
      if preset.name:find("[^\32-\126]") and utf8.len(preset.name) then utf8_names = utf8_names + 1 end
      bump(preset_types, preset.type)
      if preset.type == "Player" then careers[preset.career] = true end
      bodies[preset.type == "Player" and 1 or 2][preset.bodyId] = true
    end
    if #presets > 0 then
      local slot = #presets > #actors and 1 or #presets < #actors and 2 or 3
      preset_fit[slot] = preset_fit[slot] + 1
      if presets[1].type == "Npc" and actors[1] and actors[1].name:find("^player_") then npc_first = npc_first + 1 end
    end
    local kind_of = {}  -- by path: "camera", "mount", "marker", "cast", "rig", "wing", "steed" (a ridden mount) or "node"
    for _, object in ipairs(root.InternalObjects or {}) do
      if object.name:find("  ", 1, true) then two_blanks[#two_blanks + 1] = object.name end
      for _, component in ipairs(object.Components) do
        if component.Type == "Camera" then
          lenses.fov[component.fieldOfView] = true
          lenses.mask[component.cullingMask] = true
          lenses.aspect[component.aspect or "none"] = true
          lenses.alpha[component.aspect and 1 or 2][component.backgroundColor[4]] = true
        end
      end
      local is_camera = count_of(object.Components, function(c) return c.Type == "Camera" end) > 0
      if object.name:find("^PosFixer") then markers[object.name] = true end
      kind_of["USSeqActorRoot/" .. object.hierarchy] = is_camera and "camera" or
        object.name:find("^USShakeCamera") and "mount" or object.name:find("^PosFixer") and "marker" or "node"
    end
    for _, actor in ipairs(root.externalActors or {}) do
      local folder = actor.assetPath:match("/role/([^/]*)/")
      local x, y, z = table.unpack(actor.localRotation)
      local prefab, model = actor.assetPath:match("^Assets/Resources/([^/]*)/role/[^/]*/(.*)%.prefab$")
      bump(folders, prefab)
      folders_of[model] = folders_of[model] or {}
      folders_of[model][prefab] = true
      if actor.name ~= model then renamed[#renamed + 1] = actor.name end
      if actor.parentActorRef == -1 and actor.hierarchy:find("/") then under_node[#under_node + 1] = actor.hierarchy end
      if folder:find("^player_") then bump(skins, actor.skin) end
      if x ~= 0 or z ~= 0 then
        rig_turns[#rig_turns + 1] = ("%s %g %g %g"):format(folder == "camera" and "rig" or folder, x, y, z)
      end
      if math.abs(y) > 360 then odd_turns[#odd_turns + 1] = y end
      if y == 184.5 or y == -3176.16 then
        for _, c in ipairs(s.TimelineContainers) do
          if c.AffectedObject and c.AffectedObject.hierarchyPath == "USSeqActorRoot/" .. actor.hierarchy then
            for _, t in ipairs(c.Timelines or {}) do
              local key = t.Type == "USTimelineKeyframe" and t.keyframes and t.keyframes[1]
              if key then odd_keys[y] = ("{%g, %g, %g, %g}"):format(table.unpack(key.r)) end
            end
          end
        end
      end
      kind_of["USSeqActorRoot/" .. actor.hierarchy] =
        folder == "camera" and "rig" or folder == "wing" and "wing" or folder == "mount" and "steed" or "cast"
    end
    -- How long the view stays on a rig's camera after its clip, and before it.
    local in_time = {}
    for _, cut in ipairs(cuts) do in_time[#in_time + 1] = cut end
    table.sort(in_time, function(a, b) return (a.FireTime or 0) < (b.FireTime or 0) end)
    -- Whether a shake moves the camera that renders then, or the next one, and which shakers no
    -- shake moves.
    local function rendering(t)
      local camera
      for _, cut in ipairs(in_time) do
        if (cut.FireTime or 0) <= t + 1e-6 then camera = cut.KeyframeCamera and cut.KeyframeCamera.hierarchyPath end
      end
      return camera
    end
    local shaken = {}
    for _, c in ipairs(s.TimelineContainers) do
      for _, t in ipairs(c.Timelines or {}) do
        for _, e in ipairs(t.Type == "USTimelineEvent" and t.Events or {}) do
          if e.Type == "USShakeEvent" then
            shaken[e.target.hierarchyPath] = true
            local now = rendering(e.FireTime) == e.target.hierarchyPath
            local soon = not now and rendering(e.FireTime + 0.04) == e.target.hierarchyPath
            bump(shake_aims, now and "now" or soon and "0.04 s later" or "other")
          end
        end
      end
    end
    for _, object in ipairs(root.InternalObjects or {}) do
      for _, component in ipairs(object.Components) do
        if component.Type:find("^UniScene%.TimelineShaker,") and not shaken["USSeqActorRoot/" .. object.hierarchy] then
          idle_shakers[#idle_shakers + 1] = suffix .. " " .. object.hierarchy
        end
      end
    end
    for _, c in ipairs(s.TimelineContainers) do
      if c.AffectedObject and kind_of[c.AffectedObject.hierarchyPath] == "rig" then
        local key = c.Timelines[1].keyframes[1]
        for i, cut in ipairs(in_time) do
          local camera = cut.KeyframeCamera and cut.KeyframeCamera.hierarchyPath
          if camera and camera:find(c.AffectedObject.hierarchyPath, 1, true) == 1 then
            local from = cut.FireTime or 0
            local to = in_time[i + 1] and in_time[i + 1].FireTime or s.Duration
            local starts, ends = key.t or 0, (key.t or 0) + key.d
            local function r2(x) return math.floor(x * 100 + 0.5) / 100 end
            if to > ends + 0.001 then rig_after[#rig_after + 1] = r2(to - ends) end
            if starts > from + 0.001 then rig_before[#rig_before + 1] = r2(starts - from) end
          end
        end
      end
    end
    local function note_path(reference)
      if reference then
        local _, slashes = reference.hierarchyPath:gsub("/", "")
        depths[#depths + 1] = slashes + 1
        if reference.hierarchyPath:find("  ", 1, true) then blank_paths[reference.hierarchyPath] = true end
      end
    end
    for _, c in ipairs(s.TimelineContainers) do
      note_path(c.AffectedObject)
      local keyed, path_at, keys_at = false, nil, nil
      for i, t in ipairs(c.Timelines or {}) do
        if t.Type == "USTimelineKeyframe" and t.keyframes then keyed, keys_at = true, keys_at or i end
        if t.Type == "USTimelineObjectPath" then path_at = path_at or i end
      end
      if keyed and path_at then
        local path = c.Timelines[path_at]
        if kind_of[c.AffectedObject.hierarchyPath] == "camera" then
          for _, k in ipairs(c.Timelines[keys_at].keyframes) do
            if k.t > path.StartTime and k.t < path.EndTime then
              local at = on_path(path, k.t)
              local d = math.sqrt((k.p[1] - at[1]) ^ 2 + (k.p[2] - at[2]) ^ 2 + (k.p[3] - at[3]) ^ 2)
              strays[#strays + 1] = math.floor(d * 10 + 0.5) / 10
            end
          end
        end
        keyed_paths = keyed_paths + 1
        if path_at < keys_at then path_first = path_first + 1 end
      end
      local clips, keys
      for _, t in ipairs(c.Timelines or {}) do
        if t.Type == "USTimelineAnimKeyframe" then clips = t.keyframes end
        if t.Type == "USTimelineKeyframe" then keys = t.keyframes end
      end
      for i, clip in ipairs(clips and keys and clips or {}) do
        if clip.w == "Loop" and clip.a:find("walk") then
          local from = clip.t or 0
          local to = clips[i + 1] and clips[i + 1].t or s.Duration
          local first, last
          for _, k in ipairs(keys) do
            if k.p and (k.t or 0) >= from - 0.001 and (k.t or 0) <= to + 0.001 then
              first, last = first or k, k
            end
          end
          if first and last ~= first then
            local d = math.sqrt((last.p[1] - first.p[1]) ^ 2 + (last.p[2] - first.p[2]) ^ 2 +
              (last.p[3] - first.p[3]) ^ 2)
            walks[#walks + 1] = ("%g units over %g s"):format(
              math.floor(d * 10 + 0.5) / 10, math.floor(((last.t or 0) - (first.t or 0)) * 100 + 0.5) / 100)
          end
        end
      end
      local event_timelines = count_of(c.Timelines or {}, function(t) return t.Type == "USTimelineEvent" end)
      most_timelines = math.max(most_timelines, event_timelines)
      local kind = c.AffectedObject and kind_of[c.AffectedObject.hierarchyPath]
      local actors = {cast = true, steed = true, rig = true, wing = true}
      kind = kind == "camera" and kind or actors[kind] and "actor" or "node"
      events_on[kind] = (events_on[kind] or 0) + event_timelines
      for _, t in ipairs(c.Timelines or {}) do
        note_path(t.LookAtTarget)
        for _, key in ipairs(t.observerKeyframes or {}) do note_path(key.KeyframeCamera) end
        for _, e in ipairs(t.Events or {}) do note_path(e.target) end
      end
    end
    if root.position[1] ~= 0 or root.position[2] ~= 0 or root.position[3] ~= 0 then
      moved = moved + 1
      -- The node's place turned by the root's rotation and moved by its position: the origin.
      local x, y, z, w = table.unpack(root.rotation)
      for _, node in ipairs(root.InternalObjects or {}) do
        local r, p = node.localRotation, node.localPosition
        if not node.hierarchy:find("/") and r[1] == -x and r[2] == -y and r[3] == -z and r[4] == w then
          local n = x * x + y * y + z * z + w * w
          local cx = ((1 - 2 * (y * y + z * z) / n) * p[1] + 2 * (x * z + w * y) / n * p[3]) + root.position[1]
          local cz = ((2 * (x * z - w * y) / n) * p[1] + (1 - 2 * (x * x + y * y) / n) * p[3]) + root.position[3]
          if math.abs(cx) < 0.02 and math.abs(p[2] + root.position[2]) < 0.02 and math.abs(cz) < 0.02 then
            origin_nodes[suffix] = true
          end
        end
      end
    end

    local has = {}
    local fades, lines, boxes = {}, {}, {}
    local last_c
    for _, c in ipairs(s.TimelineContainers) do
      if c.Index ~= observer.Index and not c.AffectedObject then lost = lost + 1 end
      for _, t in ipairs(c.Timelines or {}) do
        local on = c.AffectedObject and kind_of[c.AffectedObject.hierarchyPath] or "nothing"
        if t.Type == "USTimelineKeyframe" then
          transform, has.transform = transform + 1, true
          bump(on_kind, on)
          local keys = t.keyframes or {}
          if #keys == 0 then transform_empty = transform_empty + 1 else bump(transform_keys, #keys) end
          local row = 1
          for i, k in ipairs(keys) do
            local before = keys[i - 1]
            if before and same(before.p, k.p) and same(before.r, k.r) and same(before.s, k.s) then
              equal.pairs, row = equal.pairs + 1, row + 1
              equal.holds[#equal.holds + 1] = math.floor((k.t - before.t) * 100 + 0.5) / 100
              equal.most = math.max(equal.most, row)
            else
              row = 1
            end
            transform_times[#transform_times + 1] = k.t
            if before and k.t - before.t < 0.105 then
              local a, b = before.p or {0, 0, 0}, k.p or {0, 0, 0}
              longest_jump = math.max(longest_jump, math.sqrt((a[1] - b[1]) ^ 2 + (a[2] - b[2]) ^ 2 + (a[3] - b[3]) ^ 2))
            end
            if k.t > s.Duration then past_end[#past_end + 1] = math.floor((k.t - s.Duration) * 100 + 0.5) / 100 end
            for _, field in ipairs({"p", "r", "s"}) do
              if k[field] then given[field] = given[field] + 1 end
            end
            if not (k.p or k.r or k.s) then given.alone = given.alone + 1 end
            if k.r then
              local l = math.floor(math.sqrt(k.r[1] ^ 2 + k.r[2] ^ 2 + k.r[3] ^ 2 + k.r[4] ^ 2) * 1000 + 0.5) / 1000
              table.insert(l < 0.9 and given.short or given.lengths, l)
            end
            if k.s then
              given.scales[#given.scales + 1] = ("%g %g %g at %g"):format(k.s[1], k.s[2], k.s[3], k.t)
            end
            local a, b = keys[i - 1] and (keys[i - 1].r or {0, 0, 0, 1}), k.r or {0, 0, 0, 1}
            if a and a[1] * b[1] + a[2] * b[2] + a[3] * b[3] + a[4] * b[4] < 0 then
              given.long_way = given.long_way + 1
            end
          end
          if keys[1] and keys[1].t == 0 then transform_at0 = transform_at0 + 1 end
        elseif t.Type == "USTimelineAnimKeyframe" then
          clips, has.clips = clips + 1, true
          bump(clip_on, on)
          local keys = t.keyframes or {}
          if #keys == 0 then clip_empty = clip_empty + 1 else bump(clip_keys, #keys) end
          for i, k in ipairs(keys) do
            clip_times[#clip_times + 1], clip_lengths[#clip_lengths + 1] = k.t or 0, k.d
            if k.w ~= "Loop" then
              local ends = (k.t or 0) + k.d
              if keys[i + 1] then
                once[1] = once[1] + 1
                if math.abs(keys[i + 1].t - ends) < 0.005 then once[2] = once[2] + 1 end
              else
                once[3] = once[3] + 1
                if ends > s.Duration then once[4] = once[4] + 1 end
              end
            end
            if k.w == "Loop" then loops = loops + 1 end
            if k.c then
              with_c.keys, with_c.values[k.c] = with_c.keys + 1, true
              if k.w == "Loop" then with_c.loops = with_c.loops + 1 end
              last_c = math.max(last_c or 0, k.t or 0)
            end
            if k.w == "Loop" and keys[i + 1] then
              loop_gaps[#loop_gaps + 1] = math.floor((keys[i + 1].t - (k.t or 0)) * 100 + 0.5) / 100
            end
            if k.a == "idle" then
              idles = idles + 1
              local model = c.AffectedObject.hierarchyPath:match("[^/]*$")
              idle_by_model[model] = idle_by_model[model] or {}
              idle_by_model[model][k.d] = true
            end
            names[k.a] = true
          end
          if keys[1] and not keys[1].t then clip_at0 = clip_at0 + 1 end
        elseif t.Type == "USTimelineObjectPath" then
          paths, has.paths = paths + 1, true
          bump(path_on, on)
          local source, first = t.SourcePosition, t.Keyframes[1]
          local nearest = math.huge
          for step = 0, 2000 do
            local at = on_path(t, t.StartTime + step / 2000 * (t.EndTime - t.StartTime))
            nearest = math.min(nearest, math.sqrt((source[1] - at[1]) ^ 2 + (source[2] - at[2]) ^ 2 +
              (source[3] - at[3]) ^ 2))
          end
          local zeros = same(source, {0, 0, 0}) and same(t.SourceRotation, {0, 0, 0, 0})
          if t.StartTime == 0 then
            local slot = same(source, first) and 1 or zeros and 2 or nearest < 0.02 and 3 or 4
            sources.early[slot] = (sources.early[slot] or 0) + 1
          elseif nearest < 0.02 then
            sources.on = sources.on + 1
          else
            sources.off[#sources.off + 1] = math.floor(nearest * 100 + 0.5) / 100
          end
          if on == "cast" then walker = walker_keys(c, t) end
          bump(solvers, t.ObjectSpline.SplineSolver)
          bump(modes, t.SplineOrientationMode)
          bump(colours, ("{%g, %g, %g, %g}"):format(table.unpack(t.ObjectSpline.SplineColor)))
          bump(starts, t.StartTime)
          spans[#spans + 1] = math.floor((t.EndTime - t.StartTime) * 100 + 0.5) / 100
          ends[#ends + 1] = t.EndTime
        elseif t.Type == "USTimelineEvent" then
          event_tl, has.events = event_tl + 1, true
          if t.Name ~= "Event Timeline" then tl_labels[#tl_labels + 1] = t.Name end
          local events = t.Events or {}
          if #events == 0 then event_empty = event_empty + 1 else bump(list_sizes, #events) end
          local seen, times = {}, {}
          for i, e in ipairs(events) do
            if times[e.FireTime] then same_time = same_time + 1 end
            times[e.FireTime] = true
            seen[e.Type] = true
            if i > 1 and e.FireTime < events[i - 1].FireTime and not seen.unordered then
              seen.unordered, unordered_lists = true, unordered_lists + 1
            end
          end
          local kinds_here = 0
          for key in pairs(seen) do if key ~= "unordered" then kinds_here = kinds_here + 1 end end
          if kinds_here > 1 then mixed = mixed + 1 end
          for _, e in ipairs(events) do
            bump(kinds, e.Type)
            kind_seqs[e.Type] = kind_seqs[e.Type] or {}
            kind_seqs[e.Type][suffix] = true
            push(fires, e.Type, e.FireTime)
            if e.FireTime == 0 then at0 = at0 + 1 end
            if e.Duration then push(kind_spans, e.Type, e.Duration) else no_duration = no_duration + 1 end
            if e.FireTime + (e.Duration or 0) > s.Duration then bump(outlast, e.Type) end
            if e.Type == "USFadeScreenEvent" then
              fades[#fades + 1] = e
              fade_holders[c.Name] = true
            elseif e.Type == "USSetDialogContentEvent" then
              lines[#lines + 1] = e
            elseif e.Type == "USShowDialogEvent" then
              boxes[#boxes + 1] = e
            elseif e.Type == "USSoundEvent" then
              sound_names[e.soundname] = true
              if e.FireTime + e.Duration > s.Duration then long_sounds[#long_sounds + 1] = e.Duration end
              if e.soundname == "map1" and e.Duration == 122.59 then map1_long[#map1_long + 1] = s.Duration end
              if e.offset then offsets = offsets + 1 end
            elseif e.Type == "USPlaySlotVFX" then
              bump(slots, e.slot)
              if e.target then targeted = targeted + 1 end
              if e.scale == 3 then scaled = scaled + 1 end
              if not e.target and count_of(e.rotation, function(angle) return angle ~= 0 end) > 1 then
                effect_turns[#effect_turns + 1] = ("{%g, %g, %g}"):format(table.unpack(e.rotation))
              end
            elseif e.Type == "USShakeEvent" then
              bump(powers, e.power)
              bump(patterns_shake, e.shakeType)
            end
          end
        end
      end
    end
    if last_c then
      with_c.seqs = with_c.seqs + 1
      with_c.left[#with_c.left + 1] = math.floor((s.Duration - last_c) * 100 + 0.5) / 100
    end
    if has.transform then transform_seqs = transform_seqs + 1 end
    if has.clips then clip_seqs = clip_seqs + 1 end
    if has.paths then path_seqs = path_seqs + 1 end
    if has.events then event_seqs = event_seqs + 1 end

    table.sort(fades, function(a, b) return a.FireTime < b.FireTime end)
    local order = {}
    for i, fade in ipairs(fades) do
      local keys = fade.fadeCurve.keys
      if keys[#keys][1] ~= fade.Duration then off_end = off_end + 1 end
      if i > 1 and fade.FireTime < fades[i - 1].FireTime + fades[i - 1].Duration then
        overlaps = overlaps + 1
      end
      local kind = shape(keys)
      order[#order + 1] = kind
      bump(curve_keys, #keys)
      bump(shapes, kind)
      if kind == "in" and fade.FireTime > 0 then late_ins = late_ins + 1 end
      if fade.fadeColour[1] + fade.fadeColour[2] + fade.fadeColour[3] == 0 then black = black + 1 end
      if fade.uiLayer == "Back" then back = back + 1 end
      if kind == "out" then
        local margin = fade.FireTime + fade.Duration - s.Duration
        local slot = fade.FireTime > s.Duration and 4 or margin < -0.001 and 1 or margin > 0.001 and 3 or 2
        out_ends[slot] = out_ends[slot] + 1
      end
      local all_flat = true
      for _, key in ipairs(keys) do
        if key[2] < 0 then below = below + 1 end
        if key[2] > 1 then above = above + 1 end
        if key[4] == 0 and key[5] == 0 then flat = flat + 1 else all_flat = false end
      end
      if all_flat then
        flat_curves = flat_curves + 1
        if #keys == 2 then flat_two = flat_two + 1 end
      end
      if keys[1][1] == 0 then first_at0 = first_at0 + 1 end
      first_times[#first_times + 1] = keys[1][1]
      local peak = -math.huge
      for i, key in ipairs(keys) do
        values[#values + 1], slopes[#slopes + 1] = key[2], key[4]
        if key[4] ~= 0 then
          if i == 1 or i == #keys then end_sloped = end_sloped + 1 else inner_sloped = inner_sloped + 1 end
          if i > 1 and i < #keys then
            local before = (key[2] - keys[i - 1][2]) / (key[1] - keys[i - 1][1])
            local after = (keys[i + 1][2] - key[2]) / (keys[i + 1][1] - key[1])
            if key[4] < math.min(before, after) - 0.05 or key[4] > math.max(before, after) + 0.05 then
              steep_misfits[#steep_misfits + 1] = ("%s %g"):format(suffix, key[1])
            end
          end
        end
        peak = math.max(peak, key[2])
      end
      if kind == "dip" then peaks[#peaks + 1] = peak end
      shape_keys[kind] = shape_keys[kind] or {}
      shape_keys[kind][#keys] = true
      push(shape_spans, kind, fade.Duration)
      local first, last = keys[1][2], keys[#keys][2]
      table.insert(near[first > 0.5 and 2 or 1], first)
      table.insert(near[last > 0.5 and 4 or 3], last)
    end
    if #order > 0 then bump(patterns, table.concat(order, ",")) end
    if #lines > 0 then bump(lines_per, #lines) end
    if #lines == 1 and not lines[1].Duration then sole_lines = sole_lines + 1 end
    table.sort(lines, function(a, b) return a.FireTime < b.FireTime end)
    for i, line in ipairs(lines) do
      if line.self then own_places[#own_places + 1] = ("%d of %d"):format(i, #lines) end
      local box = boxes[1]
      if not box or line.FireTime < box.FireTime or line.FireTime > box.FireTime + box.Duration then
        outside = outside + 1
      end
      subtitle_ids[#subtitle_ids + 1] = line.subtitleId
      subtitle_seqs[line.subtitleId] = subtitle_seqs[line.subtitleId] or {}
      subtitle_seqs[line.subtitleId][suffix] = true
      if line.self then own = own + 1 end
    end
    for i = 2, #lines do
      local gap = lines[i].FireTime - lines[i - 1].FireTime - (lines[i - 1].Duration or 0)
      between[#between + 1] = math.floor(gap * 100 + 0.5) / 100
    end
    if boxes[1] and lines[1] then
      local box, last = boxes[1], lines[#lines]
      box_to_line[#box_to_line + 1] = math.floor((lines[1].FireTime - box.FireTime) * 100 + 0.5) / 100
      if last.FireTime + (last.Duration or 0) > box.FireTime + box.Duration then
        line_past_box = line_past_box + 1
      end
    end
    for _, box in ipairs(boxes) do
      if box.FireTime == 0 then boxes0 = boxes0 + 1 end
      if box.FireTime + box.Duration > s.Duration then boxes_past = boxes_past + 1 end
      if #lines == 0 then bare_boxes = bare_boxes + 1 end
    end
  end

  f["sequences whose observer container has Index 0, 1"] = histogram(observer_index)
  f["observer keys in a sequence"] = bounds(keys_per_cut)
  f["sequences whose first cut comes after 0, and when"] = ("%d, %s"):format(late_first, bounds(late_first_times))
  f["sequences with cuts out of time order"] = unordered
  f["sequences with a cut past the end, at the end"] = ("%d, %d"):format(past, at_end)
  f["observer containers with another label"] = table.concat(labels, " ")
  f["sequences that skip an Index"] = skips
  f["containers without an object"] = lost
  f["moved actor roots"] = moved
  local function listed(set, order)
    local list = {}
    for key in pairs(set) do list[#list + 1] = key end
    table.sort(list, order or function(a, b)
      if type(a) == type(b) then return a < b end
      return type(a) == "number"
    end)
    return table.concat(list, " ")
  end
  f["cameras: fields of view; masks; aspects; background alpha with an aspect, without"] =
    ("%s; %s; %s; %s, %s"):format(listed(lenses.fov), listed(lenses.mask, function(a, b) return a < b end),
      listed(lenses.aspect), listed(lenses.alpha[1]), listed(lenses.alpha[2]))
  f["path sources of paths from 0: at the first point, all zeros, elsewhere on the curve; " ..
    "of later paths: on the curve, how far off"] = ("%s; %d, %s"):format(
    table.concat(sources.early, ", "), sources.on, table.concat(sources.off, " "))
  f["keys inside a path's span on a camera, how far from where the path has it"] =
    ("%d, %s"):format(#strays, table.concat(strays, " "))
  local origin_list = {}
  for suffix in pairs(origin_nodes) do origin_list[#origin_list + 1] = suffix end
  table.sort(origin_list)
  f["moved roots with a node at the world origin, turned back"] = table.concat(origin_list, " ")
  table.sort(two_blanks)
  f["object names with two blanks in a row"] = table.concat(two_blanks, " ")
  local paths_with_blanks = {}
  for path in pairs(blank_paths) do paths_with_blanks[#paths_with_blanks + 1] = path end
  table.sort(paths_with_blanks)
  f["object paths with two blanks in a row"] = table.concat(paths_with_blanks, ", ")
  f["presets: sequences with more than their actors, fewer, as many; an Npc first on a player body"] =
    ("%d, %d, %d; %d"):format(preset_fit[1], preset_fit[2], preset_fit[3], npc_first)
  f["presets by type; careers of players; bodies of players, of the others"] = ("%s; %s; %s; %s"):format(
    histogram(preset_types), listed(careers), listed(bodies[1]), listed(bodies[2]))
  f["strings that are not printable ASCII, other than preset names; preset names that are"] =
    ("%d; %d"):format(foreign, utf8_names)
  local both = {}
  for model, seen in pairs(folders_of) do
    if seen.Prefab and seen.CS_Prefab then both[model] = true end
  end
  table.sort(renamed)
  f["actor assets by folder; models found in both"] = ("%s; %s"):format(histogram(folders), listed(both))
  f["actors named apart from their model; below a node; player bodies by skin"] = ("%s; %s; %s"):format(
    table.concat(renamed, " "), table.concat(under_node, " "), histogram(skins))
  table.sort(odd_turns)
  f["actor turns past a round; keys of the actors turned 184.5 and -3176.16; actors not upright"] =
    ("%s; %s %s; %s"):format(table.concat(odd_turns, " "), odd_keys[184.5], odd_keys[-3176.16],
      table.concat(rig_turns, " "))
  f["transform timelines (sequences), without keys"] =
    ("%d (%d), %d"):format(transform, transform_seqs, transform_empty)
  f["transform timelines by keys"] = histogram(transform_keys)
  f["transform key times"] = bounds(transform_times)
  f["the longest move between keys 0.1 s apart"] = math.floor(longest_jump + 0.5)
  f["transform keys past the end, how far"] = ("%d, %s"):format(#past_end, bounds(past_end))
  f["the walker's keys: facing along its path; the last at its end point, how long before its end"] = walker
  f["transform timelines whose first key is at 0"] = transform_at0
  f["clip timelines (sequences), without keys"] = ("%d (%d), %d"):format(clips, clip_seqs, clip_empty)
  f["clip timelines by keys"] = histogram(clip_keys)
  f["clip keys that loop, that play idle"] = ("%d, %d"):format(loops, idles)
  local distinct = 0
  for _ in pairs(names) do distinct = distinct + 1 end
  f["distinct clips"] = distinct
  local c_values = {}
  for value in pairs(with_c.values) do c_values[#c_values + 1] = value end
  table.sort(c_values)
  table.sort(with_c.left)
  f["clip keys with c (sequences), values, of them looping; time left after the last"] = ("%d (%d), %s, %d; %s"):format(
    with_c.keys, with_c.seqs, table.concat(c_values, " "), with_c.loops, table.concat(with_c.left, " "))
  f["looping clip keys that another follows, how long after"] = ("%d, %s"):format(#loop_gaps, bounds(loop_gaps))
  local uneven, usual, longer = 0, {}, {}
  for _, lengths in pairs(idle_by_model) do
    local n = 0
    for d in pairs(lengths) do
      n = n + 1
      table.insert(d < 2 and usual or longer, d)
    end
    if n > 1 then uneven = uneven + 1 end
  end
  f["models whose idle keys differ in length; idle lengths by model; longer"] =
    ("%d; %s; %s"):format(uneven, bounds(usual), table.concat(longer, " "))
  f["clip timelines whose first key is at 0"] = clip_at0
  f["paths (sequences)"] = ("%d (%d)"):format(paths, path_seqs)
  f["paths by solver"] = histogram(solvers)
  f["paths by orientation"] = histogram(modes)
  f["paths by colour"] = histogram(colours)
  f["path starts"] = histogram(starts)
  f["path spans, ends"] = ("%s, %s"):format(bounds(spans), bounds(ends))
  f["event timelines (sequences), without events"] = ("%d (%d), %d"):format(event_tl, event_seqs, event_empty)
  f["event lists by events"] = histogram(list_sizes)
  f["event lists out of time order, of mixed kinds"] = ("%d, %d"):format(unordered_lists, mixed)
  table.sort(tl_labels)
  f["event timelines with another label"] = table.concat(tl_labels, " ")
  f["events at 0"] = at0
  f["events without Duration"] = ("%d, %d of them the only line of its sequence"):format(no_duration, sole_lines)
  for kind, n in pairs(kinds) do
    local seqs = 0
    for _ in pairs(kind_seqs[kind]) do seqs = seqs + 1 end
    f[kind .. ": events (sequences), FireTime, span"] =
      ("%d (%d), %s, %s"):format(n, seqs, bounds(fires[kind]), bounds(kind_spans[kind] or {}))
  end
  f["spans that outlast their sequence"] = histogram(outlast)
  f["fades that are black, on the back layer"] = ("%d, %d"):format(black, back)
  f["fade curves by keys"] = histogram(curve_keys)
  f["fade curves by shape"] = histogram(shapes)
  f["fade-ins that fire later than 0"] = late_ins
  f["fades in a sequence"] = histogram(patterns)
  f["fade-outs that end before the end, at it, after it, and fire after it"] = table.concat(out_ends, ", ")
  f["curve keys below 0, above 1, flat"] = ("%d, %d, %d"):format(below, above, flat)
  f["curves with flat keys only, of them with two keys"] = ("%d, %d"):format(flat_curves, flat_two)
  f["curves whose first key is at 0"] = first_at0
  local holders = 0
  for _ in pairs(fade_holders) do holders = holders + 1 end
  f["names of containers that hold fades"] = holders
  local distinct_ids, shared = 0, 0
  for _, seqs in pairs(subtitle_seqs) do
    distinct_ids = distinct_ids + 1
    local n = 0
    for _ in pairs(seqs) do n = n + 1 end
    if n == 2 then shared = shared + 1 end
  end
  f["subtitle ids: bounds, distinct, in two sequences"] =
    ("%s, %d, %d"):format(bounds(subtitle_ids), distinct_ids, shared)
  f["lines of the player's own"] = own
  f["lines in a sequence"] = histogram(lines_per)
  f["dialog boxes at 0, past the end, without lines"] = ("%d, %d, %d"):format(boxes0, boxes_past, bare_boxes)
  local sound_count = 0
  for _ in pairs(sound_names) do sound_count = sound_count + 1 end
  f["sounds: names, with an offset"] = ("%d, %d"):format(sound_count, offsets)
  f["effects by slot"] = histogram(slots)
  f["effects with a target, with scale 3"] = ("%d, %d"):format(targeted, scaled)
  table.sort(effect_turns)
  f["untargeted effects turned about two or three axes"] = table.concat(effect_turns, " ")
  f["shakes by power, by pattern"] = ("%s, %s"):format(histogram(powers), histogram(patterns_shake))
  f["shakes on the camera that renders then, on one that renders 0.04 s later"] =
    ("%d, %d"):format(shake_aims.now or 0, shake_aims["0.04 s later"] or 0)
  f["shaker cameras that no shake moves"] = table.concat(idle_shakers, ", ")
  f["components of object paths"] = bounds(depths)
  f["containers with transform keys and a path; of them with the path first"] =
    ("%d; %d"):format(keyed_paths, path_first)
  f["rig cameras seen after their clip ends, how long; before it starts, how long"] =
    ("%d, %s; %d, %s"):format(#rig_after, bounds(rig_after), #rig_before, bounds(rig_before))
  f["transform keys that give p, r, s; that hold t alone; scales"] = ("%d, %d, %d; %d; %s"):format(
    given.p, given.r, given.s, given.alone, table.concat(given.scales, " "))
  f["consecutive transform keys turned more than half round"] = given.long_way
  f["lengths of the rotations of transform keys; shorter than 0.9"] =
    ("%s; %s"):format(bounds(given.lengths), table.concat(given.short, " "))
  f["equal consecutive transform keys: pairs, how long they hold, most in a row"] =
    ("%d, %s, %d"):format(equal.pairs, bounds(equal.holds), equal.most)
  table.sort(own_places)
  f["sounds that outlast their sequence: spans; sequences where map1 plays 122.59 s, and their lengths"] =
    ("%s; %d, %s"):format(bounds(long_sounds), #map1_long, bounds(map1_long))
  f["lines of the player's own: which of how many; lines outside their box"] =
    ("%s; %d"):format(table.concat(own_places, ", "), outside)
  f["sequences whose cuts begin with one to no camera"] = blank_first
  f["transform timelines on cameras, shake mounts, the cast, markers, nothing"] = ("%d, %d, %d, %d, %d"):format(
    on_kind.camera or 0, on_kind.mount or 0, on_kind.cast or 0, on_kind.marker or 0, on_kind.nothing or 0)
  f["transform timelines on mounts that are ridden"] = on_kind.steed or 0
  f["clip timelines on the cast, camera rigs, wings"] =
    ("%d, %d, %d"):format(clip_on.cast or 0, clip_on.rig or 0, clip_on.wing or 0)
  f["clip key times, lengths"] = ("%s, %s"):format(bounds(clip_times), bounds(clip_lengths))
  f["clip keys that play once: followed, of them at their end; last, of them past the end"] =
    table.concat(once, ", ")
  f["paths on cameras, markers, the cast, other nodes"] = ("%d, %d, %d, %d"):format(
    path_on.camera or 0, path_on.marker or 0, path_on.cast or 0, path_on.node or 0)
  f["most event timelines in a container"] = most_timelines
  f["event timelines in containers of cameras, actors, other nodes"] =
    ("%d, %d, %d"):format(events_on.camera or 0, events_on.actor or 0, events_on.node or 0)
  table.sort(walks)
  f["walks under a looping walk clip"] = table.concat(walks, ", ")
  local marker_names = {}
  for name in pairs(markers) do marker_names[#marker_names + 1] = name end
  table.sort(marker_names)
  f["marker node names"] = table.concat(marker_names, ", ")
  f["event lists with two events at one time"] = same_time
  f["curve first key times, values, slopes"] =
    ("%s, %s, %s"):format(bounds(first_times), bounds(values), bounds(slopes))
  f["curve keys with a slope: inner, at an end"] = ("%d, %d"):format(inner_sloped, end_sloped)
  table.sort(steep_misfits)
  f["inner curve slopes outside the steepness on either side"] = table.concat(steep_misfits, ", ")
  f["dip peaks"] = bounds(peaks)
  f["curves whose last key is not at the fade's Duration; fades that overlap"] =
    ("%d; %d"):format(off_end, overlaps)
  local per_shape = {}
  for _, kind in ipairs({"in", "out", "dip"}) do
    local counts = {}
    for n in pairs(shape_keys[kind] or {}) do counts[#counts + 1] = n end
    table.sort(counts)
    per_shape[#per_shape + 1] =
      ("%s: %s, %s"):format(kind, table.concat(counts, " "), bounds(shape_spans[kind] or {}))
  end
  f["fades of each shape: keys, spans"] = table.concat(per_shape, "; ")
  f["curves that begin near 0, near 1; end near 0, near 1"] =
    ("%s, %s; %s, %s"):format(bounds(near[1]), bounds(near[2]), bounds(near[3]), bounds(near[4]))
  f["first line after its box opens; between lines; last lines that outlast their box"] =
    ("%s; %s; %d"):format(bounds(box_to_line), bounds(between), line_past_box)
  return f
end

local found = facts()
local wrong = {}
for fact, value in pairs(stated) do
  if found[fact] ~= value then
    wrong[#wrong + 1] = ("%s:\n  stated %s\n   found %s"):format(fact, value, tostring(found[fact]))
  end
end
table.sort(wrong)
assert(#wrong == 0, "the catalogue is not as stated:\n" .. table.concat(wrong, "\n"))
