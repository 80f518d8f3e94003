-- Everything the game loads behind the loading screen. The GUI's pictures load at once (deferred
-- textures lose their wanted mark whenever a scene is cleared); the talk faces load when a level
-- asks for them.
loadTextures("{StaticPath}/texture/gui", false)
loadTextures("{StaticPath}/texture/achieve", false)
loadTextures("{StaticPath}/texture/speech", true)
loadSounds("{StaticPath}/sound")
for i = 0, 7 do
  loadMusic("{StaticPath}/music/music" .. i .. ".ogg")
end
