# Run by the build (cmake -P): writes the "Using Lorvane" section of README (to
# the next heading of its level) to OUT, as the program's help.
file(READ ${README} text ENCODING UTF-8)
string(FIND "${text}" "\n## Using Lorvane\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${README} has no section \"## Using Lorvane\"")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${text}" ${start} -1 section)
# The next heading of the same level ends it ("\n## " past the section's own).
string(SUBSTRING "${section}" 3 -1 rest)
string(FIND "${rest}" "\n## " end)
if(NOT end EQUAL -1)
  math(EXPR end "${end} + 4")
  string(SUBSTRING "${section}" 0 ${end} section)
endif()
file(WRITE ${OUT} "${section}")
