-- The loading window of start-up and of every level. It is built before the locale loads the
-- fonts, so it loads them itself for its title. It has no "label": the item being loaded is
-- a file path, nothing a player should read.
function FillWindow(win)
  updateTextures("{StaticPath}/font/en")
  ui.window(win, true)
  ui.image(win, "back", "loading_base", 0, 0, 1024, 768)
  ui.image(win, "image", "loading_image0", 128, 300, 768, 384)
  ui.image(win, "progressback", "pieback", 472, 150, 80, 80)
  ui.progress(win, "progress", 480, 158, 64, 64, nil, "loading_progress")
  ui.label(win, "title", "[loading_title]", 312, 100, 400, 40, ui.fonts.title, align.Center + align.Middle, "amber")
end
