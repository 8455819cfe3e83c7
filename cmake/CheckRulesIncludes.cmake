# Run as a build step: fails when a source of the rules engine includes anything but the rules
# folders themselves, the standard library, nlohmann json or platform/base, naming the file and
# the include. Inputs: SOURCE_DIR, RULES_DIRS (folders relative to SOURCE_DIR, under src/, joined
# by "|"), STAMP.

string(REPLACE "|" ";" RULES_DIRS "${RULES_DIRS}")

set(allowed_prefixes "platform/base/")
foreach(dir ${RULES_DIRS})
  string(REGEX REPLACE "^src/" "" include_dir "${dir}")
  list(APPEND allowed_prefixes "${include_dir}/")
endforeach()

function(is_allowed kind name out)
  set(ok FALSE)
  if(kind STREQUAL "<")
    # Standard headers have no extension; nlohmann json is the one outside library.
    if(name MATCHES "^[a-z_0-9]+$" OR name MATCHES "^nlohmann/")
      set(ok TRUE)
    endif()
  elseif(NOT name MATCHES "\\.\\.")
    foreach(prefix ${allowed_prefixes})
      string(FIND "${name}" "${prefix}" at)
      if(at EQUAL 0)
        set(ok TRUE)
      endif()
    endforeach()
  endif()
  set(${out} ${ok} PARENT_SCOPE)
endfunction()

set(faults 0)
foreach(dir ${RULES_DIRS})
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${dir}/*.h ${SOURCE_DIR}/${dir}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line ${lines})
      set(ok FALSE)
      if(line MATCHES "#[ \t]*include[ \t]*([<\"])([^>\"]+)[>\"]")
        is_allowed("${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" ok)
      endif()
      if(NOT ok)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        string(STRIP "${line}" line)
        message(SEND_ERROR "${shown}: '${line}' is outside the rules engine: it may include only "
                           "its own folders, the standard library, nlohmann json and platform/base")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) of the rules engine point the wrong way")
endif()
file(TOUCH ${STAMP})
