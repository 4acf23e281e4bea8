# Precompiled headers: the standard library, GoogleTest and the Qt widget
# headers are parsed once per build instead of once per source file.
#
# qv_precompile_headers() runs once, after every target is defined, and
# gives each of our libraries, programs and test programs the set of its
# kind. With GCC, one precompiled header serves every target of a kind
# (REUSE_FROM); it is only valid for code compiled with the same settings of
# -fPIC, so the targets that take Qt's -fPIC get their own. Other compilers
# precompile the set for each library.
#
# Only headers that never change with our sources are precompiled, so that
# editing a project header never rebuilds them. With QV_PRECOMPILE_HEADERS
# off every file includes what it uses on its own, as the sources must.
option(QV_PRECOMPILE_HEADERS "Precompile the standard, GoogleTest and Qt headers" ON)

set(QV_PCH_STD
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <functional> <limits>
  <map> <memory> <optional> <set> <string> <string_view> <utility> <vector>)
set(QV_PCH_TEST ${QV_PCH_STD} <filesystem> <fstream> <sstream> <gtest/gtest.h>)
set(QV_PCH_QT_WIDGETS ${QV_PCH_STD}
  <QAction> <QApplication> <QClipboard> <QComboBox> <QImage> <QKeyEvent> <QLabel> <QLineEdit>
  <QMainWindow> <QMimeData> <QMouseEvent> <QPainter> <QPointer> <QTimer> <QToolBar> <QWidget>)

# Whether <target> takes the usage requirements of a Qt module (and with
# them Qt's -fPIC): through its own link libraries or through the public
# ones of the targets it links. <out> is NONE, QT or QT_WIDGETS.
function(_qv_qt_usage target out)
  set(result NONE)
  set(seen "")
  get_target_property(pending ${target} LINK_LIBRARIES)
  while(pending)
    list(POP_FRONT pending lib)
    if(NOT lib OR lib IN_LIST seen OR lib MATCHES "^\\$<LINK_ONLY:")
      continue()
    endif()
    list(APPEND seen ${lib})
    if(lib MATCHES "^Qt6::Widgets$")
      set(result QT_WIDGETS)
    elseif(lib MATCHES "^Qt6::" AND result STREQUAL "NONE")
      set(result QT)
    elseif(TARGET ${lib} AND NOT lib MATCHES "::")
      get_target_property(public ${lib} INTERFACE_LINK_LIBRARIES)
      if(public)
        list(APPEND pending ${public})
      endif()
    endif()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The target that holds the precompiled header of one kind, made on first use.
# The imported targets it links were found in other folders: found again here.
function(_qv_pch_provider name headers pic links)
  if(TARGET ${name})
    return()
  endif()
  if("Qt6::Widgets" IN_LIST links)
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
  endif()
  if("GTest::gtest" IN_LIST links)
    find_package(GTest REQUIRED)
  endif()
  set(source ${CMAKE_BINARY_DIR}/pch/${name}.cpp)
  if(NOT EXISTS ${source})
    file(WRITE ${source} "// Builds the precompiled header of ${name}.\n")
  endif()
  add_library(${name} OBJECT ${source})
  target_precompile_headers(${name} PRIVATE ${headers})
  target_link_libraries(${name} PRIVATE ${links})
  if(pic)
    target_compile_options(${name} PRIVATE -fPIC)
  endif()
  # The header of the test programs is compiled as their sources are.
  if("GTest::gtest" IN_LIST links)
    qv_test_code_options(${name})
  endif()
  qv_target_warnings(${name})
endfunction()

function(_qv_all_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    _qv_all_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(qv_precompile_headers)
  if(NOT QV_PRECOMPILE_HEADERS)
    return()
  endif()
  _qv_all_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(is_test ${target} QV_TEST_EXECUTABLE)
    get_target_property(is_resources ${target} QV_IDS_HEADER)
    get_target_property(own ${target} PRECOMPILE_HEADERS)
    get_target_property(own_reuse ${target} PRECOMPILE_HEADERS_REUSE_FROM)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$" OR is_resources OR own OR own_reuse
       OR target MATCHES "^qv_pch_")
      continue()
    endif()
    _qv_qt_usage(${target} qt)
    if(is_test)
      set(headers ${QV_PCH_TEST})
      set(links GTest::gtest)
      set(kind test)
    elseif(qt STREQUAL "QT_WIDGETS")
      set(headers ${QV_PCH_QT_WIDGETS})
      set(links Qt6::Widgets)
      set(kind qt_widgets)
    elseif(qt STREQUAL "NONE")
      set(headers ${QV_PCH_STD})
      set(links "")
      set(kind std)
    else()
      # Qt without its widgets: the drawing layer, a handful of files.
      continue()
    endif()
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      if(type STREQUAL "STATIC_LIBRARY")
        target_precompile_headers(${target} PRIVATE ${headers})
        # Without the time stamp a cached precompiled header stays valid.
        if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
          target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
        endif()
      endif()
      continue()
    endif()
    set(pic FALSE)
    if(NOT qt STREQUAL "NONE")
      set(pic TRUE)
      string(APPEND kind _pic)
    endif()
    _qv_pch_provider(qv_pch_${kind} "${headers}" ${pic} "${links}")
    set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM qv_pch_${kind})
    add_dependencies(${target} qv_pch_${kind})
  endforeach()
endfunction()
