# The Windows setup program: `cpack` in the Windows build directory makes a 64-bit NSIS installer
# (build-windows/package/morvane-skarnfe-<version>-win64.exe) that puts both programs, the Qt
# DLLs and plugins they load and MinGW's runtime into one folder, adds a Start-menu shortcut for
# each program and writes an uninstaller, which removes all of it again.
# tools/windows-package-check.sh installs, starts and removes it under Wine.

# Each program carries its icon (data/windows, made by tools/render-icons.sh), which Explorer, the
# Start-menu shortcuts and the list of installed programs show, and Qt takes as the window icon
# a program sets none of its own.
enable_language(RC)
foreach(program morvane skarnfe)
  set(icon_resource ${CMAKE_BINARY_DIR}/${program}-icon.rc)
  file(CONFIGURE OUTPUT ${icon_resource}
       CONTENT "IDI_ICON1 ICON \"${CMAKE_SOURCE_DIR}/data/windows/${program}.ico\"\n")
  target_sources(${program} PRIVATE ${icon_resource})
endforeach()

# What the programs load, as "<folder>/<file>" beside them. Each comes from the runtime the build
# copies beside its own programs (cmake/windows.cmake).
set(windows_runtime_files
    Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Network.dll
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll
    platforms/qwindows.dll
    styles/qwindowsvistastyle.dll
    imageformats/qgif.dll imageformats/qico.dll imageformats/qjpeg.dll)
set(not_found ${windows_runtime_files})
foreach(entry ${LAUNCHERS_WINDOWS_RUNTIME})
  string(REPLACE "|" ";" parts ${entry})
  list(GET parts 0 file)
  list(GET parts 1 folder)
  get_filename_component(name ${file} NAME)
  if(folder STREQUAL ".")
    set(installed ${name})
  else()
    set(installed ${folder}/${name})
  endif()
  if(installed IN_LIST windows_runtime_files)
    install(FILES ${file} DESTINATION ${CMAKE_INSTALL_BINDIR}/${folder})
    list(REMOVE_ITEM not_found ${installed})
  endif()
endforeach()
if(not_found)
  message(FATAL_ERROR "Not in the Windows build's runtime: ${not_found}")
endif()
# A stripped install (cpack strips the programs, CPACK_STRIP_FILES) strips the DLLs as well:
# the Qt DLLs and MinGW's runtime carry their symbols, three times the size of their code.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file ${windows_runtime_files})
      execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${file}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_VENDOR "Quake Launchers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Quake Launchers")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${CPACK_PACKAGE_NAME})
set(CPACK_NSIS_PACKAGE_NAME "Quake Launchers")
set(CPACK_NSIS_DISPLAY_NAME "Quake Launchers: morvane and skarnfe")
# A 64-bit installer for 64-bit programs: Program Files and the 64-bit registry.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY ${CMAKE_INSTALL_BINDIR})
set(CPACK_PACKAGE_EXECUTABLES morvane "Morvane - Sarrow Edition" skarnfe "OEM Skarn FE")
set(CPACK_NSIS_INSTALLED_ICON_NAME morvane.exe)
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
# bzip2 packs the DLLs a fifth larger than LZMA (11.1 against 9.2 MB) in a quarter of the time.
set(CPACK_NSIS_COMPRESSOR bzip2)
# A newer setup program removes the installed one first.
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The uninstaller also removes the vendor's registry key, left empty by the generator's own steps.
# (The values reach the NSIS script as they are written here.)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\"
  DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")
