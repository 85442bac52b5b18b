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

# vornel_button_face(OUT_VAR ID WIDTHxHEIGHT BEVEL LABEL GLYPH [UP_ONLY]): the
# faces of the picture button with this control id, drawn by buttonface.py
# into faces/ of the current build folder: face<ID + 1000>.xpm (up) and,
# unless UP_ONLY, face<ID + 3000>.xpm (pressed). LABEL is the text on the
# face, GLYPH a picture (.xpm, relative to the current source folder); an
# empty one is left out.
function(vornel_button_face out id size bevel label glyph)
  set(face_tools ${PROJECT_SOURCE_DIR}/tools/images)
  set(face_folder ${CMAKE_CURRENT_BINARY_DIR}/faces)
  file(MAKE_DIRECTORY ${face_folder})
  math(EXPR face_up "${id} + 1000")
  math(EXPR face_down "${id} + 3000")
  set(face_files ${face_folder}/face${face_up}.xpm)
  if(NOT "UP_ONLY" IN_LIST ARGN)
    list(APPEND face_files ${face_folder}/face${face_down}.xpm)
  endif()
  set(face_args --size ${size} --bevel ${bevel})
  set(face_depends ${face_tools}/buttonface.py ${face_tools}/pixelart.py ${face_tools}/pixelfont.py
              ${VORNEL_XPM2BMP})
  if(NOT label STREQUAL "")
    list(APPEND face_args --label ${label})
  endif()
  if(NOT glyph STREQUAL "")
    cmake_path(ABSOLUTE_PATH glyph BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND face_args --glyph ${glyph})
    list(APPEND face_depends ${glyph})
  endif()
  add_custom_command(
    OUTPUT ${face_files}
    COMMAND Python3::Interpreter -B ${face_tools}/buttonface.py ${face_args} ${face_files}
    DEPENDS ${face_depends}
    VERBATIM)
  set(${out} ${${out}} ${face_files} PARENT_SCOPE)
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
