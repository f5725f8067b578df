# A first build of the game parses the same Qt headers in well over a hundred
# files. Two cures, off unless asked for (`make run` asks for both; the test
# build stays as it was, so its cached objects stay good):
#
#   VEXLEY_PCH    the Qt headers the libraries share are precompiled once per
#                 module set (Core; Core and Gui; Core, Gui and Widgets) in a
#                 carrier library, and the libraries named in
#                 vexley_share_qt_headers() reuse them. A library not named
#                 simply compiles as before.
#   VEXLEY_UNITY  a library compiles the files listed in its
#                 vexley_unity_group() call as one unity file. Only files whose
#                 internal names do not clash are listed; a file added to the
#                 library later compiles on its own until someone lists it, so
#                 a new file can never break the unity build.
option(VEXLEY_PCH "Precompile the shared Qt headers" OFF)
option(VEXLEY_UNITY "Compile the listed sources of the screens in unity groups" OFF)
if(VEXLEY_FUZZ)
    # clang is stricter about reused precompiled headers, and the harnesses
    # gain nothing.
    set(VEXLEY_PCH OFF)
    set(VEXLEY_UNITY OFF)
endif()

set(VEXLEY_QT_CORE_HEADERS
    <QByteArray> <QHash> <QList> <QMap> <QObject> <QString> <QStringList> <QVariant>
    <algorithm> <array> <cstdint> <functional> <memory> <optional> <string> <vector>)
set(VEXLEY_QT_GUI_HEADERS ${VEXLEY_QT_CORE_HEADERS}
    <QColor> <QFont> <QFontMetrics> <QImage> <QPainter> <QPixmap>)
set(VEXLEY_QT_WIDGETS_HEADERS ${VEXLEY_QT_GUI_HEADERS}
    <QApplication> <QDialog> <QLabel> <QMenu> <QPushButton> <QWidget>)

# One carrier library per module set; its precompiled header is what the
# libraries reuse.
function(vexley_qt_header_carrier name headers)
    set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
    file(CONFIGURE OUTPUT ${source}
         CONTENT "// Carries the precompiled Qt headers that other libraries reuse.\n")
    add_library(${name} STATIC ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    target_precompile_headers(${name} PRIVATE ${${headers}})
endfunction()

if(VEXLEY_PCH)
    vexley_qt_header_carrier(vexley_pch_qt_core VEXLEY_QT_CORE_HEADERS Qt6::Core)
    vexley_qt_header_carrier(vexley_pch_qt_gui VEXLEY_QT_GUI_HEADERS Qt6::Core Qt6::Gui)
    vexley_qt_header_carrier(vexley_pch_qt_widgets VEXLEY_QT_WIDGETS_HEADERS
                             Qt6::Core Qt6::Gui Qt6::Widgets)
endif()

#   vexley_share_qt_headers(CORE <target>... GUI <target>... WIDGETS <target>...)
# Each target reuses the precompiled headers of the Qt modules it builds on;
# called once the targets exist. Targets that do not exist are passed over.
function(vexley_share_qt_headers)
    if(NOT VEXLEY_PCH)
        return()
    endif()
    cmake_parse_arguments(S "" "" "CORE;GUI;WIDGETS" ${ARGN})
    foreach(level CORE GUI WIDGETS)
        string(TOLOWER ${level} carrier)
        foreach(target IN LISTS S_${level})
            if(TARGET ${target})
                target_precompile_headers(${target} REUSE_FROM vexley_pch_qt_${carrier})
            endif()
        endforeach()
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
