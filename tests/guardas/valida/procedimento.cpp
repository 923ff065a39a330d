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

// Writes the checks let pass: a record table without an owner, one whose name begins with an
// owned table's, a reading statement of an owned table, and an owned table's statement in a
// comment: UPDATE os_arquivo_posicao SET SPS = 1.
/* DELETE FROM os_disponivel
   WHERE NR_OS = 1 */
const char* const SONDA_ESCRITAS_LIVRES[] = {
    "UPDATE os_ctrlepf_sitorca SET SIT_REG = 'F' WHERE NR_OS = ?",
    "DELETE FROM OS_ARQUIVO_POSICAO_STP WHERE NR_OS = ?",
    "SELECT SPS FROM os_arquivo_posicao WHERE NR_OS = ? FOR UPDATE",
};
