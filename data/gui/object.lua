-- Name, tag and data of the selected objects; Tab moves between the fields, Enter applies.
function FillWindow(win)
  ui.window(win, true)
  ui.frame(win, "panel", 292, 244, 440, 280)
  local fields = {{"name", "[object_name]"}, {"tag", "[object_tag]"}, {"data", "[object_data]"}}
  for i, field in ipairs(fields) do
    local y = 460 - (i - 1) * 64
    ui.label(win, "lb" .. field[1], field[2], 322, y, 100, 40)
    ui.edit(win, field[1], 422, y, 280, 40, 64)
  end
end
