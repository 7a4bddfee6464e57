# Layering as a fact: the project's libraries are registered here, and the test
# "LayeringRules" (cmake/CheckLayering.cmake) checks, on the files as they are when it runs,
# that each library links only layers it may use (cmake/Layers.cmake) and that each file
# of a library includes only headers of libraries it links.

function(domvale_layering_register name)
  set_property(GLOBAL APPEND PROPERTY DOMVALE_LAYERED_LIBRARIES ${name})
endfunction()

# The project's libraries among `target`'s direct link dependencies.
function(_domvale_direct_uses target out)
  get_property(registered GLOBAL PROPERTY DOMVALE_LAYERED_LIBRARIES)
  get_target_property(type ${target} TYPE)
  set(links "")
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
  set(uses "")
  foreach(dep IN LISTS links interface_links)
    if(dep IN_LIST registered)
      list(APPEND uses ${dep})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES uses)
  set(${out} "${uses}" PARENT_SCOPE)
endfunction()

# Writes what the check needs to know of each library and registers the test. Called once,
# after every library is declared.
function(domvale_layering_check)
  get_property(libraries GLOBAL PROPERTY DOMVALE_LAYERED_LIBRARIES)
  set(manifest "set(DOMVALE_ROOT \"${PROJECT_SOURCE_DIR}\")\n")
  string(APPEND manifest "set(DOMVALE_LIBRARIES \"${libraries}\")\n")
  foreach(library IN LISTS libraries)
    get_target_property(folder ${library} SOURCE_DIR)
    get_target_property(type ${library} TYPE)
    set(files "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(sources ${library} SOURCES)
      foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${folder}" NORMALIZE)
        list(APPEND files "${source}")
      endforeach()
    endif()
    # Everything the library links, directly or through what it links.
    _domvale_direct_uses(${library} pending)
    set(closure "")
    while(pending)
      list(POP_FRONT pending dep)
      if(NOT dep IN_LIST closure)
        list(APPEND closure ${dep})
        _domvale_direct_uses(${dep} more)
        list(APPEND pending ${more})
      endif()
    endwhile()
    string(APPEND manifest "set(DOMVALE_FOLDER_${library} \"${folder}\")\n"
                           "set(DOMVALE_FILES_${library} \"${files}\")\n"
                           "set(DOMVALE_USES_${library} \"${closure}\")\n")
  endforeach()
  set(manifest_file "${PROJECT_BINARY_DIR}/layering-manifest.cmake")
  file(WRITE "${manifest_file}" "${manifest}")
  add_test(NAME LayeringRules
           COMMAND ${CMAKE_COMMAND} -DMANIFEST=${manifest_file}
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayering.cmake)
endfunction()
