#include "grades_pagamento.h"

#include "grades.h"
#include "grades_campos.h"

#include "core/conexao.h"
#include "platform/globais.h"
#include "platform/passo_codigo.h"
#include "platform/regras.h"

#include <array>

namespace services {

using grade::Campo;
using grade::CENTRO;
using grade::Coluna;
using grade::Forma;

namespace {

constexpr std::array<Coluna, 4> COLUNAS_PAGAMENTO{{
    {"MEIO DE PAGAMENTO", 2500, CENTRO},
    {"VALOR DO PAGAMENTO", 2000, CENTRO},
    {"FORMA DO PAGAMENTO", 2500, CENTRO},
    {"VALOR DO TROCO", 2000, CENTRO},
}};

constexpr std::array<Campo, 4> CAMPOS_PAGAMENTO{{
    {"tPag", Forma::LIDO},
    {"vPAG", Forma::PAGAMENTO},
    {"indPag", Forma::LIDO},
    {"vTroco", Forma::PAGAMENTO},
}};

}  // namespace

namespace {

// The four columns laid out, then, for a key other than 0, one row per instalment the statement
// reads (its key bound), an empty row between two of them.
void dispor(plataforma::ui::ModeloGrade& GRADE)
{
    grade::iniciarLayout(GRADE, 4, false);
    grade::disporColunas(GRADE, COLUNAS_PAGAMENTO, false);
}

void carregarPagamentos(plataforma::ui::ModeloGrade& GRADE, long long chave, const QString& sql)
{
    if (chave == 0) return;

    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_QTDE_LINHAS = 0;
    G_SQL = sql;
    G_CONSULTA = G_CONEXAO.consultar(G_SQL, {chave});
    if (!G_CONSULTA.eof()) {
        // one block: the view is told once of the rows and their cells
        const plataforma::ui::ModeloGrade::Bloco bloco(GRADE);
        for (; !G_CONSULTA.eof(); G_CONSULTA.moveNext()) {
            grade::acrescentarLinha(GRADE);
            ++G_QTDE_LINHAS;
            grade::escreverCampos(GRADE, G_CONSULTA, CAMPOS_PAGAMENTO);
            GRADE.setRows(GRADE.Rows() + 1);
            GRADE.setRow(GRADE.Row() + 1);
        }
        GRADE.setRows(GRADE.Rows() - 1);
    }
    G_CONSULTA = plataforma::db::Recordset();
}

}  // namespace

void CARREGAR_GRADE_PAGAMENTO(plataforma::ui::ModeloGrade& GRADE, long long NR_RECEITA)
{
    dispor(GRADE);
    // Only the payment means and form are shown: the invoice's card receipts, operation type,
    // currency and status are not joined, so an invoice is one payment however many card
    // receipts it has.
    carregarPagamentos(GRADE, NR_RECEITA,
                       QStringLiteral("SELECT A.NR_FATURA, A.NR_PAR, A.DUPLICATA, A.DT_VCTO, A.cMO, A.CFMO, A.vFATURA, "
                                      "A.fOpfi, A.Opfi, A.vPAG, A.vTroco, RF.OPFI, RF.OPERACAO_FINANCEIRA, RF.tPag, "
                                      "RF1.tOPFI, RF1.FORMA_OPFI, RF1.indPag "
                                      "FROM fin_receita_fatura AS A "
                                      "LEFT JOIN FINZTR_OPFI AS RF ON RF.OPFI = A.OPFI "
                                      "LEFT JOIN FINZTR_OPFI_FORMA AS RF1 ON RF1.fOPFI = A.fOPFI "
                                      "WHERE A.SIT_REG = 'E' AND A.NR_RECEITA = ? ORDER BY A.NR_FATURA"));
}

void CARREGAR_GRADE_PAGAMENTO_DESPESA(plataforma::ui::ModeloGrade& GRADE, const QString& NR_DESPESA)
{
    // As on the receivable side, the duplicate's card records and the other code tables show in
    // no cell and are not joined: a duplicate paid with two cards is one payment.
    // the payable side's layout reports a failure under its own code
    plataforma::passoComCodigo("T068033", "AJUSTAR_GRIDINFOPag", [&] { dispor(GRADE); });
    const auto nr = plataforma::regras::inteiro(NR_DESPESA.trimmed());
    carregarPagamentos(
        GRADE, nr.value_or(0),
        QStringLiteral("SELECT A.NR_DUPLICATA, A.NR_PAR, A.DUPLICATA, A.DT_VCTO, A.cMO, A.CFMO, "
                       "A.vDUPLICATA, A.fOpfi, A.OPFI, A.vPAG, A.vTroco, RF.OPFI, RF.OPERACAO_FINANCEIRA, "
                       "RF.tPag, RF1.tOPFI, RF1.FORMA_OPFI, RF1.indPag "
                       "FROM fin_despesa_duplicata AS A "
                       "LEFT JOIN FINZTR_OPFI AS RF ON RF.OPFI = A.OPFI "
                       "LEFT JOIN FINZTR_OPFI_FORMA AS RF1 ON RF1.fOPFI = A.fOPFI "
                       "WHERE A.SIT_REG = 'E' AND A.NR_DESPESA = ? ORDER BY A.NR_DUPLICATA"));
}

}  // namespace services
