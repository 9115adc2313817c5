target_sources(tavlin_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/magnifier.h ${CMAKE_CURRENT_LIST_DIR}/magnifier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/palette_panel.h ${CMAKE_CURRENT_LIST_DIR}/palette_panel.cpp)
