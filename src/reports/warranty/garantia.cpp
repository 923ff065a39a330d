/*
 * Lists the service warranty items: a base statement is extended with the account, the filters and
 * the ordering, then walked row by row into LinhaGarantia. Each line joins the cells shared with
 * the other fiscal item lists to four of its own. The statement and its values travel in the
 * globals G_SQL and G_SQL_VALORES, so nothing else may build a statement between the first
 * assignment and the walk.
 */
#include "garantia.h"

#include "reports/condicoes.h"
#include "reports/pendency/filtro_pendencia.h"
#include "reports/periodo.h"
#include "reports/textos.h"

#include "services/meridano.h"

#include "core/conexao.h"

#include "platform/db.h"
#include "platform/globais.h"
#include "platform/regras.h"
#include "services/portoes.h"

#include <map>

using namespace plataforma;
using plataforma::db::Recordset;

namespace reports {

namespace {

constexpr int ESQUERDA = 1, CENTRO = 4;

}  // namespace

const std::vector<ColunaProducao>& COLUNAS_GARANTIA()
{
    // Built on the first call from the shared fiscal item columns. The four added at the end must
    // keep the order in which LinhaGarantia::celulas appends its own four cells, or headings and
    // contents part ways.
    static const std::vector<ColunaProducao> c = [] {
        std::vector<ColunaProducao> r = COLUNAS_ITEM_FISCAL();
        r.insert(r.end(), {{"IBM52S", 2500, ESQUERDA},
                           {"TÉCNICO", 3000, ESQUERDA},
                           {"DT ANALISE", 1800, ESQUERDA},
                           {"STATUS DO PROCESSO", 10000, ESQUERDA}});
        return r;
    }();
    return c;
}

QStringList LinhaGarantia::celulas() const
{
    return item + QStringList{ETIQUETA_52S, TECNICO, DT_FTEC, STATUS};
}

// The day comes in as a parameter, so all rows of one list are measured against the same date. The
// base condition SIT_REG <>'X' also drops rows whose SIT_REG is null, because SQL does not count a
// comparison with null as true. The forced index must exist under its name, or the server rejects
// the statement.
std::vector<LinhaGarantia> CARREGAR_GARANTIA_SERVICO(const FiltroGarantia& f, const QDate& hoje)
{
    G_SQL = QStringLiteral(
        "select A.IDRNF, A.RMR, A.IDpRNF, A.ITEM, A.SUBITEM, A.NR_OS, A.IDtRS, A.CRS, A.CMZ, A.NR_NFE, A.DT_NFE,"
        " A.vNFE, A.CFOP, A.CCSP, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.DM, A.SIT_ITEM, A.NR_OCC, A.SPS,"
        " A.NR_FISCAL, B.DT_EM, P.CODIGO, P.NOME_PRODUTO, P.cSetor, P1.PN_CLIENTE, S.NOME_SETOR, R.RAZAO_SOCIAL,"
        " K.NOME_CCSP, M.OCC, B1.SPS AS SSERV, B1.CF_TEC, B1.DT_FTEC, B4.NR_CTRLS, B5.IDtCTRLS, B6.TIPO_CTRLS,"
        " B7.NR_ERM, B7.DT_FIN, B7.HR_FIN, F1.NR_FISCAL AS PRNFE, F2.RMX, F3.NR_DF, F3.DT_EM AS DT_DF, C.ANO, C.WEK,"
        " C.SEQ, C.TP, U.NOME AS TECNICO, Z.STATUS"
        " from fiscal_lfrelretorno AS A LEFT JOIN OS AS B ON B.NR_OS=A.NR_OS"
        " LEFT JOIN sis_produto AS P ON P.CODPROD=A.CODPROD"
        " LEFT JOIN sis_produto_pncliente AS P1 ON P1.CODPROD=A.CODPROD"
        " LEFT JOIN sis_rs_empresa_diretoria_depto_setor AS S ON S.cSetor=P.cSetor"
        " LEFT JOIN sis_rs_cliente AS R ON R.cRS=A.cRS LEFT JOIN OSZTR_CONTA AS K ON K.cCSP=A.cCSP"
        " LEFT JOIN FIN_OCC AS M ON M.NR_OCC=A.NR_OCC LEFT JOIN os_arquivo_posicao AS B1 ON B1.NR_OS=A.NR_OS"
        " LEFT JOIN derec_ctrls_arqpedido AS B4 ON B4.NR_FISCAL=A.NR_FISCAL"
        " LEFT JOIN derec_ctrls AS B5 ON B5.NR_CTRLS=B4.NR_CTRLS"
        " LEFT JOIN derec_ctrls_idtipo AS B6 ON B6.IDtCTRLS=B5.IDtCTRLS"
        " LEFT JOIN derec_ctrls_protocolo AS B7 ON B7.NR_ERM=B5.NR_ERM"
        " LEFT JOIN fiscal_arqlf_arqentrada AS F1 ON F1.RMR=A.RMR"
        " LEFT JOIN fiscal_arqlf_arqsaida AS F2 ON F2.NR_FISCAL=A.NR_FISCAL"
        " LEFT JOIN fiscal_arqlf_nfe_proprio AS F3 ON F3.NR_FISCAL=A.NR_FISCAL"
        // the checklist row by its key however few there are, not through a join buffer
        " LEFT JOIN chklist_detalhe AS C FORCE INDEX (ix_chklist_detalhe_nr_ctrl) ON C.NR_CTRL=A.NR_OS"
        " LEFT JOIN sis_srs_usuario AS U ON U.CUS=B1.CF_TEC"
        " LEFT JOIN ZTR_STATUS AS Z ON Z.SPS=A.SPS"
        " WHERE A.SIT_REG <>'X'");
    // The placeholders are matched to values by position, so the list starts empty and each
    // condition below adds its "?" and its value together.
    G_SQL_VALORES.clear();

    // the account of the report's variant
    static const std::map<QString, const char*> CONTAS{{QStringLiteral("96"), " AND A.CCSP =316"},
                                                       {QStringLiteral("97"), " AND A.CCSP =416"},
                                                       {QStringLiteral("98"), " AND A.CCSP =516"}};
    // Report "97" narrows the list to account 416. A code outside the table adds nothing, and the
    // items of every account are listed.
    if (const auto c = CONTAS.find(f.cREL); c != CONTAS.end()) G_SQL += QLatin1String(c->second);
    CONDICAO_DATA_ITEM(f);
    CONDICOES_PARTE(f, "A");
    if (!f.NR_NFE.isEmpty()) CONDICAO(" AND A.NR_NFE = ?", regras::chaveDeBusca(f.NR_NFE));
    // The note's date is passed as a period of the single-day kind, so only the first of the three
    // date arguments carries a value.
    FILTRAR_PERIODO(QStringLiteral("A.DT_NFE"), QStringLiteral("DIA/MES/ANO"), f.DT_NFE, {}, {});
    if (!f.CODPROD.isEmpty()) CONDICAO(" AND A.CODPROD = ?", regras::chaveDeBusca(f.CODPROD));
    if (!f.NR_OCC.isEmpty()) CONDICAO(" AND A.NR_OCC = ?", regras::chaveDeBusca(f.NR_OCC));
    // an item situation chosen ("TODOS", or none chosen: any)
    if (!f.SIT_ITEM.isEmpty() && !eh(f.SIT_ITEM, "TODOS")) CONDICAO(" AND A.SIT_ITEM = ?", f.SIT_ITEM);

    static const std::map<QString, const char*> ORDENS{{QString::fromUtf8("ORDEM SERVIÇO"), " Order by A.NR_OS"},
                                                       {QString::fromUtf8("EMISSÃO"), " Order by A.DT_EM"},
                                                       {QString::fromUtf8("RAZÃO SOCIAL"), " Order by R.RAZAO_SOCIAL"},
                                                       {QStringLiteral("PRODUTO"), " Order by P.NOME_PRODUTO"},
                                                       {QStringLiteral("DATA NFE"), " Order by A.DT_NFE"}};
    // Added last, since no condition may follow ORDER BY. The choice only selects one of the fixed
    // texts; one that is not in the table leaves the rows in whatever order the server returns
    // them.
    if (const auto o = ORDENS.find(f.ordem); o != ORDENS.end()) G_SQL += QLatin1String(o->second);

    std::vector<LinhaGarantia> linhas;
    const Valor hojeValor(hoje);
    // the rows become the list's lines as they come (one customer's may be most of the items), their
    // fields read by position
    enum Campo { IDRNF, NR_OS, PN_CLIENTE, ANO, WEK, TP, SEQ, TECNICO, DT_FTEC, STATUS, CAMPOS };
    // Indexed by Campo, so both lists must keep the same order. A new field goes before CAMPOS,
    // which serves as the count, and needs its name at the same place here.
    static const char* const NOMES[CAMPOS] = {"IDRNF", "NR_OS", "PN_CLIENTE", "ANO", "WEK",
                                              "TP",    "SEQ",   "TECNICO",    "DT_FTEC", "STATUS"};
    int p[CAMPOS] = {};
    // Declared outside the callbacks because the first one fills it and the second reads it for
    // each row.
    CamposItemFiscal item;
    // Not mentioned again, but it lives until the function returns and so spans the whole walk.
    core::ConexaoDoEscopo conexao(QStringLiteral("MERIDANO"));
    G_CONEXAO.percorrer(
        G_SQL, G_SQL_VALORES,
        [&](const db::ColunasLidas& colunas) {
            // Resolves names to positions once, when the columns are known; the row callback
            // depends on this having happened before the first row.
            item = CamposItemFiscal(colunas);
            for (int i = 0; i < CAMPOS; ++i) p[i] = colunas[NOMES[i]];
        },
        [&](const db::LinhaLida& r) {
            LinhaGarantia l;
            l.IDRNF = r.texto(p[IDRNF]);
            l.NR_OS = r.texto(p[NR_OS]);
            const Valor pn = r.valor(p[PN_CLIENTE]), ano = r.valor(p[ANO]), semana = r.valor(p[WEK]),
                        tipo = r.valor(p[TP]), seq = r.valor(p[SEQ]);
            // The label needs all five parts; with one of them null it stays empty rather than
            // incomplete. The parts are joined as they come, with no padding: "AB123", "24", "07",
            // "1" and "0042" give "52SAB123BRCE240710042".
            if (!pn.ehNulo() && !ano.ehNulo() && !semana.ehNulo() && !tipo.ehNulo() && !seq.ehNulo())
                l.ETIQUETA_52S = QStringLiteral("52S") + pn.texto() + QStringLiteral("BRCE") + ano.texto() + semana.texto() +
                           tipo.texto() + seq.texto();
            l.item = item.celulas(r, hojeValor, VaziosItemFiscal::Escritos);
            l.TECNICO = r.texto(p[TECNICO]);
            l.DT_FTEC = textoData(r.valor(p[DT_FTEC]));
            l.STATUS = r.texto(p[STATUS]);
            linhas.push_back(std::move(l));
        });
    return linhas;
}

}  // namespace reports
