#include "procedimento.h"

#include "platform/db.h"
#include "platform/mensagem.h"
#include "platform/regras.h"

long long sondaProcedimentoValido() { return plataforma::regras::inteiroOuZero(QStringLiteral("12")); }

// A procedure reads its rows through a recordset and answers them as structs.
std::vector<SondaLinha> sondaLinhas(plataforma::db::Recordset rs)
{
    std::vector<SondaLinha> linhas;
    for (; !rs.eof(); rs.moveNext()) linhas.push_back({0, QString()});
    return linhas;
}
std::vector<SondaLinha> sondaLinhas() { return {}; }
