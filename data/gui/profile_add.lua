-- A new player's name, added from the player list.
function FillWindow(win)
  ui.window(win, true)
  ui.backdrop(win)
  ui.frame(win, "panel", 292, 254, 440, 260)
  ui.title(win, "title", "[profile_add_title]", 362, 486, 300)
  ui.label(win, "prompt", "[profile_name_prompt]", 332, 420, 360, 32, ui.fonts.text, align.Center + align.Middle)
  ui.edit(win, "name", 332, 370, 360, 40, 16)
  ui.button(win, "ok", "[button_ok]", 332, 284, 170)
  ui.button(win, "cancel", "[button_cancel]", 522, 284, 170)
end
