-- The main menu over the menu screen.
function FillWindow(win)
  ui.window(win, false)
  ui.image(win, "logo", "gui_logo", 256, 596, 512, 128)
  ui.frame(win, "panel", 352, 110, 320, 460)
  ui.label(win, "lbProfile", "[menu_profile]", 372, 500, 280, 40, ui.fonts.text, align.Center + align.Middle, "amber")
  ui.button(win, "btStart", "[menu_start]", 392, 430, 240)
  ui.button(win, "btAchieves", "[menu_achieves]", 392, 370, 240)
  ui.button(win, "btProfile", "[menu_players]", 392, 310, 240)
  ui.button(win, "btOptions", "[menu_options]", 392, 250, 240)
  ui.button(win, "btExit", "[menu_exit]", 392, 150, 240)
end
