-- The pause menu over a level.
function FillWindow(win)
  ui.window(win, true)
  ui.backdrop(win)
  ui.frame(win, "panel", 342, 184, 340, 400)
  ui.title(win, "title", "[escape_title]", 382, 556, 260)
  ui.button(win, "btResume", "[escape_resume]", 392, 460, 240)
  ui.button(win, "btRestart", "[escape_restart]", 392, 400, 240)
  ui.button(win, "btOptions", "[menu_options]", 392, 340, 240)
  ui.button(win, "btEnd", "[escape_end]", 392, 230, 240)
end
