-- The achievements wall, 1024 x 1800: stone stacked from the bottom, one medal per
-- achievement (three to a row from the top, as the editor's "achieve" lays them out), torches
-- between the rows, banners and vines, sparkling stars, and a glow behind the score that stays
-- on the screen (layer 8) while the wall scrolls.
level("achieve")

for y = 0, 1792, 256 do
  add{type = OBJ_DECOR, init = "simple=achieve_wall", layer = 0, x = 84, y = y}
end

-- In the order of the game's achievement table.
local ids = {
  "achieve_helicopter", "achieve_medic", "achieve_marauder", "achieve_money", "achieve_food",
  "achieve_wood", "achieve_dynamit", "achieve_gas", "achieve_gold", "achieve_boat", "achieve_chip",
  "achieve_firefighter", "achieve_wood_barrier", "achieve_person", "achieve_bridge_auto",
  "achieve_stone_barrier", "achieve_bronze", "achieve_rabbit",
}
local x, y = 260, 250
for _, id in ipairs(ids) do
  add{type = OBJ_ACHIEVE, init = id, layer = 6, x = x, y = 1800 - y}
  x = x + 250
  if x > 1024 - 260 then x, y = 260, y + 270 end
end

for row = 0, 5 do
  local y = 1550 - 270 * row + 20
  add{type = OBJ_DECOR, init = row % 2 == 0 and "anim=achieve_0" or "anim=achieve_3", layer = 5, x = 130, y = y}
  add{type = OBJ_DECOR, init = row % 2 == 0 and "anim=achieve_3" or "anim=achieve_0", layer = 5, x = 894, y = y}
end
add{type = OBJ_DECOR, init = "wave=achieve_1;0.0;0;0.0;0;0.8;0.035", layer = 4, x = 385, y = 1680}
add{type = OBJ_DECOR, init = "wave=achieve_1;0.0;0;0.0;0;0.8;0.035", layer = 4, x = 635, y = 1680}
add{type = OBJ_DECOR, init = "wave=achieve_4;0.0;0;0.0;0;0.8;0.035", layer = 4, x = 40, y = 1300}
add{type = OBJ_DECOR, init = "wave=achieve_5;0.0;0;0.0;0;0.8;0.035", layer = 4, x = 984, y = 900}
add{type = OBJ_DECOR, init = "wave=achieve_4;0.0;0;0.0;0;0.8;0.035", layer = 4, x = 984, y = 1500}
add{type = OBJ_DECOR, init = "wave=achieve_5;0.0;0;0.0;0;0.8;0.035", layer = 4, x = 40, y = 500}
for i = 7, 12 do
  add{type = OBJ_DECOR, init = "anim=achieve_" .. i, layer = 7, x = 385 + (i % 2) * 250, y = 1550 - 270 * (i - 7) + 135}
end
add{type = OBJ_DECOR, init = "anim=achieve_6", layer = 8, x = 512, y = 728}
add{type = OBJ_DECOR, init = "anim=achieve_2", layer = 8, x = 512, y = 700}
