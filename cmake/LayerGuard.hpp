// Forced into every engine and game source (see Layers.cmake). Each name below is declared by a
// header of a library that only src/platform may use; once poisoned, including that header here is a
// compile error instead of a dependency that slips in through the compiler's own include root.
#pragma once
#pragma GCC poison SDL_malloc SDL_Init
#pragma GCC poison glClear GL_GLEXT_VERSION
#pragma GCC poison FT_Init_FreeType FcInit
#pragma GCC poison openmpt_module_create
#pragma GCC poison curl_easy_init
