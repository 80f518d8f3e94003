#pragma once
// The application object as the shell sees it: made after the engine core and the device,
// initialised, and at shutdown saved and deleted. The game registers its factory before
// WinMain runs; without one the loop runs with no application.

class cPlatformApp
{
public:
    virtual ~cPlatformApp() = default;
    virtual void Init() = 0;
    virtual void Save() = 0;
};

using PlatformAppFactory = cPlatformApp* (*)();

void SetPlatformAppFactory(PlatformAppFactory factory);
PlatformAppFactory GetPlatformAppFactory();
