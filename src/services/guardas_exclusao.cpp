/*
 * Answers whether a register code may be deleted by searching the tables that use it for an active
 * row. Each guard only supplies its tables, columns and messages to one shared check, which stops
 * at the first hit. Nothing is deleted here, so the caller has to give up the deletion on false.
 * The check passes its statement through the shared G_SQL and so overwrites whatever was there.
 */
#include "guardas_exclusao.h"

#include "interno.h"

#include "platform/globais.h"
#include "platform/mensagem.h"

#include <QString>

#include <initializer_list>

namespace services {

namespace {

// One place a code may be used, with the message for a hit. Table and column go into the statement
// as text, since names cannot be bound, and must stay literals in this code.
struct Uso {
    const char* tabela;
    const char* coluna;
    const char* mensagem;
};

bool livre(long long codigo, std::initializer_list<Uso> usos)
{
    // Lives until either return, so one connection serves all the tables and is still open while
    // the message shows.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    for (const Uso& u : usos) {
        // Set before interno::existe, which is handed only the value to bind. One row is enough to
        // answer, and inactive rows do not block a deletion.
        G_SQL = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND SIT_REG = 'E' LIMIT 1")
                    .arg(QLatin1String(u.tabela), QLatin1String(u.coluna));
        if (interno::existe({codigo})) {
            plataforma::ui::mensagem(QString::fromUtf8(u.mensagem));
            return false;
        }
    }
    return true;
}

}  // namespace

// With both brands and products in use, only the brand message shows; the product one appears on a
// later try, once no earlier table has a hit.
bool VERIFICAR_EXCLUSAO_FABRICANTE(long long cFABR)
{
    return livre(
        cFABR, {{"SIS_PRODUTO_fabr_marca", "cFABR",
                 "EXISTE NO SISTEMA CODIGOS  DE MARCAS CADASTRADO COM ESTE FABRICANTE ,POR FAVOR EXCLUA PRIMEIRO O "
                 "PRODUTO PARA DEPOIS EXCLUIR O FABRICANTE"},
                {"sis_srs_forn_distr_fabricante", "cFABR",
                 "EXISTE NO SISTEMA CODIGOS  DE DISTRIBUIDOR CADASTRADO COM ESTE FABRICANTE ,POR FAVOR EXCLUA PRIMEIRO "
                 "O PRODUTO PARA DEPOIS EXCLUIR O FABRICANTE"},
                {"sis_produto_fabr_fornecedor", "cFABR",
                 "EXISTE NO SISTEMA CODIGOS  DE REVENDAS CADASTRADO COM ESTE FABRICANTE ,POR FAVOR EXCLUA PRIMEIRO A "
                 "RELAÇÃO REVENDA FABRICANTE PARA DEPOIS EXCLUIR O FABRICANTE"},
                {"SIS_PRODUTO", "cFABR",
                 "EXISTE NO SISTEMA CODIGOS  DE PRODUTOS CADASTRADO COM ESTE FABRICANTE ,POR FAVOR EXCLUA PRIMEIRO O "
                 "PRODUTO PARA DEPOIS EXCLUIR O FABRICANTE"}});
}

bool VERIFICAR_EXCLUSAO_CLASSE_PRODUTO(long long CLPROD)
{
    return livre(CLPROD, {{"sis_produto_servico", "CLPROD",
                           "EXISTE NO SISTEMA CODIGOS  DE PRODUTOS CADASTRADO COM ESTA CLASSE DE PRODUTO ,POR FAVOR "
                           "EXCLUA PRIMEIRO O PRODUTO PARA DEPOIS EXCLUIR O GRUPO"}});
}

bool VERIFICAR_EXCLUSAO_MARCA(long long cMAR)
{
    // Only products count: a brand merely linked to a manufacturer passes.
    return livre(cMAR,
                 {{"SIS_PRODUTO", "cMAR",
                   "EXISTE NO SISTEMA CODIGOS  DE PRODUTOS CADASTRADO COM ESTA MARCA ,POR FAVOR EXCLUA PRIMEIRO O "
                   "PRODUTO PARA DEPOIS EXCLUIR A CATEGORIA"}});
}

bool VERIFICAR_EXCLUSAO_EQUIPAMENTO(long long EQP)
{
    // Same table as the class guard but another column, so giving the product a different
    // equipment code is enough to lift this one.
    return livre(EQP, {{"sis_produto_servico", "EQP",
                        "EXISTE NO SISTEMA CODIGOS  DE PRODUTOS CADASTRADO COM ESTE CODIGO DE EQUIPAMENTO ,POR FAVOR "
                        "ALTERE A CATEGORIA  PRIMEIRO DO PRODUTO PARA DEPOIS EXCLUIR A CATEGORIA"}});
}

bool VERIFICAR_EXCLUSAO_PARTN(long long cPARTN)
{
    return livre(cPARTN,
                 {{"SIS_PRODUTO_PNCLIENTE", "cPARTN",
                   "EXISTE NO SISTEMA CODIGOS  DE PRODUTOS CADASTRADO COM ESTE PARTN ,POR FAVOR EXCLUA PRIMEIRO "
                   "O PRODUTO PARA DEPOIS EXCLUIR A CATEGORIA"}});
}

bool VERIFICAR_EXCLUSAO_DEFEITO(long long CDEF)
{
    return livre(CDEF, {{"os_fichaentrada", "CDEF",
                         "EXISTE NO SISTEMA FICHAS DE ENTRADA ATIVAS CADASTRADAS COM ESTE DEFEITO ,POR FAVOR ALTERE "
                         "PRIMEIRO A FICHA DE ENTRADA PARA DEPOIS EXCLUIR O DEFEITO"}});
}

}  // namespace services
