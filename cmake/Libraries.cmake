find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(SQLiteCpp REQUIRED)

pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 pangocairo librsvg-2.0 openal libmpg123 libcurl pugixml libsodium libsecret-1 icu-uc)
pkg_check_modules(ServerLibraries REQUIRED IMPORTED_TARGET libmicrohttpd libsodium icu-uc icu-i18n)
# The tests' own HTTP clients and servers.
pkg_check_modules(TestHttp IMPORTED_TARGET cpp-httplib)
