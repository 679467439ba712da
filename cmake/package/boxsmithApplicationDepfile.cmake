# cmake -DDEPFILE=<in> -DTARGET=<file> -DOUTPUT=<out> -P boxsmithApplicationDepfile.cmake
#
# Writes the rule of the depfile DEPFILE again with TARGET as its one target.
# An application's run names every header it wrote, the dialogs' too, but
# the build declares the application's header alone, as the others are known
# only once the drawing is read, and Ninja refuses a depfile that names an
# output it was not told of.
file(READ "${DEPFILE}" rule)
# The targets end at the first ": ": a blank in a name is escaped as "\ ".
string(FIND "${rule}" ": " colon)
if(colon EQUAL -1)
  message(FATAL_ERROR "${DEPFILE}: no rule in it")
endif()
string(SUBSTRING "${rule}" ${colon} -1 prerequisites)
string(REPLACE "$" "$$" target "${TARGET}")
string(REPLACE " " "\\ " target "${target}")
string(REPLACE "#" "\\#" target "${target}")
file(WRITE "${OUTPUT}" "${target}${prerequisites}")
