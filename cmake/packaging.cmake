# Penmark as an installed desktop program: `cmake --install` lays out the usual
# tree (program, data, desktop entry, icons, metainfo, manual page), and
# `cpack -G DEB` wraps the same tree into a Debian package.
include(GNUInstallDirs)

set(PENMARK_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(PENMARK_PACKAGING_OUT ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(PENMARK_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/penmark)
set(PENMARK_DOC_DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/penmark)
set(PENMARK_ICON_SIZES 16 22 24 32 48 64 128 256)

configure_file(${PENMARK_PACKAGING_DIR}/penmark.desktop.in
               ${PENMARK_PACKAGING_OUT}/${PENMARK_APPLICATION_ID}.desktop @ONLY)
configure_file(${PENMARK_PACKAGING_DIR}/penmark.metainfo.xml.in
               ${PENMARK_PACKAGING_OUT}/${PENMARK_APPLICATION_ID}.metainfo.xml @ONLY)
configure_file(${PENMARK_PACKAGING_DIR}/penmark.1.in ${PENMARK_PACKAGING_OUT}/penmark.1 @ONLY)
configure_file(${PENMARK_PACKAGING_DIR}/penmark.bg.1.in ${PENMARK_PACKAGING_OUT}/bg/penmark.1 @ONLY)
configure_file(${PENMARK_PACKAGING_DIR}/changelog ${PENMARK_PACKAGING_OUT}/changelog @ONLY)

# Debian wants the manual pages and the changelog compressed, without a time stamp
# inside, so that two builds give the same bytes.
find_program(PENMARK_GZIP gzip REQUIRED)
set(PENMARK_GENERATED_FILES)
foreach(plain penmark.1 bg/penmark.1 changelog)
    add_custom_command(OUTPUT ${PENMARK_PACKAGING_OUT}/${plain}.gz
        COMMAND ${PENMARK_GZIP} -9 -n -k -f ${PENMARK_PACKAGING_OUT}/${plain}
        DEPENDS ${PENMARK_PACKAGING_OUT}/${plain}
        VERBATIM)
    list(APPEND PENMARK_GENERATED_FILES ${PENMARK_PACKAGING_OUT}/${plain}.gz)
endforeach()

# The PNG sizes are drawn from the one SVG at build time.
find_program(PENMARK_RSVG_CONVERT rsvg-convert)
if(PENMARK_RSVG_CONVERT)
    foreach(size ${PENMARK_ICON_SIZES})
        set(png ${PENMARK_PACKAGING_OUT}/icons/${size}x${size}/${PENMARK_APPLICATION_ID}.png)
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${PENMARK_PACKAGING_OUT}/icons/${size}x${size}
            COMMAND ${PENMARK_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${PENMARK_PACKAGING_DIR}/penmark.svg
            DEPENDS ${PENMARK_PACKAGING_DIR}/penmark.svg
            VERBATIM)
        list(APPEND PENMARK_GENERATED_FILES ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
else()
    message(WARNING "rsvg-convert (Debian package librsvg2-bin) is missing: the PNG icons are not installed")
endif()
add_custom_target(penmark_packaging_files ALL DEPENDS ${PENMARK_GENERATED_FILES})

install(TARGETS penmark RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PENMARK_RESOURCES} ${PENMARK_QM_FILES} DESTINATION ${PENMARK_DATA_DESTINATION})
install(FILES ${PENMARK_PACKAGING_OUT}/${PENMARK_APPLICATION_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PENMARK_PACKAGING_OUT}/${PENMARK_APPLICATION_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PENMARK_PACKAGING_DIR}/penmark.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${PENMARK_APPLICATION_ID}.svg)
install(FILES ${PENMARK_PACKAGING_OUT}/penmark.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PENMARK_PACKAGING_OUT}/bg/penmark.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/bg/man1)
install(FILES ${PENMARK_PACKAGING_DIR}/copyright ${PENMARK_PACKAGING_OUT}/changelog.gz
        DESTINATION ${PENMARK_DOC_DESTINATION})

# Directories made by the install are 755 whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME penmark)
set(CPACK_PACKAGE_VENDOR "The Penmark developers")
set(CPACK_PACKAGE_CONTACT "The Penmark developers <penmark@penmark.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word processor for documents in Bulgarian")
set(CPACK_PACKAGE_DESCRIPTION "Penmark writes and formats rich text and saves it as RTF or plain text.
It prints within margins set in centimetres and shows a print preview.
Its menus and messages are in Bulgarian, and it carries tools for
Cyrillic text: repair between the Bulgarian DOS layout and Windows-1251,
change of case, the date and time, a symbol table and a sample document.
From the command line it converts documents to text, RTF, ODT, HTML or PDF.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://penmark.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts Windows documents ask for, the icon theme with its SVG renderer, and Qt's
# own Bulgarian texts: looked for at run time, so no library dependency names them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, breeze-icon-theme, libqt6svg6, qt6-translations-l10n, hunspell-bg, hunspell-en-us")
include(CPack)
