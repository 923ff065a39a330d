#include "grades_nfe_terceiro.h"

#include "services/grades.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/grade.h"
#include "platform/texto.h"

#include <set>

namespace fiscal {

using plataforma::Decimal;
using plataforma::Valor;
using plataforma::db::Recordset;
namespace grade = services::grade;
namespace texto = plataforma::texto;

namespace {

// clang-format off
const grade::Coluna COLUNAS_ITENS[] = {
    {"ITEM", 900, grade::CENTRO},            {"CODIGO", 900, grade::ESQUERDA},
    {"NOME DO PRODUTO", 3500, grade::ESQUERDA}, {"PN CLIENTE", 1400, grade::ESQUERDA},
    {"QTDE", 900, grade::CENTRO},            {"uCOM", 900, grade::CENTRO},
    {"QTDE_TRIB", 1400, grade::CENTRO},      {"uTRIB", 900, grade::CENTRO},
    {"NCM", 1800, grade::CENTRO},            {"VL.UNITARIO", 1800, grade::CENTRO},
    {"VL.UNITRIB", 1800, grade::CENTRO},     {"VL.TOTAL", 1800, grade::CENTRO},
    {"INFO ADICIONAL", 6000, grade::CENTRO}, {"CODPROD", 1000, grade::CENTRO},
    {"VL.FRETE", 1800, grade::CENTRO},       {"VL.SEGURO", 1800, grade::CENTRO},
    {"VL.DESC", 1800, grade::CENTRO},        {"VL.OUTROS", 1800, grade::CENTRO},
    {"EXTIPI", 800, grade::CENTRO},          {"CEST", 1000, grade::CENTRO},
    {"GENERO", 1000, grade::CENTRO},         {"Titem", 700, grade::CENTRO},
    {"Origem", 700, grade::CENTRO},          {"CST", 800, grade::CENTRO},
    {"IDpRNF", 800, grade::CENTRO},
};
const grade::Campo CAMPOS_ITENS[] = {
    {"CODIGO", grade::Forma::LIDO},     {"NOME_PRODUTO", grade::Forma::LIDO}, {"PN_CLIENTE", grade::Forma::LIDO},
    {"qCom", grade::Forma::LIDO},       {"uCOM", grade::Forma::LIDO},         {"qTrib", grade::Forma::LIDO},
    {"uTRIB", grade::Forma::LIDO},      {"NCM", grade::Forma::LIDO},          {"vUnCom", grade::Forma::VALOR4},
    {"vUnTrib", grade::Forma::VALOR4},  {"vProd", grade::Forma::VALOR},       {"infAdProd", grade::Forma::LIDO},
    {"CODPROD", grade::Forma::LIDO},    {"vFRETE", grade::Forma::VALOR},      {"vSeguro", grade::Forma::VALOR},
    {"vDESC", grade::Forma::VALOR},     {"vOUTROS", grade::Forma::VALOR},     {"EXTIPI", grade::Forma::LIDO},
    {"CEST", grade::Forma::LIDO},       {"GENERO", grade::Forma::LIDO},       {"TITEN", grade::Forma::LIDO},
    {"orig", grade::Forma::LIDO},       {"CST_ICMS", grade::Forma::LIDO},     {"IDpRnf", grade::Forma::LIDO},
};
// clang-format on

}  // namespace

void AJUSTAR_GRADE_ITENS_TERCEIRO(plataforma::ui::ModeloGrade& g)
{
    G_QTDE_LINHAS = 0;
    grade::iniciarLayout(g, std::size(COLUNAS_ITENS), false);
    grade::disporColunas(g, COLUNAS_ITENS, false);
}

ContagemItens CARREGAR_GRADE_ITENS_TERCEIRO(plataforma::ui::ModeloGrade& g, const QString& NR_FISCAL)
{
    ContagemItens r;
    const auto nr = texto::lerInteiro(NR_FISCAL.trimmed());
    if (NR_FISCAL.trimmed().isEmpty() || !nr) return r;
    AJUSTAR_GRADE_ITENS_TERCEIRO(g);
    Recordset rs;
    {
        core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
        G_SQL = QStringLiteral(
                    "SELECT A.IDpRnf, A.ITEM, A.infAdProd, A.NCM, A.uCOM, A.uTRIB, A.qCom, A.qTrib, A.CODPROD, "
                    "A.vUnCom, A.vUnTrib, A.vProd, A.vFRETE, A.vSeguro, A.vDESC, A.vOUTROS, "
                    "B.IDcstICMS, B.CST_ICMS, B.NOME_CSTICMS, B.TICMS, "
                    "P.CODIGO, P.NOME_PRODUTO, P.CEST, P.GENERO, P.EXTIPI, P.orig, P.IdTITEN, P1.PN_CLIENTE, "
                    "P2.TIPO_ITEM, P2.TITEN FROM FISCAL_ARQLF_RELNOTA AS A"
                    " LEFT JOIN FISCALZTR_CST_ICMS AS B ON B.IDcstICMS = A.IDcstICMS"
                    " LEFT JOIN SIS_PRODUTO AS P ON P.CODPROD = A.CODPROD"
                    " LEFT JOIN SIS_PRODUTO_PNCLIENTE AS P1 ON P1.CODPROD = A.CODPROD"
                    " LEFT JOIN fiscalztr_sped_tipoitem AS P2 ON P2.IdTITEN = P.IdTITEN"
                    " WHERE A.NR_FISCAL = ? ORDER BY ") +
                grade::ordemDoItem(QStringLiteral("A.ITEM")) + QStringLiteral(", A.IDpRnf, P1.cPNCLIENTE");
        rs = G_CONEXAO.consultar(G_SQL, {*nr});
    }
    if (rs.eof()) return r;
    Decimal soma;
    std::set<QString> vistos;
    grade::prepararPrimeiraLinha(g);
    for (; !rs.eof(); rs.moveNext()) {
        if (r.linhas > 0) grade::acrescentarLinha(g);
        ++r.linhas;
        const int l = g.Row();
        if (!rs.campo(QStringLiteral("ITEM")).ehNulo()) g.setTextMatrix(l, 0, rs.campo(QStringLiteral("ITEM")).texto());
        grade::escreverCampos(g, rs, CAMPOS_ITENS, 1);
        // one item row per part number: the item counts, and its quantity adds, once
        const QString chave = rs.campo(QStringLiteral("IDpRnf")).texto();
        if (!vistos.insert(chave).second) continue;
        const Valor& q = rs.campo(QStringLiteral("qCom"));
        if (!q.ehNulo())
            soma = soma + (q.tipo() == Valor::Tipo::Texto ? texto::numeroInicial(q.textoBruto()) : q.decimal());
    }
    r.itens = static_cast<long long>(vistos.size());
    r.quantidade = texto::textoNumero(soma);
    return r;
}

}  // namespace fiscal
