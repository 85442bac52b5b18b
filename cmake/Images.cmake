# Our pictures are XPM text in the repository; these functions convert them
# into .bmp, .ico and .cur files at build time for the resource scripts.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(VORNEL_XPM2BMP ${PROJECT_SOURCE_DIR}/tools/images/xpm2bmp.py)

function(vornel_convert_image output)
  # Pictures are named relative to the source folder, or by a full path
  # (pictures that a generator writes into the build folder).
  set(sources)
  foreach(arg IN LISTS ARGN)
    if(arg MATCHES "\\.xpm$")
      cmake_path(ABSOLUTE_PATH arg BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} OUTPUT_VARIABLE src)
      list(APPEND sources ${src})
    endif()
  endforeach()
  add_custom_command(
    OUTPUT ${output}
    COMMAND Python3::Interpreter ${VORNEL_XPM2BMP} ${ARGN}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    DEPENDS ${sources} ${VORNEL_XPM2BMP}
    VERBATIM)
endfunction()

# vornel_bitmaps(OUT_VAR NAME.xpm ...): NAME.bmp for each picture.
function(vornel_bitmaps out)
  set(files)
  foreach(src IN LISTS ARGN)
    get_filename_component(name ${src} NAME_WE)
    set(bmp ${CMAKE_CURRENT_BINARY_DIR}/${name}.bmp)
    vornel_convert_image(${bmp} ${src} ${bmp})
    list(APPEND files ${bmp})
  endforeach()
  set(${out} ${${out}} ${files} PARENT_SCOPE)
endfunction()

# vornel_icon(OUT_VAR NAME.ico SIZE1.xpm [SIZE2.xpm ...]): one icon, one
# image per picture.
function(vornel_icon out ico)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${ico})
  vornel_convert_image(${file} ${ARGN} ${file})
  set(${out} ${${out}} ${file} PARENT_SCOPE)
endfunction()

# vornel_cursor(OUT_VAR NAME.cur PICTURE.xpm X Y): a cursor with its hot spot.
function(vornel_cursor out cur xpm x y)
  set(file ${CMAKE_CURRENT_BINARY_DIR}/${cur})
  vornel_convert_image(${file} ${xpm} ${file} ${x} ${y})
  set(${out} ${${out}} ${file} PARENT_SCOPE)
endfunction()

# vornel_resources(TARGET SCRIPT.rc IMAGE...): compiles the resource script
# into the target once the images it names are made; the script names them
# without a folder.
function(vornel_resources target rc)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${ARGN}")
  set(dirs)
  foreach(file IN LISTS ARGN)
    get_filename_component(dir ${file} DIRECTORY)
    list(APPEND dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  target_include_directories(${target} PRIVATE ${dirs})
endfunction()
