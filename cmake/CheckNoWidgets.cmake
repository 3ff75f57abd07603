# cmake -DBINARY=<file> -P CheckNoWidgets.cmake
# Fails when the binary loads Qt Widgets or PrintSupport: the engine and its tests never do.
execute_process(COMMAND ldd ${BINARY} OUTPUT_VARIABLE _libraries RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "ldd could not read ${BINARY}")
endif()
if(_libraries MATCHES "libQt6(Widgets|PrintSupport)")
  file(REMOVE ${BINARY})
  message(FATAL_ERROR "${BINARY} links Qt Widgets; the engine's tests must not")
endif()
