# Each library reaches its headers as "<folder>/<name>.h" (folder relative
# to src/) through an include folder of its own in the build tree, which
# holds nothing but a link to the library's source folder, or with FILES to
# the headers named. A library, program or test therefore sees the headers
# of itself and of what it links, and of nothing else: an include of a
# library it does not link fails to compile.
#
#   zeilade_library_headers(<target> [INTERFACE] [FOLDER <subfolder>] [FILES <header>...])
#
# INTERFACE for a library of headers alone; FOLDER for a library whose
# sources are in a subfolder of the current one.
function(zeilade_library_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "INTERFACE" "FOLDER" "FILES")
  set(source ${CMAKE_CURRENT_SOURCE_DIR})
  if(arg_FOLDER)
    set(source ${source}/${arg_FOLDER})
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${source})
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  if(arg_FILES)
    foreach(header IN LISTS arg_FILES)
      get_filename_component(parent ${root}/${folder}/${header} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${source}/${header} ${root}/${folder}/${header} SYMBOLIC)
    endforeach()
  else()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${source} ${root}/${folder} SYMBOLIC)
  endif()
  if(arg_INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
