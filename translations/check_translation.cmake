# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Brings a copy of the translation TS up to date with SOURCES, as the update command
# would, and fails when it then has an unfinished entry (a text of the sources without a
# translation) or a vanished one (a translation whose text has gone from the sources).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${TS} ${copy})
string(REPLACE ";" "\n" list "${SOURCES}")
file(WRITE ${WORK}/sources.lst "${list}\n")
execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${WORK}/sources.lst -ts ${copy}
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "lupdate failed on ${name}")
endif()
execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/check.qm
  OUTPUT_VARIABLE report ERROR_VARIABLE report RESULT_VARIABLE failed)
message(STATUS "${report}")
if(failed OR NOT report MATCHES " 0 unfinished" OR report MATCHES "untranslated")
  set(faults "lrelease: unfinished or untranslated entries")
endif()
file(STRINGS ${copy} lines ENCODING UTF-8)
set(open FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "<source>(.*)</source>")
    set(source "${CMAKE_MATCH_1}")
  elseif(line MATCHES "<translation type=\"(unfinished|vanished|obsolete)\"")
    string(APPEND faults "\n  ${CMAKE_MATCH_1}: ${source}")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${name} does not match the sources (run scripts/update-translations.sh "
    "and translate):${faults}")
endif()
