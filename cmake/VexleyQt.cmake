# Qt 6 is found once here; only the layers above engine/ and strategy/ use it.
# Only the libraries that declare QObject classes of their own run moc: they
# switch it on with set_target_properties(<target> PROPERTIES AUTOMOC ON).
# Elsewhere it would only scan every file and compile an empty result.
set(CMAKE_AUTORCC ON)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Multimedia Sql Charts Test)

# The engine names a hand's card positions `slots`, which Qt reserves as a
# keyword; all Qt code here spells Qt's keywords as macros (Q_SLOTS, Q_EMIT).
add_compile_definitions(QT_NO_KEYWORDS)
