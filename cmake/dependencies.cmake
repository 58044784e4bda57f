# Every library comes from a Debian package named in tools/packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(nlohmann_json REQUIRED)
find_package(PNG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(ZLIB REQUIRED)

pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Argon2 REQUIRED IMPORTED_TARGET libargon2)
# The definitions in its pkg-config file change the layout of its classes.
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib openssl)

# Playing needs neither of these.
find_package(GTest QUIET)
find_package(benchmark QUIET)
