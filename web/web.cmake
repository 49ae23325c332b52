# The WebAssembly build of the interpreter for the page, with Emscripten
# (configured by `emcmake cmake`, see the Makefile's `web` target). It makes
# morva.js, morva.worker.js and morva.wasm: the interpreter runs in a Web
# Worker (PROXY_TO_PTHREAD), its memory shared with the page, which needs
# cross-origin isolation. The example programs and init.lsp are embedded in
# the in-memory file system, in the interpreter's directory /morva.
file(GLOB_RECURSE MORVA_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(REMOVE_ITEM MORVA_WEB_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/png_encode_libpng.cpp)

add_compile_options(-pthread)
if(MORVA_REFERENCE)
  add_compile_definitions(MORVA_REFERENCE=1)
endif()

add_executable(morva ${MORVA_WEB_SOURCES})
target_include_directories(morva PRIVATE ${CMAKE_SOURCE_DIR}/src)

file(GLOB MORVA_EXAMPLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/examples/*.lsp)
# SHELL: keeps CMake from merging the repeated --embed-file options.
set(MORVA_EMBED "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/web/init.lsp@/morva/init.lsp")
foreach(f ${MORVA_EXAMPLES})
  get_filename_component(name ${f} NAME)
  list(APPEND MORVA_EMBED "SHELL:--embed-file ${f}@/morva/${name}")
endforeach()
set_property(TARGET morva APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/init.lsp ${MORVA_EXAMPLES})

target_link_options(morva PRIVATE
  -pthread -sPROXY_TO_PTHREAD=1 -sPTHREAD_POOL_SIZE=2
  -sINITIAL_MEMORY=64MB -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=1GB -sTOTAL_STACK=16MB
  -sEXIT_RUNTIME=1 -sENVIRONMENT=web,worker -sFORCE_FILESYSTEM=1
  -sEXPORTED_FUNCTIONS=_main,_morva_browser_shared,_morva_adapter
  -sEXPORTED_RUNTIME_METHODS=FS
  ${MORVA_EMBED})
