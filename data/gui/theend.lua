-- After the last level: fireworks over the closing words; any key or click returns to the map.
function FillWindow(win)
  ui.window(win, true)
  ui.backdrop(win)
  ui.image(win, "logo", "gui_logo", 256, 480, 512, 128)
  ui.text(win, "text", "[theend_text]", 212, 280, 600, 180, ui.fonts.title, align.Center + align.Middle)
  ui.label(win, "hint", "[ClickToContinue]", 312, 200, 400, 32, ui.fonts.text, align.Center + align.Middle, "grey")
end
