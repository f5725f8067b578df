# Runs vexley-analyze as a process and checks its exit status, its whole
# standard output and (optionally) a part of its standard error.
#   cmake -DPROGRAM=... -DARGS=a|b|c -DSTATUS=n -DOUT=text [-DERR=part] -P run_cli.cmake
string(REPLACE "|" ";" ARGS "${ARGS}")
execute_process(COMMAND ${PROGRAM} ${ARGS}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; stderr: ${err}")
endif()
string(REPLACE "\\t" "\t" OUT "${OUT}")
string(REPLACE "\\n" "\n" OUT "${OUT}")
if(NOT out STREQUAL OUT)
    message(FATAL_ERROR "stdout was [${out}], expected [${OUT}]")
endif()
if(DEFINED ERR AND NOT err MATCHES "^vexley-analyze: [^\n]*${ERR}[^\n]*\n$")
    message(FATAL_ERROR "stderr was [${err}], expected one line naming ${ERR}")
endif()
