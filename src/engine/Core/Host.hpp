#pragma once

class IApplication;
class IClock;
class IGraphics;
class IAudioDevice;
class IFontSystem;
class IHttpClient;
class IUrlOpener;
class IInputSystem;

// Everything the engine reaches of the platform, handed to the main form when it is created. The
// desktop program fills it with SDL/OpenGL/FreeType/curl backends; tests and the headless driver with
// the software device, a stepped clock and silent audio. Entries a run does not need may be nullptr.
struct THost {
    IApplication* App = nullptr;
    IClock* Clock = nullptr;
    IGraphics* Graphics = nullptr;
    IAudioDevice* Audio = nullptr;
    IFontSystem* Fonts = nullptr;
    IHttpClient* Http = nullptr;
    IUrlOpener* Urls = nullptr;
    IInputSystem* Input = nullptr;
};
