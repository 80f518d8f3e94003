#include "game/scene/SceneParticles.h"

cSceneParticles* g_sceneParticles = nullptr;
