/*
 * Opens an information box straight through QMessageBox, with no parent, title or text.
 */
#include <QMessageBox>

void sondaMensagem() { QMessageBox::information(nullptr, QString(), QString()); }
