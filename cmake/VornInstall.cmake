# What `cmake --install` puts under the prefix, and the Debian package made from the same files:
#   bin/vorn, bin/vorn-cli, bin/vorn-radiosim
#   share/vorn/                  packaged setting.ini and language files (copied per user on first run)
#   share/applications/          desktop entry;  share/metainfo/  AppStream metadata
#   share/icons/hicolor/         the program icon in the standard sizes
#   share/man/man1/              vorn(1), vorn-cli(1), vorn-radiosim(1), made from their --help
#   share/doc/vorn/              copyright, changelog, the note on serial port access
include(GNUInstallDirs)

set(VORN_PACKAGE_STAGE ${CMAKE_BINARY_DIR}/package-files)

install(FILES ${VORN_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/vorn)
install(TARGETS vorn-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(VORN_WITH_QT)
    install(TARGETS vorn vorn-radiosim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/vorn.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/vorn.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    add_custom_command(OUTPUT ${VORN_PACKAGE_STAGE}/icons/hicolor/256x256/apps/vorn.png
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            $<TARGET_FILE:vorn-icon> ${VORN_PACKAGE_STAGE}/icons
        DEPENDS vorn-icon
        COMMENT "Drawing the program icon")
    add_custom_target(vorn_icons ALL DEPENDS ${VORN_PACKAGE_STAGE}/icons/hicolor/256x256/apps/vorn.png)
    install(DIRECTORY ${VORN_PACKAGE_STAGE}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

# The manual pages are made from the programs' own --help, so they cannot drift from it.
find_program(VORN_HELP2MAN help2man)
if(VORN_HELP2MAN AND NOT CMAKE_CROSSCOMPILING)
    set(manual_pages vorn-cli)
    set(manual_names "headless tool for Vorn codeplug files and radios")
    if(VORN_WITH_QT)
        list(APPEND manual_pages vorn vorn-radiosim)
        list(APPEND manual_names "programming suite for handheld two-way radios"
            "simulated radio on a pseudo-terminal")
    endif()
    set(manual_files "")
    foreach(program name IN ZIP_LISTS manual_pages manual_names)
        set(page ${VORN_PACKAGE_STAGE}/man/${program}.1)
        add_custom_command(OUTPUT ${page}.gz
            COMMAND ${CMAKE_COMMAND} -E make_directory ${VORN_PACKAGE_STAGE}/man
            COMMAND ${VORN_HELP2MAN} --no-info --no-discard-stderr --name ${name}
                --output ${page} $<TARGET_FILE:${program}>
            COMMAND gzip -9nf ${page}
            DEPENDS ${program} vorn_data
            COMMENT "Making the ${program} manual page")
        list(APPEND manual_files ${page}.gz)
    endforeach()
    add_custom_target(vorn_manual ALL DEPENDS ${manual_files})
    install(FILES ${manual_files} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

add_custom_command(OUTPUT ${VORN_PACKAGE_STAGE}/doc/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VORN_PACKAGE_STAGE}/doc
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/data/desktop/changelog
        ${VORN_PACKAGE_STAGE}/doc/changelog
    COMMAND gzip -9nf ${VORN_PACKAGE_STAGE}/doc/changelog
    DEPENDS ${CMAKE_SOURCE_DIR}/data/desktop/changelog)
add_custom_target(vorn_changelog ALL DEPENDS ${VORN_PACKAGE_STAGE}/doc/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/copyright ${VORN_PACKAGE_STAGE}/doc/changelog.gz
    ${CMAKE_SOURCE_DIR}/docs/serial-port-access.md
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME vorn)
set(CPACK_PACKAGE_VENDOR "Vorn Developers")
set(CPACK_PACKAGE_CONTACT "Vorn Developers <dev@vorn.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programming suite for handheld two-way radios")
set(CPACK_PACKAGE_DESCRIPTION
    "Vorn reads the codeplug of analog FM and DMR handheld radios over a serial\n\
cable, edits channels, zones, contacts, lists, signalling and settings, writes\n\
it back and keeps codeplugs as files. With vorn-cli for scripts and\n\
vorn-radiosim, a simulated radio for trying the programs without hardware.")
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
