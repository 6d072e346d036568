# The third-party libraries, all from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
# Only the bake and the tests, which compare with it, read and write pictures through SDL_image.
pkg_check_modules(Image REQUIRED IMPORTED_TARGET SDL2_image)
# The decoders of pictures, which Bitmap reads a row at a time.
pkg_check_modules(Png REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(Zlib REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(Jpeg REQUIRED IMPORTED_TARGET libjpeg)
# The sound library's device and decoders.
pkg_check_modules(Sound REQUIRED IMPORTED_TARGET sdl2 vorbisfile libmpg123)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(Pango REQUIRED IMPORTED_TARGET pangocairo fontconfig)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Md REQUIRED IMPORTED_TARGET libmd)
pkg_check_modules(Pugi REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(Qr REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Rsvg REQUIRED IMPORTED_TARGET librsvg-2.0)

# SDL's package file exports feature macros that disagree with those of the precompiled header.
set_property(TARGET PkgConfig::SDL PkgConfig::Image PkgConfig::Sound PROPERTY INTERFACE_COMPILE_OPTIONS "")
