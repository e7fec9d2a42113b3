-- The shapes of table that the serializer is timed on. Each function builds its table anew.
local shapes = {}

-- Rows of five mixed fields, one of them a two-item list.
function shapes.rows()
  local rows = {}
  for i = 1, 50000 do
    rows[i] = { id = i, name = "name" .. i, rate = i / 7, open = i % 2 == 0, pair = { i, i + 1 } }
  end
  return rows
end

-- Keyed rows of ten fields, two of them lists, as an item table holds them.
function shapes.keyed()
  local rows = {}
  for i = 1, 50000 do
    rows[100000 + i * 3] = {
      id = i, name = "@" .. (100000 + i), icon = "icon_" .. i % 400, level = i % 150 + 1,
      quality = i % 6, price = i * 7, rate = i % 4 * 0.25, bind = i % 10 // 9,
      cost = { 3, i % 20 * 50 }, props = { { 5, i }, { 6, i * 7 } },
    }
  end
  return rows
end

-- Wide rows of sixty fields.
function shapes.wide()
  local rows = {}
  for i = 1, 2000 do
    local row = {}
    for field = 1, 60 do row["field_" .. field] = field % 3 == 0 and "text" .. i or i * field end
    rows[i] = row
  end
  return rows
end

-- Many rows of one field.
function shapes.narrow()
  local rows = {}
  for i = 1, 200000 do rows[i] = { value = i } end
  return rows
end

-- Chains of tables a hundred deep.
function shapes.deep()
  local chains = {}
  for i = 1, 1000 do
    local chain = { leaf = i }
    for _ = 2, 100 do chain = { chain } end
    chains[i] = chain
  end
  return chains
end

-- Strings that need escapes.
function shapes.escapes()
  local texts = {}
  for i = 1, 100000 do texts[i] = 'say "' .. i .. '"\n\tthen \\ stop' end
  return texts
end

function shapes.fractions()
  local numbers = {}
  for i = 1, 300000 do numbers[i] = i / 7 end
  return numbers
end

function shapes.integers()
  local numbers = {}
  for i = 1, 300000 do numbers[i] = i * 37 end
  return numbers
end

return shapes
