# Runs the real zeilade-cli once and checks its exit status and output.
#   -DCLI=<binary> -DARGS=<;-list> -DSTATUS=<n> [-DOUT=<regex>] [-DERR=<regex>]
execute_process(COMMAND ${CLI} ${ARGS}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}\nout: ${out}\nerr: ${err}")
endif()
if(DEFINED OUT AND NOT out MATCHES "${OUT}")
  message(FATAL_ERROR "standard output does not match ${OUT}:\n${out}")
endif()
if(DEFINED ERR AND NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "standard error does not match ${ERR}:\n${err}")
endif()
