# The game as a web page: vortle.js, vortle.wasm, and vortle.data (the
# pictures and sounds) with vortle-data.js, its loader, all loaded by
# web/index.html. The word list is not packed: the page fetches it as it
# starts, so that it can be replaced without building again.
# scripts/build-web.sh puts the files together with the page, the word list
# and the licences.

set(VORTLE_WEB_DIR ${CMAKE_SOURCE_DIR}/web)
set(VORTLE_ASSET_DIR ${CMAKE_SOURCE_DIR}/assets)

set_target_properties(vortle PROPERTIES SUFFIX ".js")
target_link_options(vortle PRIVATE
  # Fixed-function OpenGL over WebGL, without the shortcuts that assume a
  # program draws the same way every frame.
  -sLEGACY_GL_EMULATION=1 -sGL_UNSAFE_OPTS=0
  # Without every WebGL extension the browser offers switched on as the
  # context is made: the game draws with none of them, and each is a round
  # trip to the GPU process that waits behind whatever it is drawing, 40-50 ms
  # of the way to the first frame in a browser that draws in software.
  -sGL_SUPPORT_AUTOMATIC_ENABLE_EXTENSIONS=0
  -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  # The pictures packed with LZ4 and unpacked as they are read: 1.4 MB to
  # fetch instead of 5.2 from a server that does not compress (play-web.sh's
  # does not), and a tenth of a second sooner to the first frame here; about
  # 0.1 MB more where the server gzips.
  -sLZ4=1
  # Functions SDL2's own web code calls that emscripten's SDL port would
  # otherwise bring in.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${VORTLE_WEB_DIR}/library-functions.json"
  # SHELL: keeps each option with its value: CMake would otherwise merge
  # repeated options into one.
  "SHELL:--js-library ${VORTLE_WEB_DIR}/library.js"
  "SHELL:--pre-js ${VORTLE_WEB_DIR}/page.js")
set_property(TARGET vortle APPEND PROPERTY LINK_DEPENDS
  ${VORTLE_WEB_DIR}/page.js ${VORTLE_WEB_DIR}/library.js ${VORTLE_WEB_DIR}/library-functions.json)

# The pictures and sounds packed apart from vortle.js, with a loader of their
# own that the page runs first: the package is then asked for as the page
# starts, not once vortle.js has arrived and run, and is in hand by the time
# the game's runtime is ready. The loader leaves the files for the runtime to
# set up before main (they are read from FORCE_FILESYSTEM's file system, and
# unpacked by the LZ4 that the link brings in).
file(GLOB VORTLE_PACKED_FILES CONFIGURE_DEPENDS
  ${VORTLE_ASSET_DIR}/images/*.tga ${VORTLE_ASSET_DIR}/sounds/*)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/vortle.data ${CMAKE_BINARY_DIR}/vortle-data.js
  COMMAND ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager vortle.data
    --preload ${VORTLE_ASSET_DIR}/images@/images ${VORTLE_ASSET_DIR}/sounds@/sounds
    --exclude ${VORTLE_ASSET_DIR}/images/fr ${VORTLE_ASSET_DIR}/images/de
      ${VORTLE_ASSET_DIR}/images/es
    --lz4 --no-node --js-output=vortle-data.js
  DEPENDS ${VORTLE_PACKED_FILES}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Packing the pictures and sounds for the web page"
  VERBATIM)
# Each language's pictures with words in a package of its own, which the page
# asks for only in that language: an English page fetches none of them.
set(VORTLE_LANGUAGE_DATA)
foreach(language fr de es)
  file(GLOB VORTLE_LANGUAGE_FILES CONFIGURE_DEPENDS ${VORTLE_ASSET_DIR}/images/${language}/*.tga)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/vortle-${language}.data ${CMAKE_BINARY_DIR}/vortle-data-${language}.js
    COMMAND ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager vortle-${language}.data
      --preload ${VORTLE_ASSET_DIR}/images/${language}@/images/${language}
      --lz4 --no-node --js-output=vortle-data-${language}.js
    DEPENDS ${VORTLE_LANGUAGE_FILES}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    COMMENT "Packing the ${language} pictures for the web page"
    VERBATIM)
  list(APPEND VORTLE_LANGUAGE_DATA ${CMAKE_BINARY_DIR}/vortle-${language}.data
    ${CMAKE_BINARY_DIR}/vortle-data-${language}.js)
endforeach()
add_custom_target(vortle_web_data ALL
  DEPENDS ${CMAKE_BINARY_DIR}/vortle.data ${CMAKE_BINARY_DIR}/vortle-data.js
    ${VORTLE_LANGUAGE_DATA})

# The teacher page's checker (web/teacher.html): the game's own word-list
# reader and checker and the link's encoding, compiled alone into
# vortle-check.js and .wasm, so that the page reports a list as --check-words
# does with the same code. No SDL and no file system: the page hands it the
# list's text and reads back the report.
add_executable(vortle-check ${VORTLE_WEB_DIR}/teacher.cpp
  ${CMAKE_SOURCE_DIR}/src/data/WordList.cpp ${CMAKE_SOURCE_DIR}/src/data/WordListCheck.cpp
  ${CMAKE_SOURCE_DIR}/src/data/WordLink.cpp ${CMAKE_SOURCE_DIR}/src/base/Utf8.cpp
  ${CMAKE_SOURCE_DIR}/src/base/GlyphSet.cpp)
target_include_directories(vortle-check PRIVATE ${CMAKE_SOURCE_DIR}/src)
set_target_properties(vortle-check PROPERTIES SUFFIX ".js")
# Small over fast: a teacher's list is checked in a millisecond either way.
target_compile_options(vortle-check PRIVATE -Os)
target_link_options(vortle-check PRIVATE -Os
  -sMODULARIZE=1 -sEXPORT_NAME=vortleChecker -sENVIRONMENT=web
  -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1
  "-sEXPORTED_FUNCTIONS=['_vortleCheckList','_vortleCheckedReport','_vortleCheckedLink','_vortleCheckedRefusal','_vortleCheckedCapitals','_malloc','_free']"
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','stringToUTF8','lengthBytesUTF8','HEAPU8']")
