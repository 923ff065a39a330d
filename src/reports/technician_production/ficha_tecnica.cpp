/*
 * Lists technicians' work sessions by assembling one SQL statement, walking its rows and turning
 * each into a SessaoTecnico whose cells the grid shows. The statement lives in the globals G_SQL
 * and G_SQL_VALORES, which the shared pendency helpers are used to complete. The steps therefore
 * have a fixed order: base text, cleared values, conditions, ordering, then the run.
 */
#include "ficha_tecnica.h"

#include "services/meridano.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/texto.h"
#include "services/portoes.h"

using namespace plataforma;
using plataforma::db::Recordset;

namespace reports {

namespace {

// "dd/mm/yyyy - hh:mm:ss" when the date is there (the time empty when it is not); else empty.
QString momento(const Valor& data, const Valor& hora)
{
    // The date decides: a time without a date is dropped, while a date without a time keeps its
    // separator, as in "05/03/2024 - ".
    if (data.ehNulo()) return {};
    return textoData(data) + QStringLiteral(" - ") + (hora.ehNulo() ? QString() : texto::hora(hora.hora()));
}

}  // namespace

QStringList SessaoTecnico::celulas() const
{
    // The cells are positional, so adding or moving one here shifts every later column of the grid
    // that shows them.
    return {QString::number(ITEM), NR_OS,        CODIGO,    NOME_PRODUTO, PN_CLIENTE,     TIPO_RS,  RAZAO_SOCIAL,
            CCSP,                  SERIE_PECA,   CTRL_INTERNO, SERIAL_CLIENTE, RMR,      NOTA,     NOME_SETOR,
            TECNICO,               INICIO,       FIM,       TOT_HORA,     NOME_EQP,       CLASSE_PRODUTO};
}

// The joins are all LEFT, so an order lacking a product, note or session still gives a row with
// those fields null, unless a filter excludes it. The statement names the index
// ix_sis_rs_idtipo_idtrs, and the server rejects it if that index is dropped or renamed.
std::vector<SessaoTecnico> CARREGAR_GRIDFICHATECNICA(const FiltroPendencia& f)
{
    // The party's kind is read by its key: the server would read the five-row kind table through
    // a join buffer, which sends every row of the month through a temporary table sorted whole.
    G_SQL = QStringLiteral(
        "select A.NR_OS,A.CCSP,A.RMR,A.CODPROD,A.CTRL_INTERNO,A.SERIE_PECA,A.SERIAL_CLIENTE,A.DT_EM,A.SIT_ITEM,"
        "A1.CF_TEC,A1.DT_ITEC,A1.HR_ITEC,A1.DT_FTEC,A1.HR_FTEC,A1.TOT_HORA,A2.SPS AS SSERV,P.CODIGO,P.NOME_PRODUTO,"
        "P.cSetor,P1.PN_CLIENTE,PS.EQP,PS.CLPROD,K.NOME_EQP,K1.CLASSE_PRODUTO,S.NOME_SETOR,F.NR_NFE,F.DT_NFE,"
        "R.RAZAO_SOCIAL,R1.TIPO_RS,U.NOME,Z.STATUS"
        " from os AS A"
        " LEFT JOIN os_arquivo_servico_relfichatecnica AS A1 ON A1.NR_OS=A.NR_OS"
        " LEFT JOIN os_arquivo_posicao AS A2 ON A2.NR_OS=A.NR_OS"
        " LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"
        " LEFT JOIN sis_produto_pncliente AS P1 ON P1.CODPROD=A.CODPROD"
        " LEFT JOIN sis_produto_servico AS PS ON PS.CODPROD=A.CODPROD"
        " LEFT JOIN sis_produto_servico_eqp AS K ON K.EQP=PS.EQP"
        " LEFT JOIN sis_produto_servico_eqp_classeprod AS K1 ON K1.CLPROD=PS.CLPROD"
        " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor=P.cSetor"
        " LEFT JOIN fiscal_lfrelretorno AS F ON F.NR_OS=A.NR_OS"
        " LEFT JOIN sis_rs_cliente AS R ON R.cRS=F.cRS"
        " LEFT JOIN sis_rs_idtipo AS R1 FORCE INDEX (ix_sis_rs_idtipo_idtrs) ON R1.IDtRS=F.IDtRS"
        " LEFT JOIN sis_srs_usuario AS U ON U.CUS=A1.CF_TEC"
        " LEFT JOIN ZTR_STATUS AS Z ON Z.SPS=A2.SPS"
        " WHERE A.SIT_REG ='E'");
    // Values left from an earlier statement would otherwise be handed over with this one's.
    G_SQL_VALORES.clear();
    CONDICOES_PENDENCIA(ListaPendencia::Tecnico, f);
    // Comes after the conditions because SQL takes ORDER BY only behind the WHERE clause.
    G_SQL += ORDEM_PENDENCIA(ListaPendencia::Tecnico, f.ordem);

    std::vector<SessaoTecnico> sessoes;
    // the rows become the list's sessions as they come
    services::percorrerMeridano(G_SQL, G_SQL_VALORES, [&](const Recordset& r) {
        const auto t = [&r](const char* coluna) { return r[QLatin1String(coluna)].texto(); };
        const Valor nfe = r["DT_NFE"];
        SessaoTecnico s;
        // The size is read before the session is added, so the first gets 1 and the numbers follow
        // the order in which rows arrive.
        s.ITEM = static_cast<long long>(sessoes.size()) + 1;
        s.NR_OS = t("NR_OS");
        s.CODIGO = t("CODIGO");
        s.NOME_PRODUTO = t("NOME_PRODUTO");
        s.PN_CLIENTE = t("PN_CLIENTE");
        s.TIPO_RS = t("TIPO_RS");
        s.RAZAO_SOCIAL = t("RAZAO_SOCIAL");
        s.CCSP = t("CCSP");
        s.SERIE_PECA = t("SERIE_PECA");
        s.CTRL_INTERNO = t("CTRL_INTERNO");
        s.SERIAL_CLIENTE = t("SERIAL_CLIENTE");
        s.RMR = t("RMR");
        // The note's date decides here too: without it NOTA stays empty even if the row has a
        // number.
        if (!nfe.ehNulo()) s.NOTA = NOVE_DIGITOS(r["NR_NFE"]) + QStringLiteral(" - ") + textoData(nfe);
        s.NOME_SETOR = t("NOME_SETOR");
        s.TECNICO = t("NOME");
        s.INICIO = momento(r["DT_ITEC"], r["HR_ITEC"]);
        s.FIM = momento(r["DT_FTEC"], r["HR_FTEC"]);
        // Taken as stored, not worked out from the start and finish above.
        s.TOT_HORA = t("TOT_HORA");
        s.NOME_EQP = t("NOME_EQP");
        s.CLASSE_PRODUTO = t("CLASSE_PRODUTO");
        sessoes.push_back(std::move(s));
    });
    return sessoes;
}

}  // namespace reports
