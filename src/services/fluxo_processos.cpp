#include "fluxo_processos.h"

#include "grades.h"

#include "core/conexao.h"
#include "platform/db.h"
#include "platform/globais.h"

#include <array>

namespace services {

using plataforma::Valor;
using plataforma::db::Recordset;
using plataforma::ui::ModeloGrade;

namespace {

constexpr std::array<grade::Coluna, 8> COLUNAS{{
    {"NR FLUXO", 1000, grade::ESQUERDA},
    {"CTRL", 1000, grade::ESQUERDA},
    {"NR_CTRL", 1200, grade::ESQUERDA},
    {"COMENTARIO", 5000, grade::ESQUERDA},
    {"STATUS", 1000, grade::CENTRO},
    {"PSE-PROCESSO MERIDANO A EXECUTAR", 7000, grade::ESQUERDA},
    {"DADOS DA EMISSÃO ", 4000, grade::ESQUERDA},
    {"STATUS DO PROCESSO MERIDANO", 7000, grade::ESQUERDA},
}};

}  // namespace

void AJUSTAR_GRADE_FLUXO_PROCESSOS(ModeloGrade& GRADE)
{
    grade::iniciarLayout(GRADE, static_cast<int>(COLUNAS.size()));
    grade::disporColunas(GRADE, COLUNAS, false);
    GRADE.setCol(0);
}

QStringList EntradaFluxo::celulas() const
{
    return {NR_FLUXO, CTRL, NR_CTRL, COMENTARIO, STATUS_FLX, PROCESSO, EMISSAO, STATUS};
}

std::vector<EntradaFluxo> LISTAR_FLUXO_PROCESSOS(long long PSE_DE, long long PSE_ATE)
{
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    // the caption of the process: its live catalogue row first
    G_SQL = QStringLiteral(
        "SELECT A.NR_FLUXO, A.CTRL, A.NR_CTRL, A.COMENTARIO, A.STATUS_FLX, A.PSE, A.CUS, A.DT_EM, A.HR_EM, "
        "(SELECT B.SEL FROM meridano_doc_pse_processo B WHERE B.PSE = A.PSE "
        "ORDER BY (B.SIT_REG = 'E') DESC, B.PRC LIMIT 1) AS SEL, U.NOME AS USUARIO, Z.STATUS "
        "FROM FLUXO_TRABALHO A "
        "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
        "LEFT JOIN ZTR_STATUS Z ON Z.SPS = A.SPS "
        "WHERE A.SIT_REG = 'E' AND A.PSE >= ? AND A.PSE <= ? ORDER BY A.NR_FLUXO");
    std::vector<EntradaFluxo> entradas;
    // the entries made as the rows come (no recordset of the whole result), each field read once
    // by its place in the statement; the time of day arrives as its text "HH:MM:SS": its hours
    // and minutes are its first five characters (read as a time and written again, it cost the
    // list more than its statement)
    enum { NR_FLUXO, CTRL, NR_CTRL, COMENTARIO, STATUS_FLX, PSE, CUS, DT_EM, HR_EM, SEL, USUARIO, STATUS };
    G_CONEXAO.percorrer(G_SQL, {PSE_DE, PSE_ATE}, [&](const Recordset& rs) {
        const Valor &cus = rs.campo(CUS), &dtEm = rs.campo(DT_EM), &hrEm = rs.campo(HR_EM), &sel = rs.campo(SEL);
        const bool emissao = !cus.ehNulo() && !dtEm.ehNulo() && !hrEm.ehNulo();
        EntradaFluxo e;
        e.NR_FLUXO = rs.campo(NR_FLUXO).texto();
        e.CTRL = rs.campo(CTRL).texto();
        e.NR_CTRL = rs.campo(NR_CTRL).texto();
        e.COMENTARIO = rs.campo(COMENTARIO).texto();
        e.STATUS_FLX = rs.campo(STATUS_FLX).texto();
        if (!sel.ehNulo()) e.PROCESSO = rs.campo(PSE).texto() + QStringLiteral("-") + sel.texto();
        if (emissao)
            e.EMISSAO = rs.campo(USUARIO).texto() + QStringLiteral("-") + grade::texto(dtEm, grade::Forma::DATA) +
                        QStringLiteral("-") + hrEm.texto().left(5);
        e.STATUS = rs.campo(STATUS).texto();
        entradas.push_back(std::move(e));
    });
    return entradas;
}

long long CARREGAR_GRADE_FLUXO_PROCESSOS(ModeloGrade& GRADE, long long PSE_DE, long long PSE_ATE)
{
    AJUSTAR_GRADE_FLUXO_PROCESSOS(GRADE);
    const std::vector<EntradaFluxo> entradas = LISTAR_FLUXO_PROCESSOS(PSE_DE, PSE_ATE);
    // the rows under the caption row, the last one current (as a row added one by one leaves it)
    GRADE.escreverLinhas(1, grade::celulasDasLinhas(entradas));
    if (!entradas.empty()) {
        GRADE.setRow(static_cast<int>(entradas.size()));
        GRADE.setVisible(true);
    }
    return static_cast<long long>(entradas.size());
}

}  // namespace services
