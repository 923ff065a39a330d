# Precompiled headers: the Qt and standard headers nearly every unit parses (a unit's time went
# mostly to parsing them), compiled once for the program's areas and once for the tests, every
# target reusing its kind's one (some 120 and 200 MB: two headers in all, not one per target).
# The compiler takes a header only where the macros it was made under are defined alike, so the
# lists hold no header that reads a target's own definitions (QTest reads the test folder's), no
# platform-only header and no project header (a procedure module's TALVEXO_PROCEDIMENTO cannot
# change what they hold). TALVEXO_PCH=OFF builds without them.
option(TALVEXO_PCH "Precompile the common Qt and standard headers" ON)

set(TALVEXO_PCH_FONTES
  <QString> <QStringList> <QVariant> <QList> <QMap> <QHash> <QSet> <QByteArray> <QObject> <QDate> <QDateTime>
  <QTime> <QRegularExpression>
  <vector> <map> <string> <functional> <memory> <optional> <utility> <algorithm> <set> <initializer_list>
  <cstdint>)
# the tests add the test framework and the widgets their screens are driven through
set(TALVEXO_PCH_TESTES ${TALVEXO_PCH_FONTES}
  <gtest/gtest.h> <QApplication> <QWidget> <QAction> <QCalendarWidget> <QCheckBox> <QComboBox> <QDialog>
  <QGroupBox> <QLabel> <QLineEdit> <QListWidget> <QMenu> <QPlainTextEdit> <QPointer> <QPushButton> <QRadioButton>
  <QTabWidget> <QTableView> <QHeaderView> <QTimer>)

# talvexo_dono_pch(FONTES|TESTES <libraries…>): the library that makes the header of the areas
# (talvexo_pch_fontes) or of the tests (talvexo_pch_testes), linked to no more than the libraries
# whose definitions every target of its kind has: the compiler refuses a header made under a
# definition the unit lacks, and takes one made with fewer.
function(talvexo_dono_pch lista)
  if(NOT TALVEXO_PCH)
    return()
  endif()
  string(TOLOWER "talvexo_pch_${lista}" dono)
  set(fonte ${CMAKE_CURRENT_BINARY_DIR}/${dono}.cpp)
  # written once: a unit written afresh at every configure would be compiled again at every build
  if(NOT EXISTS ${fonte})
    file(WRITE ${fonte} "// the precompiled header's own unit\n")
  endif()
  add_library(${dono} STATIC ${fonte})
  target_link_libraries(${dono} PRIVATE ${ARGN})
  target_precompile_headers(${dono} PRIVATE ${TALVEXO_PCH_${lista}})
endfunction()

# talvexo_cabecalhos_comuns(<target> FONTES|TESTES): the target reuses that header.
function(talvexo_cabecalhos_comuns alvo lista)
  if(TALVEXO_PCH)
    string(TOLOWER "talvexo_pch_${lista}" dono)
    target_precompile_headers(${alvo} REUSE_FROM ${dono})
  endif()
endfunction()

# The tests' own code is compiled with little optimisation: it runs once per test and mostly
# waits for the database, while optimising it took half of its compile time. The program's
# libraries the tests link keep their optimisation.
function(talvexo_pouca_otimizacao alvo)
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${alvo} PRIVATE -O0)
  endif()
endfunction()
