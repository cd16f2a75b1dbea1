# Fails when a layer includes a higher one: the run-time knows no toolkit, the
# toolkit no wave engine, neither knows a program, and no subject folder
# reaches into another subject or into the hosts. Run as
#   cmake -DSOURCE_DIR=<the source tree> -P layering.cmake
# The project's folders are those with a CMakeLists.txt; every one not named
# below is a subject. An include counts when its first folder is one of them.
cmake_minimum_required(VERSION 3.20)

set(libraries runtime toolkit wave_engine)
set(allowed_runtime runtime)
set(allowed_toolkit runtime toolkit)
set(allowed_wave_engine runtime toolkit wave_engine)

file(GLOB folder_lists RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*/CMakeLists.txt)
set(project_folders "")
foreach(list IN LISTS folder_lists)
  get_filename_component(folder ${list} DIRECTORY)
  list(APPEND project_folders ${folder})
endforeach()
set(subjects ${project_folders})
list(REMOVE_ITEM subjects ${libraries} hosts tests)
foreach(subject IN LISTS subjects)
  set(allowed_${subject} ${libraries} ${subject})
endforeach()

set(violations "")
foreach(layer IN LISTS libraries subjects)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  if(NOT sources)
    message(FATAL_ERROR "no sources found in ${SOURCE_DIR}/${layer}")
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]((\\.\\.?/)*)([^/\">]*)/.*" "\\3" folder "${line}")
      if(folder IN_LIST project_folders AND NOT folder IN_LIST allowed_${layer})
        file(RELATIVE_PATH where ${SOURCE_DIR} ${source})
        string(STRIP "${line}" line)
        string(APPEND violations "\n  ${where}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "A layer includes a higher one or another subject:${violations}")
endif()
