# One library = two static libraries:
#   corvanta_<stem>          sources in the folder itself (no Widgets: tested headless)
#   corvanta_<stem>_widgets  sources in its widgets/ folder (the windows of the library)
# New files are picked up by the globs, so adding a unit never means editing this file.
#
# A library sees only its own headers and those of the libraries it links. Its include root is
# a folder of the build tree holding one link to its sources, so that "ledger/BalanceWalk.h"
# resolves for code that links corvanta_ledger and for nothing else; scripts/check_includes.py
# checks the same graph on the sources.
function(corvanta_library stem)
  cmake_parse_arguments(L "" "" "DEPS;WIDGET_DEPS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(RELATIVE_PATH prefix ${CMAKE_SOURCE_DIR}/src ${dir})
  set(root ${CMAKE_BINARY_DIR}/include/${stem})
  get_filename_component(parent ${root}/${prefix} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${dir} ${root}/${prefix} SYMBOLIC)

  file(GLOB core_src CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  file(GLOB widget_src CONFIGURE_DEPENDS ${dir}/widgets/*.cpp ${dir}/widgets/*.h)
  file(GLOB ts_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/translations/${stem}_*.ts)

  if(core_src)
    add_library(corvanta_${stem} STATIC ${core_src})
    target_include_directories(corvanta_${stem} PUBLIC ${root})
    target_link_libraries(corvanta_${stem} PUBLIC Qt6::Core ${L_DEPS})
  else()
    add_library(corvanta_${stem} INTERFACE)
    target_include_directories(corvanta_${stem} INTERFACE ${root})
    target_link_libraries(corvanta_${stem} INTERFACE Qt6::Core ${L_DEPS})
  endif()

  if(widget_src)
    add_library(corvanta_${stem}_widgets STATIC ${widget_src})
    target_link_libraries(corvanta_${stem}_widgets PUBLIC corvanta_${stem} Qt6::Widgets ${L_WIDGET_DEPS})
  else()
    add_library(corvanta_${stem}_widgets INTERFACE)
    target_link_libraries(corvanta_${stem}_widgets INTERFACE corvanta_${stem} Qt6::Widgets ${L_WIDGET_DEPS})
  endif()

  # The compiled tables travel with the library that holds the texts: the windows, or the
  # logic of a layer that has none.
  if(ts_files AND (widget_src OR core_src))
    if(widget_src)
      set(holder corvanta_${stem}_widgets)
    else()
      set(holder corvanta_${stem})
    endif()
    qt_add_translations(${holder} TS_FILES ${ts_files}
      RESOURCE_PREFIX /i18n LUPDATE_OPTIONS -locations none -no-obsolete)
  endif()
endfunction()

# A layer of the program (src/<name>): the same pair, named after the layer.
function(corvanta_layer name)
  corvanta_library(${name} ${ARGN})
endfunction()
