# Renders a man page from Markdown: cmake -DCMARK=... -DSOURCE=x.1.md -DOUTPUT=x.1.gz
#   -DNAME=X -DSECTION=1 -DVERSION=... -DDATE=... [-DTITLE=...] [-DLANGUAGE=ja] -P render_man.cmake
# cmark-gfm writes the body; the title line comes first, TITLE its section's name ("User Commands"
# unless given); the page is compressed as Debian wants. A Japanese page loads groff's Japanese
# rules, which let a line break between two characters (the text has no blanks to break at), and
# is set ragged right without hyphens, as Japanese text is.
execute_process(COMMAND ${CMARK} -t man ${SOURCE} OUTPUT_VARIABLE body RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmark-gfm failed on ${SOURCE}")
endif()
if(NOT DEFINED TITLE)
    set(TITLE "User Commands")
endif()
string(REGEX REPLACE "\\.gz$" "" page "${OUTPUT}")
set(title ".TH ${NAME} ${SECTION} \"${DATE}\" \"mirvak ${VERSION}\" \"${TITLE}\"\n")
if(LANGUAGE STREQUAL "ja")
    set(title ".mso ja.tmac\n${title}.ad l\n.nh\n")
endif()
file(WRITE ${page} "${title}${body}")
execute_process(COMMAND gzip -9nf ${page} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${page}")
endif()
