# Everything here is a Debian 12 package; tools/setup installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 CONFIG REQUIRED COMPONENTS json)
find_package(box2d 2.4 CONFIG REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
# Not as an imported target: its -D flags would make the shared precompiled header unusable.
pkg_check_modules(SDL REQUIRED sdl2 SDL2_image SDL2_ttf SDL2_mixer)
find_file(GAME_FONT Mplus1-Black.otf PATHS /usr/share/fonts /usr/local/share/fonts
  PATH_SUFFIXES opentype/mplus truetype/mplus OTF mplus REQUIRED)
