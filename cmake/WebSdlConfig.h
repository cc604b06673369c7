/* SDL's own settings for emscripten, less what the page has no use for. */
#include <SDL_config.h>

#undef SDL_AUDIO_DRIVER_DISK
#undef SDL_AUDIO_DRIVER_DUMMY
#define SDL_JOYSTICK_DISABLED 1
#define SDL_SENSOR_DISABLED 1
#define SDL_HAVE_YUV 0
