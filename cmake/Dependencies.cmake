# Everything here comes from the Debian packages listed in tools/setup.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image SDL2_mixer alsa glesv2 freetype2 libcurl pugixml libzip zlib libcrypto libjpeg
                  libpng)
pkg_check_modules(STANDIN REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)
