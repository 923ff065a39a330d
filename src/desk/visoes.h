#pragma once
// The views and sort orders of the desk's two boxes (the internal mail and the task manager), as
// tables: a view adds a status condition to the box's statement and gives the status line's texts,
// an order its clause.

#include <QString>
#include <QStringList>

#include <span>

namespace desk {

// A view: its name in the list, the condition it adds, the status line's texts while the box holds
// rows and while it is empty (none: the line is left as it is).
struct VisaoCaixa {
    const char* nome;
    const char* condicao;
    const char* comItens;
    const char* vazia;
};

// A sort order: its name in the list and its clause.
struct OrdemCaixa {
    const char* nome;
    const char* clausula;
};

// The view of that name, or none.
const VisaoCaixa* VISAO_DA_CAIXA(std::span<const VisaoCaixa> visoes, const QString& nome);
// The names, in the table's order.
QStringList NOMES_DAS_VISOES(std::span<const VisaoCaixa> visoes);
QStringList NOMES_DAS_ORDENS(std::span<const OrdemCaixa> ordens);
// The clause of the order of that name (empty for another name).
QString CLAUSULA_DA_ORDEM(std::span<const OrdemCaixa> ordens, const QString& nome);
// The status line's text of the view of that name while the box holds rows, or while it is empty;
// empty for another name or a view without one.
QString AVISO_COM_ITENS(std::span<const VisaoCaixa> visoes, const QString& nome);
QString AVISO_VAZIA(std::span<const VisaoCaixa> visoes, const QString& nome);

}  // namespace desk
