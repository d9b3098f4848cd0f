# Precompiles the heavy headers that most sources of a target include (the JSON library, and the test
# framework for a target linking it), so they are parsed once per target instead of once per source.
function(vantrel_precompile target)
  set(headers <nlohmann/json.hpp> <functional> <map> <memory> <optional> <string> <vector>)
  get_target_property(libraries ${target} LINK_LIBRARIES)
  if("GTest::gtest" IN_LIST libraries)
    list(APPEND headers <gtest/gtest.h> <gmock/gmock.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
