-- The name of the level being edited.
function FillWindow(win)
  ui.window(win, true)
  ui.frame(win, "panel", 312, 304, 400, 160)
  ui.label(win, "prompt", "[level_name_prompt]", 342, 400, 340, 40, ui.fonts.text, align.Center + align.Middle)
  ui.edit(win, "name", 362, 340, 300, 40, 32)
end
