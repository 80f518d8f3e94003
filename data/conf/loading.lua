-- Everything the game loads behind the loading screen. The GUI's pictures and the particles'
-- load at once (deferred textures lose their wanted mark whenever a scene is cleared); the talk
-- faces and the scenes' art load when a level or a screen asks for them.
loadTextures("{StaticPath}/texture/gui", false)
loadTextures("{StaticPath}/texture/achieve", false)
loadTextures("{StaticPath}/texture/particles", false)
loadTextures("{StaticPath}/texture/speech", true)
loadTextures("{StaticPath}/texture/map", true)
loadTextures("{StaticPath}/texture/menu", true)
loadTextures("{StaticPath}/texture/achieve_scene", true)
loadTextures("{StaticPath}/texture/sky", true)
loadTextures("{StaticPath}/texture/scenery", true)
loadTextures("{StaticPath}/texture/world", true)
loadSounds("{StaticPath}/sound")
for i = 0, 7 do
  loadMusic("{StaticPath}/music/music" .. i .. ".ogg")
end
