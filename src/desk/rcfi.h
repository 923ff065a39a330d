#pragma once
// The users' internal failure reports (MERIDANO_RCFI) as the session-release screen files them.

#include <QString>
#include <QStringList>

namespace desk {

// The subjects of the module's documentation (meridano_doc_ast through meridano18_modulo_ast),
// in alphabetical order; subjects without a text are left out.
QStringList BUSCAR_ASSUNTOS_MODULO(long long CMS);

// A report of a session left open, as the screen's captions hold it.
struct RcfiLog {
    QString CMS;
    QString CFS;
    QString PSE;       // "" is written as Null
    QString PRI;       // "SUPER ALTA", "ALTA", "MEDIA" or "BAIXA"
    QString DETALHE;   // "" is written as Null
    QString CUS;       // "" is written as Null
};

// Files the report (kind 4, title "LOG ABERTO", status 970) and answers its protocol number.
long long GRAVAR_RCFI_LOG(const RcfiLog& rcfi);

}  // namespace desk
