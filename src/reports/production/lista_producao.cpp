/*
 * Selects the service orders that pass the filters, turns each into one statistics item and hands
 * the list over to be grouped and written for the given workstation. The conditions grow in the
 * globals G_SQL and G_SQL_VALORES, text and values side by side, so each value must be added in
 * the order of its placeholder and no other statement may use the globals in between. The select
 * list and the joins are put in front last, when the text shows which aliases are read.
 */
#include "lista_producao.h"

#include "reports/condicoes.h"
#include "reports/periodo.h"

#include "receiving/item_estatistica.h"

#include "services/meridano.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"

#include <set>

using namespace plataforma;
using plataforma::db::Recordset;

namespace reports {

namespace {

}  // namespace

int CARREGAR_GRIDPRODUCAO_SINTETICA(const FiltroListaProducao& f, const QString& computador)
{
    std::vector<receiving::ItemEstatistica> itens;
    const QString selecao = QStringLiteral(
        "SELECT A.NR_OS, A.CCSP, A.CODPROD, A.SIT_ITEM, A2.SPS AS SSERV, P.NOME_PRODUTO, P.cSetor, P1.PN_CLIENTE,"
        " F.cRS, F.NR_NFE, F.DT_NFE, R.RAZAO_SOCIAL, R.FANTASIA,"
        // the state of the party's address: postcode, district, city, state
        " (SELECT MIN(UF.UF) FROM ZTR_CEP AS C JOIN ZTR_BAIRRO AS Br ON Br.cBAIRRO=C.cBAIRRO"
        " JOIN ZTR_CIDADE AS SC ON SC.cMun=Br.cMun JOIN ZTR_UF AS UF ON UF.cUF=SC.cUF WHERE C.IDcep=R.IDcep) AS "
        "UF");
    // the service and availability rows joined only where a filter reads them: each order is
    // taken once, from its first line
    const QString origem = QStringLiteral(
        " FROM os AS A LEFT JOIN os_arquivo_servico AS A1 ON A1.NR_OS=A.NR_OS"
        " LEFT JOIN os_arquivo_posicao AS A2 ON A2.NR_OS=A.NR_OS LEFT JOIN os_disponivel AS A3 ON A3.NR_OS=A.NR_OS"
        " LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"
        " LEFT JOIN sis_produto_pncliente AS P1 ON P1.CODPROD=A.CODPROD"
        " LEFT JOIN fiscal_lfrelretorno AS F ON F.NR_OS=A.NR_OS LEFT JOIN sis_rs_cliente AS R ON R.cRS=F.cRS");
    // This first condition is unconditional, so that the later ones can all begin with AND.
    G_SQL = QStringLiteral(" WHERE A.SIT_REG ='E'");
    G_SQL_VALORES.clear();
    if (f.cREL == QLatin1String("75")) G_SQL += QStringLiteral(" AND A1.STS =1");
    const QString coluna = f.colunaData == QString::fromUtf8("EMISSÃO")  ? QStringLiteral("A.DT_EM")
                           : f.colunaData == QLatin1String("NF ENTRADA") ? QStringLiteral("F.DT_NFE")
                           : f.colunaData == QLatin1String("Data Dispo") ? QStringLiteral("A3.DT_DISPO")
                                                                         : QString();
    // An unknown date column leaves the name empty, and the period is then ignored rather than
    // refused.
    if (!coluna.isEmpty()) FILTRAR_PERIODO(coluna, f.tipoData, f.data, f.dataInicio, f.dataFim);
    CONDICOES_PARTE(f, "F", "cMZ", "cRS");
    if (!f.NR_NFE.isEmpty()) CONDICAO(" AND F.NR_NFE = ?", regras::chaveDeBusca(f.NR_NFE));
    FILTRAR_PERIODO(QStringLiteral("F.DT_NFE"), QStringLiteral("DIA/MES/ANO"), f.DT_NFE, {}, {});
    if (!f.CODPROD.isEmpty()) CONDICAO(" AND A.CODPROD = ?", regras::chaveDeBusca(f.CODPROD));
    if (!f.NR_OCC.isEmpty()) CONDICAO(" AND F.NR_OCC = ?", regras::chaveDeBusca(f.NR_OCC));
    if (!f.SIT_ITEM.isEmpty() && f.SIT_ITEM != QLatin1String("TODOS")) CONDICAO(" AND A.SIT_ITEM = ?", f.SIT_ITEM);
    // Keeps the repeated rows of an order together and settles which comes first, the one whose
    // values the order is counted with.
    G_SQL += QStringLiteral(" Order by A.NR_OS, F.IDRNF, P1.PN_CLIENTE");
    // The select list already names A2, P, P1, F and R; A1 is named only for cREL "75" and A3 only
    // for "Data Dispo". They are left joins, so omitting one loses no order.
    G_SQL = selecao + juncoesLidas(origem, selecao + G_SQL) + G_SQL;

    const AgrupamentoSintetico& a = f.caixas;
    // Filled by position: two flags swapped here would still compile and group by the wrong key.
    const receiving::ChavesEstatistica chaves{a.PRODUTO, a.NOTAENTRADA, a.RAZAO, a.CCSP, a.SITITEM, a.SETOR, a.STATUS};
    std::set<long long> contadas;
    for (Recordset r = services::consultarMeridano(G_SQL, G_SQL_VALORES); !r.eof(); r.moveNext()) {
        // an order the joins repeat (several part numbers, several return-note items) once
        if (!contadas.insert(r["NR_OS"].inteiro()).second) continue;
        itens.push_back(receiving::ITEM_ESTATISTICA(r, chaves, f.matrizFilial));
    }
    // Also reached with an empty list, so that a selection without orders still replaces the
    // workstation's earlier rows.
    return receiving::GRAVAR_GRUPOS_ZXTEMP_RELDEREC(itens, computador);
}

}  // namespace reports
