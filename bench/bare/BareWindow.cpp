/*
 * Opens an empty SDL window, presents one cleared frame, and returns false when SDL, the window or
 * the renderer fails.
 */
#include <SDL.h>
#include <jni.h>

extern "C" JNIEXPORT jboolean Java_BareWindow_show(JNIEnv*, jclass) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1366, 768, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) return false;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    return true;
}
