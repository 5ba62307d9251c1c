# SPDX-FileCopyrightText: 2026 Trivens team <team@trivens.example>
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build under STAGE as the package would (prefix /usr) and checks the result
# with the desktop's own tools: the menu entry, the software-centre data, the saved-game
# type, and that everything they name is really installed; and the manual pages, the
# copyright and the changelog that Debian asks for.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(UPDATE_DESKTOP_DATABASE update-desktop-database REQUIRED)
find_program(APPSTREAMCLI appstreamcli REQUIRED)
find_program(UPDATE_MIME_DATABASE update-mime-database REQUIRED)
find_program(GIO gio REQUIRED)

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "failed (${rc}): ${ARGV}\n${out}")
  endif()
endfunction()

function(expect_file path)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endfunction()

file(REMOVE_RECURSE ${STAGE})
# The desktop's tools keep their caches and settings in a home of the check's own.
foreach(variable HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME)
  set(ENV{${variable}} ${STAGE}/home)
endforeach()
set(ENV{DESTDIR} ${STAGE})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr)
set(root ${STAGE}/usr)
set(share ${root}/${DATADIR})

expect_file(${root}/${GAMEDIR}/trivens)
foreach(program trv-inspect trivens-sim)
  expect_file(${root}/${BINDIR}/${program})
endforeach()

string(REPLACE "," ";" manpages ${MANPAGES})
foreach(page IN LISTS manpages)
  string(REGEX REPLACE ".*\\." "" section ${page})
  expect_file(${root}/${MANDIR}/man${section}/${page}.gz)
endforeach()
# Each page reads whole, without a warning of groff, in a UTF-8 locale and in the C
# locale of a minimal system, which shows the game's Russian words in Latin letters.
find_program(MAN man REQUIRED)
foreach(page IN LISTS manpages)
  string(REGEX REPLACE ".*\\." "" section ${page})
  foreach(locale C C.UTF-8)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=${locale} LANGUAGE= MANWIDTH=80
                            MAN_DISABLE_SECCOMP=1 ${MAN} -l ${root}/${MANDIR}/man${section}/${page}.gz
                    RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE warnings)
    if(NOT rc EQUAL 0 OR warnings)
      message(FATAL_ERROR "man -l ${page} in the locale ${locale} (${rc}):\n${warnings}")
    endif()
    set(${page}_${locale} "${text}")
  endforeach()
endforeach()
string(FIND "${trivens.6_C}" "Then press Khod (Turn in English)" latin)
string(FIND "${trivens.6_C.UTF-8}" "Then press Ход (Turn in English)" cyrillic)
if(latin LESS 0 OR cyrillic LESS 0)
  message(FATAL_ERROR "the game's page drops its Russian words")
endif()
expect_file(${root}/${DOCDIR}/copyright)
expect_file(${root}/${DOCDIR}/changelog.gz)

file(GLOB cues RELATIVE ${SOUND_DIR} ${SOUND_DIR}/*.wav)
if(NOT cues)
  message(FATAL_ERROR "no sound cues in ${SOUND_DIR}")
endif()
foreach(cue ${cues})
  expect_file(${root}/${GAMEDATADIR}/Sound/${cue})
endforeach()

set(desktop ${share}/applications/${APP_ID}.desktop)
run(${DESKTOP_FILE_VALIDATE} ${desktop})
# The file manager hands a saved game to the game it starts.
file(STRINGS ${desktop} exec REGEX "^Exec=/.*/${GAMEDIR}/trivens %f$")
file(STRINGS ${desktop} mime_types REGEX "^MimeType=application/x-trivens-save;$")
# The cache that xdg-mime and the file managers read names the entry for the type.
run(${UPDATE_DESKTOP_DATABASE} ${share}/applications)
file(STRINGS ${share}/applications/mimeinfo.cache handlers
     REGEX "^application/x-trivens-save=${APP_ID}.desktop;$")
if(NOT exec OR NOT mime_types OR NOT handlers)
  message(FATAL_ERROR "${desktop} does not open application/x-trivens-save with the game")
endif()
file(STRINGS ${desktop} icon REGEX "^Icon=")
string(REPLACE "Icon=" "" icon "${icon}")
string(REPLACE "," ";" sizes ${ICON_SIZES})
foreach(size IN LISTS sizes)
  expect_file(${share}/icons/hicolor/${size}x${size}/apps/${icon}.png)
endforeach()
expect_file(${share}/icons/hicolor/scalable/apps/${icon}.svg)

# validate-tree reads the metainfo together with the menu entry it launches.
run(${APPSTREAMCLI} validate-tree --no-net ${root})
run(${APPSTREAMCLI} validate --no-net ${share}/metainfo/${APP_ID}.metainfo.xml)

# Compiling the MIME package proves it parses and that *.trv maps to the saved-game type
# with the game's icon.
run(${UPDATE_MIME_DATABASE} ${share}/mime)
file(STRINGS ${share}/mime/globs2 globs REGEX ":application/x-trivens-save:\\*\\.trv$")
file(STRINGS ${share}/mime/icons icons REGEX "^application/x-trivens-save:${icon}$")
if(NOT globs OR NOT icons)
  message(FATAL_ERROR "*.trv is not registered as application/x-trivens-save with icon ${icon}")
endif()

# A file manager of GIO tells a saved game without its extension by the magic rule, from
# the first 4 KB of the file that it reads.
file(COPY_FILE ${CORPUS}/midgame ${STAGE}/saved-game)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_DIRS=${share}
                        ${GIO} info -a standard::content-type ${STAGE}/saved-game
                RESULT_VARIABLE rc OUTPUT_VARIABLE info ERROR_VARIABLE info)
if(NOT rc EQUAL 0 OR NOT info MATCHES "standard::content-type: application/x-trivens-save")
  message(FATAL_ERROR "GIO does not know a saved game by its content (${rc}):\n${info}")
endif()
