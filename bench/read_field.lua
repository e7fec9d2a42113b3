-- Reads one field of a row many times over.
local row, field = ...
local value
for _ = 1, 1000000 do
  value = row[field]
end
return value
