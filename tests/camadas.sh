#!/usr/bin/env bash
# Only the platform layer may use Qt SQL, message boxes, processes, printing, the spreadsheet
# writer or the barcode library.
raiz=${1:?source folder}
proibidos='#include *<(QtSql/|QSql[A-Za-z]*|QMessageBox|QProcess|QPrinter|QPrintDialog|QtPrintSupport/|xlsxwriter|zint)'
achados=$(grep -rnE "$proibidos" "$raiz/src" "$raiz/tests" "$raiz/bench" --include='*.cpp' --include='*.h' \
          | grep -v "^$raiz/src/platform/")
if [ -n "$achados" ]; then
    echo "platform-only headers used outside src/platform:"
    echo "$achados"
    exit 1
fi
echo "1 passed, 0 failed"
