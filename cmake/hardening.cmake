# The Release build takes Debian's hardening flags as dpkg-buildflags gives
# them with every hardening feature on: _FORTIFY_SOURCE, the strong stack
# protector, format checks, and a read-only relocation table bound at start
# (-z relro -z now). Without dpkg-buildflags (not Debian) nothing changes;
# nor for the web, whose compiler takes none of them.
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS AND CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT EMSCRIPTEN)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    # The build type chooses optimisation and debug information.
    string(REGEX REPLACE "(^| )-(g|O[0-9s]?)( |$)" " " flags "${flags}")
    separate_arguments(flags UNIX_COMMAND "${flags}")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
endif()
