# A first build of the game parses the same Qt headers in well over a hundred
# files. Two cures, off unless asked for (`make run` asks for both; the test
# build stays as it was, so its cached objects stay good):
#
#   VEXLEY_PCH    the Qt and standard headers the libraries share are
#                 precompiled once, in a carrier library, and the libraries
#                 named in vexley_share_qt_headers() reuse that one header. It
#                 is built with Core, Gui and Widgets; a library that uses
#                 fewer Qt modules still reuses it, since precompiled headers
#                 carry their own declarations and do not need the modules'
#                 include paths (they are built with Core's definitions only). A library not named simply compiles as before.
#   VEXLEY_UNITY  a library compiles the files listed in its
#                 vexley_unity_group() call as one unity file. Only files whose
#                 internal names do not clash are listed; a file added to the
#                 library later compiles on its own until someone lists it, so
#                 a new file can never break the unity build.
# In every build: a static library's files need not wait for the libraries
# it links to be archived first (only for what those generate, such as moc
# output), so both cores stay busy from the start instead of building the
# layers one after another.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

option(VEXLEY_PCH "Precompile the shared Qt headers" OFF)
option(VEXLEY_UNITY "Compile the listed sources of the screens in unity groups" OFF)
if(VEXLEY_FUZZ)
    # clang is stricter about reused precompiled headers, and the harnesses
    # gain nothing.
    set(VEXLEY_PCH OFF)
    set(VEXLEY_UNITY OFF)
endif()

set(VEXLEY_SHARED_HEADERS
    <QByteArray> <QHash> <QList> <QMap> <QObject> <QString> <QStringList> <QVariant>
    <algorithm> <array> <cstdint> <functional> <memory> <optional> <string> <vector>
    <QColor> <QFont> <QFontMetrics> <QImage> <QPainter> <QPixmap>
    <QApplication> <QDialog> <QLabel> <QMenu> <QPushButton> <QWidget>)

# The carrier library whose precompiled header the libraries reuse.
if(VEXLEY_PCH)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pch/vexley_pch.cpp
         CONTENT "// Carries the precompiled headers that other libraries reuse.\n")
    add_library(vexley_pch STATIC ${CMAKE_BINARY_DIR}/pch/vexley_pch.cpp)
    # Every library that reuses the header defines what Qt's Core target
    # defines, but only some define the Gui and Widgets markers
    # (QT_WIDGETS_LIB...), which the compiler would otherwise hold against
    # the header. So the carrier takes Core's definitions and only the
    # include paths of the other two modules.
    target_link_libraries(vexley_pch PRIVATE Qt6::Core)
    target_include_directories(vexley_pch SYSTEM PRIVATE
        $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>
        $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
    set_target_properties(vexley_pch PROPERTIES AUTOMOC OFF AUTORCC OFF)
    target_precompile_headers(vexley_pch PRIVATE ${VEXLEY_SHARED_HEADERS})
endif()

#   vexley_share_qt_headers(<target>...)
# Each target reuses the precompiled headers; called once the targets exist.
# Targets that do not exist are passed over.
function(vexley_share_qt_headers)
    if(NOT VEXLEY_PCH)
        return()
    endif()
    foreach(target IN LISTS ARGN)
        if(TARGET ${target})
            target_precompile_headers(${target} REUSE_FROM vexley_pch)
        endif()
    endforeach()
endfunction()
#   vexley_unity_group(<target> <source>...)
# Called in the target's own folder (source properties belong to a folder).
function(vexley_unity_group target)
    if(NOT VEXLEY_UNITY)
        return()
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    set_source_files_properties(${ARGN} PROPERTIES UNITY_GROUP ${target})
endfunction()
