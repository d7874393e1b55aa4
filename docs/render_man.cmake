# Renders a man page from Markdown: cmake -DCMARK=... -DSOURCE=x.1.md -DOUTPUT=x.1.gz
#   -DNAME=X -DSECTION=1 -DVERSION=... -DDATE=... -P render_man.cmake
# cmark-gfm writes the body; the title line comes first; the page is compressed as Debian wants.
execute_process(COMMAND ${CMARK} -t man ${SOURCE} OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmark-gfm failed on ${SOURCE}")
endif()
string(REGEX REPLACE "\\.gz$" "" page "${OUTPUT}")
file(WRITE ${page} ".TH ${NAME} ${SECTION} \"${DATE}\" \"mirvak ${VERSION}\" \"User Commands\"\n${body}")
execute_process(COMMAND gzip -9nf ${page} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${page}")
endif()
