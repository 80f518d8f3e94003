-- The splash sequence in its 800 x 600 picture space: the studio, then the title. A key or a
-- click skips to the next picture.
function FillSplash(splash)
  setSplashBackColor(splash, 0.063, 0.094, 0.133)
  local studio = addSplashNode(splash, 2.5)
  addSplashNodeImage(studio, "splash_studio", 144, 44, 512, 512)
  local title = addSplashNode(splash, 3.0)
  addSplashNodeImage(title, "splash_title", 144, 44, 512, 512)
end
