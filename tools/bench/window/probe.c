// Preloaded into an SDL program. With STARTED_NS it prints the time to the first frame and ends the program. Without,
// it shows no frame and prints a dot for each, which leaves the program's own work without the rasteriser's.

#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

static double Milliseconds(clockid_t clock) {
    struct timespec now;
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    const char* started = getenv("STARTED_NS");
    if (!started) {
        dprintf(STDOUT_FILENO, ".");
        return;
    }
    ((void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    const double elapsed = Milliseconds(CLOCK_REALTIME) - atof(started) / 1e6;
    dprintf(STDOUT_FILENO, "%.0f %.0f\n", elapsed, Milliseconds(CLOCK_PROCESS_CPUTIME_ID));
    _exit(0);
}

int SDL_RenderGeometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) {
    if (!getenv("STARTED_NS")) return 0;
    __typeof__(SDL_RenderGeometry)* draw = dlsym(RTLD_NEXT, "SDL_RenderGeometry");
    return draw(renderer, texture, vertices, vertexCount, indices, indexCount);
}

int SDL_RenderClear(SDL_Renderer* renderer) {
    if (!getenv("STARTED_NS")) return 0;
    __typeof__(SDL_RenderClear)* clear = dlsym(RTLD_NEXT, "SDL_RenderClear");
    return clear(renderer);
}
