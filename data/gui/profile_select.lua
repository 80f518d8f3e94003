-- The list of players with its scroll slider.
function FillWindow(win)
  ui.window(win, true)
  ui.frame(win, "panel", 262, 134, 500, 500)
  ui.title(win, "title", "[profile_select_title]", 362, 606, 300)
  ui.frame(win, "listback", 302, 284, 380, 300, "inset")
  ui.list(win, "lstProfile", 312, 294, 360, 280, 40)
  ui.slider(win, "slProfile", 692, 284, 32, 300, 0, 1, true)
  ui.button(win, "btAdd", "[profile_add]", 302, 220, 180)
  ui.button(win, "btDelete", "[profile_delete]", 542, 220, 180)
  ui.button(win, "btOk", "[button_ok]", 412, 160, 200)
end
