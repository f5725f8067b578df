# Qt 6 is found once here; only the layers above engine/ and strategy/ use it.
set(CMAKE_AUTOMOC ON)
set(CMAKE_AUTORCC ON)
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Multimedia Test)
